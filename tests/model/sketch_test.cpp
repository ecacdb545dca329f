// Drawing a position, its sashes and sides, opening marks and sliding arrows, read back from a
// recording canvas.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/error.h"
#include "model/sketch_fixture.h"
#include "model/text_out_angle.h"

namespace rxf {
namespace {

using test::CallsOf;
using test::GiveKit;
using test::OpNames;
using test::Rectangle;

const TSizeOptions kAll = TSizeOptions::All();

// The layout carries scroll percentages in and the fitted scale, offsets and scroll pixels out.
TSketchLayout Draw(const TrxfConstruction& position, TCanvas& canvas, TIntRect rect,
                   TSizeOptions options = kAll, double scaleFactor = 1.0,
                   TSketchLayout layout = {}) {
  position.Draw(canvas, {rect, options, scaleFactor, DesktopFormats()}, layout);
  return layout;
}

// ---- Fitting the position into the rectangle: scale, offsets, mapping

struct FitCase {
  const char* name;
  std::int32_t width, height;
  TIntRect rect;
  TSizeOptions options;
  double scaleFactor;
  int scrollX, scrollY;  // percent
  // Millimetres per pixel.
  double scale;
  TCanvasMapping mapping;
};

// Row height 15. With dimensions a rectangle of 800 x 600 leaves 765 x 565 pixels.
const FitCase kFitCases[] = {
    {"a tall position fits the height",
     1000,
     1500,
     {0, 0, 800, 600},
     kAll,
     1,
     0,
     0,
     1500.0 / 565,
     {{204, 10}, {0, 0}}},
    {"a wide position fits the width",
     2000,
     500,
     {0, 0, 800, 600},
     kAll,
     1,
     0,
     0,
     2000.0 / 765,
     {{10, 197}, {0, 0}}},
    {"the rectangle's corner moves the device origin",
     1000,
     1500,
     {100, 50, 900, 650},
     kAll,
     1,
     0,
     0,
     1500.0 / 565,
     {{304, 60}, {0, 0}}},
    {"scrolling by percentages of the drawn size",
     1000,
     1500,
     {100, 50, 900, 650},
     kAll,
     1,
     50,
     10,
     1500.0 / 565,
     {{304, 60}, {189, 57}}},
    {"without dimensions the whole rectangle less the margins",
     1000,
     1500,
     {0, 0, 800, 600},
     {},
     1,
     0,
     0,
     1500.0 / 580,
     {{206, 10}, {0, 0}}},
    {"a scale factor shrinks the drawing about the middle",
     1000,
     1500,
     {0, 0, 800, 600},
     kAll,
     2,
     0,
     0,
     2 * 1500.0 / 565,
     {{298, 151}, {0, 0}}},
    {"a scale factor of 0 counts as 1",
     1000,
     1500,
     {0, 0, 800, 600},
     kAll,
     0,
     0,
     0,
     1500.0 / 565,
     {{204, 10}, {0, 0}}},
};

// A tall 1000 x 1500 position in 765 x 565 pixels gives 1500 / 565 = 2.65 mm per pixel. It is then
// 377 pixels wide, so it is centred at about (765 - 377) / 2 + 10 = 204 across and sits at the
// 10-pixel margin at the top.
TEST(PositionDraw, FitsTheDrawingAndMapsItsOrigin) {
  for (const FitCase& c : kFitCases) {
    const auto position = Rectangle(c.width, c.height);
    TRecordingCanvas canvas;
    const TSketchLayout layout = Draw(*position, canvas, c.rect, c.options, c.scaleFactor,
                                      {.ScrollX = c.scrollX, .ScrollY = c.scrollY});
    EXPECT_DOUBLE_EQ(layout.Scale, c.scale) << c.name;
    // Offsets are relative to the rectangle's corner, e.g. 304 - 100 = 204 when the rectangle
    // starts at x 100.
    EXPECT_EQ(layout.OffsetX, c.mapping.DeviceOrigin.X - c.rect.Left) << c.name;
    EXPECT_EQ(layout.OffsetY, c.mapping.DeviceOrigin.Y - c.rect.Top) << c.name;
    // Layout scroll values come back in pixels, not the percentages passed in: 50 percent of the
    // 377-pixel width becomes 189.
    EXPECT_EQ(layout.ScrollX, c.mapping.LogicalOrigin.X) << c.name;
    EXPECT_EQ(layout.ScrollY, c.mapping.LogicalOrigin.Y) << c.name;
    const auto& calls = canvas.Calls();
    ASSERT_GE(calls.size(), 3u) << c.name;
    // The mapping is set exactly once and first, the pen of width 3 comes next, and the mapping is
    // restored once and last.
    EXPECT_EQ(calls.front(), TCanvasCall(TSetMappingCall{c.mapping})) << c.name;
    EXPECT_EQ(calls[1], TCanvasCall(TPenCall{{3, kBlack}})) << c.name;
    EXPECT_EQ(calls.back(), TCanvasCall(TRestoreMappingCall{})) << c.name;
    EXPECT_EQ(CallsOf<TSetMappingCall>(calls).size(), 1u) << c.name;
    EXPECT_EQ(CallsOf<TRestoreMappingCall>(calls).size(), 1u) << c.name;
  }
}

// Only the pen's width changes to 3; its colour, the brush and the alignment come back as they
// were.
TEST(PositionDraw, LeavesThePenWidthAt3AndRestoresTheRest) {
  const auto position = Rectangle(700, 1400);
  TRecordingCanvas canvas;
  canvas.SetPen({1, {0, 0, 255}});
  canvas.SetBrush({{1, 2, 3}, TBrushStyle::Solid});
  Draw(*position, canvas, {0, 0, 800, 600});
  EXPECT_EQ(canvas.Pen(), (TPen{3, {0, 0, 255}}));
  EXPECT_EQ(canvas.Brush(), (TBrush{{1, 2, 3}, TBrushStyle::Solid}));
  EXPECT_EQ(canvas.TextAlign(), TTextAlign{});
}

// Fails when asked to write a text: in the middle of the dimension lines.
class TTextFailingCanvas : public TRecordingCanvas {
 public:
  // Draw reaches text first when it labels the dimension lines, so the failure strikes partway
  // through drawing.
  void TextOut(TIntPoint, std::string_view, int, double) override { throw Error("text"); }
};

TEST(PositionDraw, RestoresMappingBrushPenAndAlignmentWhenDrawingFails) {
  const auto position = Rectangle(700, 1400);
  TTextFailingCanvas canvas;
  EXPECT_THROW(Draw(*position, canvas, {0, 0, 800, 600}), Error);
  const auto& calls = canvas.Calls();
  // Restoration must still run on the exception path, ending with pen, brush and mapping in this
  // order.
  const std::vector<TCanvasCall> last(calls.end() - 3, calls.end());
  const std::vector<TCanvasCall> restorations = {
      TPenCall{{3, kBlack}}, TBrushCall{{kWhite, TBrushStyle::Solid}}, TRestoreMappingCall{}};
  EXPECT_EQ(last, restorations);
  EXPECT_EQ(canvas.TextAlign(), TTextAlign{});
}

TEST(PositionDraw, NothingIsDrawnWithoutASizeOrWithoutRoom) {
  struct EmptyCase {
    const char* name;
    std::int32_t width, height;
    TIntRect rect;
  };
  // Dimensions need 15 pixels for a row plus two 10-pixel margins, 35 in all. A 34-pixel width
  // leaves less than nothing, and a 35-pixel height leaves exactly nothing.
  const EmptyCase cases[] = {
      {"no width", 0, 1400, {0, 0, 800, 600}},
      {"no height", 700, 0, {0, 0, 800, 600}},
      {"no size at all", 0, 0, {0, 0, 800, 600}},
      {"the dimension lines take all the width", 700, 1400, {0, 0, 34, 600}},
      {"the dimension lines take all the height", 700, 1400, {0, 0, 800, 35}},
  };
  for (const EmptyCase& c : cases) {
    const auto position = Rectangle(c.width, c.height);
    TRecordingCanvas canvas;
    const TSketchLayout layout = Draw(*position, canvas, c.rect, kAll, 1, {.ScrollX = 50});
    EXPECT_TRUE(canvas.Calls().empty()) << c.name;
    EXPECT_EQ(layout.Scale, 0) << c.name;
    // With nothing drawn the scale stays 0 and the 50 percent scroll is reset to 0.
    EXPECT_EQ(layout.ScrollX, 0) << c.name;
  }
}

TEST(PositionDraw, OneSashOrBoth) {
  const auto one = Rectangle(700, 1400);
  const auto two = test::SketchPosition(
      test::kTwoSashesLeftLeading, {.Width = 1400, .Height = 1400, .SizeX = 700, .SizeY = 700});
  TRecordingCanvas oneCanvas, twoCanvas;
  // With no size options only the contours are drawn: four sides per sash.
  Draw(*one, oneCanvas, {0, 0, 800, 600}, {});
  Draw(*two, twoCanvas, {0, 0, 800, 600}, {});
  EXPECT_EQ(CallsOf<TLineCall>(oneCanvas.Calls()).size(), 4u);
  EXPECT_EQ(CallsOf<TLineCall>(twoCanvas.Calls()).size(), 8u);
}

// ---- Sides

TEST(LineDraw, StraightSideWithTheBrushBlackedOutAndRestored) {
  const auto position = Rectangle(700, 1400);
  TRecordingCanvas canvas;
  canvas.SetBrush({{200, 0, 0}, TBrushStyle::Clear});
  // Scale 10 turns 0.1 mm into pixels at 1 mm each, so side 0 runs from the bottom-left (0, 1400)
  // up to (0, 0).
  position->Flugel1->Lines[0]->Draw(canvas, 10);
  const std::vector<TCanvasCall> expected = {
      TBrushCall{{{200, 0, 0}, TBrushStyle::Clear}}, TBrushCall{{kBlack, TBrushStyle::Clear}},
      TLineCall{{0, 1400}, {0, 0}}, TBrushCall{{{200, 0, 0}, TBrushStyle::Clear}}};
  // The side is drawn with a black brush of the old style, and the old brush comes back
  // afterwards.
  EXPECT_EQ(canvas.Calls(), expected);
}

TEST(LineDraw, ArcSideFromItsEndBackToItsStart) {
  struct ArcCase {
    const char* name;
    double scale;
    TArcCall arc;
  };
  // The semicircle of radius 350 mm over the top of a 700 mm sash, centre (350, 0) mm.
  const ArcCase cases[] = {
      {"whole pixels", 10, {{0, -350, 700, 350}, {700, 0}, {0, 0}}},
      // Radius and centre 1166.7 pixels after rounding to a tenth.
      {"a third of a pixel", 3, {{0, -1167, 2333, 1167}, {2333, 0}, {0, 0}}},
  };
  const auto position = Rectangle(700, 1400, 350);
  for (const ArcCase& c : cases) {
    TRecordingCanvas canvas;
    // Side 1 runs from (0, 0) to (700, 0); the arc call names its end (700, 0) first and its start
    // second.
    position->Flugel1->Lines[1]->Draw(canvas, c.scale);
    const auto arcs = CallsOf<TArcCall>(canvas.Calls());
    ASSERT_EQ(arcs.size(), 1u) << c.name;
    EXPECT_EQ(arcs[0], c.arc) << c.name;
  }
}

// ---- Opening marks

struct MarkCase {
  const char* name;
  float radius;  // of the top side
  std::size_t side;
  // The index of the side the mark points at; only 0 to 3 exist.
  std::int32_t target;
  std::vector<TIntPoint> polyline;  // empty: no mark
};

// A 700 x 1400 mm sash drawn at 1 mm per pixel.
const MarkCase kMarkCases[] = {
    {"turning: from the left side to the middle of the right side",
     0,
     0,
     2,
     {{0, 1400}, {700, 700}, {0, 0}}},
    {"tilting: from the bottom to the middle of the top",
     0,
     3,
     1,
     {{700, 1400}, {350, 0}, {0, 1400}}},
    {"onto a semicircle: its highest point", 350, 3, 1, {{700, 1400}, {350, -350}, {0, 1400}}},
    // Centre 357.07 mm below the chord, radius 500 mm.
    {"onto a flatter arc: the middle of the arc", 500, 3, 1, {{700, 1400}, {350, -143}, {0, 1400}}},
    {"a target before the first side", 0, 0, -1, {}},
    {"a target after the last side", 0, 0, 4, {}},
};

// Tilting runs from the bottom side's ends through the top's middle. On the flatter arc the top
// rises 500 - 357.07 = 142.9 mm above the chord, hence y -143.
TEST(OpeningMark, ThinLinesToTheMiddleOfTheTarget) {
  for (const MarkCase& c : kMarkCases) {
    const auto position = Rectangle(700, 1400, c.radius);
    TrxfFlugel& sash = *position->Flugel1;
    // Marks need a kit, and GiveKit also resets every side's target to -1, so only the side set
    // below draws one.
    GiveKit(sash, 0);
    sash.Lines[c.side]->OpenMark = true;
    sash.Lines[c.side]->OpenTarget = c.target;
    TRecordingCanvas canvas;
    canvas.SetPen({3, kBlack});
    sash.Draw(canvas, 10);
    const auto& calls = canvas.Calls();
    const auto marks = CallsOf<TPolylineCall>(calls);
    if (c.polyline.empty()) {
      EXPECT_TRUE(marks.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(marks.size(), 1u) << c.name;
    EXPECT_EQ(marks[0].Points, c.polyline) << c.name;
    // The pen goes thin for the mark and back afterwards.
    const auto at = std::find(calls.begin(), calls.end(), TCanvasCall(marks[0]));
    EXPECT_EQ(*(at - 1), TCanvasCall(TPenCall{{1, kBlack}})) << c.name;
    EXPECT_EQ(*(at + 1), TCanvasCall(TPenCall{{3, kBlack}})) << c.name;
  }
}

// Without a kit neither the mark nor the handle symbol is drawn, only the four contour lines.
TEST(OpeningMark, NotWithoutAKit) {
  const auto position = Rectangle(700, 1400);
  TrxfFlugel& sash = *position->Flugel1;
  sash.Lines[0]->OpenMark = true;
  sash.Lines[0]->OpenTarget = 2;
  sash.Lines[2]->Handled = true;
  TRecordingCanvas canvas;
  sash.Draw(canvas, 10);
  EXPECT_EQ(CallsOf<TLineCall>(canvas.Calls()).size(), 4u);
  EXPECT_TRUE(CallsOf<TPolylineCall>(canvas.Calls()).empty());
  EXPECT_TRUE(CallsOf<TPolygonCall>(canvas.Calls()).empty());
}

// All four contours come first. The side extras then follow in side order: the mark of the first
// side, the handle symbol of the third with its brush, pen and two polygons of picture 10, and the
// mark of the fourth.
TEST(FlugelDraw, ContourThenMarkAndHandleSideBySide) {
  const auto position = Rectangle(700, 1400);
  TrxfFlugel& sash = *position->Flugel1;
  GiveKit(sash, 0, 10);
  sash.Lines[0]->OpenMark = true;
  sash.Lines[0]->OpenTarget = 2;
  sash.Lines[2]->Handled = true;
  sash.Lines[2]->SetHandle(700, 1);
  sash.Lines[3]->OpenMark = true;
  sash.Lines[3]->OpenTarget = 1;
  TRecordingCanvas canvas;
  sash.Draw(canvas, 10);
  const std::vector<std::string> contour = {"Brush", "Line", "Brush"};
  std::vector<std::string> expected;
  for (int side = 0; side < 4; ++side)
    expected.insert(expected.end(), contour.begin(), contour.end());
  for (const char* op : {"Pen", "Polyline", "Pen",                              // side 1
                         "Brush", "Pen", "Polygon", "Polygon", "Brush", "Pen",  // side 3
                         "Pen", "Polyline", "Pen"})                             // side 4
    expected.push_back(op);
  EXPECT_EQ(OpNames(canvas.Calls()), expected);
}

TEST(FlugelDraw, NoHandleSymbolWithoutAHandleKit) {
  const auto position = Rectangle(700, 1400);
  TrxfFlugel& sash = *position->Flugel1;
  // An empty HandleID alone suppresses the symbol, even on a handled side.
  GiveKit(sash, 0, 10).HandleID.clear();
  sash.Lines[2]->Handled = true;
  TRecordingCanvas canvas;
  sash.Draw(canvas, 10);
  EXPECT_TRUE(CallsOf<TPolygonCall>(canvas.Calls()).empty());
}

// ---- Sliding arrows

struct ArrowCase {
  const char* name;
  std::int32_t complectImage;
  std::vector<TLineCall> lines;  // after the four sides
};

// A 1000 x 1500 mm sash at 1 mm per pixel: the arrow 130 mm long across the middle (500, 750),
// heads 43.3 mm long and 16.2 mm either side, ticks 65 mm down.
const TLineCall kShaft{{435, 750}, {565, 750}};
// Heads of 43.3 and 16.2 mm land on whole pixels: 435 + 43 = 478 and 750 +/- 16.
const TLineCall kLeftHead1{{435, 750}, {478, 734}}, kLeftHead2{{435, 750}, {478, 766}};
const TLineCall kRightHead1{{565, 750}, {522, 734}}, kRightHead2{{565, 750}, {522, 766}};

// Ticks end 65 mm below the shaft, at 750 + 65 = 815.
const ArrowCase kArrowCases[] = {
    {"1: head on the left", 1, {kShaft, kLeftHead1, kLeftHead2}},
    {"2: head on the right", 2, {kShaft, kRightHead1, kRightHead2}},
    {"3: heads at both ends", 3, {kShaft, kLeftHead1, kLeftHead2, kRightHead1, kRightHead2}},
    {"4: tick at the right end, head on the left",
     4,
     {kShaft, {{565, 815}, {565, 750}}, kLeftHead1, kLeftHead2}},
    {"5: tick at the left end, head on the right",
     5,
     {kShaft, {{435, 815}, {435, 750}}, kRightHead1, kRightHead2}},
};

// The sliding pictures 1 to 5 draw no handle symbol even with a handle kit and a handled side; the
// arrow is drawn after the mark, so the last call is one of its lines.
TEST(SlidingArrow, FivePicturesAndNoHandle) {
  for (const ArrowCase& c : kArrowCases) {
    const auto position = Rectangle(1000, 1500);
    TrxfFlugel& sash = *position->Flugel1;
    GiveKit(sash, c.complectImage, 10);
    sash.Lines[2]->Handled = true;
    sash.Lines[2]->SetHandle(750, 0);
    sash.Lines[0]->OpenMark = true;
    sash.Lines[0]->OpenTarget = 2;
    TRecordingCanvas canvas;
    sash.Draw(canvas, 10);
    const auto& calls = canvas.Calls();
    const auto lines = CallsOf<TLineCall>(calls);
    ASSERT_EQ(lines.size(), 4 + c.lines.size()) << c.name;
    EXPECT_EQ(std::vector<TLineCall>(lines.begin() + 4, lines.end()), c.lines) << c.name;
    EXPECT_TRUE(CallsOf<TPolygonCall>(calls).empty()) << c.name;
    // The opening mark comes before the arrow.
    ASSERT_EQ(CallsOf<TPolylineCall>(calls).size(), 1u) << c.name;
    EXPECT_EQ(test::OpName(calls.back()), "Line") << c.name;
  }
}

TEST(SlidingArrow, CentreOfAnOddBoxRoundsTowardsItsLowCorner) {
  const auto position = Rectangle(1001, 1501);
  TrxfFlugel& sash = *position->Flugel1;
  GiveKit(sash, 1);
  TRecordingCanvas canvas;
  // Scale 1 leaves coordinates in 0.1 mm.
  sash.Draw(canvas, 1);
  // Centre (5005, 7505) in 0.1 mm.
  EXPECT_EQ(CallsOf<TLineCall>(canvas.Calls())[4], (TLineCall{{4355, 7505}, {5655, 7505}}));
}

// ---- Turned text

TEST(TextOutAngle, TurnedBoxAndAlignment) {
  // recordedAngle is the angle the canvas receives, to a tenth of a degree (12.34 gives 12.3), and
  // size is the turned box. At 30 degrees: 28 cos 30 + 13 sin 30 = 30.75, giving 31, and 28 sin 30
  // + 13 cos 30 = 25.26, giving 25.
  struct TextCase {
    const char* name;
    double angle;
    double recordedAngle;
    TTextSize size;
  };
  // "1000" in the recorded font: 4 characters of 7 pixels, 13 pixels high.
  const TextCase cases[] = {
      {"level", 0, 0, {28, 13}},
      {"upright", 90, 90, {13, 28}},
      {"slanted", 30, 30, {31, 25}},
      {"turned to a tenth of a degree", 12.34, 12.3, {30, 19}},
  };
  for (const TextCase& c : cases) {
    TRecordingCanvas canvas;
    EXPECT_EQ(TextOutAngle(canvas, {5, 6}, "1000", std::nullopt, kBottomCenter, c.angle), c.size)
        << c.name;
    const auto texts = CallsOf<TTextCall>(canvas.Calls());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0],
              (TTextCall{{5, 6}, "1000", kSketchFontHeight, c.recordedAngle, kBottomCenter}))
        << c.name;
    // The alignment passed in stays set on the canvas afterwards.
    EXPECT_EQ(canvas.TextAlign(), kBottomCenter) << c.name;
  }
}

// A given height of 20 replaces the sketch font height, and with no alignment given the canvas
// keeps its default.
TEST(TextOutAngle, KeepsTheAlignmentAndTakesAGivenHeight) {
  TRecordingCanvas canvas;
  EXPECT_EQ(TextOutAngle(canvas, {0, 0}, "12", 20, std::nullopt, 0), (TTextSize{22, 20}));
  EXPECT_EQ(CallsOf<TTextCall>(canvas.Calls())[0], (TTextCall{{0, 0}, "12", 20, 0, TTextAlign{}}));
}

}  // namespace
}  // namespace rxf
