// Articles by hand in a calculated kit (the merge rule of adding, changing, deleting) and the
// specification listing of a position with its prices and total.
#include "model/hand_items.h"

#include <gtest/gtest.h>

#include "catalogue/currency_list.h"
#include "foundation/cp1251.h"
#include "model/construction.h"
#include "model/furn_comp.h"
#include "model/spec_listing.h"
#include "selection/engine_fixture.h"
#include "support/messages.h"

namespace rxf {
namespace {

using namespace rxf::literals;
using test::EngineFixture;
using test::ItemLines;
using test::Main;
using Lines = std::vector<std::string>;

// Each test starts from kit K calculated on a one-sash window: a single line of two A-I1 pieces on
// side 3.
class HandItems : public ::testing::Test {
 protected:
  void SetUp() override {
    f.Kit("K");
    f.Item("I1");  // article A-I1, price 1.5
    f.KitRow("K", "I1", {{"Number", "2"}, {"ItemSideNo", "3"}});
    // HAND is priced 10 in currency 1. VIRT is marked Virtual, which is why adding it is refused
    // below.
    f.Add("Catalog", {{"ID", "HAND"}, {"Name", "Ручка"}, {"Price", "10"}, {"Currency", "1"}});
    f.Add("Catalog", {{"ID", "VIRT"}, {"Name", "Набор"}, {"Virtual", "1"}});
    window = f.Window(700, 1400);
    f.Apply(*window, Main("K"));
  }
  TrxfFurnComp& Kit() { return *window->Flugel1->FurnComp; }

  EngineFixture f;
  std::unique_ptr<TrxfConstruction> window;
};

// Adding merges only into a hand-made line with the same article, side and comment. Counts add up,
// while a later item's entered length is dropped.
TEST_F(HandItems, AddingMergesOnlyIntoAnEqualHandMadeLine) {
  struct Case {
    const char* name;
    std::vector<THandItem> added;  // in this order, into a freshly calculated kit
    Lines expected;
  };
  // THandItem fields go in the order article, count, length, comment, side, as the expected lines
  // show.
  const THandItem hand = {"HAND", 1, 0, "", 1};
  const Case cases[] = {
      {"a calculated line of the article is not merged into",
       {{"A-I1", 1, 0, "", 3}},
       {"A-I1 x2 L0 S3", "A-I1 x1 L0 S3"}},
      {"a hand line of the same side and comment grows",
       {hand, {"HAND", 2, 0, "", 1}},
       {"A-I1 x2 L0 S3", "HAND x3 L0 S1"}},
      {"another side is another line",
       {hand, {"HAND", 1, 0, "", 2}},
       {"A-I1 x2 L0 S3", "HAND x1 L0 S1", "HAND x1 L0 S2"}},
      {"another comment is another line",
       {hand, {"HAND", 1, 0, "слева", 1}},
       {"A-I1 x2 L0 S3", "HAND x1 L0 S1", "HAND x1 L0 S1"}},
      {"the entered length is not used",
       {hand, {"HAND", 1, 250, "", 1}},
       {"A-I1 x2 L0 S3", "HAND x2 L0 S1"}},
      {"a count of 0 adds nothing", {{"NEW", 0, 0, "", 1}}, {"A-I1 x2 L0 S3"}},
      {"an empty article adds nothing", {{"", 3, 0, "", 1}}, {"A-I1 x2 L0 S3"}},
      {"a virtual article adds nothing", {{"VIRT", 1, 0, "", 1}}, {"A-I1 x2 L0 S3"}},
  };
  // The kit is recalculated before each case, so lines added by earlier cases do not carry over.
  for (const Case& c : cases) {
    f.Apply(*window, Main("K"));
    for (const THandItem& item : c.added)
      AddHandItem(f.Catalogue(), Kit(), item);
    EXPECT_EQ(ItemLines(*window->Flugel1), c.expected) << c.name;
  }
}

TEST_F(HandItems, ChangingKeepsTheParentKitAndDeletingFrees) {
  // Changing replaces the article, count, length, comment and side of a calculated line, but
  // ParentComplect stays K.
  TrxfFurnItem& item = *Kit().Items.front();
  ChangeHandItem(item, {"HAND", 5, 120.5f, "у двери", 4});
  EXPECT_EQ(ItemLines(*window->Flugel1), (Lines{"HAND x5 L120.5 S4"}));
  EXPECT_EQ(item.ParentComplect, "K");
  EXPECT_EQ(item.Comment, "у двери");
  DeleteHandItem(item);
  EXPECT_TRUE(Kit().Items.empty());
}

TEST_F(HandItems, SpecificationListsBothSashesWithPricesAndTotal) {
  // Two 650 mm sashes each get kit K, then three HAND pieces at 10 go into the second: 3 + 3 + 30
  // = 36.
  auto pair = f.Window(1300, 1400, 650);
  f.Apply(*pair, Main("K"), Main("K"));
  AddHandItem(f.Catalogue(), *pair->Flugel2->FurnComp, {"HAND", 3, 0, "", 1});
  const TCurrencyList rates = {{1, 1.0f}};
  const TSpecListing listing = ListSpecification(f.Catalogue(), {1, &rates}, *pair);
  ASSERT_EQ(listing.Lines.size(), 4u);
  EXPECT_EQ(listing.Lines[0].No, 1);
  EXPECT_EQ(listing.Lines[0].Price, Money::Parse("1.5"));
  EXPECT_EQ(listing.Lines[0].Cost, Money::Parse("3"));
  EXPECT_EQ(listing.Lines[1].Item, nullptr) << "the line between the sashes";
  EXPECT_EQ(listing.Lines[2].No, 1) << "numbers restart in each kit";
  EXPECT_EQ(listing.Lines[3].No, 2);
  EXPECT_EQ(listing.Lines[3].Info.Name, "Ручка"_w);
  EXPECT_EQ(listing.Lines[3].Cost, Money::Parse("30"));
  EXPECT_EQ(listing.Total, Money::Parse("36"));
}

TEST_F(HandItems, SpecificationStopsAtAnArticleMissingFromTheCatalogue) {
  // GONE has no Catalog row, so listing the specification throws instead of skipping the line.
  ChangeHandItem(*Kit().Items.front(), {"GONE", 1, 0, "", 1});
  const TCurrencyList rates = {{1, 1.0f}};
  EXPECT_THROW(ListSpecification(f.Catalogue(), {1, &rates}, *window), Error);
}

}  // namespace
}  // namespace rxf
