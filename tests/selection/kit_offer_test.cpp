// What the fittings dialog's lists offer: kits by position kind, arrangement and current sash,
// common group, material and side table; the handle-lock link; systems and colours.
#include "selection/kit_offer.h"

#include <gtest/gtest.h>

#include "model/construction.h"
#include "model/furn_comp.h"
#include "selection/engine_fixture.h"

namespace rxf {
namespace {

using test::EngineFixture;
using test::Row;

// Joins the named column's text of each given row with single spaces, in the order of rows. No
// rows give an empty string, which the tests use to expect that nothing is offered.
std::string Ids(const TableView& view, const std::vector<RowIndex>& rows, const char* column) {
  const int index = view.Table().ColumnIndex(column);
  std::string ids;
  for (const RowIndex row : rows)
    ids += (ids.empty() ? "" : " ") + std::string(view.Table().Text(row, index));
  return ids;
}

// Builds one catalogue for every test. It holds main kits that differ from a base kit in one
// column each, plus kits of the other kinds that differ by group.
class KitOffer : public ::testing::Test {
 protected:
  void SetUp() override {
    // Main kits: ID, Group, SubGroup, and what differs from a kit of system 1204 in use.
    const std::vector<std::pair<std::string, Row>> mains = {
        {"W0", {{"Group", "10"}}},
        {"U0", {{"Group", "12"}}},
        {"D0", {{"Group", "11"}}},
        {"W0-HUNDRED", {{"Group", "10"}, {"CommonGrp", "1200"}}},
        {"W0-ANY", {{"Group", "10"}, {"CommonGrp", "0"}}},
        {"W0-OTHER", {{"Group", "10"}, {"CommonGrp", "1300"}}},
        {"W0-UNUSED", {{"Group", "10"}, {"Use", "0"}}},
        {"W0-ALU", {{"Group", "10"}, {"Material", "2"}}},
        {"W11", {{"Group", "10"}, {"SubGroup", "11"}}},
        {"W22", {{"Group", "10"}, {"SubGroup", "22"}}},
        {"W23", {{"Group", "10"}, {"SubGroup", "23"}}},
        {"W24", {{"Group", "10"}, {"SubGroup", "24"}}},
        {"U22", {{"Group", "12"}, {"SubGroup", "22"}}},
        {"W21", {{"Group", "10"}, {"SubGroup", "21"}}},
        {"W12", {{"Group", "10"}, {"SubGroup", "12"}}},
        {"W13", {{"Group", "10"}, {"SubGroup", "13"}}},
        {"W14", {{"Group", "10"}, {"SubGroup", "14"}}},
    };
    // Each main kit gets four side rows whose ranges fit any four-sided sash, so only the kit's
    // own columns decide whether it is offered.
    for (const auto& [id, overrides] : mains) {
      AddKit(id, overrides);
      for (int side = 1; side <= 4; ++side)
        f.Add("FrnSide", {{"ID", id},
                          {"Side", std::to_string(side)},
                          {"MinSize", "0"},
                          {"MaxSize", "9999"},
                          {"MinAngle", "0"},
                          {"MaxAngle", "360"},
                          {"MinRadius", "0"},
                          {"MaxRadius", "9999"}});
    }
    // Its missing side rows are the only way it differs from W0, so any absence from an offer
    // comes from them.
    AddKit("W0-NOSIDES", {{"Group", "10"}});  // no side table: fits no sash
    // Kits of the other kinds get no side rows and are still offered in the cases below.
    for (const auto& [id, group] : std::vector<std::pair<std::string, std::string>>{{"H30", "30"},
                                                                                    {"H32", "32"},
                                                                                    {"H31", "31"},
                                                                                    {"H33", "33"},
                                                                                    {"H34", "34"},
                                                                                    {"K40", "40"},
                                                                                    {"K41", "41"},
                                                                                    {"K42", "42"},
                                                                                    {"K43", "43"},
                                                                                    {"K44", "44"},
                                                                                    {"G20", "20"},
                                                                                    {"G21", "21"},
                                                                                    {"G22", "22"},
                                                                                    {"C45", "45"},
                                                                                    {"D50", "50"},
                                                                                    {"X70", "70"}})
      AddKit(id, {{"Group", group}});
    AddKit("S46", {{"Group", "46"}, {"Material", "2"}});  // latches of any material
  }

