// Reads a position file made of arbitrary bytes and calculates it against the demo catalogue, as
// `ramulex calc` does. Reading may fail only with rxf::Error, on one line; the calculation only
// with rxf::Error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/calc_result.h"
#include "app/console.h"
#include "app/position_calc.h"
#include "app/position_json.h"
#include "catalogue/catalogue_opener.h"
#include "foundation/error.h"

namespace {

rxf::app::TPositionInput Read(std::string_view json) {
  try {
    return rxf::app::ParsePositionJson(json);
  } catch (const rxf::Error& e) {
    // The command line prints the message as its one line of explanation.
    if (std::string_view(e.what()).find_first_of("\r\n") != std::string_view::npos)
      std::abort();
    throw;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::unique_ptr<rxf::TDM> dm = rxf::OpenCatalogue(RXF_DEMO_CATALOGUE);
  try {
    const rxf::app::TPositionInput input =
        Read(std::string_view(reinterpret_cast<const char*>(data), size));
    rxf::app::TraceBySash trace;
    const rxf::app::TCalculatedPosition result =
        rxf::app::CalculatePosition(*dm, rxf::app::CommandFormats(), input, &trace);
    rxf::app::PositionResultJson(*result.Position, &trace).dump();
    rxf::app::PositionResultTable(*dm, *result.Position);
  } catch (const rxf::Error&) {
  }
  return 0;
}
