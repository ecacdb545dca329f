/*
 * Keeps one sash as a closed contour of points and of lines that join each point to the next, in
 * tenths of a millimetre with y downwards. BuildContour and Load fill the point and line lists and
 * then call LinkLines; line centres and lengths depend on that linking. BoundingBox gathers the
 * extreme vertices and the outermost points of arcs, and GetSize and GetBounds derive their sizes
 * from it. GetAngle measures the corner between neighbouring lines. Save and Load handle points,
 * lines, backset, optional kit and material lines in one fixed order.
 */
#include "model/flugel.h"

#include <cmath>

#include "foundation/numbers.h"
#include "foundation/spec_stream.h"
#include "foundation/version.h"
#include "model/construction.h"
#include "model/furn_comp.h"
#include "model/length_formula.h"
#include "model/mat_list_item.h"

namespace rxf {

namespace {

// Sash records carry DornType only in files from this version onwards.
constexpr std::string_view kSashBacksetVersion = "23.07.2019";

// Least sizes of the records that follow a count: tagged slots take 16 bytes, texts at least 4.
constexpr std::size_t kPointRecordSize = 2 * 16;
constexpr std::size_t kLineRecordSize = 12 * 16;
constexpr std::size_t kMatLineRecordSize = 4 + 6 * 16;

// Tolerance of the bounding box: a vertex must pass an extreme by more than this.
constexpr double kBoxTolerance = 0.01;

TFloatPoint AsFloat(const TrxfPoint& p) {
  return {static_cast<double>(p.X), static_cast<double>(p.Y)};
}

TFloatPoint Center(const TrxfLine& line) {
  return {line.CenterX, line.CenterY};
}

// The extreme points of a contour; each keeps both its coordinates, as drawing needs.
struct Extremes {
  TFloatPoint left, top, right, bottom;

  // All four extremes start at the first vertex, so a one-point contour gives a zero-size box.
  explicit Extremes(TFloatPoint first) : left(first), top(first), right(first), bottom(first) {}

