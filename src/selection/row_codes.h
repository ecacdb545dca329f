// The codes of a kit or composite row that choose what the calculation measures and colours.
#pragma once

#include <cstdint>

namespace rxf {

// Calculation principle (Condition): the measures the article query's range clause compares.
// Any other value compares none.
enum TCalcPrinciple : std::uint8_t {
  kByRebateWidth = 1,
  kByRebateHeight = 2,
  kByRebateSize = 3,
  kBySide1Length = 4,
  kBySide2Length = 5,
  kByBothLengths = 6,
  kByAngle = 7,
  kBySide1Radius = 8,
  kBySide2Radius = 9,
  kByBothRadii = 10,
  kByHandleHeight = 11,
  kBySide1LengthAndHandle = 12,
  kBySide2LengthAndHandle = 13,
  kByBothLengthsAndHandle = 14,
};

// Quantity by scale (ScaleCondition): the value whose steps add pieces. Any other value keeps the
// base quantity.
enum TScaleMeasure : std::uint8_t {
  kScaleByRebateWidth = 1,
  kScaleByRebateHeight = 2,
  kScaleBySide1 = 3,
  kScaleBySide2 = 4,
};

// Article colour (ColorCondition); any other value takes the kit's colour.
enum TColorChoice : std::uint8_t {
  kOuterColor = 1,
  kInnerColor = 2,
  kColorByOpening = 3,  // outer when the sash opens outwards (opening type code 1), else inner
};

}  // namespace rxf
