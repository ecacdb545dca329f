// The order registry of a configuration on the command line: list it, register order files,
// refresh, delete, archive and clear rows. The user's command is the answer to the registry's
// questions; its messages go to the error stream. Bad input (an unknown configuration, file or
// number) changes nothing.
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/console.h"
#include "app/named_configuration.h"
#include "documents/order_registry.h"
#include "foundation/configuration.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/format.h"
#include "foundation/recording_ui.h"
#include "foundation/setup.h"
#include "foundation/user_store.h"

namespace rxf::app {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// One value for each subcommand; Run picks its path by it.
enum class Operation { List, Register, Refresh, Delete, Archive, Clear };

// index and format matter only to list. args holds file paths for register and UTF-8 order numbers
// for refresh, delete and archive.
struct Options {
  std::string config;
  std::vector<std::string> args;  // files or order numbers
  std::string index = "No";
  std::string format = "table";
};

// The message is already UTF-8 and is printed as given, after the command's name.
int BadInput(const std::string& utf8Message) {
  std::cerr << "ramulex registry: " << utf8Message << '\n';
  return kExitBadInput;
}

// The configuration recorded under the name (UTF-8), with its folders.
// The exit status of an operation, after its messages.
int Finish(const RecordingUi& ui, bool done) {
  // Questions are left out because the command answered them itself; every other recorded entry is
  // shown.
  for (const auto& entry : ui.Entries())
    if (entry.kind != RecordingUi::Kind::Question)
      PrintLine(std::cerr, entry.text);
  return done ? 0 : kExitRefused;
}

// Any name other than the three, "No" included, gives the primary index. The --index check limits
// the value to the four names.
TRegistryIndex IndexNamed(const std::string& name) {
  if (name == "Date")
    return TRegistryIndex::Date;
  if (name == "CustName")
    return TRegistryIndex::CustName;
  if (name == "ObjName")
    return TRegistryIndex::ObjName;
  return TRegistryIndex::Primary;
}

int List(TOrderRegistry& registry, const Options& options) {
  const auto rows = registry.List(IndexNamed(options.index));
  // Each JSON row uses the registry's field names, with texts converted to UTF-8, the date as
  // yyyy-mm-dd and the cost in its text form.
  if (options.format == "json") {
    json list = json::array();
    for (const TRegistryRow& row : rows)
      list.push_back({{"No", Cp1251ToUtf8(row.No)},
                      {"RegDate", FormatDate("yyyy-mm-dd", row.RegDate)},
                      {"Customer", Cp1251ToUtf8(row.Customer)},
                      {"Object", Cp1251ToUtf8(row.Object)},
                      {"Address", Cp1251ToUtf8(row.Address)},
                      {"Phone", Cp1251ToUtf8(row.Phone)},
                      {"Cost", row.Cost.ToText()},
                      {"Currency", row.Currency},
                      {"OrderFile", Cp1251ToUtf8(row.OrderFile)},
                      {"Note", Cp1251ToUtf8(row.Note)}});
    std::cout << list.dump(2) << '\n';
    return 0;
  }
  // The table shows the number, short date, customer, cost and file, padded to fixed widths and
  // formatted with the command's format settings.
  for (const TRegistryRow& row : rows)
    PrintLine(std::cout, FormatForUser("%-30s %s %-40s %15.2n %s"_w, row.No,
                                       FormatShortDate(CommandFormats(), row.RegDate), row.Customer,
                                       row.Cost, row.OrderFile));
  return 0;
}

// Numbers in Windows-1251, when each one can be and names a row of the registry.
std::optional<std::vector<std::string>> RegisteredNumbers(const TConfiguration& config,
                                                          const std::vector<std::string>& args,
                                                          UiServices& ui) {
  // The error_code form makes a path that cannot be checked count as no registry, instead of
  // throwing.
  std::error_code error;
  // Checked before any TOrderRegistry is built for the configuration, so an empty configuration
  // gets a plain explanation.
  if (!fs::exists(DiskPath(config.RegistryDir) / kRegistryFileName, error)) {
    BadInput("the registry of this configuration holds no orders yet");
    return std::nullopt;
  }
  TOrderRegistry registry(config, ui, CommandFormats());
  std::vector<std::string> numbers;
  for (const std::string& arg : args) {
    // A number with no Windows-1251 form cannot name a row, so it is refused without a lookup. The
    // first unknown number stops the whole command before anything changes.
    if (!IsCp1251Representable(arg) || !registry.Find(Utf8ToCp1251(arg))) {
      BadInput("no order \"" + arg + "\" in the registry (ramulex registry list shows them)");
      return std::nullopt;
    }
    numbers.push_back(Utf8ToCp1251(arg));
  }
  return numbers;
}

int Run(Operation operation, const Options& options) {
  const auto config = ConfigurationNamed(options.config);
  if (!config)
    return BadInput("no configuration \"" + options.config + "\" (ramulex config list shows them)");
  RecordingUi ui;
  // Set before any registry is built, so every confirmation the operations below ask for is
  // answered yes.
  ui.SetAnswer(true);
  if (operation == Operation::Register) {
    std::vector<fs::path> files;
    // All files are checked before any is registered, so one wrong path changes nothing.
    for (const std::string& arg : options.args) {
      std::error_code error;
      if (!fs::is_regular_file(arg, error))
        return BadInput("\"" + arg + "\" is not an order file");
      files.emplace_back(arg);
    }
    TOrderRegistry registry(*config, ui, CommandFormats());
    return Finish(ui, registry.RegisterOrderFiles(files));
  }
  if (operation == Operation::List || operation == Operation::Clear) {
    TOrderRegistry registry(*config, ui, CommandFormats());
    if (operation == Operation::List)
      return List(registry, options);
    // An empty registry counts as done without calling ClearRegistry, so clearing an empty
    // registry succeeds.
    return Finish(ui, registry.List(TRegistryIndex::Primary).empty() || registry.ClearRegistry());
  }
  // Refresh, delete and archive need numbers already in the registry. The check builds its own
  // TOrderRegistry before the one that does the work.
  const auto numbers = RegisteredNumbers(*config, options.args, ui);
  if (!numbers)
    return kExitBadInput;
  TOrderRegistry registry(*config, ui, CommandFormats());
  switch (operation) {
    case Operation::Refresh:
      // refresh accepts exactly one NO, so the first number is the only one.
      return Finish(ui, registry.RefreshEntry(numbers->front()));
    case Operation::Delete: {
      // The user's stored settings decide, through MoveToRecycled, whether the deleted rows' files
      // go to the recycle folder.
      UserStore store(UserStore::DefaultFile());
      const TrxfSetup setup(*config, store, ui, CommandFormats());
      return Finish(ui, registry.DeleteEntries(*numbers, false, setup.MoveToRecycled));
    }
    // Only archive reaches here, because list, register and clear returned above.
    default:
      return Finish(ui, registry.ArchiveEntries(*numbers, false));
  }
}

}  // namespace

