// ramulex calc with many positions: the position files given, or JSON lines on standard input
// ("-"), calculated on a catalogue opened once, on several threads; one JSON line per position,
// in input order.
#pragma once

#include <string>
#include <vector>

namespace rxf::app {

struct CalcBatchOptions {
  std::string catalogue;
  std::vector<std::string> positions;  // file names; "-" once for standard input
  int jobs = 0;                        // 0: one per core
  bool explain = false;
};

// Whether the positions ask for the batch form: more than one, or standard input.
bool IsBatch(const std::vector<std::string>& positions);

// The exit status: 0 when every position was calculated, 1 when a calculation failed, 2 when a
// position could not be read; then every line is written. An unreadable catalogue or standard
// input named twice is bad input told on standard error, with nothing on standard output.
int RunCalcBatch(const CalcBatchOptions& options);

}  // namespace rxf::app
