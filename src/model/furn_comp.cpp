/*
 * Keeps a fittings kit's choice and item list in step with the file. Clear empties the choice, and
 * AddItem filters calculated articles and merges them through FindItem. Save and Load move the
 * fields in one fixed order followed by the item records, which each item writes and reads itself.
 * Load must mirror Save exactly; for example HingeID precedes HandleID in both.
 */
#include "model/furn_comp.h"

#include "catalogue/catalog_lookups.h"
#include "foundation/spec_stream.h"
#include "foundation/text.h"

namespace rxf {

namespace {

// Least size of an item record: its article text, length and count.
constexpr std::size_t kItemRecordSize = 4 + 2 * 16;

}  // namespace

void TrxfFurnComp::Clear() {
  // Every text of the choice is emptied; the pictures get -1 below, unlike their member defaults
  // of 0, while colours return to 0.
  for (std::string* text : {&FurnSys, &ProfSys, &FurnColor, &ComplectID, &HandleID, &HingeID,
                            &LockID, &CylinderID, &DriveID, &LatchID})
    text->clear();
  HandleHeight = 0;
  UserDefineHeight = false;
  HandleColor = HingeColor = DriveColor = SpareColor = 0;
  ComplectImage = HandleImage = HingeImage = DriveImage = SpareImage = -1;
  Properties.clear();
  AddComplects.clear();
  // The computed items go too, so a cleared kit holds nothing to price.
  ClearItems();
}

int TrxfFurnComp::FindItem(std::string_view article, std::string_view parentComplect, float length,
                           std::int32_t sideNo, std::string_view comment) const {
  for (std::size_t i = 0; i < Items.size(); ++i) {
    const TrxfFurnItem& item = *Items[i];
    if (item.Article == article && item.ParentComplect == parentComplect && item.Length == length &&
        item.SideNo == sideNo && item.Comment == comment)
      return static_cast<int>(i);
  }
  return -1;
}

// Matches the article alone: the first item of that article is returned whatever its kit, length,
// side or comment.
int TrxfFurnComp::FindArticle(std::string_view article) const {
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (Items[i]->Article == article)
      return static_cast<int>(i);
  return -1;
}

void TrxfFurnComp::AddItem(const TDM& dm, const TNewItem& added, bool debugMode) {
  if (added.Article.empty() || added.Count == 0 || IsVirtualArticle(dm, added.Article))
    return;
  // Debug mode keeps each call as its own item so every history stays visible; merging would keep
  // only the first one.
  if (!debugMode) {
    const int found =
        FindItem(added.Article, added.ParentComplect, added.Length, added.SideNo, added.Comment);
    if (found >= 0) {
      // For example, two calls for the same article, kit, 1200 mm length, side and comment with
      // counts 2 and 3 leave one item of count 5.
      Items[static_cast<std::size_t>(found)]->AddCount(added.Count);
      return;
    }
  }
  auto item = std::make_unique<TrxfFurnItem>(this);
  // Outside debug mode the history is stored empty, so merged items never carry the path of just
  // one call.
  item->SetValues(added.Article, added.ParentComplect, debugMode ? added.History : "", added.Length,
                  added.Comment, added.Count, added.SideNo);
  Items.push_back(std::move(item));
}

void TrxfFurnComp::Save(TSpecStream& stream) const {
  // The write order is the file layout: six texts, handle height and flag, four more IDs, five
  // pictures, four colours, the two lists as text, then the item count and records.
  for (const std::string* text : {&FurnSys, &ProfSys, &FurnColor, &ComplectID, &HingeID, &HandleID})
    stream.WriteString(*text);
  stream.WriteInteger(HandleHeight);
  stream.WriteBoolean(UserDefineHeight);
  for (const std::string* text : {&LockID, &CylinderID, &DriveID, &LatchID})
    stream.WriteString(*text);
  for (const std::int32_t* value :
       {&ComplectImage, &HandleImage, &HingeImage, &DriveImage, &SpareImage, &HandleColor,
        &HingeColor, &DriveColor, &SpareColor})
    stream.WriteInteger(*value);
  stream.WriteString(LinesToText(Properties));
  stream.WriteString(LinesToText(AddComplects));
  // The count precedes the records so Load knows how many to read.
  stream.WriteInteger(static_cast<std::int32_t>(Items.size()));
  for (const auto& item : Items)
    item->Save(stream);
}

void TrxfFurnComp::Load(TSpecStream& stream, std::string_view version, TKitItems items) {
  for (std::string* text : {&FurnSys, &ProfSys, &FurnColor, &ComplectID, &HingeID, &HandleID})
    *text = stream.ReadString();
  HandleHeight = stream.ReadInteger();
  UserDefineHeight = stream.ReadBoolean();
  for (std::string* text : {&LockID, &CylinderID, &DriveID, &LatchID})
    *text = stream.ReadString();
  for (std::int32_t* value : {&ComplectImage, &HandleImage, &HingeImage, &DriveImage, &SpareImage,
                              &HandleColor, &HingeColor, &DriveColor, &SpareColor})
    *value = stream.ReadInteger();
  Properties = TextToLines(stream.ReadString());
  AddComplects = TextToLines(stream.ReadString());
  const std::int32_t count = stream.ReadCount(kItemRecordSize);
  // Emptied before reading, so the list never mixes old and loaded items, and stays empty when
  // items are skipped.
  ClearItems();
  if (items == TKitItems::Skip) {
    // One scratch item is read into again and again: the stream moves past every record and
    // nothing is kept.
    TrxfFurnItem passed(this);
    for (std::int32_t i = 0; i < count; ++i)
      passed.Load(stream, version);
    return;
  }
  Items.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    Items.push_back(std::make_unique<TrxfFurnItem>(this));
    // Each item reads its own fields according to the file's version.
    Items.back()->Load(stream, version);
  }
}

}  // namespace rxf
