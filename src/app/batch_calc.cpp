/*
 * Turns each batch source into one JSON line. It reads and parses the position, calculates it on
 * the shared catalogue, and wraps either the result or the error with the source's file and, for
 * standard input, its line. CalculateBatch hands BatchResultLine to ParallelInOrder, which runs it
 * on several threads and passes each finished TLine to the writer in index order. The writer
 * prints the line, keeps the worst status and reports progress.
 */
#include "app/batch_calc.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/calc_result.h"
#include "app/commands.h"
#include "app/position_calc.h"
#include "app/position_json.h"
#include "foundation/atomic_file.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/parallel.h"
#include "foundation/text.h"

namespace rxf::app {

namespace {

// Results made ahead of the one written, per thread: enough to keep every thread busy.
constexpr std::size_t kLinesAheadPerJob = 16;

// What a worker makes for one source: the JSON text and its status, kept together so the in-order
// writer can fold the statuses in without recalculating anything.
struct TLine {
  std::string Text;
  int Status = 0;
};

// "File" is always added; "Line" only for standard-input sources (Line > 0), so a file source has
// no Line key.
nlohmann::json Named(const TBatchSource& source, nlohmann::json line) {
  line["File"] = source.File;
  if (source.Line > 0)
    line["Line"] = source.Line;
  return line;
}

// One line, as the single form tells bad input: on one line.
std::string OneLine(const std::string& cp1251Message) {
  return Cp1251ToUtf8(ReplaceText(cp1251Message, "\r\n", " ", false, false));
}

}  // namespace

std::string BatchResultLine(const TDM& dm, const FormatSettings& formats,
                            const TBatchSource& source, bool explain, int& status) {
  TPositionInput input;
  try {
    // Line > 0 marks a standard-input source whose text is already in Json; otherwise the file is
    // read whole. A read failure and a parse failure land in the same catch and both give
    // kExitBadInput.
    input = ParsePositionJson(source.Line > 0 ? source.Json : ReadWholeFile(source.File));
  } catch (const Error& e) {
    status = kExitBadInput;
    return Named(source, {{"Error", OneLine(e.what())}}).dump();
  }
  TraceBySash trace;
  TCalculatedPosition result;
  try {
    result = CalculatePosition(dm, formats, input, explain ? &trace : nullptr);
  } catch (const Error& e) {
    status = kExitRefused;
    // Unlike input errors, the calculation's message is not passed through OneLine; any line
    // breaks in it are escaped by dump, so the output is still one line.
    return Named(source, {{"Error", Cp1251ToUtf8(e.what())}}).dump();
  }
  status = 0;
  return Named(source, PositionResultJson(*result.Position, explain ? &trace : nullptr)).dump();
}

int CalculateBatch(const TDM& dm, const FormatSettings& formats,
                   std::span<const TBatchSource> sources, int jobs, bool explain, std::ostream& out,
                   const std::function<void(std::size_t)>& progress) {
  int status = 0;
  // Bounds how far ahead results may pile up. With jobs 4, up to 64 results may wait ahead of the
  // one being written; jobs 0 or less counts as 1, giving 16.
  ParallelInOrder<TLine>(
      sources.size(), jobs, kLinesAheadPerJob * static_cast<std::size_t>(std::max(jobs, 1)),
      [&](std::size_t i) {
        TLine line;
        line.Text = BatchResultLine(dm, formats, sources[i], explain, line.Status);
        return line;
      },
      [&](std::size_t i, TLine& line) {
        out << line.Text << '\n';
        // 0 < kExitRefused (1) < kExitBadInput (2), so max keeps the worst: one unreadable file
        // among refused positions makes the batch return 2.
        status = std::max(status, line.Status);
        // Lines are written in index order, so i + 1 is the count written so far.
        progress(i + 1);
      });
  return status;
}

}  // namespace rxf::app
