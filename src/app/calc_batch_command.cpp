/*
 * Prepares a batch run of calc. It checks that standard input is named at most once, opens the
 * catalogue and gathers the sources in input order. It then hands them to CalculateBatch with a
 * job count and a progress printer. Standard input is read to its end before any calculation
 * starts, and its lines take the place where "-" stood among the file names. A failure before
 * calculation prints one line on standard error and returns kExitBadInput.
 */
#include "app/calc_batch_command.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>

#include "app/batch_calc.h"
#include "app/commands.h"
#include "app/console.h"
#include "catalogue/catalogue_opener.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/parallel.h"
#include "foundation/text.h"

namespace rxf::app {

namespace {

// Progress shows from this many positions on, and only to a person watching a terminal.
constexpr std::size_t kProgressFrom = 300;
// Progress is redrawn every 50 positions and once more at the last.
constexpr std::size_t kProgressStep = 50;

// Takes a message already in UTF-8, unlike calc_command's BadInput, which converts from
// Windows-1251.
int BadInput(const std::string& utf8Message) {
  std::cerr << "ramulex calc: " << utf8Message << "\n";
  return kExitBadInput;
}

// The positions in input order; standard input gives one per line that is not blank.
std::vector<TBatchSource> ReadSources(const std::vector<std::string>& positions) {
  std::vector<TBatchSource> sources;
  for (const std::string& name : positions) {
    if (name != "-") {
      sources.push_back({name, 0, {}});
      continue;
    }
    std::string text;
    // The counter advances on every line read, blank ones included, so a result's "Line" is the
    // true line of input. Lines holding only spaces, tabs or CR are skipped.
    for (std::int64_t line = 1; std::getline(std::cin, text); ++line)
      if (text.find_first_not_of(" \t\r") != std::string::npos)
        sources.push_back({"-", line, std::move(text)});
  }
  return sources;
}

std::function<void(std::size_t)> ProgressFor(std::size_t total) {
  // Below 300 positions, or when standard error is not a terminal, progress does nothing.
  if (total < kProgressFrom || !::isatty(STDERR_FILENO))
    return [](std::size_t) {};
  return [total](std::size_t done) {
    if (done % kProgressStep != 0 && done != total)
      return;
    // "\r" returns to the start of the line so each count overwrites the last, and a newline
    // follows only the total. With total 320 it shows 50, 100, … 300, then 320.
    std::cerr << "\rramulex calc: " << done << "/" << total << (done == total ? "\n" : "")
              << std::flush;
  };
}

}  // namespace

bool IsBatch(const std::vector<std::string>& positions) {
  return positions.size() > 1 ||
         std::find(positions.begin(), positions.end(), "-") != positions.end();
}

int RunCalcBatch(const CalcBatchOptions& options) {
  // Checked before the catalogue is opened, so this mistake costs no catalogue load.
  if (std::count(options.positions.begin(), options.positions.end(), "-") > 1)
    return BadInput("standard input (-) can be named once");
  std::unique_ptr<TDM> dm;
  try {
    dm = OpenCatalogue(options.catalogue);
  } catch (const Error& e) {
    return BadInput(Cp1251ToUtf8(ReplaceText(e.what(), "\r\n", " ", false, false)));
  }
  const std::vector<TBatchSource> sources = ReadSources(options.positions);
  // An unset --jobs (0) means one thread per core.
  const int jobs = options.jobs > 0 ? options.jobs : CoreCount();
  return CalculateBatch(*dm, CommandFormats(), sources, jobs, options.explain, std::cout,
                        ProgressFor(sources.size()));
}

}  // namespace rxf::app
