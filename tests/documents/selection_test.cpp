// The selection's items, taken from and refreshed from order files, and its material list.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "documents/order_selection.h"
#include "fixture.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "foundation/spec_stream.h"
#include "foundation/temp_home.h"
#include "support/messages.h"

namespace rxf {
namespace {

namespace fs = std::filesystem;
using test::Line;
using test::M;
using test::Messages;
using test::OrderOf;
using test::Position;
using test::PriceCatalogue;
using test::ReadBytes;
using test::W;
using test::WriteBytes;
using Kind = RecordingUi::Kind;

// Plain copy of one item's fields. The defaulted equality compares them one by one, so tests can
// compare whole vectors and read which item differs.
struct ItemValues {
  bool included;
  std::string orderNo;
  std::string posNo;
  float width;
  float height;
  std::int32_t count;
  std::string orderFile;
  bool operator==(const ItemValues&) const = default;
};

// Lets gtest print an item that fails to match, in the form included, order/position, width x
// height, count and file.
std::ostream& operator<<(std::ostream& out, const ItemValues& item) {
  return out << item.included << " " << item.orderNo << "/" << item.posNo << " " << item.width
             << "x" << item.height << " x" << item.count << " " << item.orderFile;
}

// Copies the items in selection order, from index 0 to Count() - 1. A comparison of the result
// therefore checks both the values and the order of the items.
std::vector<ItemValues> Items(const TrxfOrderSelection& selection) {
  std::vector<ItemValues> items;
  for (std::size_t i = 0; i < selection.Count(); ++i) {
    const auto& item = selection.GetItem(i);
    items.push_back({item.Included, item.OrderNo, item.PosNo, item.Width, item.Height, item.Count,
                     item.OrderFile});
  }
  return items;
}

// The version text of a saved order file replaced by another of the same length.
std::string WithVersion(std::string bytes, std::string_view version) {
  // The version text starts at byte 36. Because the count of bytes replaced is version.size(), the
  // file keeps its exact length, so it can only be turned away for its version, never for being
  // cut short.
  return bytes.replace(4 + 28 + 4, version.size(), version);
}

// Each test gets a fresh temporary home with an Orders folder in it. Selections are made with that
// folder's text, so order files saved there are recorded as "%" and the upper-case file name
// rather than by full path.
class Selection : public TempHome {
 protected:
  // The folder is created here, so Save can write order files into it before any selection exists.
  Selection() : ordersDir_(PathText(Home() / "Orders")) { fs::create_directories(Orders()); }

  fs::path Orders() const { return Home() / "Orders"; }
  const std::string& OrdersDir() const { return ordersDir_; }

  // The order is saved with its own SaveToFile, which is not const. A failed save marks the test
  // failed, naming the file, but the path is still returned and the test goes on.
  fs::path Save(const TrxfOrder& order, const std::string& name) {
    const fs::path file = Orders() / name;
    RecordingUi ui;
    EXPECT_TRUE(const_cast<TrxfOrder&>(order).SaveToFile(file, ui)) << name;
    return file;
  }

  // Order A: positions 1 (count 2, one sash) and 2 (count 3, two sashes) and 3 (count 1), one
  // line of A-100 at 1 in Flugel1 each.
  fs::path SaveOrderA(std::string_view name = "A.rfo370") {
    auto order = OrderOf("A", {2, 3, 1}, "A-100", "1");
    // Index 1 is position "2". Its replacement is what makes the item 1200 wide, where the others
    // are 700.
    order->Replace(1, Position("2", 3, "0", true));
    // The replacement position is given its own A-100 line, so that all three positions carry one.
    order->GetPosition(1).Flugel1->MatList.push_back(Line("A-100", 1, "1"));
    return Save(*order, std::string(name));
  }

