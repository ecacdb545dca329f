// Many positions of the command line calculated on one catalogue, opened once, on several
// threads: one line of JSON per position, written in input order whatever the order the
// calculations end in. Each calculation has a context of its own; the catalogue is only read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <span>
#include <string>

#include "catalogue/data_module.h"
#include "foundation/format.h"

namespace rxf::app {

// One position of a batch: a position file to read, or a line of standard input already read.
struct TBatchSource {
  std::string File;       // the name as given; "-" for standard input
  std::int64_t Line = 0;  // standard input: the line's number, from 1
  std::string Json;       // standard input: the line's text (UTF-8)
};

// The line of one position: the result of the calculation contract with "File" (and "Line" for
// standard input) added, or {"File": ..., "Error": message} when the position file cannot be
// read, is no position, or the calculation fails (the message as the system words it). status
// becomes 0, kExitRefused or kExitBadInput accordingly.
std::string BatchResultLine(const TDM& dm, const FormatSettings& formats,
                            const TBatchSource& source, bool explain, int& status);

// Writes the line of every source to out, in input order, the calculations running on jobs
// threads; after each line, progress is told how many lines are written. Returns the highest
// status of the lines.
int CalculateBatch(const TDM& dm, const FormatSettings& formats,
                   std::span<const TBatchSource> sources, int jobs, bool explain, std::ostream& out,
                   const std::function<void(std::size_t)>& progress);

}  // namespace rxf::app
