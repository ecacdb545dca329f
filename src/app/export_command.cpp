// ramulex order export and selection export: a supplier export of an order's or a selection's
// material list, as the document windows make it. The header starts as the export remembers it,
// each option replaces one field, and then, as after OK in the dialog, the values are remembered
// and the file written (and the XML order uploaded when asked). The command line never opens the
// file for viewing, and replaces an existing file only with --overwrite.
//
// Exit statuses: 0 done; 1 the system refused or failed (its messages on the error stream); 2 bad
// input.
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/console.h"
#include "app/named_configuration.h"
#include "catalogue/catalogue_opener.h"
#include "documents/order.h"
#include "documents/order_selection.h"
#include "exports/export_run.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "foundation/text.h"

namespace rxf::app {

namespace {

namespace fs = std::filesystem;

enum class Document { Order, Selection };

struct ExportOptions {
  std::string format;  // tbm, vorne or xml
  std::string file;
  std::string config;
  std::string firmID;
  std::string firmName;
  std::int32_t number = 0;
  std::string name;
  std::string date;
  std::string orderList;
  std::string comment;
  std::string out;
  bool overwrite = false;
  bool upload = false;
  // Which options the user gave; each replaces its field.
  CLI::App* command = nullptr;
  bool Given(const char* option) const { return command->count(option) > 0; }
};

// The options as the fields take them: Windows-1251 texts, a date, a path text.
struct FieldOptions {
  std::optional<std::string> firmID, firmName, name, orderList, comment, fileName;
  std::optional<std::int32_t> number;
  std::optional<TDateTime> date;
  bool upload = false;
};

std::string CommandName(Document document) {
  return document == Document::Order ? "order export" : "selection export";
}

int BadInput(Document document, const std::string& utf8Message) {
  std::cerr << "ramulex " << CommandName(document) << ": " << utf8Message << '\n';
  return kExitBadInput;
}

TExportFormat FormatNamed(const std::string& name) {
  if (name == "tbm")
    return TExportFormat::TBM;
  if (name == "vorne")
    return TExportFormat::Vorne;
  return TExportFormat::XML;
}

// dd.mm.yyyy (one-digit days and months allowed); nullopt for anything else.
std::optional<TDateTime> ParseDate(const std::string& text) {
  const std::vector<std::string> parts = {
      GetToken(text, 1, ".", false), GetToken(text, 2, ".", false), GetToken(text, 3, ".", false)};
  const auto digits = [](const std::string& part, std::size_t least, std::size_t most) {
    return part.size() >= least && part.size() <= most &&
           part.find_first_not_of("0123456789") == std::string::npos;
  };
  if (CountTokens(text, ".") != 3 || !digits(parts[0], 1, 2) || !digits(parts[1], 1, 2) ||
      !digits(parts[2], 4, 4))
    return std::nullopt;
  try {
    return EncodeDate(std::stoi(parts[2]), std::stoi(parts[1]), std::stoi(parts[0]));
  } catch (const Error&) {
    return std::nullopt;
  }
}

// The options of the fields, checked: a bad one is described in why.
std::optional<FieldOptions> ReadFieldOptions(const ExportOptions& options, std::string& why) {
  const bool xml = options.format == "xml";
  for (const char* option : {"--order-list", "--comment", "--upload"})
    if (!xml && options.Given(option)) {
      why = std::string(option) + " applies to the xml format only";
      return std::nullopt;
    }
  if (xml && options.Given("--name")) {
    why = "--name applies to tbm and vorne; the xml format takes --order-list";
    return std::nullopt;
  }
  FieldOptions fields;
  struct TextOption {
    const char* name;
    const std::string& typed;  // UTF-8
    std::optional<std::string>& field;
  };
  for (const TextOption& text : {TextOption{"--firm-id", options.firmID, fields.firmID},
                                 TextOption{"--firm-name", options.firmName, fields.firmName},
                                 TextOption{"--name", options.name, fields.name},
                                 TextOption{"--order-list", options.orderList, fields.orderList},
                                 TextOption{"--comment", options.comment, fields.comment},
                                 TextOption{"--out", options.out, fields.fileName}}) {
    if (!options.Given(text.name))
      continue;
    if (!IsCp1251Representable(text.typed)) {
      why = std::string(text.name) + " holds a character without a Windows-1251 form";
      return std::nullopt;
    }
    text.field = Utf8ToCp1251(text.typed);
  }
  if (options.Given("--number"))
    fields.number = options.number;
  if (options.Given("--date") && !(fields.date = ParseDate(options.date))) {
    why = "--date \"" + options.date + "\" is not a date dd.mm.yyyy";
    return std::nullopt;
  }
  fields.upload = options.upload;
  return fields;
}

// Each option replaces its field; a new code or number proposes the file name anew, as the
// dialog does, and --out replaces it.
void ApplyOptions(const FieldOptions& given, TExportFormat format, std::string_view exportDir,
                  TExportFields& fields) {
  const auto take = [](const auto& option, auto& field) {
    if (option)
      field = *option;
  };
  take(given.firmID, fields.FirmID);
  take(given.firmName, fields.FirmName);
  take(given.number, fields.OrderNo);
  take(given.name, fields.OrderName);
  take(given.orderList, fields.OrderList);
  take(given.comment, fields.Comment);
  take(given.date, fields.OrderDate);
  fields.Upload = fields.Upload || given.upload;
  if (given.firmID || given.number)
    fields.FileName = ExportFileName(format, exportDir, fields.FirmID, fields.OrderNo);
  take(given.fileName, fields.FileName);
}

// The options that would fill what the load left empty but were not given.
std::vector<std::string> MissingOptions(const std::vector<TExportField>& unfilled,
                                        const FieldOptions& given) {
  std::vector<std::string> missing;
  for (const TExportField field : unfilled) {
    const auto need = [&](bool present, const char* option) {
      if (!present)
        missing.emplace_back(option);
    };
    switch (field) {
      case TExportField::FirmID:
        need(given.firmID.has_value(), "--firm-id");
        break;
      case TExportField::FirmName:
        need(given.firmName.has_value(), "--firm-name");
        break;
      case TExportField::OrderNo:
        need(given.number.has_value(), "--number");
        break;
      case TExportField::OrderName:
        need(given.name.has_value(), "--name");
        break;
      case TExportField::OrderList:
        need(given.orderList.has_value(), "--order-list");
        break;
      case TExportField::OrderDate:
        need(given.date.has_value(), "--date");
        break;
    }
  }
  return missing;
}

// The document routines' questions are answered yes (an older file is converted in memory);
// their messages are printed at once, in the order they come.
class ConsoleUi : public UiServices {
 public:
  void ShowWarning(std::string_view text) override { Print(text); }
  void ShowError(std::string_view text) override { Print(text); }
  void ShowInfo(std::string_view text) override { PrintLine(std::cout, text); }
  bool AskConfirm(std::string_view) override { return true; }
  bool AskOkAbort(std::string_view) override { return true; }
  int AskTwoButtons(std::string_view, std::string_view, std::string_view,
                    std::string_view) override {
    return 1;
  }