 private:
  // Text form of the Orders folder, worked out once and handed to every selection the tests make.
  std::string ordersDir_;
};

TEST_F(Selection, AddingAnOrderOfThreePositionsGivesThreeIncludedItems) {
  RecordingUi ui;
  TrxfOrderSelection selection(OrdersDir());
  ASSERT_TRUE(selection.AddOrder(SaveOrderA(), ui));
  // All three items start included, 1400 high, and refer to the file as "%A.RFO370", because it
  // lies in the selection's orders folder.
  EXPECT_EQ(Items(selection),
            (std::vector<ItemValues>{{true, "A", "1", 700, 1400, 2, "%A.RFO370"},
                                     {true, "A", "2", 1200, 1400, 3, "%A.RFO370"},
                                     {true, "A", "3", 700, 1400, 1, "%A.RFO370"}}));
  EXPECT_EQ(selection.GetItem(0).ProductName, "Window 1");
  // Each item points back to the selection that holds it.
  EXPECT_EQ(selection.GetItem(0).Selection, &selection);
}

TEST_F(Selection, AddingTheOrderAgainRefreshesItsItemsAndKeepsTheirInclusion) {
  RecordingUi ui;
  TrxfOrderSelection selection(OrdersDir());
  const fs::path file = SaveOrderA();
  ASSERT_TRUE(selection.AddOrder(file, ui));
  // Position "2" is excluded by hand, to show that re-adding the order keeps that choice.
  selection.GetItem(1).Included = false;
  auto changed = OrderOf("A", {2, 9, 1}, "A-100", "1");
  Save(*changed, "A.rfo370");
  // The same file is added again, so its items are replaced rather than added a second time, and
  // the count stays at 3.
  ASSERT_TRUE(selection.AddOrder(file, ui));
  ASSERT_EQ(selection.Count(), 3u);
  // The values come from the rewritten file, with count 9 and width back to 700 because the new
  // order has no two-sash position, but the item stays excluded.
  EXPECT_EQ(Items(selection)[1], (ItemValues{false, "A", "2", 700, 1400, 9, "%A.RFO370"}));
}

TEST_F(Selection, OrderFileOutsideTheOrdersFolderIsStoredWithItsFullUpperCasePath) {
  RecordingUi ui;
  const fs::path file = Home() / "elsewhere" / "b.rfo370";
  fs::create_directories(file.parent_path());
  OrderOf("B", {1}, "A-100", "1")->SaveToFile(file, ui);
  TrxfOrderSelection selection(OrdersDir());
  ASSERT_TRUE(selection.AddOrder(file, ui));
  // A file outside the orders folder is recorded by its whole path in upper case, with no "%"
  // prefix.
  EXPECT_EQ(selection.GetItem(0).OrderFile, AnsiUpperCase(PathText(file)));
  // The count is zeroed in memory. Update rereads it from the recorded path and brings back 1,
  // which shows the stored path can be opened again.
  selection.GetItem(0).Count = 0;
  selection.Update(false, ui);
  EXPECT_EQ(selection.GetItem(0).Count, 1);
}

TEST_F(Selection, AnOrderThatDoesNotLoadWholeAddsNothing) {
  const std::string whole = ReadBytes(SaveOrderA());
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"damaged", whole.substr(0, whole.size() - 10)},
      {"newer version", WithVersion(whole, "27.12.2019")},
  };
  for (const auto& c : cases) {
    WriteBytes(Orders() / "A.rfo370", c.bytes);
    RecordingUi ui;
    TrxfOrderSelection selection(OrdersDir());
    // In both cases AddOrder returns false, adds no item and shows exactly one message.
    EXPECT_FALSE(selection.AddOrder(Orders() / "A.rfo370", ui)) << c.name;
    EXPECT_EQ(selection.Count(), 0u) << c.name;
    EXPECT_EQ(Messages(ui).size(), 1u) << c.name;
  }
  RecordingUi ui;
  TrxfOrderSelection selection(OrdersDir());
  // A file that does not exist at all raises Error, instead of returning false like a damaged one.
  EXPECT_THROW(selection.AddOrder(Orders() / "missing.rfo370", ui), Error);
}

