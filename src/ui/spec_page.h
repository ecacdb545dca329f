// The page "Спецификация" of the fittings dialog: the items of the position's kits with their
// codes, prices and costs, the total after "ИТОГО:", and articles added, changed or deleted by
// hand, after which the kit is not to be recalculated on OK.
#pragma once

#include <QWidget>
#include <vector>

#include "catalogue/currency_list.h"
#include "catalogue/data_module.h"
#include "foundation/format.h"
#include "foundation/ui_services.h"
#include "model/spec_listing.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace rxf {
class TrxfConstruction;
}

namespace rxf::ui {

class TSpecPage : public QWidget {
 public:
  TSpecPage(const TDM& dm, const TActiveCurrency& currency, const FormatSettings& formats,
            UiServices& ui, QWidget* parent);

  // Hides the list behind "Расчет комплекта фурнитуры..." while the kits are calculated.
  void ShowCalculating();
  // Lists the position's items and shows the list again, also when a price cannot be found.
  void List(TrxfConstruction& position);

  // "Добавить", "Изменить" (or a double-click) and "Удалить".
  void AddArticle();
  void ChangeArticle();
  void DeleteArticle();

  QTableWidget* Table() const { return table_; }
  QLabel* Total() const { return total_; }
  QCheckBox* NoRecalc() const { return noRecalc_; }
  // The item of a table row; null for the row between the sashes.
  TrxfFurnItem* ItemAt(int row) const;

 private:
  void Fill(const std::vector<TSpecLine>& lines);
  void HandEdited();

  const TDM& dm_;
  const TActiveCurrency& currency_;
  FormatSettings formats_;
  UiServices& ui_;
  TrxfConstruction* position_ = nullptr;
  std::vector<TrxfFurnItem*> rowItems_;
  QLabel* calculating_;
  QTableWidget* table_;
  QLabel* total_;
  QCheckBox* noRecalc_;
};

}  // namespace rxf::ui