  // Starts from the base columns (Group 10, SubGroup 0, CommonGrp 1204, Use 1, Material 0), and
  // overrides replace any of them, so each kit differs from the base only where stated.
  void AddKit(const std::string& id, const Row& overrides) {
    Row row = {
        {"Group", "10"}, {"SubGroup", "0"}, {"CommonGrp", "1204"}, {"Use", "1"}, {"Material", "0"}};
    for (const auto& [column, value] : overrides)
      row[column] = value;
    f.Kit(id, row);
  }

  EngineFixture f;
};

TEST_F(KitOffer, KitListsByKindArrangementSashAndGroups) {
  struct Case {
    const char* name;
    int kind;
    std::uint8_t objectType;
    std::uint8_t flugelMode;
    int sash;
    std::int32_t material;
    std::int32_t handleGroup;
    const char* expected;
  };
  // Expected IDs follow the catalogue's insertion order, for example H32 before H31 and U22 after
  // W24. For main kits the common groups 1204, its hundred 1200 and 0 are offered and 1300 is not.
  // Use 0, Material 2 on a material-0 order and a kit without side rows are left out. X70 matches
  // no case.
  const Case cases[] = {
      {"window, one sash: sub-group 0, the system's group, hundreds and 0", kMainKit, kWindowObject,
       kOneSash, kLeftSash, 0, 0, "W0 U0 W0-HUNDRED W0-ANY"},
      {"door, one sash", kMainKit, kDoorObject, kOneSash, kLeftSash, 0, 0, "U0 D0"},
      {"left main, left sash", kMainKit, kWindowObject, kLeftSashLeading, kLeftSash, 0, 0, "W11"},
      {"left main, right sash", kMainKit, kWindowObject, kLeftSashLeading, kRightSash, 0, 0,
       "W22 W23 W24 U22"},
      {"right main, right sash", kMainKit, kWindowObject, kRightSashLeading, kRightSash, 0, 0,
       "W21"},
      {"right main, left sash", kMainKit, kWindowObject, kRightSashLeading, kLeftSash, 0, 0,
       "W12 W13 W14"},
      {"aluminium order adds its material's kits", kMainKit, kWindowObject, kOneSash, kLeftSash, 2,
       0, "W0 U0 W0-HUNDRED W0-ANY W0-ALU"},
      {"window handles", kHandleKit, kWindowObject, kOneSash, kLeftSash, 0, 0, "H30 H32"},
      {"door handles", kHandleKit, kDoorObject, kOneSash, kLeftSash, 0, 0, "H32 H31 H33 H34"},
      {"window locks", kLockKit, kWindowObject, kOneSash, kLeftSash, 0, 0, "K40 K42"},
      {"door locks, no handle", kLockKit, kDoorObject, kOneSash, kLeftSash, 0, 0,
       "K41 K42 K43 K44"},
      {"door locks, handle of group 31", kLockKit, kDoorObject, kOneSash, kLeftSash, 0, 31,
       "K41 K42 K43 K44"},
      {"door locks, handle of group 33", kLockKit, kDoorObject, kOneSash, kLeftSash, 0, 33,
       "K41 K42 K43"},
      {"door locks, handle of group 34", kLockKit, kDoorObject, kOneSash, kLeftSash, 0, 34,
       "K41 K42 K44"},
      {"window hinges", kHingeKit, kWindowObject, kOneSash, kLeftSash, 0, 0, "G20 G22"},
      {"door hinges", kHingeKit, kDoorObject, kOneSash, kLeftSash, 0, 0, "G21 G22"},
      {"cylinders", kCylinderKit, kDoorObject, kOneSash, kLeftSash, 0, 0, "C45"},
      {"closers", kDriveKit, kDoorObject, kOneSash, kLeftSash, 0, 0, "D50"},
      {"latches of any material", kLatchKit, kWindowObject, kLeftSashLeading, kLeftSash, 0, 0,
       "S46"},
  };
  // A one-sash and a two-sash position, shared by all cases.
  const auto one = f.Window(700, 1400);
  const auto two = f.Window(1300, 1400, 650);
  for (const Case& c : cases) {
    // Fields not named here keep their default values.
    const TKitOffer offer{.CommonGrp = 1204,
                          .Material = c.material,
                          .ObjectType = c.objectType,
                          .FlugelMode = c.flugelMode,
                          .Sash = c.sash,
                          .HandleGroup = c.handleGroup};
    // FlugelMode picks the position and Sash picks Flugel1 or Flugel2 of it.
    const TrxfConstruction& position = c.flugelMode == kOneSash ? *one : *two;
    const TrxfFlugel* sash = c.sash == kLeftSash ? position.Flugel1.get() : position.Flugel2.get();
    EXPECT_EQ(Ids(f.Catalogue().T_FrnComp(), OfferedKits(f.Catalogue(), c.kind, offer, sash), "ID"),
              c.expected)
        << c.name;
  }
}

TEST_F(KitOffer, MainKitsNeedASideTableThatFitsTheSash) {
  const auto triangle = f.Window(800, 1200, 0, 6);  // three sides: four side rows do not fit
  const TKitOffer offer{.CommonGrp = 1204};
  // No main kit is offered for the triangle or for a null sash, although every main kit but
  // W0-NOSIDES has side rows.
  EXPECT_EQ(OfferedKits(f.Catalogue(), kMainKit, offer, triangle->Flugel1.get()).size(), 0u);
  EXPECT_EQ(OfferedKits(f.Catalogue(), kMainKit, offer, nullptr).size(), 0u);
}

TEST_F(KitOffer, MainKitFilterTextNamesEveryGroup) {
  // CommonGrp 1210 brings its hundred 1200 and 0, a window gives groups 10 and 12, and the
  // right-leading arrangement on the left sash gives sub-groups 12 to 14. Material is the order's
  // 1 or 0.
  EXPECT_EQ(KitFilterText(kMainKit, {.CommonGrp = 1210,
                                     .Material = 1,
                                     .ObjectType = kWindowObject,
                                     .FlugelMode = kRightSashLeading,
                                     .Sash = kLeftSash}),
            "(CommonGrp=1210 or CommonGrp=1200 or CommonGrp=0) and (Group=10 or Group=12) and "
            "(SubGroup=12 or SubGroup=13 or SubGroup=14) and Use=1 and (Material=1 or "
            "Material=0)");
}

TEST(KitOfferSystems, SystemsCounterPlatesAndColoursOfASystem) {
  EngineFixture f;
  f.Add("SysList", {{"ID", "1204"}, {"Group", "1"}, {"Use", "1"}, {"CommonGrp", "1204"}});
  f.Add("SysList", {{"ID", "1210"}, {"Group", "1"}, {"Use", "0"}, {"CommonGrp", "1210"}});
  f.Add("SysList", {{"ID", "PROF"}, {"Group", "2"}, {"Use", "1"}, {"CommonGrp", "0"}});
  f.Add("SysProf", {{"SchlSysID", "P1200"}, {"FurnSysID", "1200"}});
  // P1204 names the system itself rather than its hundred, so it is not offered for 1204.
  f.Add("SysProf", {{"SchlSysID", "P1204"}, {"FurnSysID", "1204"}});
  f.Add("SysColor", {{"ID", "9016"}, {"System", "1204"}});
  f.Add("SysColor", {{"ID", "SR"}, {"System", "1210"}});
  f.Add("SysColor", {{"ID", "8017"}, {"System", "1204"}});
  const TDM& dm = f.Catalogue();
  // Only 1204 is offered, because 1210 has Use 0 and PROF is in group 2.
  EXPECT_EQ(Ids(dm.T_SysList(), OfferedFurnSystems(dm), "ID"), "1204");
  EXPECT_EQ(Ids(dm.T_SysProf(), OfferedProfSystems(dm, "1204"), "SchlSysID"), "P1200")
      << "counter-plate systems belong to the system's hundred";
  // An empty system offers no counter-plate systems.
  EXPECT_EQ(Ids(dm.T_SysProf(), OfferedProfSystems(dm, ""), "SchlSysID"), "");
  // Colours come in catalogue order, and 1210's SR is left out.
  EXPECT_EQ(Ids(dm.T_SysColor(), OfferedColors(dm, "1204"), "ID"), "9016 8017");
  // A system name with an apostrophe offers no colours.
  EXPECT_EQ(Ids(dm.T_SysColor(), OfferedColors(dm, "it's"), "ID"), "");
}

}  // namespace
}  // namespace rxf