  // A later point replaces an extreme only when it passes it by more than 0.01, so among
  // near-equal points the earliest one stays. For example, a left extreme at X 0 is kept when a
  // point at X -0.005 follows.
  void Take(TFloatPoint p) {
    if (p.X < left.X - kBoxTolerance)
      left = p;
    if (p.Y < top.Y - kBoxTolerance)
      top = p;
    if (p.X > right.X + kBoxTolerance)
      right = p;
    if (p.Y > bottom.Y + kBoxTolerance)
      bottom = p;
  }
};

// The angle at a vertex against an arc's centre turned into the angle against its tangent.
double TangentAngle(double angle) {
  // For example, 90 becomes 180, 180 becomes 270, and 200 becomes -70.
  return angle <= 180 ? angle + 90 : angle - 270;
}

}  // namespace

TrxfFlugel::TrxfFlugel(TrxfConstruction* construction) : Construction(construction) {}

TrxfFlugel::~TrxfFlugel() = default;

// Besides the vertices, each linked arc line adds those of its circle's left, top, right and
// bottom points that lie on the arc, so an arch bulging past its vertices widens the box. Left and
// top go through LowerInt4, right and bottom through CeilInt4. An empty contour gives an all-zero
// box.
TrxfFlugel::Box TrxfFlugel::BoundingBox() const {
  if (Points.empty())
    return {0, 0, 0, 0};
  Extremes extremes(AsFloat(*Points.front()));
  for (std::size_t i = 1; i < Points.size(); ++i)
    extremes.Take(AsFloat(*Points[i]));
  for (const auto& line : Lines) {
    const double r = line->Radius;
    if (r == 0 || !line->StartPoint || !line->EndPoint)
      continue;
    const TFloatPoint c = Center(*line);
    const TFloatPoint around[] = {{c.X - r, c.Y}, {c.X, c.Y - r}, {c.X + r, c.Y}, {c.X, c.Y + r}};
    for (const TFloatPoint& p : around)
      if (IsOnArc(p, AsFloat(*line->StartPoint), AsFloat(*line->EndPoint), c, r))
        extremes.Take(p);
  }
  return {static_cast<double>(LowerInt4(extremes.left.X)),
          static_cast<double>(LowerInt4(extremes.top.Y)),
          static_cast<double>(CeilInt4(extremes.right.X)),
          static_cast<double>(CeilInt4(extremes.bottom.Y))};
}

void TrxfFlugel::GetSize(std::int32_t& width, std::int32_t& height) const {
  const Box box = BoundingBox();
  // fabs makes the result independent of which side is larger.
  width = TenthsToMMInt(std::fabs(box.Right - box.Left));
  height = TenthsToMMInt(std::fabs(box.Bottom - box.Top));
}

void TrxfFlugel::GetBounds(TIntPoint& topLeft, TIntPoint& bottomRight) const {
  const Box box = BoundingBox();
  // Dividing by ten and casting truncates towards zero, so 1234 becomes 123 and -15 becomes -1.
  topLeft = {static_cast<std::int32_t>(box.Left / 10), static_cast<std::int32_t>(box.Top / 10)};
  bottomRight = {static_cast<std::int32_t>(box.Right / 10),
                 static_cast<std::int32_t>(box.Bottom / 10)};
}

double TrxfFlugel::GetAngle(std::size_t index) const {
  if (index >= Lines.size())
    return 0;
  const TrxfLine& line = *Lines[index];
  const TrxfLine& previous = *PrevLine(&line);
  if (!line.StartPoint || !line.EndPoint || !previous.StartPoint)
    return 0;
  const TFloatPoint a = AsFloat(*previous.StartPoint);
  const TFloatPoint b = AsFloat(*line.StartPoint);
  const TFloatPoint c = AsFloat(*line.EndPoint);
  if (line.Radius == 0 && previous.Radius == 0)
    return VertexAngle(a, b, c);
  const double own = line.Radius > 0 ? TangentAngle(VertexAngle(a, b, Center(line))) : 0;
  const double before = previous.Radius > 0 ? TangentAngle(VertexAngle(Center(previous), b, c)) : 0;
  return own + before;
}

// The search compares pointers and wraps from the first line to the last; a line not in the list
// gives nullptr.
TrxfLine* TrxfFlugel::PrevLine(const TrxfLine* line) const {
  for (std::size_t i = 0; i < Lines.size(); ++i)
    if (Lines[i].get() == line)
      return Lines[i == 0 ? Lines.size() - 1 : i - 1].get();
  return nullptr;
}

// Returns the first flagged line, or -1 when none is flagged.
int TrxfFlugel::HandleLineIndex() const {
  for (std::size_t i = 0; i < Lines.size(); ++i)
    if (Lines[i]->Handled)
      return static_cast<int>(i);
  return -1;
}

int TrxfFlugel::BandedLineIndex() const {
  for (std::size_t i = 0; i < Lines.size(); ++i)
    if (Lines[i]->Banded)
      return static_cast<int>(i);
  return -1;
}

// Returns 0 when no line carries the handle.
std::int32_t TrxfFlugel::GetHandleHeight() const {
  const int index = HandleLineIndex();
  return index < 0 ? 0 : Lines[static_cast<std::size_t>(index)]->HandleHeight;
}

// Any sash that is not Flugel1 gets Flugel1 back.
TrxfFlugel& TrxfFlugel::OtherFlugel() const {
  return this == Construction->Flugel1.get() ? *Construction->Flugel2 : *Construction->Flugel1;
}

double TrxfFlugel::CalcLength(std::string_view formula) const {
  return EvaluateLengthFormula(*this, formula);
}

// Vertices run from the bottom-left corner up and clockwise on screen, and are appended to Points
// and Lines without clearing them first. For example, kTopRisingShape with w 10000, h 12000 and x
// 3000 gives (o, 12000), (o, 9000), (o+10000, 0) and (o+10000, 12000).
void TrxfFlugel::BuildContour(const TShapeParams& s, std::int32_t o) {
  const std::int32_t w = s.Width, h = s.Height, x = s.SizeX;
  std::vector<TIntPoint> vertices;
  bool arcOnTop = true;
  switch (s.Shape) {
    case kTopRisingShape:
      vertices = {{o, h}, {o, h - x}, {o + w, 0}, {o + w, h}};
      arcOnTop = false;
      break;
    case kTopFallingShape:
      vertices = {{o, h}, {o, 0}, {o + w, h - x}, {o + w, h}};
      arcOnTop = false;
      break;
    case kTriangleRightShape:
      vertices = {{o, h}, {o + w, 0}, {o + w, h}};
      arcOnTop = false;
      break;
    case kTriangleLeftShape:
      vertices = {{o, h}, {o, 0}, {o + w, h}};
      arcOnTop = false;
      break;
    case kArchOnSidesShape:
      vertices = {{o, h}, {o, x}, {o + w, x}, {o + w, h}};
      break;
    default:
      vertices = {{o, h}, {o, 0}, {o + w, 0}, {o + w, h}};
      break;
  }
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    Points.push_back(std::make_unique<TrxfPoint>(this, vertices[i].X, vertices[i].Y));
    auto line = std::make_unique<TrxfLine>(this);
    if (arcOnTop && i == 1) {
      line->Radius = s.Radius;
      line->Radius2 = s.Radius2;
    }
    Lines.push_back(std::move(line));
  }
  // CalcCenter runs after linking because each line's centre needs its start and end points.
  LinkLines();
  for (auto& line : Lines)
    line->CalcCenter();
}

