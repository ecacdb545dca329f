/*
 * Kit picker: TCataloguePicker over the FrnComp table, with three grid columns and one root group,
 * "Все комплекты", holding the kit kinds. Unlike the article picker it adds no search controls.
 * ChosenId reads the ID cell of the chosen row.
 */
#include "ui/select_complect_dlg.h"

namespace rxf::ui {

namespace {

// The root group has code -1 and the kit kinds hang under it. The tree is a function-local static,
// so the reference given to the base class stays valid.
const std::vector<TGroupEntry>& KitGroups() {
  static const std::vector<TGroupEntry> groups = {{"Все комплекты",
                                                   -1,
                                                   {{"Комплект оконный", 10, {}},
                                                    {"Комплект дверной", 11, {}},
                                                    {"Комплект универсальный", 12, {}},
                                                    {"Петля оконная", 20, {}},
                                                    {"Петля дверная", 21, {}},
                                                    {"Петля универсальная", 22, {}},
                                                    {"Ручка оконная", 30, {}},
                                                    {"Ручка дверная", 31, {}},
                                                    {"Ручка универсальная", 32, {}},
                                                    {"Замок оконный", 40, {}},
                                                    {"Замок дверной", 41, {}},
                                                    {"Замок универсальный", 42, {}},
                                                    {"Цилиндр", 43, {}},
                                                    {"Доводчик", 50, {}},
                                                    {"Фрамужный механизм", 60, {}},
                                                    {"Прочее", 70, {}}}}};
  return groups;
}

}  // namespace

// The columns are given as field and title pairs in grid order.
TSelectComplectDlg::TSelectComplectDlg(const TDM& dm, QWidget* owner)
    : TCataloguePicker(QStringLiteral("Выбор комплекта"), dm.T_FrnComp(),
                       {{"ID", "Код"}, {"Name", "Наименование"}, {"Group", "Группа"}}, KitGroups(),
                       owner) {}

// The ID column is looked up by name on each call; an empty string means no row is chosen.
std::string TSelectComplectDlg::ChosenId() const {
  const auto row = ChosenRow();
  return row ? std::string(Rows().Table().Text(*row, Rows().Table().ColumnIndex("ID"))) : "";
}

}  // namespace rxf::ui
