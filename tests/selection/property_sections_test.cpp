// The property sections of the fittings dialog: rows per property group from the kits' rules,
// defaults and first values, one kind rebuilt, restoring from and collecting into a list.
#include "selection/property_sections.h"

#include <gtest/gtest.h>

#include "foundation/cp1251.h"
#include "selection/engine_fixture.h"

namespace rxf {
namespace {

using namespace rxf::literals;
using test::EngineFixture;

// Fills a catalogue of property names, rule links and two kits before each test, with MAIN on rule
// 100 and HANDLE on rule 101.
class PropertySections : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each SysProp ID names a group and one of its values. Rows of one group share the group name.
    for (const auto& [id, group, value] : std::vector<std::tuple<int, const char*, const char*>>{
             {1231, "Проветривание", "Есть"},
             {1232, "Проветривание", "Нет"},
             {1241, "Блокиратор", "Есть"},
             {1242, "Блокиратор", "Нет"},
             {1301, "Исполнение ручки", "Стандартная"},
             {1302, "Исполнение ручки", "С ключом"},
             {1303, "Исполнение ручки", "Люкс"}})
      f.Add("SysProp", {{"ID", std::to_string(id)}, {"GroupName", group}, {"ValueName", value}});
    // FrnProp links value IDs to a rule key with a default flag. Rule 100 marks Нет of
    // Проветривание as default and no Блокиратор value, and rule 101 marks none.
    for (const auto& [id, key, isDefault] :
         std::vector<std::tuple<int, int, int>>{{1231, 10, 1},  // another rule, never asked for
                                                {1231, 100, 0},
                                                {1232, 100, 1},
                                                {1241, 100, 0},
                                                {1242, 100, 0},
                                                {1301, 101, 0},
                                                {1302, 101, 0},
                                                {1303, 101, 0}})
      f.Add("FrnProp", {{"ID", std::to_string(id)},
                        {"PropKey", std::to_string(key)},
                        {"Default", std::to_string(isDefault)}});
    f.Kit("MAIN", {{"PropKey", "100"}});
    f.Kit("HANDLE", {{"PropKey", "101"}});
  }

  // "kind:Caption=Value[values]" per row.
  static std::vector<std::string> Shown(const TPropertySections& sections) {
    std::vector<std::string> shown;
    for (const TPropertyRow& row : sections.Rows()) {
      std::string values;
      for (const TPropertyValue& value : row.Values)
        values += (values.empty() ? "" : "|") + Cp1251ToUtf8(value.Name);
      shown.push_back(std::to_string(row.Kind) + ":" + Cp1251ToUtf8(row.Caption) + "=" +
                      Cp1251ToUtf8(row.Value) + "[" + values + "]");
    }
    return shown;
  }

  EngineFixture f;
};

using Lines = std::vector<std::string>;

TEST_F(PropertySections, RowsPerGroupWithDefaultOrFirstValue) {
  TKitChoice choice;
  choice.ComplectID = "MAIN";
  choice.HandleID = "HANDLE";
  choice.HingeID = "MISSING";
  // MAIN fills kind 0 and HANDLE kind 1. The hinge kit MISSING is absent from the catalogue and
  // adds no key.
  const TPerKind keys = KitPropKeys(f.Catalogue(), choice);
  EXPECT_EQ(keys, (TPerKind{100, 101, 0, 0, 0, 0, 0}));
  TPropertySections sections;
  sections.Build(f.Catalogue(), keys);
  // Блокиратор has no default, so its first value Есть is shown, and Исполнение ручки likewise
  // takes Стандартная.
  EXPECT_EQ(Shown(sections), (Lines{"0:Проветривание=Нет[Есть|Нет]", "0:Блокиратор=Есть[Есть|Нет]",
                                    "1:Исполнение ручки=Стандартная[Стандартная|С ключом|Люкс]"}));
  // Collect gives "kind=ID" for each row's current value.
  EXPECT_EQ(sections.Collect(f.Catalogue()), (Lines{"0=1232", "0=1241", "1=1301"}));
}

TEST_F(PropertySections, RestoreSelectsListedValuesAndSkipsTheRest) {
  TPropertySections sections;
  sections.Build(f.Catalogue(), {100, 101, 0, 0, 0, 0, 0});
  // 1309 is not a value of the row, kinds 5 and 2 have no rows, and the junk and empty entries are
  // ignored. Блокиратор keeps its default.
  sections.Restore(Lines{"0=1231", "1=1302", "1=1309", "5=1231", "2=1241", "junk", ""});
  EXPECT_EQ(sections.Collect(f.Catalogue()), (Lines{"0=1231", "0=1241", "1=1302"}));
}

TEST_F(PropertySections, RebuildingOneKindKeepsTheOthersChoices) {
  TPropertySections sections;
  sections.Build(f.Catalogue(), {100, 101, 0, 0, 0, 0, 0});
  sections.Restore(Lines{"0=1231", "1=1303"});
  // Drops kind 1's rows only.
  sections.ClearKind(1);
  EXPECT_EQ(sections.Collect(f.Catalogue()), (Lines{"0=1231", "0=1241"}));
  // Rebuilt rows take the default or first value again, so the 1303 chosen before is gone while
  // kind 0 keeps 1231.
  sections.RebuildKind(f.Catalogue(), 1, 101);
  EXPECT_EQ(sections.Collect(f.Catalogue()), (Lines{"0=1231", "0=1241", "1=1301"}));
  sections.RebuildKind(f.Catalogue(), 4, 100);  // a rule's rows go into the rebuilt kind only
  EXPECT_EQ(sections.Collect(f.Catalogue()),
            (Lines{"0=1231", "0=1241", "1=1301", "4=1232", "4=1241"}));
}

TEST_F(PropertySections, AKeySharedByKindsGoesToTheHighestKind) {
  TPropertySections sections;
  // Rule 100 on kinds 0 and 2 yields one set of rows, placed under kind 2.
  sections.Build(f.Catalogue(), {100, 0, 100, 0, 0, 0, 0});
  EXPECT_EQ(sections.Collect(f.Catalogue()), (Lines{"2=1232", "2=1241"}));
}

TEST_F(PropertySections, ChoosingOnlyAmongTheRowsValues) {
  TPropertySections sections;
  sections.Build(f.Catalogue(), {0, 101, 0, 0, 0, 0, 0});
  // Row 0 is the handle row, since kind 0 has no rule here. Есть is not among its values and is
  // refused, which leaves Люкс.
  EXPECT_TRUE(sections.Choose(0, std::string("Люкс"_w)));
  EXPECT_FALSE(sections.Choose(0, std::string("Есть"_w)));
  EXPECT_EQ(sections.Collect(f.Catalogue()), (Lines{"1=1303"}));
}

TEST_F(PropertySections, CollectingTakesTheSmallestIdentifierOfTheValueWithinAThousand) {
  // A value name repeated inside the group: the first identifier of the span wins.
  f.Add("SysProp", {{"ID", "1400"}, {"GroupName", "Накладка"}, {"ValueName", "Да"}});
  f.Add("SysProp", {{"ID", "1405"}, {"GroupName", "Накладка"}, {"ValueName", "Да"}});
  // Only 1405 is linked to rule 200, yet the collected ID is 1400.
  f.Add("FrnProp", {{"ID", "1405"}, {"PropKey", "200"}, {"Default", "1"}});
  TPropertySections sections;
  sections.Build(f.Catalogue(), {200, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(sections.Collect(f.Catalogue()), (Lines{"0=1400"}));
}

}  // namespace
}  // namespace rxf
