/*
 * Extends TCataloguePicker over the catalogue with a search row and a filter caption inserted
 * above the grid. Typing in the search line moves the grid to the first row whose cell in the
 * chosen search column starts with the typed text. Up and Down in the line hand focus to the grid.
 * Clicking a column title picks that column for searching when it is searchable and orders the
 * rows by it. GroupChosen, called by the base class, updates the filter caption.
 */
#include "ui/select_article_dlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "ui/qt_text.h"

namespace rxf::ui {

namespace {

using namespace rxf::literals;

// Group tree, each entry being a caption, a code and its children. It is a function-local static,
// so it is built once and outlives every dialog that refers to it.
const std::vector<TGroupEntry>& ArticleGroups() {
  static const std::vector<TGroupEntry> groups = {
      {"Фурнитура",
       200,
       {{"Замок со средним ПР", 201, {}},
        {"Замок с фиксированным ПР", 202, {}},
        {"Пов. замок со средним ПР", 203, {}},
        {"Пов. замок с фиксированным ПР", 204, {}},
        {"Механизм штульповый", 205, {}},
        {"Удлинитель / Промежуточная передача", 207, {}},
        {"Концевой запор", 206, {}},
        {"Шпингалет", 208, {}},
        {"Угловой переключатель", 209, {}},
        {"Ножницы", 210, {}},
        {"Средний запор", 211, {}},
        {"Средний прижим", 212, {}},
        {"Петля оконная", 213, {}},
        {"Декоративная накладка", 214, {}},
        {"Ответная планка", 215, {}},
        {"Подкладка", 216, {}},
        {"Защелка балконная", 217, {}},
        {"Блокиратор", 218, {}},
        {"Подъемник створки", 219, {}},
        {"Прочий аксессуар", 220, {}},
        {"Ручки оконная", 221, {}},
        {"Замок дверной", 222, {}},
        {"Петля дверная", 223, {}},
        {"Ручка дверная", 224, {}},
        {"Доводчик дверной", 225, {}},
        {"Аксессуар дверной", 226, {}}}},
      {"Прочие материалы", 1000, {}}};
  return groups;
}

// Field and title pairs in grid column order. The first kSearchableColumns entries double as the
// search fields, and an entry's index is both its grid column and its index in the search list.
const std::vector<TRowsColumn> kArticleColumns = {
    {"ID", "Код"}, {"Name", "Наименование"}, {"Unit", "Ед. изм."}, {"Group", "Группа"}};
// The columns the search line can search: the grid's ID and Name.
constexpr int kSearchableColumns = 2;

}  // namespace

TSelectArticleDlg::TSelectArticleDlg(const TDM& dm, UiServices& ui, QWidget* owner)
    : TCataloguePicker(QStringLiteral("Выбор артикула"), dm.T_Catalog(), kArticleColumns,
                       ArticleGroups(), owner),
      ui_(ui) {
  search_ = new QLineEdit(this);
  searchColumn_ = new QComboBox(this);
  // Item i of the search list stands for grid column i, with text such as "Код (ID)".
  for (int column = 0; column < kSearchableColumns; ++column) {
    const TRowsColumn& grid = kArticleColumns[static_cast<std::size_t>(column)];
    searchColumn_->addItem(QString::fromUtf8(grid.Title) + " (" +
                           QString::fromLatin1(grid.Field).toUpper() + ")");
  }
  filterLabel_ = new QLabel(QStringLiteral("Отключен"), this);
  auto* searchRow = new QHBoxLayout;
  searchRow->addWidget(new QLabel(QStringLiteral("Найти"), this));
  searchRow->addWidget(search_, 1);
  searchRow->addWidget(new QLabel(QStringLiteral("Искать по"), this));
  searchRow->addWidget(searchColumn_);
  auto* filterRow = new QHBoxLayout;
  filterRow->addWidget(new QLabel(QStringLiteral("Текущий фильтр:"), this));
  filterRow->addWidget(filterLabel_, 1);
  // Positions 0 and 1 put the search row and then the filter row above whatever the base class
  // already placed in the grid column.
  GridColumn()->insertLayout(0, searchRow);
  GridColumn()->insertLayout(1, filterRow);
  search_->installEventFilter(this);
  // textEdited fires only on typing, not on a programmatic setText, so each keystroke searches
  // again from the whole text.
  connect(search_, &QLineEdit::textEdited, this, [this](const QString& typed) { Search(typed); });
  connect(Grid()->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { TitleClicked(column); });
}

// The ID column is looked up by name on each call; with no chosen row the result is empty.
std::string TSelectArticleDlg::ChosenId() const {
  const auto row = ChosenRow();
  return row ? std::string(Rows().Table().Text(*row, Rows().Table().ColumnIndex("ID"))) : "";
}

// A field that is not among the searchable columns leaves the search list unchanged.
void TSelectArticleDlg::SearchBy(const char* field) {
  for (int column = 0; column < kSearchableColumns; ++column)
    if (std::string_view(kArticleColumns[static_cast<std::size_t>(column)].Field) == field)
      searchColumn_->setCurrentIndex(column);
}

// Columns past the searchable ones still order the grid but leave the search column as it is. An
// Error from OrderBy is reported and the order is left to Rows().
void TSelectArticleDlg::TitleClicked(int column) {
  if (column < kSearchableColumns)
    searchColumn_->setCurrentIndex(column);
  try {
    Rows().OrderBy(column);
  } catch (const Error& error) {
    ui_.ShowError(std::string("Не могу установить индекс по данному полю"_w) + "\r\n(" +
                  error.what() + ")");
  }
}

void TSelectArticleDlg::GroupChosen(const QString& caption) {
  filterLabel_->setText(caption.isEmpty() ? QStringLiteral("Отключен") : caption);
}

void TSelectArticleDlg::Search(const QString& typed) {
  // The search list's index is used as the grid column. A result of -1 leaves the current row
  // where it was.
  const int row = Rows().FindPrefix(searchColumn_->currentIndex(), typed);
  if (row >= 0)
    Grid()->setCurrentIndex(Rows().index(row, searchColumn_->currentIndex()));
}

bool TSelectArticleDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == search_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Returning true swallows the arrow, so the grid only takes focus and the key itself does not
    // move its row. Every other event goes on to the base filter.
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Grid()->setFocus();
      return true;
    }
  }
  return TCataloguePicker::eventFilter(watched, event);
}

}  // namespace rxf::ui
