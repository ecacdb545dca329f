/*
 * Checks TrxfSizeGrid. Build turns a position's sashes into horizontal and vertical rows of point
 * chains, and AddChain places each chain into the first row where it neither overlaps nor repeats
 * a chain, keeping each row ordered. Draw then renders every row as dimension lines with ticks,
 * arrow heads and labels, each row one row height further out from the drawing. The tables compare
 * rows flattened to coordinates along the axis, and the drawing cases compare exact recorded
 * canvas calls.
 */
#include "model/size_grid.h"

#include <gtest/gtest.h>

#include "foundation/cp1251.h"
#include "model/sketch_fixture.h"

namespace rxf {
namespace {

using test::CallsOf;
using test::Rectangle;
using test::SketchPosition;

// Rows of chains of coordinates along the row's axis.
using Rows = std::vector<std::vector<std::vector<std::int32_t>>>;

// Keeps only x for horizontal rows and only y for vertical ones, so the expected tables ignore the
// other coordinate.
Rows RowsOf(const std::vector<TrxfSizing>& rows, TSizeAxis axis) {
  Rows result;
  for (const TrxfSizing& row : rows) {
    auto& chains = result.emplace_back();
    for (const TrxfSizePointList& chain : row.Chains) {
      auto& points = chains.emplace_back();
      for (const TrxfSizePoint& p : chain.Points)
        points.push_back(axis == TSizeAxis::Horz ? p.X : p.Y);
    }
  }
  return result;
}

// The other coordinate is 0. Since AddPoint skips a point already in the chain, a repeated value
// collapses into one point.
TrxfSizePointList Chain(TSizeAxis axis, std::vector<std::int32_t> values) {
  TrxfSizePointList chain;
  for (std::int32_t v : values)
    axis == TSizeAxis::Horz ? chain.AddPoint(v, 0) : chain.AddPoint(0, v);
  return chain;
}

const TSizeOptions kAll = TSizeOptions::All();

struct BuildCase {
  const char* name;
  std::uint8_t flugelMode;
  TShapeParams shape;
  TSizeOptions options;
  Rows horz;
  Rows vert;
};

// The second sash of a one-sash position has no contour: its bounds give the one-point chain [0],
// which draws nothing.
const BuildCase kBuildCases[] = {
    {"rectangle 1000 x 1500: side chains equal the sash and overall chains",
     test::kOneSash,
     {.Width = 1000, .Height = 1500},
     kAll,
     {{{0}, {0, 1000}}},
     {{{0}, {0, 1500}}}},
    {"two sashes 600 + 800 side by side, the overall width below them",
     test::kTwoSashesLeftLeading,
     {.Width = 1400, .Height = 1500, .SizeX = 600, .SizeY = 800},
     kAll,
     {{{0, 600}, {600, 1400}}, {{0, 1400}}},
     {{{0, 1500}}}},
    {"arched sash: the left side adds the rise and the straight part, the right side's chain "
     "is dropped",
     test::kOneSash,
     {.Width = 1000, .Height = 1800, .Shape = 7, .SizeX = 500, .Radius = 500, .Radius2 = 500},
     kAll,
     {{{0}, {0, 1000}}},
     {{{0}, {0, 500, 1800}}, {{0, 1800}}}},
    {"the empty option set builds nothing",
     test::kOneSash,
     {.Width = 1000, .Height = 1500},
     {},
     {},
     {}},
    {"overall sizes alone: sashes without their sides",
     test::kOneSash,
     {.Width = 1000, .Height = 1500, .Shape = 3, .SizeX = 1000},
     {TSizeOption::Overall},
     {{{0}, {0, 1000}}},
     {{{0}, {0, 1500}}}},
    {"side points: the left side's top at 500 mm, the slanted top's equal chain dropped",
     test::kOneSash,
     {.Width = 1000, .Height = 1500, .Shape = 3, .SizeX = 1000},
     {TSizeOption::SidePoints},
     {{{0}, {0, 1000}}},
     {{{0}, {0, 500, 1500}}, {{0, 1500}}}},
    {"side points less extreme sides, no overall sizes",
     test::kOneSash,
     {.Width = 1000, .Height = 1500, .Shape = 3, .SizeX = 1000},
     {TSizeOption::SidePointsSkipExtremes},
     {{{0}, {0, 1000}}},
     {{{0}, {0, 500, 1500}}, {{0, 1500}}}},
    {"triangle: the slanted side adds no chain of its own",
     test::kOneSash,
     {.Width = 800, .Height = 1200, .Shape = 6},
     kAll,
     {{{0}, {0, 800}}},
     {{{0}, {0, 1200}}}},
};

// Horizontal rows are level and vertical rows upright. The grid's extent is its row count times
// RowHeight, e.g. the two horizontal rows of two sashes take 2 x 15 = 30 pixels.
TEST(SizeGrid, BuildsTheRowsOfEachPosition) {
  for (const BuildCase& c : kBuildCases) {
    const auto position = SketchPosition(c.flugelMode, c.shape);
    TRecordingCanvas canvas;
    TrxfSizeGrid grid(canvas, DesktopFormats());
    grid.Build(*position, c.options);
    EXPECT_EQ(RowsOf(grid.HorzRows, TSizeAxis::Horz), c.horz) << c.name;
    EXPECT_EQ(RowsOf(grid.VertRows, TSizeAxis::Vert), c.vert) << c.name;
    for (const TrxfSizing& row : grid.HorzRows)
      EXPECT_EQ(row.Angle, 0) << c.name;
    for (const TrxfSizing& row : grid.VertRows)
      EXPECT_EQ(row.Angle, 90) << c.name;
    // Each row is one RowHeight thick.
    EXPECT_EQ(grid.HorzHeight(), static_cast<int>(c.horz.size()) * grid.RowHeight) << c.name;
    EXPECT_EQ(grid.VertWidth(), static_cast<int>(c.vert.size()) * grid.RowHeight) << c.name;
  }
}

TEST(SizeGrid, RowHeightIsTheHeightOfAZeroAndTwoPixels) {
  TRecordingCanvas canvas;
  const TrxfSizeGrid grid(canvas, DesktopFormats());
  EXPECT_EQ(grid.RowHeight, kSketchFontHeight + 2);
}

// MaxPoint is the whole position, 1400 x 1500 mm, across both sashes.
TEST(SizeGrid, MaxPointIsThePositionSize) {
  const auto position = SketchPosition(test::kTwoSashesLeftLeading,
                                       {.Width = 1400, .Height = 1500, .SizeX = 600, .SizeY = 800});
  TRecordingCanvas canvas;
  TrxfSizeGrid grid(canvas, DesktopFormats());
  grid.Build(*position, kAll);
  EXPECT_EQ(grid.MinPoint, (TIntPoint{0, 0}));
  EXPECT_EQ(grid.MaxPoint, (TIntPoint{1400, 1500}));
}

// A point is skipped if it appears anywhere in the chain, not only last; (0, 600) stays because it
// differs in y.
TEST(SizeGrid, AddPointKeepsEachPointOnce) {
  TrxfSizePointList chain;
  chain.AddPoint(0, 0);
  chain.AddPoint(600, 0);
  chain.AddPoint(0, 0);
  chain.AddPoint(600, 0);
  chain.AddPoint(0, 600);
  EXPECT_EQ(chain.Points, (std::vector<TrxfSizePoint>{{0, 0}, {600, 0}, {0, 600}}));
}

struct PlacementCase {
  const char* name;
  TSizeAxis axis;
  std::vector<std::vector<std::int32_t>> added;  // in this order
  Rows rows;
};

// Chains whose ends only touch, like 0-600 and 600-1400, share a row and stay sorted. [200, 800]
// overlaps both [0, 300] and [700, 1000], so it opens a new row.
const PlacementCase kPlacementCases[] = {
    {"a chain some row holds is dropped", TSizeAxis::Horz, {{0, 600}, {0, 600}}, {{{0, 600}}}},
    {"before the first chain that starts where it ends",
     TSizeAxis::Horz,
     {{600, 1400}, {0, 600}},
     {{{0, 600}, {600, 1400}}}},
    {"between two chains",
     TSizeAxis::Horz,
     {{0, 300}, {800, 1000}, {300, 800}},
     {{{0, 300}, {300, 800}, {800, 1000}}}},
    {"after the last chain", TSizeAxis::Horz, {{0, 600}, {600, 1400}}, {{{0, 600}, {600, 1400}}}},
    {"an overlapping chain opens a new row",
     TSizeAxis::Horz,
     {{0, 600}, {0, 1400}},
     {{{0, 600}}, {{0, 1400}}}},
    {"a gap too short opens a new row",
     TSizeAxis::Horz,
     {{0, 300}, {700, 1000}, {200, 800}},
     {{{0, 300}, {700, 1000}}, {{200, 800}}}},
    {"the first row with room takes the chain",
     TSizeAxis::Horz,
     {{0, 600}, {0, 1400}, {1400, 1600}},
     {{{0, 600}, {1400, 1600}}, {{0, 1400}}}},
    {"a chain held by a later row is dropped too",
     TSizeAxis::Horz,
     {{0, 600}, {0, 1400}, {0, 1400}},
     {{{0, 600}}, {{0, 1400}}}},
    {"the same points in another order are another chain",
     TSizeAxis::Horz,
     {{0, 500, 1800}, {0, 1800}},
     {{{0, 500, 1800}}, {{0, 1800}}}},
    {"vertical chains compare y",
     TSizeAxis::Vert,
     {{500, 1800}, {0, 500}},
     {{{0, 500}, {500, 1800}}}},
};

TEST(SizeGrid, PlacesEachChainIntoTheFirstRowWithRoom) {
  for (const PlacementCase& c : kPlacementCases) {
    TRecordingCanvas canvas;
    TrxfSizeGrid grid(canvas, DesktopFormats());
    for (const auto& values : c.added)
      grid.AddChain(c.axis, Chain(c.axis, values));
    // Pick the row list of the axis under test.
    const auto& rows = c.axis == TSizeAxis::Horz ? grid.HorzRows : grid.VertRows;
    EXPECT_EQ(RowsOf(rows, c.axis), c.rows) << c.name;
  }
}

// ---- Drawing

TCanvasCall Line(TIntPoint from, TIntPoint to) {
  return TLineCall{from, to};
}

// Labels use the sketch font height and bottom-centre alignment, at 0 degrees for horizontal rows
// and 90 for vertical ones.
TCanvasCall Label(TIntPoint at, const char* text, double angle) {
  return TTextCall{at, text, kSketchFontHeight, angle, kBottomCenter};
}

// The contour pen is the one on the canvas before Draw, put back after each row.
const TCanvasCall kThinPen = TPenCall{{1, kBlack}};
const TCanvasCall kContourPen = TPenCall{{3, kBlack}};

TEST(SizeGridDraw, ArrowsTicksAndLabelsOfBothRows) {
  const auto position = Rectangle(1000, 1500);
  TRecordingCanvas canvas;
  canvas.SetPen({3, kBlack});
  TrxfSizeGrid grid(canvas, DesktopFormats());
  grid.Build(*position, kAll);
  // Skip the SetPen call above, so only Draw's own calls are compared.
  const std::size_t before = canvas.Calls().size();
  // Scale 2 means 2 mm per pixel, so the 1000 x 1500 mm sash spans 500 x 750 pixels.
  grid.Draw(2.0);
  const std::vector<TCanvasCall> calls(canvas.Calls().begin() + before, canvas.Calls().end());
  // Row height 15: arrow heads 8 long and 3 either side of the line, ticks 15 up and 1 down.
  const std::vector<TCanvasCall> expected = {
      TBrushCall{{kWhite, TBrushStyle::Clear}},
      // The horizontal row one row height below the drawing (1500 mm / 2 = 750 pixels).
      kThinPen,
      Line({0, 765}, {500, 765}),
      Line({0, 750}, {0, 766}),
      Line({500, 750}, {500, 766}),
      Line({0, 765}, {8, 762}),
      Line({0, 765}, {8, 768}),
      Line({500, 765}, {492, 762}),
      Line({500, 765}, {492, 768}),
      Label({250, 765}, "1000", 0),
      kContourPen,
      // The vertical row right of the drawing, from the bottom upwards, ticks towards the left.
      kThinPen,
      Line({515, 750}, {515, 0}),
      Line({500, 750}, {516, 750}),
      Line({500, 0}, {516, 0}),
      Line({515, 750}, {512, 742}),
      Line({515, 750}, {518, 742}),
      Line({515, 0}, {512, 8}),
      Line({515, 0}, {518, 8}),
      Label({515, 375}, "1500", 90),
      kContourPen,
      TBrushCall{{kWhite, TBrushStyle::Solid}},
  };
  // Checking the count first keeps the index loop in range, and each mismatch reports its index.
  ASSERT_EQ(calls.size(), expected.size());
  for (std::size_t i = 0; i < calls.size(); ++i)
    EXPECT_EQ(calls[i], expected[i]) << "call " << i;
  // Draw sets bottom-centre alignment for the labels and must leave the default behind.
  EXPECT_EQ(canvas.TextAlign(), TTextAlign{});
}

TEST(SizeGridDraw, EachRowOneRowHeightFurther) {
  const auto position = SketchPosition(test::kTwoSashesLeftLeading,
                                       {.Width = 1400, .Height = 1500, .SizeX = 600, .SizeY = 800});
  TRecordingCanvas canvas;
  TrxfSizeGrid grid(canvas, DesktopFormats());
  grid.Build(*position, kAll);
  grid.Draw(2.0);
  std::vector<TIntPoint> anchors;
  for (const TTextCall& text : CallsOf<TTextCall>(canvas.Calls()))
    anchors.push_back(text.At);
  // At scale 2 the sash chains 0-600 and 600-1400 mm span 0-300 and 300-700 pixels, labelled at
  // 150 and 500 on y 765. The overall width's second row sits at 750 + 2 x 15 = 780 with its label
  // at 350, and the vertical row sits at x 700 + 15 = 715.
  EXPECT_EQ(anchors, (std::vector<TIntPoint>{{150, 765}, {500, 765}, {350, 780}, {715, 375}}));
}

// The label is the distance between the chain's points: whole values print bare, (0, 0) to (1, 1)
// gives 1.414 and prints "1,4", and a non-empty caption replaces the length.
TEST(SizeGridDraw, LabelsAreWholeMillimetresOrOneDecimalOrTheCaption) {
  struct LabelCase {
    const char* name;
    TrxfSizePoint p1, p2;
    std::string caption;
    std::string label;
  };
  const LabelCase cases[] = {
      {"whole millimetres", {0, 0}, {1000, 0}, "", "1000"},
      {"a fraction with the decimal comma", {0, 0}, {1, 1}, "", "1,4"},
      {"the caption in place of the length",
       {0, 0},
       {1000, 0},
       std::string("Проём"_w),
       std::string("Проём"_w)},
  };
  for (const LabelCase& c : cases) {
    TRecordingCanvas canvas;
    TrxfSizeGrid grid(canvas, DesktopFormats());
    TrxfSizePointList chain;
    chain.Points = {c.p1, c.p2};
    chain.Caption = c.caption;
    // The row is pushed directly, bypassing Build and AddChain, at angle 0.
    grid.HorzRows.push_back({{chain}, 0});
    grid.Draw(1.0);
    const auto texts = CallsOf<TTextCall>(canvas.Calls());
    ASSERT_EQ(texts.size(), 1u) << c.name;
    EXPECT_EQ(texts[0].Text, c.label) << c.name;
  }
}

TEST(SizeGridDraw, AnEmptyGridOnlyClearsAndRestoresTheBrush) {
  TRecordingCanvas canvas;
  canvas.SetBrush({{10, 20, 30}, TBrushStyle::Solid});
  const TrxfSizeGrid grid(canvas, DesktopFormats());
  grid.Draw(1.0);
  const std::vector<TCanvasCall> expected = {TBrushCall{{{10, 20, 30}, TBrushStyle::Solid}},
                                             TBrushCall{{{10, 20, 30}, TBrushStyle::Clear}},
                                             TBrushCall{{{10, 20, 30}, TBrushStyle::Solid}}};
  // The first brush call is the canvas's own SetBrush; Draw then only switches the same colour to
  // Clear and back, with no pen, line or text.
  EXPECT_EQ(canvas.Calls(), expected);
}

}  // namespace
}  // namespace rxf
