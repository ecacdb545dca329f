/*
 * Keeps an order's positions and derives totals from them. Each position added or replaced gets
 * this order as its owner. Counts, costs and the material list all go through IncludedPositions,
 * so excluded positions contribute nothing. NDS is taken once from the summed cost, not per
 * position.
 */
#include "documents/order.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "documents/moment.h"
#include "foundation/cp1251.h"

namespace rxf {

// TimeStamp2 copies TimeStamp1, which works because TimeStamp1 is declared first and so is
// initialised first. Both stamps therefore hold the same moment.
TrxfOrder::TrxfOrder() : TimeStamp1(CurrentMoment()), TimeStamp2(TimeStamp1), RegDate(Today()) {}

std::size_t TrxfOrder::Add(std::unique_ptr<TrxfConstruction> position) {
  position->Order = this;
  positions_.push_back(std::move(position));
  return positions_.size() - 1;
}

void TrxfOrder::Replace(std::size_t index, std::unique_ptr<TrxfConstruction> position) {
  position->Order = this;
  // An out-of-range index throws from at before the list changes. The passed position is then
  // freed with the argument.
  positions_.at(index) = std::move(position);
}

void TrxfOrder::Delete(std::size_t index) {
  if (index >= positions_.size())
    throw std::out_of_range("TrxfOrder::Delete");
  positions_.erase(positions_.begin() + static_cast<std::ptrdiff_t>(index));
}

void TrxfOrder::Move(std::size_t from, std::size_t to) {
  if (from >= positions_.size() || to >= positions_.size())
    throw std::out_of_range("TrxfOrder::Move");
  // The position is erased before it is inserted, so to counts in the shortened list. Moving 0 to
  // 2 in A,B,C,D gives B,C,A,D.
  auto position = std::move(positions_[from]);
  positions_.erase(positions_.begin() + static_cast<std::ptrdiff_t>(from));
  positions_.insert(positions_.begin() + static_cast<std::ptrdiff_t>(to), std::move(position));
}

TrxfConstruction* TrxfOrder::FindPosition(std::string_view posNo) const {
  for (const auto& position : positions_)
    if (AnsiSameText(position->PosNo, posNo))
      return position.get();
  return nullptr;
}

int TrxfOrder::GetIncludedCount() const {
  return static_cast<int>(std::count_if(positions_.begin(), positions_.end(),
                                        [](const auto& position) { return position->Included; }));
}

std::vector<TrxfConstruction*> TrxfOrder::IncludedPositions() const {
  std::vector<TrxfConstruction*> included;
  for (const auto& position : positions_)
    if (position->Included)
      included.push_back(position.get());
  return included;
}

Money TrxfOrder::GetCost() const {
  Money cost;
  for (const TrxfConstruction* position : IncludedPositions())
    cost += position->GetCost();
  return cost;
}

Money TrxfOrder::GetNDS() const {
  if (!GetTotalNDS)
    return Money();
  // For example, a cost of 1000 at NDSTax 18 gives 180, rounded once after the division.
  return ExactAmount(GetCost()).Times(static_cast<double>(NDSTax)).DividedBy(100).Round();
}

Money TrxfOrder::GetTotalCost() const {
  return GetCost() + GetNDS();
}

void TrxfOrder::SortByPosNo() {
  std::stable_sort(positions_.begin(), positions_.end(),
                   [](const auto& a, const auto& b) { return a->PosNo < b->PosNo; });
}

void TrxfOrder::SortByName() {
  std::stable_sort(positions_.begin(), positions_.end(),
                   [](const auto& a, const auto& b) { return a->PosName < b->PosName; });
}

void TrxfOrder::BuildMatList(TMatList& list) const {
  // The merger first indexes what list already holds, so lines from an earlier call are added to
  // rather than repeated.
  TMatListMerger merger(list);
  for (const TrxfConstruction* position : IncludedPositions())
    merger.AddPositionLines(*position);
}

}  // namespace rxf
