// The order in memory: its list of positions, walks, sorts and totals.
#include "documents/order.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fixture.h"

namespace rxf {
namespace {

using test::M;
using test::Position;
using test::W;

// Lists the position numbers in list order, to compare the order after moves and sorts.
std::vector<std::string> PosNos(const TrxfOrder& order) {
  std::vector<std::string> numbers;
  for (std::size_t i = 0; i < order.Count(); ++i)
    numbers.push_back(order.GetPosition(i).PosNo);
  return numbers;
}

std::unique_ptr<TrxfOrder> OrderOfPositions(const std::vector<std::string>& posNos) {
  auto order = std::make_unique<TrxfOrder>();
  for (const std::string& posNo : posNos)
    order->Add(Position(posNo, 1));
  return order;
}

TEST(OrderModel, NewOrderStartsWithTheInitialValues) {
  const TrxfOrder order;
  EXPECT_EQ(order.Version, "26.12.2019");
  EXPECT_EQ(order.TimeStamp1, order.TimeStamp2);
  // A value above 40000 shows that the stamps were set at construction, not left at zero.
  EXPECT_GT(order.TimeStamp1, 40000);
  EXPECT_EQ(order.RegDate, Today());
  EXPECT_TRUE(order.RegDateChecked);
  EXPECT_EQ(order.Count(), 0u);
  EXPECT_FALSE(order.IsPartial());
}

TEST(OrderModel, AddReplaceDeleteAndMoveKeepOwnershipAndOrder) {
  const auto owned = OrderOfPositions({"1", "2", "3", "4"});
  TrxfOrder& order = *owned;
  // Add returns the new position's index, 4 after four positions, and sets its Order back-pointer.
  EXPECT_EQ(order.Add(Position("5", 1)), 4u);
  EXPECT_EQ(order.GetPosition(4).Order, &order);
  // Move(0, 3) takes out position 0 and puts it at index 3, so 1, 2, 3, 4, 5 becomes 2, 3, 4, 1,
  // 5.
  order.Move(0, 3);
  EXPECT_EQ(PosNos(order), (std::vector<std::string>{"2", "3", "4", "1", "5"}));
  order.Move(4, 0);
  EXPECT_EQ(PosNos(order), (std::vector<std::string>{"5", "2", "3", "4", "1"}));
  // Delete(1) removes "2", then Replace puts "R" in place of "5" at index 0 and sets its owner
  // too.
  order.Delete(1);
  order.Replace(0, Position("R", 1));
  EXPECT_EQ(PosNos(order), (std::vector<std::string>{"R", "3", "4", "1"}));
  EXPECT_EQ(order.GetPosition(0).Order, &order);
  // With four positions left, index 4 is out of range for both Move and Delete.
  EXPECT_THROW(order.Move(0, 4), std::out_of_range);
  EXPECT_THROW(order.Delete(4), std::out_of_range);
  order.Clear();
  EXPECT_EQ(order.Count(), 0u);
}

TEST(OrderModel, FindPositionIgnoresLetterCaseCyrillicIncluded) {
  const auto owned = OrderOfPositions({"1a", W("2б"), "1A"});
  const TrxfOrder& order = *owned;
  // The match ignores case and returns the first hit, so "1A" finds "1a" at index 0 rather than
  // the later "1A". The Windows-1251 б and Б also match.
  EXPECT_EQ(order.FindPosition("1A"), &order.GetPosition(0));
  EXPECT_EQ(order.FindPosition(W("2Б")), &order.GetPosition(1));
  EXPECT_EQ(order.FindPosition("3"), nullptr);
}

TEST(OrderModel, IncludedPositionsLeaveOutExcludedOnes) {
  const auto owned = OrderOfPositions({"1", "2", "3", "4"});
  TrxfOrder& order = *owned;
  order.GetPosition(0).Included = false;
  order.GetPosition(2).Included = false;
  EXPECT_EQ(order.GetIncludedCount(), 2);
  EXPECT_TRUE(order.HasIncluded());
  std::vector<std::string> walked;
  // IncludedPositions walks only the included positions, in list order.
  for (const TrxfConstruction* position : order.IncludedPositions())
    walked.push_back(position->PosNo);
  EXPECT_EQ(walked, (std::vector<std::string>{"2", "4"}));
}

TEST(OrderModel, SortsCompareBytesSoCyrillicFollowsLatin) {
  const auto owned = OrderOfPositions({W("Б"), "b", "10", "2", W("а")});
  TrxfOrder& order = *owned;
  // Sorting compares bytes: "10" comes before "2", Latin before Cyrillic, and in Windows-1251
  // capital Б comes before small а.
  order.SortByPosNo();
  EXPECT_EQ(PosNos(order), (std::vector<std::string>{"10", "2", "b", W("Б"), W("а")}));
  order.GetPosition(0).PosName = "z";
  order.GetPosition(1).PosName = W("я");
  order.GetPosition(2).PosName = "a";
  order.GetPosition(3).PosName = "a";
  order.GetPosition(4).PosName = "A";
  // Names z, я, a, a and A sort by bytes to A, a, a, z, я. The two positions named a end up as b,
  // then Б.
  order.SortByName();
  EXPECT_EQ(PosNos(order), (std::vector<std::string>{W("а"), "b", W("Б"), "10", "2"}));
}

TEST(OrderTotals, CostTaxAndTotal) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, const char*>> positions;  // count, price; negative count: excluded
    float tax;
    bool addTax;
    const char* cost;
    const char* nds;
  } cases[] = {
      {"tax not added", {{1, "100"}}, 18, false, "100", "0"},
      {"18 percent of 100", {{1, "100"}}, 18, true, "100", "18"},
      {"count times price", {{3, "12.3456"}, {2, "0.5"}}, 0, true, "38.0368", "0"},
      {"excluded positions do not count", {{2, "10"}, {-5, "1000"}}, 10, true, "20", "2"},
      {"a half ten-thousandth goes to even", {{1, "0.0125"}}, 10, true, "0.0125", "0.0012"},
      {"and up from odd", {{1, "0.0135"}}, 10, true, "0.0135", "0.0014"},
      {"a single tax rate is taken exactly", {{1, "100"}}, 0.1f, true, "100", "0.1"},
      {"empty order", {}, 20, true, "0", "0"},
  };
  for (const auto& c : cases) {
    TrxfOrder order;
    for (const auto& [count, price] : c.positions) {
      auto position = Position("p", std::abs(count), price);
      // A negative count in a case becomes an excluded position with the absolute count.
      position->Included = count > 0;
      order.Add(std::move(position));
    }
    // NDSTax is a percentage. 10 on 0.0125 is 0.00125, a tie that goes to the even 0.0012, while
    // 0.00135 rounds up to 0.0014.
    order.NDSTax = c.tax;
    order.GetTotalNDS = c.addTax;
    // The cost counts only included positions: 3 x 12.3456 + 2 x 0.5 = 38.0368.
    EXPECT_EQ(order.GetCost(), M(c.cost)) << c.name;
    EXPECT_EQ(order.GetNDS(), M(c.nds)) << c.name;
    // The total is the cost plus the tax, where the tax is 0 when GetTotalNDS is false.
    EXPECT_EQ(order.GetTotalCost(), M(c.cost) + M(c.nds)) << c.name;
  }
}

}  // namespace
}  // namespace rxf