TEST_F(Selection, UpdateRefreshesItemsFromTheirFiles) {
  RecordingUi ui;
  TrxfOrderSelection selection(OrdersDir());
  ASSERT_TRUE(selection.AddOrder(SaveOrderA(), ui));
  ASSERT_TRUE(selection.AddOrder(Save(*OrderOf("B", {4}, "A-100", "1"), "B.rfo370"), ui));
  auto changed = OrderOf("A", {5, 6}, "A-100", "1");
  // Position "1" is now excluded and renamed in the file, so the test can tell whether Update
  // takes these over.
  changed->GetPosition(0).Included = false;
  changed->GetPosition(0).PosName = "New";
  Save(*changed, "A.rfo370");  // position 3 is gone
  // B is damaged: its items must not take the values of A's position "1" left in memory.
  const std::string bBytes = ReadBytes(Orders() / "B.rfo370");
  WriteBytes(Orders() / "B.rfo370", bBytes.substr(0, bBytes.size() - 10));

  // With false, counts and names are refreshed, but inclusion is not. The item for the vanished
  // position "3" keeps its old count of 1, and B, which fails to load, keeps its count of 4.
  selection.Update(false, ui);
  const std::vector<ItemValues> kept = {{true, "A", "1", 700, 1400, 5, "%A.RFO370"},
                                        {true, "A", "2", 700, 1400, 6, "%A.RFO370"},
                                        {true, "A", "3", 700, 1400, 1, "%A.RFO370"},
                                        {true, "B", "1", 700, 1400, 4, "%B.RFO370"}};
  EXPECT_EQ(Items(selection), kept);
  EXPECT_EQ(selection.GetItem(0).ProductName, "New");
  // The busy cursor is put back once Update ends.
  EXPECT_EQ(ui.Cursor(), ScreenCursor::Default);

  // With true, inclusion is also read from the files. Position "1" becomes excluded and position
  // "2" stays included.
  selection.Update(true, ui);
  EXPECT_FALSE(selection.GetItem(0).Included);
  EXPECT_TRUE(selection.GetItem(1).Included);

  fs::remove(Orders() / "B.rfo370");
  // A missing file raises Error from Update, and the cursor is still restored afterwards.
  EXPECT_THROW(selection.Update(false, ui), Error);
  EXPECT_EQ(ui.Cursor(), ScreenCursor::Default);
}

TEST_F(Selection, OrderListTextNamesEachRunOfItemsFromOneFile) {
  RecordingUi ui;
  TrxfOrderSelection selection(OrdersDir());
  ASSERT_TRUE(selection.AddOrder(Save(*OrderOf(W("Ж-1"), {1, 1}, "A-100", "1"), "a.rfo370"), ui));
  ASSERT_TRUE(selection.AddOrder(Save(*OrderOf("B-7", {1}, "A-100", "1"), "b.rfo370"), ui));
  // The items go from Ж-1/1, Ж-1/2, B-7/1 to Ж-1/1, B-7/1, Ж-1/2. That makes three runs, so Ж-1 is
  // named twice.
  selection.Move(2, 1);
  EXPECT_EQ(selection.GetOrderListText(ui), W("Ж-1,B-7,Ж-1"));
}

TEST_F(Selection, IndexOfIgnoresLetterCase) {
  RecordingUi ui;
  TrxfOrderSelection selection(OrdersDir());
  auto order = OrderOf(W("з-1"), {1}, "A-100", "1");
  order->Add(Position("1a", 1));
  ASSERT_TRUE(selection.AddOrder(Save(*order, "z.rfo370"), ui));
  // Order and position numbers match regardless of case, Cyrillic letters included. The result is
  // the index of the item.
  EXPECT_EQ(selection.IndexOf(W("З-1"), "1A"), 1);
  EXPECT_EQ(selection.IndexOf(W("З-1"), "1"), 0);
  // A Latin Z does not match the Cyrillic letter, so nothing is found and the result is -1.
  EXPECT_EQ(selection.IndexOf("Z-1", "1"), -1);
}

TEST_F(Selection, ItemPositionIsReadFromItsOrderFile) {
  RecordingUi ui;
  TrxfOrderSelection selection(OrdersDir());
  const fs::path file = SaveOrderA();
  ASSERT_TRUE(selection.AddOrder(file, ui));
  // The order file is loaded again, and the position with the item's number is returned together
  // with its order.
  const auto found = selection.GetItemPosition(selection.GetItem(1), ui);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->Position->PosNo, "2");
  // The position's Order points into the returned order, so the position is only usable while
  // found->Order lives.
  EXPECT_EQ(found->Position->Order, found->Order.get());

  selection.GetItem(0).PosNo = "9";
  // An unknown position number, a file cut to 100 bytes and a removed file all give an empty
  // result, without throwing.
  EXPECT_FALSE(selection.GetItemPosition(selection.GetItem(0), ui).has_value());
  WriteBytes(file, ReadBytes(file).substr(0, 100));
  EXPECT_FALSE(selection.GetItemPosition(selection.GetItem(1), ui).has_value());
  fs::remove(file);
  EXPECT_FALSE(selection.GetItemPosition(selection.GetItem(1), ui).has_value());
}

