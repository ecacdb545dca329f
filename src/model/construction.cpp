/*
 * Holds one order position and carries it through the specification stream. Save writes the
 * position's fields and then both sashes, and Load reads them back in the same order, with extra
 * fields for older file versions. Assign, Backup and Restore are all built on Save and Load, and
 * each rewraps an Error in its own message. SetShape turns millimetre sizes into contour tenths.
 */
#include "model/construction.h"

#include "catalogue/comp_lookups.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/format.h"
#include "foundation/numbers.h"
#include "foundation/spec_stream.h"
#include "foundation/text.h"
#include "foundation/version.h"
#include "model/furn_comp.h"

namespace rxf {

namespace {

constexpr std::string_view kDiscardedStringsBefore = "10.12.2009";
constexpr std::string_view kPositionBacksetBefore = "23.07.2019";

// Radii are multiplied by ten directly, so a radius of 250 becomes 2500; the other four sizes go
// through MMToTenths.
TShapeParams InTenths(const TShapeParams& mm) {
  TShapeParams tenths = mm;
  tenths.Width = MMToTenths(mm.Width);
  tenths.Height = MMToTenths(mm.Height);
  tenths.SizeX = MMToTenths(mm.SizeX);
  tenths.SizeY = MMToTenths(mm.SizeY);
  tenths.Radius = mm.Radius * 10;
  tenths.Radius2 = mm.Radius2 * 10;
  return tenths;
}

// Runs a step and turns its failure into the message of the operation.
template <typename Step>
void WithMessage(NeutralFormat message, Step&& step) {
  // Only Error is rewrapped, with its text placed into the message; any other exception passes
  // through unchanged.
  try {
    step();
  } catch (const Error& e) {
    throw Error(Format(message, std::string(e.what())));
  }
}

}  // namespace

// Both sash objects are created with a back pointer to this position, so Flugel2 exists even in a
// one-sash position.
TrxfConstruction::TrxfConstruction(TrxfOrder* order)
    : Flugel1(std::make_unique<TrxfFlugel>(this)),
      Flugel2(std::make_unique<TrxfFlugel>(this)),
      Order(order) {}

void TrxfConstruction::SetShape(const TShapeParams& shape, std::int32_t dornType) {
  const TShapeParams tenths = InTenths(shape);
  if (!HasTwoSashes()) {
    Flugel1->BuildContour(tenths, 0);
    Flugel1->DornType = dornType;
    return;
  }
  // Two sashes are always rectangles of the common height: the left one SizeX wide from 0, the
  // right one SizeY wide from SizeX. For example, 600 and 800 mm give widths of 6000 and 8000
  // tenths, and the right sash starts at 6000.
  TShapeParams left = tenths;
  left.Shape = kRectangleShape;
  left.Width = tenths.SizeX;
  TShapeParams right = left;
  right.Width = tenths.SizeY;
  Flugel1->BuildContour(left, 0);
  Flugel2->BuildContour(right, tenths.SizeX);
  Flugel1->DornType = dornType;
  Flugel2->DornType = dornType;
}

void TrxfConstruction::GetSize(std::int32_t& width, std::int32_t& height) const {
  Flugel1->GetSize(width, height);
  if (!HasTwoSashes())
    return;
  std::int32_t rightWidth = 0, rightHeight = 0;
  Flugel2->GetSize(rightWidth, rightHeight);
  // The height comes from Flugel1 alone.
  width += rightWidth;
}

void TrxfConstruction::Save(TSpecStream& stream) const {
  stream.WriteBoolean(Included);
  stream.WriteString(PosNo);
  stream.WriteString(PosName);
  stream.WriteInteger(Number);
  stream.WriteByte(ObjectType);
  stream.WriteString(FurnSys);
  stream.WriteString(ProfSys);
  stream.WriteString(FurnColor);
  stream.WriteInteger(FalzType);
  stream.WriteInteger(StulpFalzType);
  stream.WriteSingle(ProfWidth);
  stream.WriteSingle(ProfThickness);
  stream.WriteInteger(FlugelType);
  stream.WriteCurrency(Price);
  stream.WriteString(LinesToText(Note));
  stream.WriteByte(FlugelMode);
  Flugel1->Save(stream);
  Flugel2->Save(stream);
}

void TrxfConstruction::Load(TSpecStream& stream, std::string_view version, TKitItems kitItems) {
  Included = stream.ReadBoolean();
  PosNo = stream.ReadString();
  PosName = stream.ReadString();
  Number = stream.ReadInteger();
  ObjectType = stream.ReadByte();
  FurnSys = stream.ReadString();
  ProfSys = stream.ReadString();
  FurnColor = stream.ReadString();
  // Older files carry two strings here, which are read and dropped.
  if (VersionOlder(version, kDiscardedStringsBefore)) {
    stream.ReadString();
    stream.ReadString();
  }
  FalzType = stream.ReadInteger();
  const bool positionBackset = VersionOlder(version, kPositionBacksetBefore);
  // Older files store one backset per position right after FalzType. It is handed to both sashes
  // only after they have loaded.
  const std::int32_t backset = positionBackset ? stream.ReadInteger() : 0;
  StulpFalzType = stream.ReadInteger();
  ProfWidth = stream.ReadSingle();
  ProfThickness = stream.ReadSingle();
  FlugelType = stream.ReadInteger();
  Price = stream.ReadCurrency();
  Note = TextToLines(stream.ReadString());
  FlugelMode = stream.ReadByte();
  Flugel1->Load(stream, version, kitItems);
  Flugel2->Load(stream, version, kitItems);
  if (positionBackset) {
    Flugel1->DornType = backset;
    Flugel2->DornType = backset;
  }
}

void TrxfConstruction::Assign(const TrxfConstruction& source) {
  // Saving and then loading at the current file version copies every stored field, both sashes and
  // their kits included.
  WithMessage("Ошибка копирования позиции!\r\n(%s)"_w, [&] {
    TSpecStream stream;
    source.Save(stream);
    stream.Rewind();
    Load(stream, kOrderFileVersion);
  });
}

void TrxfConstruction::Backup(TSpecStream& stream) const {
  WithMessage("Ошибка создания резервной копии объекта!\r\n(%s)"_w, [&] { Save(stream); });
}

void TrxfConstruction::Restore(TSpecStream& stream) {
  WithMessage("Ошибка восстановления объекта из резервной копии!\r\n(%s)"_w, [&] {
    // Reading starts from the stream's beginning, so the backup must have been written there.
    stream.Rewind();
    Load(stream, kOrderFileVersion);
  });
}

std::vector<TrxfFurnComp*> TrxfConstruction::FurnComps() const {
  std::vector<TrxfFurnComp*> kits;
  for (const TrxfFlugel* sash : {Flugel1.get(), HasTwoSashes() ? Flugel2.get() : nullptr}) {
    // The loop uses break, not continue: if Flugel1 has no kit, the list is empty even when
    // Flugel2 has one.
    if (!sash || !sash->FurnComp)
      break;
    kits.push_back(sash->FurnComp.get());
  }
  return kits;
}

void TrxfConstruction::ListComplectNames(const TDM& dm, std::vector<std::string>& names) const {
  // Both sash objects are walked whatever FlugelMode is; a sash without a kit adds nothing.
  for (const TrxfFlugel* sash : {Flugel1.get(), Flugel2.get()}) {
    if (!sash->FurnComp)
      continue;
    const TrxfFurnComp& kit = *sash->FurnComp;
    for (const std::string* id :
         {&kit.ComplectID, &kit.HandleID, &kit.HingeID, &kit.CylinderID, &kit.DriveID})
      if (!id->empty())
        names.push_back(FindCompName(dm, *id).value_or(""));
  }
}

}  // namespace rxf