void AddRegistryCommands(Commands& commands) {
  // The group's callback needs a Commands built over the group itself, which exists only after Add
  // returns. The shared holder is captured while empty and filled just below.
  auto inner = std::make_shared<std::unique_ptr<Commands>>();
  CLI::App* group = commands.Add("registry", "The order registry of a configuration",
                                 [inner] { return (*inner)->RunChosen(); });
  // A bare "ramulex registry" with no subcommand is refused by the parser.
  group->require_subcommand(1);
  *inner = std::make_unique<Commands>(*group);
  Commands& sub = **inner;

  struct Entry {
    const char* name;
    const char* description;
    Operation operation;
    const char* args;  // the positional arguments, or null
    bool several;
  };
  // One table drives all six subcommands. Each gets --config. Those with positional arguments get
  // them as required, limited to one value when several is false.
  for (const Entry& entry : {
           Entry{"list", "List the rows", Operation::List, nullptr, false},
           Entry{"register", "Add a row for each order file whose number is new",
                 Operation::Register, "FILE", true},
           Entry{"refresh", "Update a row from its order file", Operation::Refresh, "NO", false},
           Entry{"delete",
                 "Remove rows; their files go to the recycle folder when the settings say so",
                 Operation::Delete, "NO", true},
           Entry{"archive", "Remove rows and move their files into the archive folder",
                 Operation::Archive, "NO", true},
           Entry{"clear", "Remove every row; no order file moves", Operation::Clear, nullptr,
                 false},
       }) {
    // Each subcommand has its own Options, shared with its callback so the parsed values outlive
    // this loop.
    auto options = std::make_shared<Options>();
    // Captured by value, so the callback does not refer to the table the loop walks.
    const Operation operation = entry.operation;
    CLI::App* command = sub.Add(entry.name, entry.description,
                                [options, operation] { return Run(operation, *options); });
    command->add_option("--config", options->config, "Configuration name")->required();
    if (entry.args) {
      CLI::Option* args = command->add_option(entry.args, options->args)->required();
      if (!entry.several)
        args->expected(1);
    }
    // Only list takes the row order and the output format; their checks reject any other value
    // before Run is called.
    if (entry.operation == Operation::List) {
      command
          ->add_option("--index", options->index,
                       "Row order: No (default), Date, CustName "
                       "or ObjName")
          ->check(CLI::IsMember({"No", "Date", "CustName", "ObjName"}));
      command->add_option("--format", options->format, "table (default) or json")
          ->check(CLI::IsMember({"table", "json"}));
    }
  }
}

}  // namespace rxf::app