TEST_F(Selection, SortsAndMoves) {
  RecordingUi ui;
  TrxfOrderSelection selection(OrdersDir());
  auto first = OrderOf("B", {1, 1}, "A-100", "1");
  first->GetPosition(0).PosName = "same";
  first->GetPosition(1).PosName = "same";
  ASSERT_TRUE(selection.AddOrder(Save(*first, "z.rfo370"), ui));
  auto second = OrderOf("A", {1, 1}, "A-100", "1");
  second->GetPosition(0).PosName = "same";
  ASSERT_TRUE(selection.AddOrder(Save(*second, "y.rfo370"), ui));
  const auto keys = [&] {
    std::string text;
    for (const auto& item : Items(selection))
      text += item.orderNo + item.posNo + " ";
    return text;
  };
  // Items: B1 and B2 from z, both named "same"; A1 "same" and A2 with the default name, from y.
  selection.SortByOrder();
  EXPECT_EQ(keys(), "A1 A2 B1 B2 ");
  selection.SortByPos();
  // Sorted by position number first, with the order number breaking ties.
  EXPECT_EQ(keys(), "A1 B1 A2 B2 ");
  selection.SortByName();  // "Window 2" before "same" x 3, which go by order and position
  EXPECT_EQ(keys(), "A2 A1 B1 B2 ");
  selection.SortByFile();  // %Y.RFO370 before %Z.RFO370
  EXPECT_EQ(keys(), "A1 A2 B1 B2 ");
  // Move(0, 3) takes A1 to the end, giving A2 B1 B2 A1. Delete(0) then drops A2, leaving B1 B2 A1,
  // all three included.
  selection.Move(0, 3);
  selection.Delete(0);
  EXPECT_EQ(keys(), "B1 B2 A1 ");
  EXPECT_EQ(selection.GetIncludedCount(), 3);
}

// Every case reading the order files one after the other and on several threads.
class SelectionMatList : public Selection, public ::testing::WithParamInterface<int> {};

TEST_P(SelectionMatList, LinesOfIncludedItemsAreSortedAndPricedFromTheCatalogue) {
  RecordingUi ui;
  TrxfOrderSelection selection(OrdersDir());
  // Currency 1 has rate 1.0, so catalogue prices come through unchanged.
  selection.Currencies = {{1, 1.0f}, {2, 92.5f}};
  selection.Currency = 1;
  // The same article at different prices in two orders, and an excluded position in A.
  auto a = OrderOf("A", {2, 1}, "C-300", "100");
  // The position is excluded only in the file. Its item stays included, so its B-200 line still
  // counts.
  a->GetPosition(1).Included = false;
  a->GetPosition(1).Flugel1->MatList.push_back(Line("B-200", 1, "1"));
  ASSERT_TRUE(selection.AddOrder(Save(*a, "a.rfo370"), ui));
  ASSERT_TRUE(selection.AddOrder(Save(*OrderOf("B", {3, 7}, "C-300", "200"), "b.rfo370"), ui));
  // Only the items' own Included flags decide what is built into the list.
  selection.GetItem(3).Included = false;  // B's position 2
  TMatList list;
  // GetParam() gives the number of jobs, 1 or 4, from the instantiation at the end.
  selection.BuildMatList(list, PriceCatalogue(), ui, GetParam());
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->ID, "B-200");
  EXPECT_EQ(list[0]->Number, 1);
  EXPECT_EQ(list[0]->Price, M("5"));
  EXPECT_EQ(list[1]->ID, "C-300");
  // C-300 is merged into one line from A/1 (count 2), A/2 (1) and B/1 (3), despite its different
  // prices in the two orders. B/2 (7) is left out.
  EXPECT_EQ(list[1]->Number, 2 + 1 + 3);
  EXPECT_EQ(list[1]->Price, M("46.25"));
  EXPECT_EQ(list[1]->BasePrice, M("46.25"));
  // The price comes from the catalogue, not the orders. Cost is 6 x 46.25 = 277.5.
  EXPECT_EQ(list[1]->Cost, M("277.5"));
  EXPECT_TRUE(ui.Entries().empty());
  EXPECT_EQ(ui.Cursor(), ScreenCursor::Default);
}

