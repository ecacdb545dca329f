// Applying kits to positions: side roles from the main kit, previews, failures and prices.
#include <gtest/gtest.h>

#include "catalogue/currency_list.h"
#include "model/construction.h"
#include "model/furn_comp.h"
#include "selection/engine_fixture.h"
#include "selection/kit_assembly.h"
#include "support/messages.h"

namespace rxf {
namespace {

using test::EngineFixture;
using test::Main;

// Kit TT has side rows for sides 1 to 3 and 9, plus one composition row giving two pieces of item
// I1. Kit HINGE has no composition and serves only as a source of a hinge picture and colour.
class ApplyKits : public ::testing::Test {
 protected:
  void SetUp() override {
    f.Kit("TT", {{"Image", "3"}, {"ScrColor", "255"}});
    f.Kit("HINGE", {{"Image", "7"}, {"ScrColor", "77"}});
    // Each side row is copied and given ID=TT before it goes into FrnSide, so the side roles
    // belong to kit TT.
    for (const test::Row& side : std::vector<test::Row>{
             {{"Side", "1"}, {"Banded", "1"}},
             {{"Side", "2"}, {"Drived", "1"}},
             {{"Side", "3"}, {"OpenMode", "1"}, {"RotSide", "1"}, {"Handled", "1"}},
             {{"Side", "9"}, {"Handled", "1"}}}) {  // beyond the contour: ignored
      test::Row row = side;
      row["ID"] = "TT";
      f.Add("FrnSide", row);
    }
    f.Item("I1");
    // Number 2 is what makes the price test expect 2 × 1.5 = 3.0000.
    f.KitRow("TT", "I1", {{"Number", "2"}});
  }
  EngineFixture f;
};

TEST_F(ApplyKits, SideRolesPicturesAndColoursFromTheMainKit) {
  const auto window = f.Window(700, 1400);
  // The same sash is previewed three times below, so each later block checks that a new preview
  // overwrites the state left by the previous one.
  TKitChoice choice = Main("TT");
  window->PreviewKits(f.Catalogue(), choice, {});
  const TrxfFlugel& sash = *window->Flugel1;
  ASSERT_NE(sash.FurnComp, nullptr);
  EXPECT_TRUE(sash.FurnComp->Items.empty());  // a preview calculates nothing
  EXPECT_TRUE(sash.Lines[0]->Banded);
  EXPECT_TRUE(sash.Lines[1]->Drived);
  EXPECT_TRUE(sash.Lines[2]->OpenMark);
  EXPECT_EQ(sash.Lines[2]->OpenTarget, 0);
  EXPECT_TRUE(sash.Lines[2]->Handled);
  EXPECT_EQ(sash.Lines[2]->HandleHeight, 700);  // half the side when the user typed nothing
  EXPECT_EQ(sash.FurnComp->ComplectImage, 3);
  EXPECT_EQ(sash.FurnComp->HingeImage, 20);  // hinges of the main kit
  EXPECT_EQ(sash.FurnComp->HingeColor, 255);
  EXPECT_EQ(sash.FurnComp->HandleColor, 0xFFFFFF);

  // Naming a hinge kit switches the hinge picture and colour to HINGE's row. A user-defined height
  // replaces half of 1400 with the typed 1050.
  choice.HingeID = "HINGE";
  choice.UserDefineHeight = true;
  choice.HandleHeight = 1050;
  window->PreviewKits(f.Catalogue(), choice, {});
  EXPECT_EQ(sash.Lines[2]->HandleHeight, 1050);
  EXPECT_EQ(sash.FurnComp->HingeImage, 7);
  EXPECT_EQ(sash.FurnComp->HingeColor, 77);

  // An empty choice removes the kit (FurnComp becomes null) and clears the side roles, with
  // OpenTarget back to -1.
  window->PreviewKits(f.Catalogue(), {}, {});
  EXPECT_EQ(sash.FurnComp, nullptr);
  EXPECT_FALSE(sash.Lines[2]->Handled);
  EXPECT_EQ(sash.Lines[2]->OpenTarget, -1);
}

// Cost multiplies the price by Number: 3.0000 × 3 = 9.0000. The sash's material list total must
// equal the position price.
TEST_F(ApplyKits, PricesAndCostOfThePosition) {
  const auto window = f.Window(700, 1400);
  window->Number = 3;
  f.Apply(*window, Main("TT"));
  ASSERT_EQ(window->Flugel1->MatList.size(), 1u);
  EXPECT_EQ(window->Price.ToText(), "3.0000");  // two pieces at 1.5
  EXPECT_EQ(window->GetCost().ToText(), "9.0000");
  EXPECT_EQ(window->Flugel1->MatListCost(), window->Price);
}

// additionalOnly has no main kit ID, so the error names an empty kit. The existing FurnComp stays
// with the additional kit list but without items.
TEST_F(ApplyKits, FailedCalculationOfAnExistingKitKeepsTheChoiceWithoutItems) {
  const auto window = f.Window(700, 1400);
  f.Apply(*window, Main("TT"));
  TKitChoice additionalOnly;
  additionalOnly.AddComplects = {"TT"};
  EXPECT_EQ(test::ErrorText([&] { f.Apply(*window, additionalOnly); }),
            "Комплект фурнитуры [] не найден в документации!");
  ASSERT_NE(window->Flugel1->FurnComp, nullptr);
  EXPECT_TRUE(window->Flugel1->FurnComp->Items.empty());
  EXPECT_EQ(window->Flugel1->FurnComp->AddComplects, std::vector<std::string>{"TT"});
}

}  // namespace
}  // namespace rxf
