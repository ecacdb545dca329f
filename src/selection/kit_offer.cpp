/*
 * Builds the filter texts that the kit lists run over FrnComp, and returns the catalogue rows
 * offered for kits, fittings systems, counter-plate systems and colours. KitFilterText takes the
 * window or door group set from GroupsOf and joins a clause for each kind of kit with the
 * common-group, Use and Material clauses. OfferedKits runs that filter and, for main kits only,
 * also drops rows whose side table CompFitsFlugel rejects for the sash. Every kit filter admits
 * three common groups: the system's own, its hundreds and 0. Every kit filter except the latch one
 * admits the order's material or 0.
 */
#include "selection/kit_offer.h"

#include <span>

#include "foundation/format.h"
#include "foundation/text.h"
#include "model/construction.h"
#include "model/furn_comp.h"
#include "selection/kit_assembly.h"

namespace rxf {

namespace {

// FrnComp groups by kind of position; the last group of each list is the universal one.
struct TKindGroups {
  std::int32_t Main;
  std::int32_t Hinge;
  std::vector<std::int32_t> Handle;
  std::vector<std::int32_t> Lock;
};

// Any objectType other than kDoorObject, including an unknown code, gets the window groups. The
// two sets are function-local constant statics, so they are built once and the returned reference
// stays valid.
const TKindGroups& GroupsOf(std::uint8_t objectType) {
  static const TKindGroups kWindow{10, 20, {30, 32}, {40, 42}};
  static const TKindGroups kDoor{11, 21, {31, 33, 34, 32}, {41, 43, 44, 42}};
  return objectType == kDoorObject ? kDoor : kWindow;
}

// "(Group=a or Group=b)" or the same with four groups.
std::string GroupText(std::span<const std::int32_t> groups) {
  // Only sizes 4 and 2 are spelled out; any other size takes the two-group form and reads
  // groups[0] and groups[1]. Window lists hold two groups and door lists four.
  if (groups.size() == 4)
    return Format("(Group=%d or Group=%d or Group=%d or Group=%d)", groups[0], groups[1], groups[2],
                  groups[3]);
  return Format("(Group=%d or Group=%d)", groups[0], groups[1]);
}

// Handles of these door groups take only the locks made for them.
constexpr std::int32_t kHandleGroupOfLocks43 = 33;
constexpr std::int32_t kHandleGroupOfLocks44 = 34;

// A handle of group 33 or 34 narrows the locks to groups 41 and 42 plus the one paired with it,
// whatever the object type. For example, HandleGroup 34 gives "(Group=41 or Group=44 or
// Group=42)". Any other handle group, 0 included, uses the kind's own lock list.
std::string LockFilter(const TKitOffer& offer, std::int32_t fs, std::int32_t fh) {
  const std::int32_t m = offer.Material;
  if (offer.HandleGroup == kHandleGroupOfLocks43 || offer.HandleGroup == kHandleGroupOfLocks44) {
    const std::int32_t special = offer.HandleGroup == kHandleGroupOfLocks43 ? 43 : 44;
    return Format(
        "(CommonGrp=%d or CommonGrp=%d or CommonGrp=%d) and (Group=%d or Group=%d or Group=%d) "
        "and Use=%d and (Material=%d or Material=%d)",
        fs, fh, 0, 41, special, 42, 1, m, 0);
  }
  return Format(
      "(CommonGrp=%d or CommonGrp=%d or CommonGrp=%d) and %s and Use=%d and (Material=%d or "
      "Material=%d)",
      fs, fh, 0, GroupText(GroupsOf(offer.ObjectType).Lock), 1, m, 0);
}

// Kits of one catalogue group (cylinders, closers).
std::string SingleGroupFilter(const TKitOffer& offer, std::int32_t fs, std::int32_t fh,
                              std::int32_t group) {
  return Format(
      "(CommonGrp=%d or CommonGrp=%d or CommonGrp=%d) and Group=%d and Use=%d and (Material=%d "
      "or Material=%d)",
      fs, fh, 0, group, 1, offer.Material, 0);
}

}  // namespace

// With the left sash leading, the left sash gets sub-group 11 and the right one 22, 23 or 24. With
// the right sash leading, the right sash gets 21 and the left one 12, 13 or 14. Any other
// arrangement yields 0 three times, so the main filter matches only SubGroup=0.
std::array<std::int32_t, 3> MainSubGroups(std::uint8_t flugelMode, int sash) {
  if (flugelMode == kLeftSashLeading)
    return sash == kLeftSash ? std::array<std::int32_t, 3>{11, 11, 11}
                             : std::array<std::int32_t, 3>{22, 23, 24};
  if (flugelMode == kRightSashLeading)
    return sash == kRightSash ? std::array<std::int32_t, 3>{21, 21, 21}
                              : std::array<std::int32_t, 3>{12, 13, 14};
  return {0, 0, 0};
}

std::string KitFilterText(int kind, const TKitOffer& offer) {
  const std::int32_t fs = offer.CommonGrp;
  // The hundreds of the common group, by integer division: 1234 and 1299 both give 1200.
  const std::int32_t fh = fs / 100 * 100;
  const std::int32_t m = offer.Material;
  const TKindGroups& groups = GroupsOf(offer.ObjectType);
  switch (kind) {
    case kMainKit: {
      // Main kits admit group 12 beside the kind's main group; the sub-group clause narrows both.
      const auto sub = MainSubGroups(offer.FlugelMode, offer.Sash);
      return Format(
          "(CommonGrp=%d or CommonGrp=%d or CommonGrp=%d) and (Group=%d or Group=%d) and "
          "(SubGroup=%d or SubGroup=%d or SubGroup=%d) and Use=%d and (Material=%d or "
          "Material=%d)",
          fs, fh, 0, groups.Main, 12, sub[0], sub[1], sub[2], 1, m, 0);
    }
    case kHandleKit:
      return Format(
          "(CommonGrp=%d or CommonGrp=%d or CommonGrp=%d) and %s and Use=%d and (Material=%d or "
          "Material=%d)",
          fs, fh, 0, GroupText(groups.Handle), 1, m, 0);
    case kHingeKit:
      return Format(
          "(CommonGrp=%d or CommonGrp=%d or CommonGrp=%d) and (Group=%d or Group=%d) and Use=%d "
          "and (Material=%d or Material=%d)",
          fs, fh, 0, groups.Hinge, 22, 1, m, 0);
    case kLockKit:
      return LockFilter(offer, fs, fh);
    case kCylinderKit:
      return SingleGroupFilter(offer, fs, fh, 45);
    case kDriveKit:
      return SingleGroupFilter(offer, fs, fh, 50);
    // Kinds not listed above land here, and this filter has no Material clause, so the order's
    // material does not narrow the list.
    default:  // latches: any material
      return Format("(CommonGrp=%d or CommonGrp=%d or CommonGrp=%d) and Group=%d and Use=%d", fs,
                    fh, 0, 46, 1);
  }
}

std::vector<RowIndex> OfferedKits(const TDM& dm, int kind, const TKitOffer& offer,
                                  const TrxfFlugel* sash) {
  const TableView& kits = dm.T_FrnComp();
  std::vector<RowIndex> rows = kits.Query(KitFilterText(kind, offer));
  // Only main kits need the sash check; the other kinds return the query's rows as they are.
  if (kind != kMainKit)
    return rows;
  const int id = SchemaColumn(CatalogueTable::FrnComp, "ID");
  // erase_if keeps the surviving rows in walk order. Each row's ID text goes to CompFitsFlugel
  // together with the sash pointer, which may be null.
  std::erase_if(
      rows, [&](RowIndex row) { return !CompFitsFlugel(dm, sash, kits.Table().Text(row, id)); });
  return rows;
}

std::vector<RowIndex> OfferedFurnSystems(const TDM& dm) {
  return dm.T_SysList().Query(Format("Group=%d and Use=%d", 1, 1));
}

std::vector<RowIndex> OfferedProfSystems(const TDM& dm, std::string_view furnSys) {
  if (furnSys.empty())
    return {};
  // The identifier is read as a number and rounded down to its hundred. "1234" queries
  // FurnSysID='1200', and text that is not a number queries '0'.
  const std::int32_t hundred = StrToIntOrZero(furnSys) / 100 * 100;
  return dm.T_SysProf().Query(Format("FurnSysID='%d'", hundred));
}

std::vector<RowIndex> OfferedColors(const TDM& dm, std::string_view furnSys) {
  // Unlike OfferedProfSystems, an empty identifier is not cut short here; the query still runs
  // with it.
  return dm.T_SysColor().Query("System=" + QuotedText(furnSys));
}

}  // namespace rxf
