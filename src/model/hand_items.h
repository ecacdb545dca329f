// Articles the user adds, changes or deletes by hand in a kit's item list, after the calculation.
// Hand-made lines have no parent kit; a recalculation of the kit discards them.
#pragma once

#include <cstdint>
#include <string>

namespace rxf {

class TDM;
class TrxfFurnComp;
class TrxfFurnItem;

// What the line editor gives back. Texts are Windows-1251; Length in mm.
struct THandItem {
  std::string Article;
  std::int32_t Count = 1;
  float Length = 0;
  std::string Comment;
  std::int32_t SideNo = 0;
};

// Adds the article to the kit as a piece article (the length is not used): a hand-made line of
// the same article, side and comment only grows by the count; an empty article, a count of 0 or a
// virtual article adds nothing.
void AddHandItem(const TDM& dm, TrxfFurnComp& kit, const THandItem& item);

// Gives the item the editor's article, count, length, comment and side; its parent kit stays.
void ChangeHandItem(TrxfFurnItem& item, const THandItem& values);

// Removes the item from the kit that holds it; the item is freed.
void DeleteHandItem(TrxfFurnItem& item);

}  // namespace rxf