  // Whether an error was printed since the export's header was accepted: what comes before is
  // the load's message, which the options may make up for.
  bool failed = false;
  bool accepted = false;

 private:
  void Print(std::string_view text) {
    PrintLine(std::cerr, text);
    failed = failed || accepted;
  }
};

TExportDialog CommandDialog(Document document, const ExportOptions& options,
                            const FieldOptions& given, std::string_view exportDir, ConsoleUi& ui) {
  const TExportFormat format = FormatNamed(options.format);
  TExportDialog dialog;
  dialog.Edit = [&, document, format, exportDir](TExportFields& fields, const TParamsLoad& load) {
    ApplyOptions(given, format, exportDir, fields);
    const std::vector<std::string> missing = MissingOptions(load.Unfilled, given);
    if (!missing.empty()) {
      std::string list;
      for (const std::string& option : missing)
        list += (list.empty() ? "" : ", ") + option;
      std::cerr << "ramulex " << CommandName(document) << ": the remembered values stopped short; "
                << list << " must be given to go on\n";
      return false;
    }
    ui.accepted = true;
    return true;
  };
  dialog.ConfirmOverwrite = [&](std::string_view question) {
    if (!options.overwrite)
      ui.ShowError(question);
    return options.overwrite;
  };
  dialog.ConfirmOpen = [](std::string_view) { return false; };
  dialog.ShowError = [&](std::string_view message) { ui.ShowError(message); };
  dialog.ShowInfo = [&](std::string_view message) { ui.ShowInfo(message); };
  return dialog;
}

// Reads the document; nullopt when it was read whole, else the exit status.
template <typename Doc>
std::optional<int> ReadDocument(Document document, const ExportOptions& options, Doc& doc,
                                ConsoleUi& ui) {
  try {
    if (!ReadWhole(doc.LoadFromFile(options.file, ui)))
      return kExitRefused;
  } catch (const Error& e) {
    return BadInput(document, Cp1251ToUtf8(ReplaceText(e.what(), "\r\n", " ", false, false)));
  }
  return std::nullopt;
}

int RunExport(Document document, const ExportOptions& options) {
  std::string why;
  const auto given = ReadFieldOptions(options, why);
  if (!given)
    return BadInput(document, why);
  const auto config = ConfigurationNamed(options.config);
  if (!config)
    return BadInput(document,
                    "no configuration \"" + options.config + "\" (ramulex config list shows them)");
  std::error_code error;
  if (!fs::is_regular_file(options.file, error))
    return BadInput(document, "\"" + options.file + "\" is not " +
                                  (document == Document::Order ? "an order" : "a selection") +
                                  " file");
  std::unique_ptr<TDM> dm;
  try {
    dm = OpenCatalogue(DiskPath(config->CatalogDir));
  } catch (const Error& e) {
    return BadInput(document, Cp1251ToUtf8(e.what()));
  }
  ConsoleUi ui;
  UserStore store(UserStore::DefaultFile());
  const TrxfSetup setup(*config, store, ui, CommandFormats());
  const TExportContext context{*config, setup, store, *dm, CommandFormats(), ui};
  const TExportDialog dialog = CommandDialog(document, options, *given, config->ExportDir, ui);
  const TExportFormat format = FormatNamed(options.format);
  bool done = false;
  if (document == Document::Order) {
    TrxfOrder order;
    if (const auto status = ReadDocument(document, options, order, ui))
      return *status;
    done = ExecuteOrder(format, &order, context, dialog);
  } else {
    TrxfOrderSelection selection(config->OrdersDir);
    if (const auto status = ReadDocument(document, options, selection, ui))
      return *status;
    done = ExecuteSelection(format, &selection, context, dialog);
  }
  return done && !ui.failed ? 0 : kExitRefused;
}

void AddExportCommand(Commands& group, Document document) {
  auto options = std::make_shared<ExportOptions>();
  const bool order = document == Document::Order;
  CLI::App* command =
      group.Add("export",
                order ? "A supplier export of the order's material list: tbm, vorne or xml"
                      : "A supplier export of the selection's material list: tbm, vorne or xml",
                [options, document] { return RunExport(document, *options); });
  options->command = command;
  command->add_option("FORMAT", options->format, "tbm, vorne or xml")
      ->required()
      ->check(CLI::IsMember({"tbm", "vorne", "xml"}));
  command
      ->add_option("FILE", options->file,
                   order ? "Order file (.rfo370)" : "Selection file (.rfs370)")
      ->required();
  command
      ->add_option("--config", options->config, "Configuration: catalogue, settings, export folder")
      ->required();
  command->add_option("--firm-id", options->firmID, "Firm code");
  command->add_option("--firm-name", options->firmName, "Firm name");
  command->add_option("--number", options->number, "Request number");
  command->add_option("--name", options->name, "Request name (tbm, vorne)");
  command->add_option("--date", options->date, "Request date, dd.mm.yyyy");
  command->add_option("--order-list", options->orderList, "Order list (xml)");
  command->add_option("--comment", options->comment, "Comment (xml)");
  command->add_option("--out", options->out, "Export file in place of the proposed one");
  command->add_flag("--overwrite", options->overwrite, "Replace an existing export file");
  command->add_flag("--upload", options->upload, "Upload the XML order over FTP (xml)");
}

}  // namespace

void AddOrderExportCommand(Commands& order) {
  AddExportCommand(order, Document::Order);
}

void AddSelectionExportCommand(Commands& selection) {
  AddExportCommand(selection, Document::Selection);
}

}  // namespace rxf::app
