// Reports on the command line: the report list of a configuration, and the printing of an order's
// or a selection's reports (one by name, or the group) into one PDF file or on a system printer.
// The catalogue list, which belongs to no document, prints through report print.
//
// Exit statuses: 0 printed; 1 the system refused or something was not printed (its messages on the
// error stream); 2 bad input. Where the group print would ask whether to go on after a missing
// template or a failure, the command line stops.
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/commands.h"
#include "app/console.h"
#include "app/named_configuration.h"
#include "catalogue/catalogue_opener.h"
#include "documents/order.h"
#include "documents/order_selection.h"
#include "drawing/gui_application.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "foundation/setup.h"
#include "foundation/user_store.h"
#include "reports/dm_report.h"
#include "reports/report_list.h"
#include "reports/report_output.h"
#include "reports/report_printing.h"

namespace rxf::app {

namespace {

namespace fs = std::filesystem;

// Catalogue prints the catalogue list and reads no document file.
enum class Target { Order, Selection, Catalogue };

struct ListOptions {
  std::string config;
  bool selection = false;
  bool all = false;
};

// Exactly one of pdf and printer, and exactly one of report and group, must be given; RunPrint
// checks both pairs.
struct PrintOptions {
  std::string file;
  std::string config;
  std::string report;
  bool group = false;
  std::string pdf;
  std::string printer;
};

// Messages on the error stream; questions answered "Остановить".
class CommandUi : public UiServices {
 public:
  // Warnings and errors mark the run as failed. Pages may still be printed, but the exit status
  // becomes refused. Information is only printed.
  void ShowWarning(std::string_view text) override { Print(text); }
  void ShowError(std::string_view text) override { Print(text); }
  void ShowInfo(std::string_view text) override { PrintLine(std::cerr, text); }
  // AskConfirm and AskOkAbort return true without printing the question.
  bool AskConfirm(std::string_view) override { return true; }
  bool AskOkAbort(std::string_view) override { return true; }
  // A two-button question is printed, marks the run as failed and gets button 2.
  int AskTwoButtons(std::string_view text, std::string_view, std::string_view,
                    std::string_view) override {
    Print(text);
    return 2;
  }
  // Read by RunPrint at the end to choose exit status 1 over 0.
  bool failed = false;

 private:
  void Print(std::string_view text) {
    PrintLine(std::cerr, text);
    failed = true;
  }
};

int BadInput(const std::string& command, const std::string& utf8Message) {
  std::cerr << "ramulex " << command << ": " << utf8Message << '\n';
  return kExitBadInput;
}

// The text followed by blanks up to width characters.
std::string Padded(const std::string& text, std::size_t width) {
  // A text that reaches width still gets one blank, so columns never run together.
  // Padded("missing", 10) gives seven letters and three blanks; a ten-letter text with width 10
  // gets one blank.
  return text.size() < width ? text + std::string(width - text.size(), ' ') : text + ' ';
}

int RunList(const ListOptions& options) {
  const auto config = ConfigurationNamed(options.config);
  if (!config)
    return BadInput("report list",
                    "no configuration \"" + options.config + "\" (ramulex config list shows them)");
  TReportListTable table(DiskPath(config->ReportDir));
  const int group = options.selection ? kSelectionReports : kOrderReports;
  std::cout << "Group  Use  Print  Copies  Template  Name\n";
  for (const TReportRow& row : table.List(group, options.all)) {
    // Each row's template is looked up in the configuration's report folder; the Template column
    // shows whether FindTemplateFile found it.
    const bool found = FindTemplateFile(config->ReportDir, row.FileName).has_value();
    // Print shows yes only when Default is exactly 1.
    std::cout << Padded(std::to_string(row.Group), 7) << Padded(std::to_string(row.Use), 5)
              << Padded(row.Default == 1 ? "yes" : "no", 7) << Padded(std::to_string(row.Copies), 8)
              << Padded(found ? "found" : "missing", 10) << Cp1251ToUtf8(row.Name) << " ("
              << Cp1251ToUtf8(row.FileName) << ")\n";
  }
  return 0;
}

// The command name that starts each bad-input message.
const char* CommandName(Target target) {
  switch (target) {
    case Target::Order:
      return "order print";
    case Target::Selection:
      return "selection print";
    default:
      return "report print";
  }
}

// Where the pages go: the PDF file or the printer.
class Output {
 public:
  // With no printer name the pages collect in a PDF writer with the given title. Otherwise they go
  // to the named system printer, which RunPrint has already checked exists.
  Output(const PrintOptions& options, const QString& title) {
    if (options.printer.empty()) {
      pdf_ = std::make_unique<TPdfReportWriter>(title);
    } else {
      printer_ = std::make_unique<QPrinter>(
          QPrinterInfo::printerInfo(QString::fromStdString(options.printer)));
    }
  }

