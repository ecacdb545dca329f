/*
 * Wraps a TReportPrinting that holds the template rows and does the previews and printing. The
 * dialog shows those rows in a grid of tick, copy count and name, passes edits and the current row
 * back, and supplies printer choice, preview and print through hooks. The printer is kept in a
 * function-level static, so later dialogs of the same run open on the last one chosen. Each button
 * runs a TReportPrinting member through Act, which turns an Error into an error box and reselects
 * the current row.
 */
#include "ui/report_list_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/error.h"
#include "reports/report_output.h"
#include "ui/modal.h"
#include "ui/qt_text.h"
#include "ui/report_preview.h"

namespace rxf::ui {

namespace {

// Grid columns in display order, also used as column indexes.
enum Column { kPrintColumn, kCopiesColumn, kNameColumn };

// The printer a run chose last: it stays the current one for the rest of the program's run.
QString& CurrentPrinter() {
  // Starts as the system's default printer and changes only through the SelectPrinter hook.
  static QString printer = QPrinterInfo::defaultPrinterName();
  return printer;
}

QTableWidgetItem* ReadOnlyItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  // Left without ItemIsEditable, so the name cannot be typed over even with every edit trigger on.
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

}  // namespace

TReportListDlg::TReportListDlg(TDM_Report& data, const TDM& dm, TReportListTable& table,
                               std::string reportDir, UiServices& ui, const FormatSettings& formats,
                               QWidget* owner)
    : QDialog(owner),
      ui_(ui),
      printerCombo_(new QComboBox(this)),
      grid_(new QTableWidget(0, 3, this)),
      showAll_(new QCheckBox(QStringLiteral("Показать все"), this)),
      previewButton_(new QPushButton(QStringLiteral("Просмотр"), this)),
      printButton_(new QPushButton(QStringLiteral("Печать"), this)),
      groupButton_(new QPushButton(QStringLiteral("Печать группы"), this)),
      setupButton_(new QPushButton(QStringLiteral("Настройка..."), this)) {
  TReportHooks hooks;
  // Whenever TReportPrinting calls this hook, the combo's text becomes the printer for the rest of
  // the run.
  hooks.SelectPrinter = [this] { CurrentPrinter() = printerCombo_->currentText(); };
  // ShowPreview is read at the moment a preview happens, so a caller may set it after construction
  // to replace the preview window.
  hooks.ShowPreview = [this](const TPreparedReport& report) {
    if (ShowPreview)
      ShowPreview(report);
    else
      ShowPreviewWindow(report);
  };
  hooks.Print = [this](const TPreparedReport& report, int copies) {
    PrintOnChosenPrinter(report, copies);
  };
  // The hooks capture this, and the unique_ptr keeps printing_ from outliving the dialog they
  // point into.
  printing_ = std::make_unique<TReportPrinting>(data, dm, table, std::move(reportDir), ui,
                                                std::move(hooks), formats);
  setWindowTitle(QStringLiteral("Печать"));
  FillPrinters();
  grid_->setHorizontalHeaderLabels(
      {QStringLiteral("Печать"), QStringLiteral("Копий"), QStringLiteral("Документ")});
  grid_->setAlternatingRowColors(true);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setColumnWidth(kPrintColumn, 60);
  grid_->setColumnWidth(kCopiesColumn, 60);
  // Every trigger is on, so a tick or a count changes at once, while the name column stays
  // read-only through its item flags.
  grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
  setupButton_->setEnabled(false);
  previewButton_->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);

