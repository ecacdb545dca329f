// Which catalogue entries the fittings dialog offers in its lists: the fittings systems, the
// counter-plate systems and colours of a system, and for each kind of kit the FrnComp rows of
// the position's kind (window or door), the fittings system's common group and its hundreds, the
// order's material and, for main kits, the sub-groups of the sash arrangement and the current
// sash and a side table that fits the sash.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/data_module.h"

namespace rxf {

class TrxfFlugel;

// The current sash of a two-sash position.
inline constexpr int kLeftSash = 0;
inline constexpr int kRightSash = 1;

// What the kit lists depend on besides the catalogue.
struct TKitOffer {
  std::int32_t CommonGrp = 0;    // SysList.CommonGrp of the chosen fittings system
  std::int32_t Material = 0;     // the order's material code
  std::uint8_t ObjectType = 0;   // window or door (kWindowObject, kDoorObject)
  std::uint8_t FlugelMode = 2;   // the sash arrangement (kOneSash by default)
  int Sash = kLeftSash;          // the current sash
  std::int32_t HandleGroup = 0;  // FrnComp.Group of the chosen handle; 0 when none
};

// FrnComp.SubGroup values of the main kits for an arrangement and its current sash (a single
// value is given three times).
std::array<std::int32_t, 3> MainSubGroups(std::uint8_t flugelMode, int sash);

// The filter text of the kit list of a kind (TKitKind) over FrnComp.
std::string KitFilterText(int kind, const TKitOffer& offer);

// The FrnComp rows the list of a kind offers, in walk order; main kits only when their side
// table fits the sash (a null sash fits nothing).
std::vector<RowIndex> OfferedKits(const TDM& dm, int kind, const TKitOffer& offer,
                                  const TrxfFlugel* sash);

// The fittings systems offered (SysList rows of group 1 in use).
std::vector<RowIndex> OfferedFurnSystems(const TDM& dm);
// The counter-plate systems of a fittings system: SysProf rows of the system's hundred (the
// identifier read as a number, 0 when it is none); nothing without a fittings system.
std::vector<RowIndex> OfferedProfSystems(const TDM& dm, std::string_view furnSys);
// The colours of a fittings system (SysColor rows).
std::vector<RowIndex> OfferedColors(const TDM& dm, std::string_view furnSys);

}  // namespace rxf
