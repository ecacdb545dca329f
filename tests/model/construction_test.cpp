/*
 * Checks how a position builds the contours of its one or two sashes from shape parameters, and
 * what those contours report: size, bounds, side lengths, corner angles, arcs and handle marks.
 * Contour points are held in tenths of a millimetre (700 mm gives x 7000) with y growing downward,
 * while sizes, bounds and lengths come back in millimetres. The length-formula test shows how
 * CalcLength reads sash measures, and the last test shows how FurnComps collects kits from the
 * sashes.
 */
#include "model/construction.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/cp1251.h"
#include "foundation/recording_ui.h"
#include "foundation/spec_stream.h"
#include "model/furn_comp.h"
#include "support/messages.h"

namespace rxf {
namespace {

// The helper passes 201 as the second argument of SetShape; every sash built this way reports it
// as DornType.
std::unique_ptr<TrxfConstruction> Position(std::uint8_t flugelMode, TShapeParams shape) {
  auto position = std::make_unique<TrxfConstruction>();
  position->FlugelMode = flugelMode;
  position->SetShape(shape, 201);
  return position;
}

// Equal radii give a round top arc; a radius of 0 leaves a plain rectangle.
std::unique_ptr<TrxfConstruction> Rectangle(float radius = 0) {
  return Position(kOneSash, {.Width = 700, .Height = 1400, .Radius = radius, .Radius2 = radius});
}

// Points are held through pointers, so they are copied into plain values that can be compared as a
// vector.
std::vector<TIntPoint> Vertices(const TrxfFlugel& flugel) {
  std::vector<TIntPoint> vertices;
  for (const auto& p : flugel.Points)
    vertices.push_back({p->X, p->Y});
  return vertices;
}

// The contour runs bottom left, top left, top right, bottom right, so Lines[0] is the left side
// and Lines[1] the top. The test expects orientation 1 for an upright side and 0 for a level one,
// a direction of 90 for the left side, a right angle at every corner, and no open target on any
// line.
TEST(Construction, RectangleContourAndMeasures) {
  const auto position = Rectangle();
  const TrxfFlugel& sash = *position->Flugel1;
  EXPECT_EQ(Vertices(sash), (std::vector<TIntPoint>{{0, 14000}, {0, 0}, {7000, 0}, {7000, 14000}}));
  std::int32_t width = 0, height = 0;
  sash.GetSize(width, height);
  EXPECT_EQ(width, 700);
  EXPECT_EQ(height, 1400);
  EXPECT_FLOAT_EQ(sash.Lines[0]->Length(), 1400);
  EXPECT_FLOAT_EQ(sash.Lines[1]->Length(), 700);
  EXPECT_EQ(sash.Lines[0]->Orientation(), 1);
  EXPECT_EQ(sash.Lines[1]->Orientation(), 0);
  EXPECT_DOUBLE_EQ(sash.Lines[0]->Direction(), 90);
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_DOUBLE_EQ(sash.GetAngle(i), 90) << i;
  EXPECT_EQ(sash.DornType, 201);
  EXPECT_TRUE(position->Flugel2->Points.empty());
  for (const auto& line : sash.Lines)
    EXPECT_EQ(line->OpenTarget, 0);
}

// A radius of half the width, 350 for 700, makes a semicircle centred on the top edge at x 3500.
// The total height becomes 1400 + 350 = 1750 and the bounds reach 350 above the corners. The
// expected arc length of 700 equals the chord, not the curved length.
TEST(Construction, SemicircularTopRaisesTheSashByItsRise) {
  const auto position = Rectangle(350);
  const TrxfFlugel& sash = *position->Flugel1;
  const TrxfLine& top = *sash.Lines[1];
  EXPECT_TRUE(top.IsArc());
  EXPECT_TRUE(top.IsFullRadius());
  EXPECT_FALSE(top.IsHalfRadius());
  EXPECT_FALSE(top.IsEllipse());
  EXPECT_FLOAT_EQ(top.CenterX, 3500);
  EXPECT_FLOAT_EQ(top.CenterY, 0);
  EXPECT_FLOAT_EQ(top.Length(), 700);
  std::int32_t width = 0, height = 0;
  sash.GetSize(width, height);
  EXPECT_EQ(width, 700);
  EXPECT_EQ(height, 1750);
  TIntPoint topLeft, bottomRight;
  sash.GetBounds(topLeft, bottomRight);
  EXPECT_EQ(topLeft, (TIntPoint{0, -350}));
  EXPECT_EQ(bottomRight, (TIntPoint{700, 1400}));
  // The straight sides meet the semicircle along its tangent.
  EXPECT_DOUBLE_EQ(sash.GetAngle(1), 180);
  EXPECT_DOUBLE_EQ(sash.GetAngle(2), 180);
}

// A radius larger than half the width, 500 against 350, counts as a half-radius arc; unequal radii
// make an ellipse, which is then not an arc.
TEST(Construction, FlatterArcAndEllipse) {
  const auto flatter = Rectangle(500);
  EXPECT_TRUE(flatter->Flugel1->Lines[1]->IsHalfRadius());
  const auto ellipse =
      Position(kOneSash, {.Width = 700, .Height = 1400, .Radius = 350, .Radius2 = 200});
  EXPECT_TRUE(ellipse->Flugel1->Lines[1]->IsEllipse());
  EXPECT_FALSE(ellipse->Flugel1->Lines[1]->IsArc());
}

// All rows use width 800, height 1000 and SizeX 400. Shapes 3 and 4 lower one top corner to y
// 6000, shapes 5 and 6 are right triangles, shape 7 sets the top edge at y 4000, and shape 1
// ignores SizeX. Each contour has as many lines as vertices.
TEST(Construction, ShapesBuildTheirContours) {
  struct Case {
    std::uint8_t shape;
    std::vector<TIntPoint> vertices;
  } cases[] = {
      {3, {{0, 10000}, {0, 6000}, {8000, 0}, {8000, 10000}}},
      {4, {{0, 10000}, {0, 0}, {8000, 6000}, {8000, 10000}}},
      {5, {{0, 10000}, {8000, 0}, {8000, 10000}}},
      {6, {{0, 10000}, {0, 0}, {8000, 10000}}},
      {7, {{0, 10000}, {0, 4000}, {8000, 4000}, {8000, 10000}}},
      {1, {{0, 10000}, {0, 0}, {8000, 0}, {8000, 10000}}},
  };
  for (const auto& c : cases) {
    const auto position =
        Position(kOneSash, {.Width = 800, .Height = 1000, .Shape = c.shape, .SizeX = 400});
    EXPECT_EQ(Vertices(*position->Flugel1), c.vertices) << int(c.shape);
    EXPECT_EQ(position->Flugel1->Lines.size(), c.vertices.size()) << int(c.shape);
  }
}

// For a 1000 by 1000 right triangle, both acute corners are 45 degrees, checked with a tolerance
// instead of exact equality.
TEST(Construction, AngleOfATriangle) {
  const auto position =
      Position(kOneSash, {.Width = 1000, .Height = 1000, .Shape = kTriangleRightShape});
  const TrxfFlugel& sash = *position->Flugel1;
  EXPECT_NEAR(sash.GetAngle(0), 45, 1e-9);  // bottom left
  EXPECT_NEAR(sash.GetAngle(1), 45, 1e-9);  // top right
  EXPECT_NEAR(sash.GetAngle(2), 90, 1e-9);  // bottom right
}

// On a 1400 mm side, mode 0 measures the 500 mm handle from the bottom vertex, giving y 14000 -
// 5000 = 9000, while mode 1 measures from the top vertex, giving 5000. Once Handled is false,
// SetHandle clears the mark, and the sash reports no handle line (-1) and height 0.
TEST(Construction, HandleMarksMeasureFromTheChosenVertex) {
  const auto position = Rectangle();
  TrxfLine& left = *position->Flugel1->Lines[0];
  left.Handled = true;
  left.SetHandle(500, 0);
  EXPECT_EQ(left.HandleHeight, 500);
  EXPECT_EQ(left.HandleX, 10);
  EXPECT_EQ(left.HandleY, 9000);
  left.SetHandle(500, 1);
  EXPECT_EQ(left.HandleX, 10);
  EXPECT_EQ(left.HandleY, 5000);
  EXPECT_EQ(position->Flugel1->HandleLineIndex(), 0);
  EXPECT_EQ(position->Flugel1->GetHandleHeight(), 500);
  left.Handled = false;
  left.SetHandle(500, 0);
  EXPECT_EQ(left.HandleHeight, 0);
  EXPECT_EQ(left.HandleX, 0);
  EXPECT_EQ(left.HandleY, 0);
  EXPECT_EQ(position->Flugel1->HandleLineIndex(), -1);
  EXPECT_EQ(position->Flugel1->GetHandleHeight(), 0);
}

// With SizeX 600, the second sash spans x 6000 to 12000, while GetSize of the position covers both
// sashes. The sashes point at each other, and PrevLine of the first line wraps around to the last
// one.
TEST(Construction, TwoSashesSideBySide) {
  const auto position =
      Position(kLeftSashLeading, {.Width = 1200, .Height = 1400, .SizeX = 600, .SizeY = 600});
  EXPECT_EQ(Vertices(*position->Flugel2),
            (std::vector<TIntPoint>{{6000, 14000}, {6000, 0}, {12000, 0}, {12000, 14000}}));
  std::int32_t width = 0, height = 0;
  position->GetSize(width, height);
  EXPECT_EQ(width, 1200);
  EXPECT_EQ(height, 1400);
  EXPECT_EQ(position->Flugel2->DornType, 201);
  EXPECT_EQ(&position->Flugel1->OtherFlugel(), position->Flugel2.get());
  EXPECT_EQ(&position->Flugel2->OtherFlugel(), position->Flugel1.get());
  EXPECT_EQ(position->Flugel1->PrevLine(position->Flugel1->Lines[0].get()),
            position->Flugel1->Lines[3].get());
}

TEST(Construction, LengthFormulas) {
  const auto position =
      Position(kLeftSashLeading, {.Width = 1300, .Height = 1400, .SizeX = 700, .SizeY = 600});
  TrxfFlugel& sash = *position->Flugel1;
  sash.Lines[0]->Handled = true;
  sash.Lines[0]->SetHandle(500, 0);
  position->Flugel2->Lines[2]->Handled = true;
  position->Flugel2->Lines[2]->SetHandle(650, 0);
  struct Case {
    std::string formula;
    double value;
  } cases[] = {
      {std::string("FН"_w), 1400},
      {std::string("FFН - 2*10"_w), 1380},
      {"FH", 0},
      {"FRH + FRB", 2100},
      {"FB / 2", 350},
      {"FFB", 700},
      {"ffl(2)", 700},
      {"FL(1) + FFL(3)", 2800},
      {"FFL(9)", 0},
      {"FFL(0)", 0},
      {"FFL(256)", 0},
      {"FFL('2')", 700},
      {"FFL('x')", 0},
      {"FFG(1)", 500},
      {"FG(2)", 0},
      {"FFGA(3)", 650},
      {"FGA(1)", 0},
      {"UNKNOWN(1) + 5", 5},
      {"-(FB - 100) * 1.5", -900},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(sash.CalcLength(c.formula), c.value) << Cp1251ToUtf8(c.formula);
  // A single sash has no other sash, so the other-sash handle reads as 0.
  EXPECT_DOUBLE_EQ(Rectangle()->Flugel1->CalcLength("FFGA(1)"), 0);
}

// An unclosed parenthesis raises an error whose text contains the formula itself.
TEST(Construction, MalformedFormulaNamesItself) {
  const auto position = Rectangle();
  const std::string error = test::ErrorText([&] { position->Flugel1->CalcLength("FB * (2"); });
  EXPECT_NE(error.find("FB * (2"), std::string::npos) << error;
}

// Kits are gathered from the first sash onward and gathering stops at the first sash without one,
// so a kit on the second sash alone is not listed. In single-sash mode only the first sash counts.
TEST(Construction, KitsComeSashBySashUntilASashWithoutKit) {
  auto position =
      Position(kLeftSashLeading, {.Width = 1200, .Height = 1400, .SizeX = 600, .SizeY = 600});
  TrxfFlugel& first = *position->Flugel1;
  TrxfFlugel& second = *position->Flugel2;
  second.FurnComp = std::make_unique<TrxfFurnComp>(&second);
  EXPECT_TRUE(position->FurnComps().empty()) << "the first sash has no kit";
  first.FurnComp = std::make_unique<TrxfFurnComp>(&first);
  EXPECT_EQ(position->FurnComps(),
            (std::vector<TrxfFurnComp*>{first.FurnComp.get(), second.FurnComp.get()}));
  position->FlugelMode = kOneSash;
  EXPECT_EQ(position->FurnComps(), (std::vector<TrxfFurnComp*>{first.FurnComp.get()}));
  position->FlugelMode = kLeftSashLeading;
  second.FurnComp.reset();
  EXPECT_EQ(position->FurnComps(), (std::vector<TrxfFurnComp*>{first.FurnComp.get()}));
}

}  // namespace
}  // namespace rxf