  void Print(const TPreparedReport& report, int copies) {
    if (pdf_)
      pdf_->Add(report, copies);
    else
      PrintPreparedReport(report, *printer_, copies);
    // Counts sheets: a three-page report in two copies adds six.
    printed_ += copies * static_cast<int>(report.Pages.size());
  }

  int Printed() const { return printed_; }
  void Finish(const std::string& file) {
    // Nothing is written when no page was printed, so a failed run leaves no empty PDF.
    if (pdf_ && printed_ > 0)
      pdf_->Write(file);
  }

 private:
  std::unique_ptr<TPdfReportWriter> pdf_;
  std::unique_ptr<QPrinter> printer_;
  int printed_ = 0;
};

template <typename Doc>
bool ReadDocument(Doc& document, const std::string& file, CommandUi& ui) {
  try {
    // A load that throws is reported through the UI, as a failed load is, and either way the
    // caller sees false; reporting through the UI also marks the run failed.
    return ReadWhole(document.LoadFromFile(file, ui));
  } catch (const Error& e) {
    ui.ShowError(e.what());
    return false;
  }
}

// Prints the report of that name (UTF-8, letter case ignored) among all of the list; false when the
// list has none.
bool PrintNamedReport(TReportPrinting& printing, const std::string& name) {
  // All rows are shown before Rows() is read, so the index found here is the one SetCurrentRow
  // expects.
  printing.SetShowAll(true);
  const std::string wanted = Utf8ToCp1251(name);
  const auto& rows = printing.Rows();
  const auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const TReportRow& r) { return AnsiSameText(r.Name, wanted); });
  if (row == rows.end())
    return false;
  printing.SetCurrentRow(static_cast<int>(row - rows.begin()));
  printing.PrintReport();
  return true;
}

int RunPrint(Target target, const PrintOptions& options) {
  const std::string command = CommandName(target);
  // Both given, or neither, is refused: --pdf a.pdf together with --printer P fails, and so does a
  // command with neither.
  if (options.pdf.empty() == options.printer.empty())
    return BadInput(command, "give either --pdf OUT or --printer NAME");
  // The same rule applies to the report: --report together with --group, or neither, is refused.
  // The catalogue print has no --group, so it always needs --report.
  if (options.report.empty() == !options.group)
    return BadInput(command, "give either --report NAME or --group");
  const auto config = ConfigurationNamed(options.config);
  if (!config)
    return BadInput(command,
                    "no configuration \"" + options.config + "\" (ramulex config list shows them)");
  std::error_code error;
  // The order or selection file must be a regular file; the error_code form turns a path that
  // cannot be checked into this message instead of an exception.
  if (target != Target::Catalogue && !fs::is_regular_file(options.file, error))
    return BadInput(command, "\"" + options.file + "\" is not a file");
  // A name with no Windows-1251 form could never match a row, so it is refused before Qt and the
  // catalogue are set up.
  if (!IsCp1251Representable(options.report))
    return BadInput(command, "no report \"" + options.report + "\"");
  // Created before any printer query and kept until the function returns, so it spans everything
  // that is printed.
  const TGuiApplicationScope gui;
  if (!options.printer.empty() &&
      !QPrinterInfo::availablePrinterNames().contains(QString::fromStdString(options.printer)))
    return BadInput(command, "no printer \"" + options.printer + "\"");
  std::unique_ptr<TDM> dm;
  try {
    dm = OpenCatalogue(DiskPath(config->CatalogDir));
  } catch (const Error& e) {
    // Catalogue errors are Windows-1251 and are converted for the console.
    return BadInput(command, Cp1251ToUtf8(e.what()));
  }
  CommandUi ui;
  UserStore store(UserStore::DefaultFile());
  const TrxfSetup setup(*config, store, ui, CommandFormats());
  TrxfOrder order;
  TrxfOrderSelection selection(config->OrdersDir);
  TReportDocument document;
  // Only the target's document is loaded and attached; for the catalogue list TReportDocument
  // stays empty.
  if (target == Target::Order) {
    if (!ReadDocument(order, options.file, ui))
      return kExitRefused;
    document.Order = &order;
  } else if (target == Target::Selection) {
    if (!ReadDocument(selection, options.file, ui))
      return kExitRefused;
    document.Selection = &selection;
  }
  TReportListTable table(DiskPath(config->ReportDir));
  TDM_Report data(*dm, setup, *config, ui, CommandFormats());
  // The PDF's title is the output file's stem; when the pages go to a printer the title is not
  // used.
  Output output(options, QString::fromStdString(fs::path(options.pdf).stem().string()));
  TReportHooks hooks;
  // Every prepared report goes out through this hook, which is how Output counts the pages
  // printed.
  hooks.Print = [&output](const TPreparedReport& report, int copies) {
    output.Print(report, copies);
  };
  TReportPrinting printing(data, *dm, table, config->ReportDir, ui, hooks, CommandFormats());
  // The catalogue list runs the catalogue report group, while an order or a selection is handed
  // over as the document.
  if (target == Target::Catalogue)
    printing.ExecuteGroup(kCatalogueReports);
  else
    printing.Execute(document);
  // A group print goes through PrintReportGroup. A name not found in the full list is bad input,
  // and nothing is printed.
  if (options.group)
    printing.PrintReportGroup();
  else if (!PrintNamedReport(printing, options.report))
    return BadInput(command,
                    "no report \"" + options.report + "\" (ramulex report list shows them)");
  // A run that printed no page is refused. No PDF is written because Finish comes after this
  // check.
  if (output.Printed() == 0) {
    std::cerr << "ramulex " << command << ": nothing was printed\n";
    return kExitRefused;
  }
  output.Finish(options.pdf);
  if (!options.pdf.empty())
    std::cout << "Wrote " << output.Printed() << " pages to " << options.pdf << '\n';
  else
    std::cout << "Printed " << output.Printed() << " pages on " << options.printer << '\n';
  // Pages were written, but any warning, error or two-button question on the way still gives exit
  // status 1.
  return ui.failed ? kExitRefused : 0;
}

