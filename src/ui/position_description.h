// The description of a position that the order window shows beside its sketch: the names of its
// fittings system, counter-plate system, colour, rebate, backsets, mullion and opening types, then
// the position's own description lines.
#pragma once

#include <string>
#include <vector>

namespace rxf {
class TDM;
class TrxfConstruction;
}  // namespace rxf

namespace rxf::ui {

// Windows-1251 lines. An error while composing ends the list where it happened.
std::vector<std::string> DescribePosition(const TDM& dm, const TrxfConstruction& position);

}  // namespace rxf::ui