TEST_P(SelectionMatList, ItemsOfOneFileNextToEachOtherLoadItOnce) {
  RecordingUi ui;
  ui.SetAnswer(true);
  TrxfOrderSelection selection(OrdersDir());
  selection.Currencies = {{1, 1.0f}};
  selection.Currency = 1;
  const fs::path file = Save(*OrderOf("A", {1, 2, 3}, "A-100", "1"), "a.rfo370");
  ASSERT_TRUE(selection.AddOrder(file, ui));
  // An older file asks about its conversion at every load.
  WriteBytes(file, WithVersion(ReadBytes(file), "25.12.2019"));
  TMatList list;
  selection.BuildMatList(list, PriceCatalogue(), ui, GetParam());
  EXPECT_EQ(Messages(ui, Kind::Question).size(), 1u);
  ASSERT_EQ(list.size(), 1u);
  // The single A-100 line totals 1 + 2 + 3 = 6.
  EXPECT_EQ(list[0]->Number, 6);
}

TEST_P(SelectionMatList, ItemsWhoseOrderDoesNotLoadWholeAddNoLines) {
  RecordingUi ui;
  TrxfOrderSelection selection(OrdersDir());
  selection.Currencies = {{1, 1.0f}};
  selection.Currency = 1;
  ASSERT_TRUE(selection.AddOrder(Save(*OrderOf("A", {1}, "A-100", "1"), "a.rfo370"), ui));
  const fs::path damaged = Save(*OrderOf("B", {10}, "B-200", "1"), "b.rfo370");
  ASSERT_TRUE(selection.AddOrder(damaged, ui));
  const fs::path newer = Save(*OrderOf("C", {100}, "B-200", "1"), "c.rfo370");
  ASSERT_TRUE(selection.AddOrder(newer, ui));
  // B is cut to 300 bytes and C is given a newer version text. Had either's position been used,
  // B-200 would appear with count 10 or 100.
  WriteBytes(damaged, ReadBytes(damaged).substr(0, 300));
  WriteBytes(newer, WithVersion(ReadBytes(newer), "27.12.2019"));
  TMatList list;
  selection.BuildMatList(list, PriceCatalogue(), ui, GetParam());
  // Position "1" of A, still in memory, must not stand in for B's or C's position "1".
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->ID, "A-100");
  EXPECT_EQ(list[0]->Number, 1);
  // One message for each of the two files that fail to load.
  EXPECT_EQ(Messages(ui).size(), 2u);
}

TEST_P(SelectionMatList, MissingOrderFileRaisesAndRestoresTheCursor) {
  RecordingUi ui;
  TrxfOrderSelection selection(OrdersDir());
  selection.Currencies = {{1, 1.0f}};
  selection.Currency = 1;
  const fs::path file = Save(*OrderOf("A", {1}, "A-100", "1"), "a.rfo370");
  ASSERT_TRUE(selection.AddOrder(file, ui));
  fs::remove(file);
  TMatList list;
  // A missing file raises Error out of BuildMatList, and the cursor is still put back afterwards.
  EXPECT_THROW(selection.BuildMatList(list, PriceCatalogue(), ui, GetParam()), Error);
  EXPECT_EQ(ui.Cursor(), ScreenCursor::Default);
}