  auto* printerRow = new QHBoxLayout;
  printerRow->addWidget(new QLabel(QStringLiteral("Принтер"), this));
  printerRow->addWidget(printerCombo_, 1);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {previewButton_, printButton_, groupButton_, setupButton_})
    buttons->addWidget(button);
  buttons->addStretch(1);
  buttons->addWidget(cancel);
  auto* middle = new QHBoxLayout;
  middle->addWidget(grid_, 1);
  middle->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(printerRow);
  layout->addLayout(middle, 1);
  layout->addWidget(showAll_);
  setFixedSize(560, 340);

  connect(previewButton_, &QPushButton::clicked, this,
          [this] { Act(&TReportPrinting::PreviewReport); });
  connect(printButton_, &QPushButton::clicked, this,
          [this] { Act(&TReportPrinting::PrintReport); });
  connect(groupButton_, &QPushButton::clicked, this,
          [this] { Act(&TReportPrinting::PrintReportGroup); });
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
    // Only the name column previews, so double-clicking a tick or a count still edits it.
    if (column != kNameColumn || row < 0)
      return;
    printing_->SetCurrentRow(row);
    Act(&TReportPrinting::PreviewReport);
  });
  // cellChanged also fires for each setItem in FillGrid; filling_ makes TakeGridEdit ignore those.
  connect(grid_, &QTableWidget::cellChanged, this,
          [this](int row, int column) { TakeGridEdit(row, column); });
  connect(grid_, &QTableWidget::currentCellChanged, this,
          [this](int row) { printing_->SetCurrentRow(row); });
  // The grid is rebuilt from the rows TReportPrinting lists under the new filter.
  connect(showAll_, &QCheckBox::toggled, this, [this](bool checked) {
    printing_->SetShowAll(checked);
    FillGrid();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

TReportListDlg::~TReportListDlg() = default;

void TReportListDlg::FillPrinters() {
  printerCombo_->addItems(QPrinterInfo::availablePrinterNames());
  // A stored printer that is not installed any more leaves the combo on its first entry.
  const int current = printerCombo_->findText(CurrentPrinter());
  if (current >= 0)
    printerCombo_->setCurrentIndex(current);
}

int TReportListDlg::Execute(const TReportDocument& document) {
  // The rows are listed before exec, so the grid is already filled when the dialog appears.
  ListTemplates(document);
  return ExecModal(*this);
}

void TReportListDlg::ListTemplates(const TReportDocument& document) {
  printing_->Execute(document);
  FillGrid();
}

void TReportListDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Focus goes to the grid so the keyboard works on the template list at once.
  grid_->setFocus();
}

void TReportListDlg::FillGrid() {
  filling_ = true;
  const auto& rows = printing_->Rows();
  grid_->setRowCount(static_cast<int>(rows.size()));
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const TReportRow& row = rows[static_cast<std::size_t>(i)];
    auto* tick = new QTableWidgetItem;
    tick->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // Only a Default of exactly 1 shows ticked; every other value shows unticked.
    tick->setCheckState(row.Default == 1 ? Qt::Checked : Qt::Unchecked);
    grid_->setItem(i, kPrintColumn, tick);
    auto* copies = new QTableWidgetItem;
    copies->setData(Qt::EditRole, row.Copies);
    grid_->setItem(i, kCopiesColumn, copies);
    grid_->setItem(i, kNameColumn, ReadOnlyItem(ToQ(row.Name)));
  }
  // Making the first row current also sets TReportPrinting's current row through
  // currentCellChanged.
  if (!rows.empty())
    grid_->setCurrentCell(0, kNameColumn);
  filling_ = false;
}

// A tick or a copy count typed into the grid becomes an unsaved edit of the row.
void TReportListDlg::TakeGridEdit(int row, int column) {
  if (filling_)
    return;
  const QTableWidgetItem* item = grid_->item(row, column);
  if (column == kPrintColumn)
    printing_->SetDefault(row, item->checkState() == Qt::Checked);
  else if (column == kCopiesColumn)
    printing_->SetCopies(row, std::max(1, item->data(Qt::EditRole).toInt()));
}

void TReportListDlg::Act(void (TReportPrinting::*action)()) {
  try {
    (printing_.get()->*action)();
  } catch (const Error& e) {
    ui_.ShowError(e.what());
  }
  // After every action, failed or not, the grid's selection follows TReportPrinting's current row.
  // An empty grid has no cell to select.
  if (grid_->rowCount() > 0)
    grid_->setCurrentCell(printing_->CurrentRow(), kNameColumn);
}

void TReportListDlg::PrintOnChosenPrinter(const TPreparedReport& report, int copies) {
  // Opens the printer by the name stored for the run rather than the combo's current text.
  QPrinter printer(QPrinterInfo::printerInfo(CurrentPrinter()));
  PrintPreparedReport(report, printer, copies);
}

void TReportListDlg::ShowPreviewWindow(const TPreparedReport& report) {
  // The preview's print button prints one copy on the run's printer. Its PDF save asks for the
  // file name through the platform's save dialog.
  TReportPreviewForm preview(
      report, [this, &report] { PrintOnChosenPrinter(report, 1); },
      [this] {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить в PDF"), QString(),
                                            QStringLiteral("PDF (*.pdf)"));
      },
      this);
  ExecModal(preview);
}

void ShowReportList(TDM_Report& data, const TDM& dm, TReportListTable& table,
                    const std::string& reportDir, UiServices& ui, const FormatSettings& formats,
                    const TReportDocument& document, QWidget* owner) {
  // A one-shot dialog that is built, shown modally and destroyed, and its tick and count edits go
  // with it.
  TReportListDlg dialog(data, dm, table, reportDir, ui, formats, owner);
  dialog.Execute(document);
}

}  // namespace rxf::ui
