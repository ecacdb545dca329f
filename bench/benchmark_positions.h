// The positions the engine benchmarks calculate on the synthetic catalogue: windows of two sashes
// side by side on the kits of block 0, each sash a main kit (about 30 items), on some positions
// a handle or additional kit of its decade too; sizes, colours, parameters, properties and handle
// heights varied from position to position.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "catalogue/data_module.h"
#include "catalogue_layout.h"
#include "foundation/format.h"
#include "model/construction.h"
#include "model/kit_choice.h"
#include "model/shape_params.h"
#include "selection/selection_context.h"

namespace rxf::bench {

struct BenchmarkPosition {
  TShapeParams Shape;  // mm
  std::uint8_t FlugelMode = kLeftSashLeading;
  TPositionFittings Fittings;
  std::string OuterProfColor;
  std::string InnerProfColor;
};

// Position index (from 0) for a catalogue of blocks of that size; position 0 is the window of
// 1400 x 1500 mm on the first kits. Positions repeat after as many as block 0 has decades of kits.
BenchmarkPosition BenchmarkPositionAt(int index, const BlockSize& size = kFullBlock);

// A new position of that shape with its kits applied and priced in the catalogue's first currency
// at the catalogue's rates. Raises the calculation's Error. trace, when given, receives the rows
// walked; debugMode keeps each item's history.
std::unique_ptr<TrxfConstruction> CalculateBenchmarkPosition(const TDM& dm,
                                                             const BenchmarkPosition& position,
                                                             const FormatSettings& formats,
                                                             TKitTrace* trace = nullptr,
                                                             bool debugMode = false);

}  // namespace rxf::bench