void AddPrintCommand(Commands& group, Target target) {
  // Shared with the callback, so the parsed values are alive when the command runs.
  auto options = std::make_shared<PrintOptions>();
  const char* what = target == Target::Order       ? "an order's reports"
                     : target == Target::Selection ? "a selection's reports"
                                                   : "the catalogue list";
  CLI::App* command = group.Add("print", std::string("Print ") + what + " to PDF or a printer",
                                [options, target] { return RunPrint(target, *options); });
  // The catalogue print takes no FILE and no --group.
  if (target != Target::Catalogue)
    command
        ->add_option("FILE", options->file,
                     target == Target::Order ? "Order file (.rfo370)" : "Selection file (.rfs370)")
        ->required();
  command->add_option("--config", options->config, "Configuration: catalogue, settings, reports")
      ->required();
  command->add_option("--report", options->report, "The report of that name in the report list");
  if (target != Target::Catalogue)
    command->add_flag("--group", options->group,
                      "Every report ticked for the group, each in its copies");
  command->add_option("--pdf", options->pdf, "PDF file to write");
  command->add_option("--printer", options->printer, "System printer to print on");
}

}  // namespace

void AddReportCommands(Commands& commands) {
  auto inner = std::make_shared<std::unique_ptr<Commands>>();
  // The group's callback needs a Commands built over the group, which exists only after Add
  // returns; the holder is captured while empty and filled just below.
  CLI::App* group = commands.Add("report", "The report list and the catalogue list",
                                 [inner] { return (*inner)->RunChosen(); });
  group->require_subcommand(1);
  *inner = std::make_unique<Commands>(*group);
  auto list = std::make_shared<ListOptions>();
  CLI::App* listCommand = (*inner)->Add("list", "The reports listed for orders or selections",
                                        [list] { return RunList(*list); });
  listCommand->add_option("--config", list->config, "Configuration: its report folder")->required();
  listCommand->add_flag("--selection", list->selection, "The selection reports (else the order's)");
  listCommand->add_flag("--all", list->all, "Also the reports not offered by default");
  AddPrintCommand(**inner, Target::Catalogue);
}

// order print and selection print share AddPrintCommand; the target decides the FILE help text,
// whether --group exists and which document is loaded.
void AddOrderPrintCommand(Commands& order) {
  AddPrintCommand(order, Target::Order);
}

void AddSelectionPrintCommand(Commands& selection) {
  AddPrintCommand(selection, Target::Selection);
}

}  // namespace rxf::app
