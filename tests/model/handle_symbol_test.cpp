// Handle symbols read back from a recording canvas: one case per handle picture, on a side
// running downwards (direction 270), where folded parts turn by 90 instead.
#include "model/handle_symbol.h"

#include <gtest/gtest.h>

#include "model/sketch_fixture.h"

namespace rxf {
namespace {

using test::CallsOf;
using test::Rectangle;

// One polygon of a symbol, as offsets from the handle mark; folded selects the 90 turn instead of
// 270 in OnDownwardSide.
struct Part {
  bool folded;
  std::vector<TIntPoint> offsets;  // from the handle mark, 0.1 mm
};

// The plate is 60 x 40 mm centred on the mark and the stem 20 mm wide and 120 mm long from it.
// Pictures 15 to 17 reuse both, and picture 10 reuses the plate's offsets as a folded part.
const Part kPlate{false, {{-300, -200}, {-300, 200}, {300, 200}, {300, -200}}};
const Part kStem{false, {{-100, 0}, {100, 0}, {100, 1200}, {-100, 1200}}};

// The expected polygons of one picture, in the order they must be drawn.
struct SymbolCase {
  const char* name;
  std::int32_t image;
  std::vector<Part> parts;  // empty: the picture has no symbol
};

// Pictures 10 to 17 draw parts; 0, 9 and 18 sit on either side of that range and must draw nothing
// at all.
const SymbolCase kSymbolCases[] = {
    {"10: folded plate and folded lever",
     10,
     {{true, kPlate.offsets}, {true, {{-1100, 100}, {-1100, -100}, {100, -100}, {100, 100}}}}},
    {"11: long plate and stem",
     11,
     {{false, {{-1000, -200}, {-1000, 200}, {1000, 200}, {1000, -200}}}, kStem}},
    {"12: bracket",
     12,
     {{false,
       {{-1500, 0},
        {-1200, 0},
        {-1200, 1200},
        {1200, 1200},
        {1200, 0},
        {1500, 0},
        {1500, 1500},
        {-1500, 1500}}}}},
    {"13: rounded bracket",
     13,
     {{false,
       {{-1500, 0},
        {-1260, 0},
        {-1260, 500},
        {-500, 1260},
        {500, 1260},
        {1260, 500},
        {1260, 0},
        {1500, 0},
        {1500, 620},
        {620, 1500},
        {-620, 1500},
        {-1500, 620}}}}},
    {"14: pointed bracket",
     14,
     {{false, {{-1500, 0}, {-1080, 0}, {0, 1080}, {1080, 0}, {1500, 0}, {0, 1500}}}}},
    {"15: short plate and stem", 15, {kPlate, kStem}},
    {"16: as 15 with a folded key",
     16,
     {kPlate, kStem, {true, {{-1500, -150}, {-1500, 150}, {-1200, 150}, {-1200, -150}}}}},
    {"17: as 15 with a folded stepped key",
     17,
     {kPlate,
      kStem,
      {true,
       {{-1600, -80},
        {-1300, -80},
        {-1300, -150},
        {-1000, -150},
        {-1000, 150},
        {-1300, 150},
        {-1300, 80},
        {-1600, 80}}}}},
    {"0: no symbol", 0, {}},
    {"9: no symbol", 9, {}},
    {"18: no symbol", 18, {}},
};

// The right side of a 1000 x 1500 mm sash, drawn at 1 mm per pixel, the mark at (1000, 500) mm.
constexpr TIntPoint kMark{1000, 500};

// Turned by 270 (x, y) -> (-y, x); by 90 (x, y) -> (y, -x); then 0.1 mm to pixels.
TIntPoint OnDownwardSide(TIntPoint offset, bool folded) {
  // Every offset in the table is a multiple of 10, so the division to pixels is exact. For
  // example, plate vertex (-300, -200) unfolded turns to (200, -300) and lands at (1020, 470);
  // folded it turns to (-200, 300) and lands at (980, 530).
  const TIntPoint turned = folded ? TIntPoint{offset.Y, -offset.X} : TIntPoint{-offset.Y, offset.X};
  return {kMark.X + turned.X / 10, kMark.Y + turned.Y / 10};
}

TEST(HandleSymbol, EveryPictureOnASideRunningDownwards) {
  for (const SymbolCase& c : kSymbolCases) {
    const auto position = Rectangle(1000, 1500);
    // Lines[2] is the sash's right side, and the assertion keeps the 270 rotation of
    // OnDownwardSide valid for it.
    TrxfLine& side = *position->Flugel1->Lines[2];
    ASSERT_EQ(side.Direction(), 270);
    // Handle coordinates are kept in 0.1 mm, while kMark is in mm.
    side.HandleX = kMark.X * 10;
    side.HandleY = kMark.Y * 10;
    TRecordingCanvas canvas;
    // The pen is set before the snapshot, so this call is excluded from the compared calls, yet it
    // is the pen the symbol must restore.
    canvas.SetPen({3, kBlack});
    const std::size_t before = canvas.Calls().size();
    // Scale 10 turns 0.1 mm into 1 mm per pixel.
    DrawHandleSymbol(canvas, side, c.image, 0x00336699, 10);
    const std::vector<TCanvasCall> calls(canvas.Calls().begin() + before, canvas.Calls().end());
    if (c.parts.empty()) {
      EXPECT_TRUE(calls.empty()) << c.name;
      continue;
    }
    // The screen colour's lowest byte becomes red, so 0x00336699 is brushed as (0x99, 0x66, 0x33).
    // The pen keeps width 3 but turns (128, 0, 0) for the outlines, and afterwards a white solid
    // brush and the black pen of width 3 come back.
    std::vector<TCanvasCall> expected = {TBrushCall{{{0x99, 0x66, 0x33}, TBrushStyle::Solid}},
                                         TPenCall{{3, {128, 0, 0}}}};
    for (const Part& part : c.parts) {
      TPolygonCall polygon;
      for (TIntPoint offset : part.offsets)
        polygon.Points.push_back(OnDownwardSide(offset, part.folded));
      expected.push_back(polygon);
    }
    expected.push_back(TBrushCall{{kWhite, TBrushStyle::Solid}});
    expected.push_back(TPenCall{{3, kBlack}});
    EXPECT_EQ(calls, expected) << c.name;
  }
}

// The lever of picture 10, 110 mm long and 20 mm thick, at 1 mm per pixel; its first vertex.
TEST(HandleSymbol, TheLeverPointsDownOnBothUprightSidesAndIsNotTurnedOnAnArc) {
  struct LeverCase {
    const char* name;
    std::size_t side;
    bool arc;
    TIntPoint mark;
    TIntPoint leverEnd;
  };
  // For the right side, lever vertex (-1100, 100) folded turns to (100, 1100), giving (1010, 610).
  // The other upright side also lands 110 mm below its mark, the top side lands 110 mm to the
  // left, and on the arc the offset is added unturned: (0, 500) + (-110, 10).
  const LeverCase cases[] = {
      {"right side, running downwards", 2, false, {1000, 500}, {1010, 610}},
      {"left side, running upwards", 0, false, {0, 500}, {10, 610}},
      {"top side, running to the right", 1, false, {500, 0}, {390, 10}},
      {"an arched left side", 0, true, {0, 500}, {-110, 510}},
  };
  for (const LeverCase& c : cases) {
    const auto position = Rectangle(1000, 1500);
    TrxfLine& side = *position->Flugel1->Lines[c.side];
    // Giving the side equal radii of 2000 mm makes it an arc.
    if (c.arc)
      side.Radius = side.Radius2 = 20000;
    side.HandleX = c.mark.X * 10;
    side.HandleY = c.mark.Y * 10;
    TRecordingCanvas canvas;
    DrawHandleSymbol(canvas, side, 10, 0, 10);
    const auto polygons = CallsOf<TPolygonCall>(canvas.Calls());
    // Picture 10 draws the plate first, so polygons[1] is the lever.
    ASSERT_EQ(polygons.size(), 2u) << c.name;
    EXPECT_EQ(polygons[1].Points[0], c.leverEnd) << c.name;
  }
}

// The lowest byte is red, the next green, the third blue, and the top byte is ignored, as the
// 0xFF00FF00 case shows.
TEST(HandleSymbol, ScreenColourIsRedInTheLowestByte) {
  EXPECT_EQ(ColorFromScreenColor(0x000000FF), (TColor{255, 0, 0}));
  EXPECT_EQ(ColorFromScreenColor(0x00FF0000), (TColor{0, 0, 255}));
  EXPECT_EQ(ColorFromScreenColor(0x00C0C0C0), (TColor{192, 192, 192}));
  EXPECT_EQ(ColorFromScreenColor(static_cast<std::int32_t>(0xFF00FF00)), (TColor{0, 255, 0}));
}

}  // namespace
}  // namespace rxf
