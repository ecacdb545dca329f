/*
 * Drives the report list's actions: it picks the templates for a document or a group, keeps the
 * listed rows and the current row, and runs preview, print or group print. Each run binds the
 * document's data, loads the template, lets the data module attach to the report, prepares the
 * pages and hands them to a hook; the data is unbound on every way out of the run. Default and
 * Copies edits live only in rows_, and any RefreshList reloads the rows from the table and drops
 * them.
 */
#include "reports/report_printing.h"

#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/format.h"
#include "reports/report.h"

namespace rxf {

namespace {

constexpr std::string_view kContinue = "Продолжить"_w;
constexpr std::string_view kStop = "Остановить"_w;
constexpr std::string_view kQuestion = "Вопрос"_w;

// Unbinds the report data when a run ends, failure included.
class TClearReportData {
 public:
  explicit TClearReportData(TDM_Report& data) : data_(data) {}
  // The destructor unbinds the data even when the run leaves by an exception.
  ~TClearReportData() { data_.ClearReportData(); }
  TClearReportData(const TClearReportData&) = delete;
  TClearReportData& operator=(const TClearReportData&) = delete;

 private:
  TDM_Report& data_;
};

}  // namespace

TReportPrinting::TReportPrinting(TDM_Report& data, const TDM& dm, TReportListTable& table,
                                 std::string reportDir, UiServices& ui, TReportHooks hooks,
                                 const FormatSettings& formats)
    : data_(data),
      dm_(dm),
      table_(table),
      reportDir_(std::move(reportDir)),
      ui_(ui),
      hooks_(std::move(hooks)),
      formats_(formats) {}

void TReportPrinting::Execute(const TReportDocument& document) {
  // An order document lists the order reports; any other document lists the selection reports.
  group_ = document.Order ? kOrderReports : kSelectionReports;
  document_ = document;
  RefreshList();
}

void TReportPrinting::ExecuteGroup(int group) {
  group_ = group;
  // A group run without a document, such as the catalogue list, binds empty document data.
  document_ = {};
  RefreshList();
}

void TReportPrinting::RefreshList() {
  ui_.BusyCursorSQL();
  try {
    rows_ = table_.List(group_, showAll_);
  } catch (...) {
    // The cursor is restored before the error goes on, so a failed query never leaves it busy.
    ui_.RestoreCursor();
    throw;
  }
  ui_.RestoreCursor();
  // Each reload makes the first row current.
  current_ = 0;
}

void TReportPrinting::SetShowAll(bool showAll) {
  showAll_ = showAll;
  RefreshList();
}

void TReportPrinting::SetCurrentRow(int row) {
  // An out-of-range row is ignored and the current row stays.
  if (row >= 0 && row < static_cast<int>(rows_.size()))
    current_ = row;
}

void TReportPrinting::SetDefault(int row, bool printed) {
  // at raises std::out_of_range for a bad row; the change is not written to the table.
  rows_.at(static_cast<std::size_t>(row)).Default = printed ? 1 : 0;
}

void TReportPrinting::SetCopies(int row, int copies) {
  rows_.at(static_cast<std::size_t>(row)).Copies = copies;
}

// The template's file, or empty after saying that it is missing.
std::filesystem::path TReportPrinting::ExistingTemplate(const TReportRow& row) const {
  if (const auto file = FindTemplateFile(reportDir_, row.FileName))
    return *file;
  ui_.ShowError(Format("Невозможно найти файл отчета!\r\nФайл: %s."_w,
                       TemplatePathText(reportDir_, row.FileName)));
  return {};
}

void TReportPrinting::Run(const std::filesystem::path& file,
                          const std::function<void(const TPreparedReport&)>& deliver) {
  data_.SetReportData(document_);
  // Declared right after binding, so the data is cleared on every exit, including a throw from
  // Prepare or deliver.
  const TClearReportData clear(data_);
  TReport report;
  report.SetCatalogue(&dm_);
  report.SetFormats(formats_);
  try {
    report.LoadFromFile(file);
    data_.AssignReport(report);
  } catch (const Error& e) {
    ui_.ShowErrorDetail("Ошибка подготовки отчета"_w, e.what());
  }
  // The printer hook runs before the pages are prepared.
  if (hooks_.SelectPrinter)
    hooks_.SelectPrinter();
  deliver(report.Prepare(measurer_));
}

void TReportPrinting::PreviewReport() {
  if (rows_.empty())
    return;
  const std::filesystem::path file = ExistingTemplate(rows_[current_]);
  if (file.empty())
    return;
  Run(file, [this](const TPreparedReport& report) {
    if (hooks_.ShowPreview)
      hooks_.ShowPreview(report);
  });
}

void TReportPrinting::PrintRow(const TReportRow& row, const std::filesystem::path& file) {
  // The row is captured by reference; it is still in use only inside Run, which calls deliver
  // before returning.
  Run(file, [this, &row](const TPreparedReport& report) {
    if (hooks_.Print)
      hooks_.Print(report, row.Copies);
  });
}

void TReportPrinting::PrintReport() {
  if (rows_.empty())
    return;
  const TReportRow& row = rows_[current_];
  const std::filesystem::path file = ExistingTemplate(row);
  if (!file.empty())
    PrintRow(row, file);
}

void TReportPrinting::PrintReportGroup() {
  if (rows_.empty())
    return;
  const int remembered = current_;
  // current_ follows the row being printed and is restored after the loop, including when the loop
  // stops early.
  for (std::size_t index = 0; index < rows_.size(); ++index) {
    current_ = static_cast<int>(index);
    const TReportRow& row = rows_[index];
    // Only rows marked for the group print are printed.
    if (row.Default != 1)
      continue;
    const auto file = FindTemplateFile(reportDir_, row.FileName);
    if (!file) {
      const std::string text = std::string("Невозможно найти файл отчета!\r\n"_w) +
                               TemplatePathText(reportDir_, row.FileName);
      // An answer of 1 goes on to the next row; any other answer stops the group.
      if (ui_.AskTwoButtons(text, kContinue, kStop, kQuestion) != 1)
        break;
      continue;
    }
    try {
      PrintRow(row, *file);
    } catch (const Error& e) {
      const std::string text = std::string("Ошибка печати группы отчетов!\r\n"_w) + e.what();
      if (ui_.AskTwoButtons(text, kContinue, kStop, kQuestion) != 1)
        break;
    }
  }
  current_ = remembered;
}

}  // namespace rxf
