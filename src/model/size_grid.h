// The dimension lines of a sketch: rows of chains of dimension points around the drawing, built
// from the position's sashes and sides, then drawn below and to the right of it. A grid lives for
// one drawing; nothing of it is stored with the position.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/format.h"
#include "foundation/geometry.h"
#include "model/canvas.h"
#include "model/size_options.h"

namespace rxf {

class TrxfConstruction;
class TrxfFlugel;
class TrxfLine;

// A dimension point in whole mm; Y is 0 in a horizontal chain and X is 0 in a vertical one.
struct TrxfSizePoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  bool operator==(const TrxfSizePoint&) const = default;
};

// A dimension chain: n points give n - 1 dimensions between consecutive points.
class TrxfSizePointList {
 public:
  // Appends the point unless the chain already holds it.
  void AddPoint(std::int32_t x, std::int32_t y);

  std::vector<TrxfSizePoint> Points;
  // When not empty, the label of every dimension of the chain instead of its length.
  std::string Caption;
};

// Horizontal chains measure x, vertical chains y.
enum class TSizeAxis { Horz, Vert };

// One row of dimension lines: chains in ascending order that do not overlap (a chain may start
// where the one before it ends).
struct TrxfSizing {
  std::vector<TrxfSizePointList> Chains;
  double Angle = 0;  // 0 for a horizontal row, 90 for a vertical one
};

class TrxfSizeGrid {
 public:
  // The canvas font fixes RowHeight; labels are numbers written with formats.
  TrxfSizeGrid(TCanvas& canvas, const FormatSettings& formats);

  // Fills the rows for the position: the chains of each sash and its sides, then the overall
  // size. The empty option set leaves the grid empty.
  void Build(const TrxfConstruction& position, TSizeOptions options);
  // Room the rows take below and to the right of the drawing, in pixels.
  int HorzHeight() const;
  int VertWidth() const;
  // Draws the rows around a drawing whose model origin is the logical origin, at scale mm per
  // pixel. Restores the brush, the pen and the text alignment.
  void Draw(double scale) const;
  // Adds a chain to the rows of its axis: dropped when some row holds the same points already,
  // otherwise put into the first row with room for it (before, between or after that row's
  // chains), or into a new row.
  void AddChain(TSizeAxis axis, const TrxfSizePointList& chain);

  TCanvas& Canvas;
  std::vector<TrxfSizing> HorzRows;  // first row nearest to the drawing
  std::vector<TrxfSizing> VertRows;
  int RowHeight;  // text height of "0" in the canvas font and 2 pixels
  TIntPoint MinPoint;
  TIntPoint MaxPoint;  // the position's width and height in mm

 private:
  void AddFlugelChains(const TrxfFlugel& flugel, TSizeOptions options);
  void AddSideChain(TSizeAxis axis, std::int32_t start, std::int32_t end, std::int32_t low,
                    std::int32_t high, TSizeOptions options);
  std::vector<TrxfSizing>& Rows(TSizeAxis axis) {
    return axis == TSizeAxis::Horz ? HorzRows : VertRows;
  }

  void DrawRow(const TrxfSizing& row, TSizeAxis axis, TIntPoint origin, double scale) const;
  void DrawDimension(TrxfSizePoint p1, TrxfSizePoint p2, const std::string& caption,
                     TIntPoint origin, double angle, double scale) const;

  const FormatSettings formats_;
};

}  // namespace rxf
