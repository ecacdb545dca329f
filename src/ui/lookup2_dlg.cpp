/*
 * Implements the list chooser. Choose shows a TRowListModel in the grid and returns the line that
 * is current on OK; it records that line for LastLine whatever the outcome. Execute builds such a
 * model from a table's rows and field columns, preselects the row whose key matches the bound
 * field, and turns the chosen line back into key text. MakeArticleChooser wraps the dialog for the
 * selection engine and lists articles with names looked up in the catalogue.
 */
#include "ui/lookup2_dlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "catalogue/data_module.h"
#include "catalogue/field_value.h"
#include "catalogue/schema.h"
#include "foundation/cp1251.h"
#include "ui/field_text.h"
#include "ui/modal.h"
#include "ui/qt_text.h"

namespace rxf::ui {

namespace {

// The key cell is rendered with the invariant formats rather than the user's, for both matching
// and the returned key.
std::string KeyText(const MemoryTable& table, RowIndex row, int column) {
  return FromQ(
      FieldText(table.ColumnAt(column), CellValue(table, row, column), InvariantFormats()));
}

}  // namespace

TDBLookup2Dlg::TDBLookup2Dlg(QWidget* owner)
    : QDialog(owner), prompt_(new QLabel(this)), grid_(new QTableView(this)) {
  prompt_->setWordWrap(true);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setStretchLastSection(true);
  connect(grid_, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt_);
  layout->addWidget(grid_);
  layout->addWidget(buttons);
  resize(560, 360);
}

std::optional<int> TDBLookup2Dlg::Choose(TRowListModel& list, const QString& caption,
                                         const QString& prompt, int preselected) {
  setWindowTitle(caption);
  prompt_->setText(prompt);
  grid_->setModel(&list);
  grid_->resizeColumnToContents(0);
  if (list.rowCount() > 0)
    grid_->setCurrentIndex(list.index(std::clamp(preselected, 0, list.rowCount() - 1), 0));
  const bool chosen = ExecModal(*this) == QDialog::Accepted && grid_->currentIndex().isValid();
  // Read before the model is detached; an invalid index gives row -1.
  lastLine_ = grid_->currentIndex().row();
  // Detaching keeps the grid from pointing at list, which belongs to the caller and may be
  // destroyed after the call.
  grid_->setModel(nullptr);
  return chosen ? std::optional<int>(lastLine_) : std::nullopt;
}

std::optional<std::string> TDBLookup2Dlg::Execute(const TableView& source,
                                                  std::string_view keyField, const QString& prompt,
                                                  const QString& caption, std::string_view filter,
                                                  std::string* boundField,
                                                  const std::vector<std::string>& fields) {
  const MemoryTable& table = source.Table();
  const int key = table.ColumnIndex(keyField);
  // The rows are copied or queried into a local vector, and source's own row set is not changed.
  std::vector<RowIndex> rows =
      filter.empty() ? std::vector<RowIndex>(source.Rows().begin(), source.Rows().end())
                     : source.Query(filter);
  std::vector<TListColumn> columns;
  for (const std::string& field : fields)
    columns.push_back(FieldColumn(table, field, ToQ(field)));
  int preselected = 0;
  if (boundField)
    for (std::size_t line = 0; line < rows.size(); ++line)
      if (AnsiSameText(KeyText(table, rows[line], key), *boundField)) {
        preselected = static_cast<int>(line);
        break;
      }
  TRowListModel list(rows, std::move(columns));
  const std::optional<int> line = Choose(list, caption, prompt, preselected);
  if (!line)
    return std::nullopt;
  // The line indexes rows, the same order the model was built from.
  std::string chosen = KeyText(table, rows[static_cast<std::size_t>(*line)], key);
  if (boundField)
    *boundField = chosen;
  return chosen;
}

void TDBLookup2Dlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F3) {
    // F3 toggles between row and cell selection and consumes the key.
    const bool rows = grid_->selectionBehavior() == QAbstractItemView::SelectRows;
    grid_->setSelectionBehavior(rows ? QAbstractItemView::SelectItems
                                     : QAbstractItemView::SelectRows);
    return;
  }
  QDialog::keyPressEvent(event);  // Enter accepts, Escape cancels
}

TArticleChooser MakeArticleChooser(const TDM& catalogue, QWidget* owner) {
  // catalogue is captured by reference and must outlive the chooser. The Артикул column shows the
  // Column1 field of each offered row. The name is taken from the catalogue entry whose ID equals
  // that text, and is empty when there is no such entry.
  return [&catalogue, owner](const TArticleChoice& choice) -> std::size_t {
    const MemoryTable& articles = catalogue.T_FrnArt().Table();
    const int code = articles.ColumnIndex(choice.Column1);
    constexpr int kName = SchemaColumn(CatalogueTable::Catalog, "Name");
    constexpr int kId = SchemaColumn(CatalogueTable::Catalog, "ID");
    std::vector<TListColumn> columns{
        {QStringLiteral("Артикул"), [&](RowIndex row) { return ToQ(articles.Text(row, code)); }},
        {QStringLiteral("Наименование"), [&](RowIndex row) {
           const auto entry =
               catalogue.T_Catalog().Locate(kId, std::string(articles.Text(row, code)));
           return entry ? ToQ(entry->Text(kName)) : QString();
         }}};
    TRowListModel list(std::vector<RowIndex>(choice.Rows.begin(), choice.Rows.end()),
                       std::move(columns));
    TDBLookup2Dlg dialog(owner);
    dialog.Choose(list, ToQ(choice.Caption), ToQ(choice.Prompt), 0);
    return dialog.LastLine() < 0 ? 0 : static_cast<std::size_t>(dialog.LastLine());
  };
}

}  // namespace rxf::ui
