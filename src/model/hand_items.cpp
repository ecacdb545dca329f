/*
 * Edits a kit's item list by hand. Additions go through the kit's lookup and AddItem as piece
 * articles without a parent kit, changes overwrite an item's editable values, and deletion erases
 * the item from the list of the kit it points to.
 */
#include "model/hand_items.h"

#include <algorithm>

#include "model/furn_comp.h"

namespace rxf {

void AddHandItem(const TDM& dm, TrxfFurnComp& kit, const THandItem& item) {
  // Searches with an empty kit and length 0, the values AddItem stores here, so a repeated
  // addition merges.
  const int found = kit.FindItem(item.Article, "", 0, item.SideNo, item.Comment);
  if (found >= 0) {
    kit.Items[static_cast<std::size_t>(found)]->AddCount(item.Count);
    return;
  }
  TNewItem added;
  added.Article = item.Article;
  added.Comment = item.Comment;
  added.Count = item.Count;
  added.SideNo = item.SideNo;
  kit.AddItem(dm, added, false);
}

void ChangeHandItem(TrxfFurnItem& item, const THandItem& values) {
  item.Article = values.Article;
  item.Count = values.Count;
  item.Length = values.Length;
  item.Comment = values.Comment;
  item.SideNo = values.SideNo;
}

void DeleteHandItem(TrxfFurnItem& item) {
  std::erase_if(item.FurnComp->Items,
                [&item](const std::unique_ptr<TrxfFurnItem>& held) { return held.get() == &item; });
}

}  // namespace rxf
