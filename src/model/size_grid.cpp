/*
 * Collects dimension chains into rows for one drawing. Build sets MinPoint and MaxPoint, then adds
 * each sash's side chains and its bounds chain, then the overall chains. AddChain packs each chain
 * into the first row of its axis with room, so the order of the calls decides which chains lie
 * nearest the drawing. RowHeight is fixed once by the canvas font.
 */
#include "model/size_grid.h"

#include <algorithm>

#include "model/construction.h"

namespace rxf {

namespace {

// TrxfLine::Orientation of a side.
constexpr int kHorizontalSide = 0;
constexpr int kVerticalSide = 1;
constexpr int kSlantedSide = 3;

// Room a row of dimension lines takes besides the text: the arrows and ticks fit in it.
constexpr int kRowHeightOverText = 2;

// Stored with each new row and later passed to DrawDimension as the turn of its dimensions.
constexpr double kHorzRowAngle = 0;
constexpr double kVertRowAngle = 90;

// The coordinate a chain measures; the other one is 0 in every chain this file builds.
std::int32_t Along(TSizeAxis axis, const TrxfSizePoint& p) {
  return axis == TSizeAxis::Horz ? p.X : p.Y;
}

}  // namespace

// The linear search drops repeats. For example, a side chain low 0, start 0, end 400, high 1000
// holds three points.
void TrxfSizePointList::AddPoint(std::int32_t x, std::int32_t y) {
  const TrxfSizePoint point{x, y};
  if (std::find(Points.begin(), Points.end(), point) == Points.end())
    Points.push_back(point);
}

// The row height is taken once from the canvas font, so a later font change does not alter
// RowHeight.
TrxfSizeGrid::TrxfSizeGrid(TCanvas& canvas, const FormatSettings& formats)
    : Canvas(canvas),
      RowHeight(canvas.TextExtent("0", canvas.FontHeight()).Height + kRowHeightOverText),
      formats_(formats) {}

int TrxfSizeGrid::HorzHeight() const {
  return static_cast<int>(HorzRows.size()) * RowHeight;
}

int TrxfSizeGrid::VertWidth() const {
  return static_cast<int>(VertRows.size()) * RowHeight;
}

void TrxfSizeGrid::Build(const TrxfConstruction& position, TSizeOptions options) {
  // Returns before MinPoint and MaxPoint are set, so they keep their former values.
  if (options.Empty())
    return;
  std::int32_t width = 0, height = 0;
  position.GetSize(width, height);
  MinPoint = {0, 0};
  MaxPoint = {width, height};
  // The second sash adds its chains also in a one-sash position, where it has no contour.
  AddFlugelChains(*position.Flugel1, options);
  AddFlugelChains(*position.Flugel2, options);
  // Added last, so these chains take the outer rows. A sash whose bounds equal the whole position
  // already gave the same points, and AddChain drops the copy.
  if (options.Contains(TSizeOption::Overall)) {
    TrxfSizePointList horz, vert;
    horz.AddPoint(0, 0);
    horz.AddPoint(width, 0);
    AddChain(TSizeAxis::Horz, horz);
    vert.AddPoint(0, 0);
    vert.AddPoint(0, height);
    AddChain(TSizeAxis::Vert, vert);
  }
}

void TrxfSizeGrid::AddFlugelChains(const TrxfFlugel& flugel, TSizeOptions options) {
  TIntPoint low, high;
  flugel.GetBounds(low, high);
  for (const auto& line : flugel.Lines) {
    if (!line->StartPoint || !line->EndPoint)
      continue;
    // Whole millimetres, truncated like the bounds.
    const TIntPoint start{line->StartPoint->X / 10, line->StartPoint->Y / 10};
    const TIntPoint end{line->EndPoint->X / 10, line->EndPoint->Y / 10};
    const int orientation = line->Orientation();
    // A slanted side gets a chain on each axis; a horizontal side measures only x and a vertical
    // side only y.
    if (orientation == kHorizontalSide || orientation == kSlantedSide)
      AddSideChain(TSizeAxis::Horz, start.X, end.X, low.X, high.X, options);
    if (orientation == kVerticalSide || orientation == kSlantedSide)
      AddSideChain(TSizeAxis::Vert, start.Y, end.Y, low.Y, high.Y, options);
  }
  // The sash's full extent on each axis is added after its side chains, so it usually lands in an
  // outer row.
  TrxfSizePointList horz, vert;
  horz.AddPoint(low.X, 0);
  horz.AddPoint(high.X, 0);
  AddChain(TSizeAxis::Horz, horz);
  vert.AddPoint(0, low.Y);
  vert.AddPoint(0, high.Y);
  AddChain(TSizeAxis::Vert, vert);
}

// The chain of one side along one axis: the sash's extremes with the side's ends between them.
void TrxfSizeGrid::AddSideChain(TSizeAxis axis, std::int32_t start, std::int32_t end,
                                std::int32_t low, std::int32_t high, TSizeOptions options) {
  bool startOnExtreme = false, endOnExtreme = false;
  if (options.Contains(TSizeOption::SidePointsSkipExtremes)) {
    // With low 0 and high 1000, a side from 0 to 1000 lies wholly on the extremes, while a side
    // from 0 to 400 keeps only its end 400.
    startOnExtreme = start == low || start == high;
    endOnExtreme = end == low || end == high;
  }
  // This skip applies even when SidePoints is also set.
  if (startOnExtreme && endOnExtreme)
    return;
  if (!options.Contains(TSizeOption::SidePoints) &&
      !options.Contains(TSizeOption::SidePointsSkipExtremes))
    return;
  // The side's ends may run downwards, so the chain is sorted. For example, start 800 and end 200
  // give 0, 800, 200, 1000, which sorts to 0, 200, 800, 1000.
  std::vector<std::int32_t> values{low};
  if (!startOnExtreme)
    values.push_back(start);
  if (!endOnExtreme)
    values.push_back(end);
  values.push_back(high);
  TrxfSizePointList chain;
  for (std::int32_t value : values)
    axis == TSizeAxis::Horz ? chain.AddPoint(value, 0) : chain.AddPoint(0, value);
  std::sort(chain.Points.begin(), chain.Points.end(),
            [axis](const TrxfSizePoint& a, const TrxfSizePoint& b) {
              return Along(axis, a) < Along(axis, b);
            });
  AddChain(axis, chain);
}

void TrxfSizeGrid::AddChain(TSizeAxis axis, const TrxfSizePointList& chain) {
  std::vector<TrxfSizing>& rows = Rows(axis);
  // A chain counts as a duplicate only when its points match exactly, in any row of the axis.
  for (const TrxfSizing& row : rows)
    for (const TrxfSizePointList& held : row.Chains)
      if (held.Points == chain.Points)
        return;
  // The chain's span rests on its points being in ascending order along the axis.
  const std::int32_t start = Along(axis, chain.Points.front());
  const std::int32_t end = Along(axis, chain.Points.back());
  for (TrxfSizing& row : rows) {
    std::vector<TrxfSizePointList>& chains = row.Chains;
    if (chains.empty())
      continue;
    // Chains may touch but not overlap: a chain ending at 500 fits before one that starts at 500.
    if (Along(axis, chains.front().Points.front()) >= end) {
      chains.insert(chains.begin(), chain);
      return;
    }
    // Looks for a gap between neighbours k-1 and k that holds the whole span.
    for (std::size_t k = 1; k < chains.size(); ++k)
      if (start >= Along(axis, chains[k - 1].Points.back()) &&
          Along(axis, chains[k].Points.front()) >= end) {
        chains.insert(chains.begin() + static_cast<std::ptrdiff_t>(k), chain);
        return;
      }
    if (start >= Along(axis, chains.back().Points.back())) {
      chains.push_back(chain);
      return;
    }
  }
  // With a row holding 0 to 500, a chain from 500 to 1000 joins that row, but 0 to 1000 opens a
  // new, outer row.
  rows.push_back({{chain}, axis == TSizeAxis::Horz ? kHorzRowAngle : kVertRowAngle});
}

}  // namespace rxf
