/*
 * Checks hardware kits and their items against a small CSV catalogue: how AddItem merges, skips or
 * keeps items, what Clear and SetValues reset, how MakeMatLine derives quantity, price and cost,
 * and how a position lists the names of its chosen kits. Every test shares one catalogue, loaded
 * on first use.
 */
#include "model/furn_comp.h"

#include <gtest/gtest.h>

#include "catalogue/csv_reader.h"
#include "catalogue/currency_list.h"
#include "catalogue/data_module.h"
#include "foundation/cp1251.h"
#include "model/construction.h"
#include "model/mat_list_item.h"
#include "support/messages.h"

namespace rxf {
namespace {

// The small catalogue of the catalogue tests: A-300 is virtual, A-100 costs 12.34 in roubles.
const TDM& Catalogue() {
  // The static is built on the first call and reused by every later test; RXF_TEST_DATA gives the
  // folder of test data.
  static const std::unique_ptr<TDM> dm = [] {
    CsvCatalogueReader reader(std::filesystem::path(RXF_TEST_DATA) / "catalogue/small");
    return std::make_unique<TDM>(reader);
  }();
  return *dm;
}

// Items with equal article, parent kit, length, comment and side are merged by adding counts, 2 +
// 3 = 5, and the merged item holds no history. A difference in comment, length or side alone adds
// a new item. In debug mode nothing is merged, so each history stays on its own item. FindItem
// also matches the parent kit and returns -1 when none fits.
TEST(FurnComp, AddItemMergesEqualItemsUnlessDebugging) {
  TrxfFurnComp kit(nullptr);
  kit.AddItem(Catalogue(),
              {.Article = "A-100",
               .ParentComplect = "K1",
               .History = "h1",
               .Comment = "note",
               .Count = 2,
               .SideNo = 1},
              false);
  kit.AddItem(Catalogue(),
              {.Article = "A-100",
               .ParentComplect = "K1",
               .History = "h2",
               .Comment = "note",
               .Count = 3,
               .SideNo = 1},
              false);
  ASSERT_EQ(kit.Items.size(), 1u);
  EXPECT_EQ(kit.Items[0]->Count, 5);
  EXPECT_EQ(kit.Items[0]->History, "");
  EXPECT_EQ(kit.Items[0]->FurnComp, &kit);

  struct Case {
    const char* name;
    const char* article;
    const char* comment;
    float length;
    std::int32_t count, side;
  } differing[] = {
      {"comment", "A-100", "other", 0, 1, 1},
      {"length", "A-100", "note", 1250, 1, 1},
      {"side", "A-100", "note", 0, 1, 2},
  };
  for (const auto& c : differing) {
    const std::size_t before = kit.Items.size();
    kit.AddItem(Catalogue(),
                {.Article = c.article,
                 .ParentComplect = "K1",
                 .Length = c.length,
                 .Comment = c.comment,
                 .Count = c.count,
                 .SideNo = c.side},
                false);
    EXPECT_EQ(kit.Items.size(), before + 1) << c.name;
  }

  TrxfFurnComp debug(nullptr);
  debug.AddItem(Catalogue(),
                {.Article = "A-100",
                 .ParentComplect = "K1",
                 .History = "h1",
                 .Comment = "note",
                 .Count = 2,
                 .SideNo = 1},
                true);
  debug.AddItem(Catalogue(),
                {.Article = "A-100",
                 .ParentComplect = "K1",
                 .History = "h2",
                 .Comment = "note",
                 .Count = 3,
                 .SideNo = 1},
                true);
  ASSERT_EQ(debug.Items.size(), 2u);
  EXPECT_EQ(debug.Items[0]->History, "h1");
  EXPECT_EQ(debug.Items[1]->History, "h2");
  EXPECT_EQ(debug.FindArticle("A-100"), 0);
  EXPECT_EQ(debug.FindItem("A-100", "K1", 0, 1, "note"), 0);
  EXPECT_EQ(debug.FindItem("A-100", "K2", 0, 1, "note"), -1);
}

// Empty articles, a zero count and the virtual article A-300 add nothing; an article missing from
// the catalogue is still added.
TEST(FurnComp, AddItemIgnoresEmptyZeroAndVirtualArticles) {
  TrxfFurnComp kit(nullptr);
  kit.AddItem(Catalogue(), {.Article = "", .ParentComplect = "K1", .Count = 2}, false);
  kit.AddItem(Catalogue(), {.Article = "A-100", .ParentComplect = "K1"}, false);
  kit.AddItem(Catalogue(), {.Article = "A-300", .ParentComplect = "K1", .Count = 2}, false);
  EXPECT_TRUE(kit.Items.empty());
  kit.AddItem(Catalogue(), {.Article = "NOT-IN-CATALOGUE", .ParentComplect = "K1", .Count = 1},
              false);
  EXPECT_EQ(kit.Items.size(), 1u);
}

// Clear sets the image indexes to -1, not 0, and removes properties and items as well as the
// chosen kit.
TEST(FurnComp, ClearEmptiesTheChoice) {
  TrxfFurnComp kit(nullptr);
  kit.ComplectID = "K1";
  kit.HandleHeight = 900;
  kit.UserDefineHeight = true;
  kit.HandleColor = 5;
  kit.Properties = {"0=1231"};
  kit.AddItem(Catalogue(), {.Article = "A-100", .ParentComplect = "K1", .Count = 1}, false);
  kit.Clear();
  EXPECT_EQ(kit.ComplectID, "");
  EXPECT_EQ(kit.HandleHeight, 0);
  EXPECT_FALSE(kit.UserDefineHeight);
  EXPECT_EQ(kit.HandleColor, 0);
  EXPECT_EQ(kit.ComplectImage, -1);
  EXPECT_EQ(kit.SpareImage, -1);
  EXPECT_TRUE(kit.Properties.empty());
  EXPECT_TRUE(kit.Items.empty());
}

// SetValues also resets Reserved1. With a count of 0, the item is emptied: article, parent kit,
// length and side are all cleared.
TEST(FurnItem, SetValuesClearsAnItemWithoutArticleOrCount) {
  TrxfFurnItem item(nullptr);
  item.Reserved1 = 7;
  item.SetValues("A-100", "K1", "h", 12.5f, "c", 2, 3);
  EXPECT_EQ(item.Article, "A-100");
  EXPECT_EQ(item.Count, 2);
  EXPECT_EQ(item.SideNo, 3);
  EXPECT_EQ(item.Reserved1, 0);
  item.AddCount(3);
  EXPECT_EQ(item.Count, 5);
  item.SetValues("A-100", "K1", "h", 12.5f, "c", 0, 3);
  EXPECT_EQ(item.Article, "");
  EXPECT_EQ(item.ParentComplect, "");
  EXPECT_EQ(item.Length, 0);
  EXPECT_EQ(item.SideNo, 0);
}

// With a length, the quantity is count × length in metres: 2 × 1250 mm gives 2.5, and cost 2.5 ×
// 12.34 = 30.85. Without a length, the quantity is the count. A-200 costs 11.106 each, so 3 cost
// 33.318. A-300 is priced in currency 2: 1.2345 × 92.5 = 114.19125, shown to four places. Prices
// print with four decimals, the base price equals the price, and no discount is set.
TEST(MatLine, QuantityPriceAndCostOfAKitItem) {
  const TCurrencyList rates = {{1, 1.0f}, {2, 92.5f}};
  const TActiveCurrency roubles{1, &rates};
  struct Case {
    const char* article;
    std::int32_t count;
    float length;
    float number;
    const char* price;
    const char* cost;
  } cases[] = {
      {"A-100", 2, 1250, 2.5f, "12.3400", "30.8500"},
      {"A-100", 2, 0, 2, "12.3400", "24.6800"},
      {"A-200", 3, 0, 3, "11.1060", "33.3180"},    // price group -10 %
      {"A-300", 1, 0, 1, "114.1912", "114.1912"},  // 1.2345 euro at 92.5
  };
  for (const auto& c : cases) {
    const auto line = MakeMatLine(Catalogue(), roubles, c.article, c.count, c.length);
    EXPECT_EQ(line->ID, c.article);
    EXPECT_FLOAT_EQ(line->Number, c.number) << c.article;
    EXPECT_EQ(line->Price.ToText(), c.price) << c.article;
    EXPECT_EQ(line->BasePrice, line->Price) << c.article;
    EXPECT_EQ(line->Cost.ToText(), c.cost) << c.article;
    EXPECT_EQ(line->Discount, Money());
  }
  // An article the catalogue lacks raises an error quoting it in brackets.
  EXPECT_EQ(test::ErrorText([&] { MakeMatLine(Catalogue(), roubles, "NOPE", 1, 0); }),
            "В каталоге отсутствуют данные для [NOPE]!\r\n(Поиск [Наименование] через [Код])");
}

// Names are listed sash by sash for the kit, drive and hinge choices, but not for locks. An
// identifier the catalogue lacks still takes a place, as an empty name, so the list has 3 entries.
TEST(Construction, ListsTheNamesOfTheChosenKits) {
  TrxfConstruction position;
  position.FlugelMode = kLeftSashLeading;
  position.Flugel1->FurnComp = std::make_unique<TrxfFurnComp>(position.Flugel1.get());
  position.Flugel1->FurnComp->ComplectID = "K1";
  position.Flugel1->FurnComp->LockID = "K2";  // locks are not listed
  position.Flugel1->FurnComp->DriveID = "MISSING";
  position.Flugel2->FurnComp = std::make_unique<TrxfFurnComp>(position.Flugel2.get());
  position.Flugel2->FurnComp->HingeID = "K2";
  std::vector<std::string> names;
  position.ListComplectNames(Catalogue(), names);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(Cp1251ToUtf8(names[0]), "Комплект поворотно-откидной");
  EXPECT_EQ(names[1], "");
  EXPECT_EQ(Cp1251ToUtf8(names[2]), "Комплект без печати");
}

}  // namespace
}  // namespace rxf
