// Parses arbitrary bytes as a text of the expression language and uses it the two ways the
// catalogue does: as a filter text over the demo catalogue's kit rows, and as a length formula
// against both sashes of a two-sash window. Both may fail only with rxf::Error, and a length must
// be one a single holds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string_view>

#include "catalogue/catalogue_opener.h"
#include "catalogue/table_filter.h"
#include "foundation/error.h"
#include "model/construction.h"
#include "model/flugel.h"
#include "model/length_formula.h"

namespace {

std::unique_ptr<rxf::TrxfConstruction> TwoSashWindow() {
  auto position = std::make_unique<rxf::TrxfConstruction>();
  position->FlugelMode = rxf::kRightSashLeading;
  position->SetShape({.Width = 1210, .Height = 1400}, 201);
  return position;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::unique_ptr<rxf::TDM> dm = rxf::OpenCatalogue(RXF_DEMO_CATALOGUE);
  static const std::unique_ptr<rxf::TrxfConstruction> window = TwoSashWindow();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const rxf::TableFilter filter(dm->Table(rxf::CatalogueTable::FrnSet), text);
    for (rxf::RowIndex row = 0; row < filter.Table().RowCount(); ++row)
      filter.Matches(row);
  } catch (const rxf::Error&) {
  }
  for (const rxf::TrxfFlugel* sash : {window->Flugel1.get(), window->Flugel2.get()}) {
    try {
      // The kit rows keep the length as a single.
      if (sash && !(std::fabs(rxf::EvaluateLengthFormula(*sash, text)) <=
                    std::numeric_limits<float>::max()))
        std::abort();
    } catch (const rxf::Error&) {
    }
  }
  return 0;
}
