// ramulex calc: the fittings of one position, selected from a catalogue, as JSON or a table; of
// many positions, as JSON lines (calc_batch_command.h).
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/calc_batch_command.h"
#include "app/calc_result.h"
#include "app/commands.h"
#include "app/console.h"
#include "app/position_calc.h"
#include "app/position_json.h"
#include "catalogue/catalogue_opener.h"
#include "foundation/atomic_file.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/text.h"

namespace rxf::app {

namespace {

// Filled by CLI11 through the options bound in AddCalcCommand; positions holds every POSITION
// argument in the order given.
struct CalcOptions {
  std::string catalogue;
  std::string choose = "first";
  std::string format = "json";
  bool explain = false;
  int jobs = 0;
  std::vector<std::string> positions;
};

// Takes a Windows-1251 message and turns CR LF into spaces, so the error stays on one line of
// standard error.
int BadInput(const std::string& cp1251Message) {
  std::cerr << "ramulex calc: "
            << Cp1251ToUtf8(ReplaceText(cp1251Message, "\r\n", " ", false, false)) << "\n";
  return kExitBadInput;
}

// A table is refused for several positions before anything is opened, because the batch form
// writes JSON lines only.
int RunBatchForm(const CalcOptions& options) {
  if (options.format == "table")
    return BadInput("--format table shows one position");
  return RunCalcBatch(
      CalcBatchOptions{options.catalogue, options.positions, options.jobs, options.explain});
}

int RunCalc(const CalcOptions& options) {
  // More than one name, or "-", takes the batch path; otherwise the one file name is calculated
  // here.
  if (IsBatch(options.positions))
    return RunBatchForm(options);
  TPositionInput input;
  std::unique_ptr<TDM> dm;
  try {
    // The position is parsed before the catalogue is opened, so a bad position file is reported
    // without a catalogue load; both failures give exit status 2.
    input = ParsePositionJson(ReadWholeFile(options.positions.front()));
    dm = OpenCatalogue(options.catalogue);
  } catch (const Error& e) {
    return BadInput(e.what());
  }
  TraceBySash trace;
  TCalculatedPosition result;
  try {
    result = CalculatePosition(*dm, CommandFormats(), input, options.explain ? &trace : nullptr);
  } catch (const Error& e) {
    // A refused calculation still writes JSON to standard output, {"Error": message}, and returns
    // 1; the message keeps its line breaks, escaped by dump.
    std::cout << nlohmann::json{{"Error", Cp1251ToUtf8(e.what())}}.dump(2) << "\n";
    return kExitRefused;
  }
  // The table form takes no trace, so --explain shows only in JSON.
  if (options.format == "table")
    std::cout << PositionResultTable(*dm, *result.Position);
  else
    std::cout << PositionResultJson(*result.Position, options.explain ? &trace : nullptr).dump(2)
              << "\n";
  return 0;
}

}  // namespace

void AddCalcCommand(Commands& commands) {
  // Shared so that the options outlive this function: CLI11 writes parsed values into it through
  // the bound references, and the action reads them later.
  auto options = std::make_shared<CalcOptions>();
  CLI::App* calc = commands.Add("calc",
                                "Select the fittings of positions from a catalogue: of one as "
                                "JSON or a table, of many as JSON lines in input order",
                                [options] { return RunCalc(*options); });
  calc->add_option("--catalogue", options->catalogue,
                   "Catalogue file of the system, CSV folder or Paradox folder")
      ->required();
  calc->add_option("--choose", options->choose,
                   "Which article when several qualify: first (in the documentation's order)")
      ->check(CLI::IsMember({"first"}));
  calc->add_option("--format", options->format, "json (default) or table")
      ->check(CLI::IsMember({"json", "table"}));
  calc->add_flag("--explain", options->explain,
                 "Add per sash the kit rows walked and why each was used or skipped");
  // PositiveNumber rejects 0, so jobs stays 0 (one per core) only when --jobs is absent.
  calc->add_option("--jobs", options->jobs,
                   "Threads that calculate many positions (default: one per core)")
      ->check(CLI::PositiveNumber);
  calc->add_option("POSITION", options->positions,
                   "Position files (JSON); - reads positions as JSON lines from standard input")
      ->required();
}

}  // namespace rxf::app
