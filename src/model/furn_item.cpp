/*
 * Fills, writes and reads a single kit item. SetValues stores either all given values or, for an
 * empty article or zero count, an item with every value empty. Save always writes the full current
 * layout, while Load reads the base fields and then only the groups that the file's version key
 * shows were present, leaving the other fields untouched.
 */
#include "model/furn_item.h"

#include "foundation/spec_stream.h"
#include "foundation/version.h"

namespace rxf {

namespace {

// The versions that added fields, as version keys.
constexpr std::int64_t kHistoryFrom = *UsualVersionKey("06.10.2015");
constexpr std::int64_t kCommentFrom = *UsualVersionKey("03.03.2019");
constexpr std::int64_t kSideAndKitFrom = *UsualVersionKey("26.12.2019");

}  // namespace

void TrxfFurnItem::SetValues(std::string_view article, std::string_view parentComplect,
                             std::string_view history, float length, std::string_view comment,
                             std::int32_t count, std::int32_t sideNo) {
  // An item without an article or with count 0 is stored fully empty, so it never keeps a stray
  // length, side or kit.
  const bool valid = !article.empty() && count != 0;
  Article = valid ? article : "";
  ParentComplect = valid ? parentComplect : "";
  History = valid ? history : "";
  Length = valid ? length : 0;
  Comment = valid ? comment : "";
  Count = valid ? count : 0;
  SideNo = valid ? sideNo : 0;
  Reserved1 = Reserved2 = Reserved3 = 0;
}

// History and Comment follow Count, and the side, reserved values and kit come last, so Load can
// stop after any of these groups for older files.
void TrxfFurnItem::Save(TSpecStream& stream) const {
  stream.WriteString(Article);
  stream.WriteSingle(Length);
  stream.WriteInteger(Count);
  stream.WriteString(History);
  stream.WriteString(Comment);
  stream.WriteInteger(SideNo);
  stream.WriteInteger(Reserved1);
  stream.WriteInteger(Reserved2);
  stream.WriteInteger(Reserved3);
  stream.WriteString(ParentComplect);
}

void TrxfFurnItem::Load(TSpecStream& stream, std::string_view version) {
  Article = stream.ReadString();
  Length = stream.ReadSingle();
  Count = stream.ReadInteger();
  // The groups are cumulative: a file whose key lies between kHistoryFrom and kCommentFrom gives
  // the history only, with no comment, side or kit.
  const std::int64_t key = VersionKey(version);
  if (key >= kHistoryFrom)
    History = stream.ReadString();
  if (key >= kCommentFrom)
    Comment = stream.ReadString();
  if (key >= kSideAndKitFrom) {
    SideNo = stream.ReadInteger();
    Reserved1 = stream.ReadInteger();
    Reserved2 = stream.ReadInteger();
    Reserved3 = stream.ReadInteger();
    ParentComplect = stream.ReadString();
  }
}

}  // namespace rxf