// Line i runs from point i to point i+1, and the last line closes back to point 0. Only as many
// lines as the shorter list allows are linked.
void TrxfFlugel::LinkLines() {
  for (std::size_t i = 0; i < Lines.size() && i < Points.size(); ++i) {
    Lines[i]->StartPoint = Points[i].get();
    Lines[i]->EndPoint = Points[(i + 1) % Points.size()].get();
  }
}

void TrxfFlugel::ClearMatList() {
  MatList.clear();
}

// Load reads exactly this sequence, so any change here must be mirrored there.
void TrxfFlugel::Save(TSpecStream& stream) const {
  stream.WriteInteger(static_cast<std::int32_t>(Points.size()));
  for (const auto& point : Points)
    point->Save(stream);
  stream.WriteInteger(static_cast<std::int32_t>(Lines.size()));
  for (const auto& line : Lines)
    line->Save(stream);
  stream.WriteInteger(DornType);
  stream.WriteBoolean(FurnComp != nullptr);
  if (FurnComp)
    FurnComp->Save(stream);
  stream.WriteInteger(static_cast<std::int32_t>(MatList.size()));
  for (const auto& item : MatList)
    item->Save(stream);
}

void TrxfFlugel::Load(TSpecStream& stream, std::string_view version, TKitItems kitItems) {
  ClearPoints();
  // Each count is read together with the least size of one following record.
  const std::int32_t pointCount = stream.ReadCount(kPointRecordSize);
  Points.reserve(static_cast<std::size_t>(pointCount));
  for (std::int32_t i = 0; i < pointCount; ++i) {
    Points.push_back(std::make_unique<TrxfPoint>(this));
    Points.back()->Load(stream, version);
  }
  ClearLines();
  const std::int32_t lineCount = stream.ReadCount(kLineRecordSize);
  Lines.reserve(static_cast<std::size_t>(lineCount));
  for (std::int32_t i = 0; i < lineCount; ++i) {
    Lines.push_back(std::make_unique<TrxfLine>(this));
    Lines.back()->Load(stream, version);
  }
  // Lines are linked only once both lists are read, because a line refers to points by their
  // position in the list.
  LinkLines();
  if (VersionNotOlder(version, kSashBacksetVersion))
    DornType = stream.ReadInteger();
  if (stream.ReadBoolean()) {
    FurnComp = std::make_unique<TrxfFurnComp>(this);
    FurnComp->Load(stream, version, kitItems);
  } else {
    FurnComp.reset();
  }
  ClearMatList();
  const std::int32_t lineItems = stream.ReadCount(kMatLineRecordSize);
  MatList.reserve(static_cast<std::size_t>(lineItems));
  for (std::int32_t i = 0; i < lineItems; ++i) {
    MatList.push_back(std::make_unique<TrxfMatListItem>());
    MatList.back()->Load(stream, version);
  }
}

}  // namespace rxf