// A selection of many orders, with excluded items, a damaged file and an older one that asks to be
// converted, its items in the orders' runs and alternating between files: several jobs build the
// same list, to the bit, and show the same messages and questions in the same order as one job.
TEST_F(Selection, SeveralJobsBuildTheListOfOneJob) {
  // 24 orders of 30 positions each make 720 items, with counts cycling 1, 2, 3 by order.
  TrxfOrderSelection selection(OrdersDir());
  selection.Currencies = {{1, 1.0f}, {2, 92.5f}};
  selection.Currency = 1;
  RecordingUi adding;
  const char* const articles[] = {"A-100", "B-200", "C-300", "D-400"};
  std::vector<fs::path> files;
  for (int o = 0; o < 24; ++o) {
    auto order =
        OrderOf("O" + std::to_string(o), std::vector<int>(30, 1 + o % 3), articles[o % 4], "1");
    for (std::size_t p = 0; p < order->Count(); ++p) {
      auto& lines = order->GetPosition(p).Flugel1->MatList;
      // Thirds and sevenths: sums whose rounding depends on the order of adding.
      lines.push_back(Line(articles[p % 4], 1.0f / static_cast<float>(3 + p % 5), "1"));
      // The article shifts with the order, so each article gathers lines from many positions and
      // files.
      lines.push_back(Line(articles[(p + o) % 4], 0.1f * static_cast<float>(p + 1), "2"));
    }
    files.push_back(Save(*order, "o" + std::to_string(o) + ".rfo370"));
    ASSERT_TRUE(selection.AddOrder(files.back(), adding));
  }
  // Items 0, 7, 14 and so on are excluded.
  for (std::size_t i = 0; i < selection.Count(); i += 7)
    selection.GetItem(i).Included = false;
  // File 5 is cut to 400 bytes. File 9 gets an older version text, so it asks about its
  // conversion, and the answer set to true accepts.
  WriteBytes(files[5], ReadBytes(files[5]).substr(0, 400));
  WriteBytes(files[9], WithVersion(ReadBytes(files[9]), "25.12.2019"));

  struct Built {
    // The lines are compared as their saved bytes, so any difference in float rounding shows.
    std::string lines;  // the list's lines as their records
    // Each entry is its kind as a number followed by its text, so kind and wording are both
    // compared.
    std::vector<std::string> shown;
    std::string error;
  };
  const auto build = [&](int jobs) {
    RecordingUi ui;
    ui.SetAnswer(true);
    TMatList list;
    Built built;
    // The Error is caught and kept as text, so the lines built before it and the messages can
    // still be compared.
    try {
      selection.BuildMatList(list, PriceCatalogue(), ui, jobs);
    } catch (const Error& e) {
      built.error = e.what();
    }
    TSpecStream bytes;
    for (const auto& line : list)
      line->Save(bytes);
    built.lines = bytes.Content();
    for (const auto& entry : ui.Entries())
      built.shown.push_back(std::to_string(static_cast<int>(entry.kind)) + entry.text);
    return built;
  };
  const struct Arrangement {
    const char* name;
    std::function<void()> arrange;
  } arrangements[] = {
      {"runs of one file", [&] { selection.SortByFile(); }},
      {"files alternating", [&] { selection.SortByPos(); }},
      {"a file gone half way", [&] { fs::remove(files[8]); }},
  };
  // The list as reading each item's position on its own gives it.
  const auto itemByItem = [&] {
    // This is the reference: each included item's file is read on its own, its lines are merged in
    // item order, then the list is sorted and priced. The job builds must match it bit for bit.
    RecordingUi ui;
    ui.SetAnswer(true);
    TMatList list;
    TMatListMerger merger(list);
    for (std::size_t i = 0; i < selection.Count(); ++i) {
      const TrxfOrderSelectionItem& item = selection.GetItem(i);
      // Excluded items are skipped without reading their file.
      const auto read = item.Included ? selection.GetItemPosition(item, ui) : std::nullopt;
      if (read)
        merger.AddPositionLines(*read->Position);
    }
    SortMatListByID(list);
    RepriceMatList(list, PriceCatalogue(), {selection.Currency, &selection.Currencies});
    TSpecStream bytes;
    for (const auto& line : list)
      line->Save(bytes);
    return std::string(bytes.Content());
  };
  for (const Arrangement& a : arrangements) {
    a.arrange();
    const Built one = build(1);
    // The reference is compared only when the build did not raise, since it cannot reproduce a
    // build that stops partway.
    if (one.error.empty()) {
      EXPECT_EQ(one.lines, itemByItem()) << a.name;
    }
    const Built several = build(4);
    // Lines are expected even in the arrangement that raises.
    EXPECT_FALSE(one.lines.empty()) << a.name;
    EXPECT_EQ(several.lines, one.lines) << a.name;
    EXPECT_EQ(several.shown, one.shown) << a.name;
    EXPECT_EQ(several.error, one.error) << a.name;
    // Every arrangement shows at least one message.
    EXPECT_FALSE(one.shown.empty()) << a.name;
  }
  // File 8 is still missing after the loop, so building again raises.
  EXPECT_NE(build(1).error, "");
}

// Every SelectionMatList case runs with 1 job and with 4, named Jobs1 and Jobs4.
INSTANTIATE_TEST_SUITE_P(Jobs, SelectionMatList, ::testing::Values(1, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Jobs" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace rxf
