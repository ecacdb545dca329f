#include "foundation/numbers.h"
#include "model/canvas_scopes.h"
#include "model/construction.h"
#include "model/size_grid.h"

namespace rxf {

namespace {

// Pixels kept free on every side of the drawing and its dimension lines.
constexpr int kMargin = 10;

constexpr int kContourPenWidth = 3;

// The model unit of contours is a tenth of the millimetre of the scale.
constexpr double kTenthsPerMM = 10;

}  // namespace

void TrxfConstruction::Draw(TCanvas& canvas, const TSketchRequest& request,
                            TSketchLayout& layout) const {
  TrxfSizeGrid grid(canvas, request.Formats);
  grid.Build(*this, request.Options);
  const TIntRect& rect = request.Rect;
  const int availableWidth = (rect.Right - rect.Left) - grid.VertWidth() - 2 * kMargin;
  const int availableHeight = (rect.Bottom - rect.Top) - grid.HorzHeight() - 2 * kMargin;
  std::int32_t width = 0, height = 0;
  GetSize(width, height);
  // Without a size there is no scale, and without room the scale would turn the drawing over.
  if (width <= 0 || height <= 0 || availableWidth <= 0 || availableHeight <= 0) {
    layout = {};
    return;
  }

  const double w = width, h = height;
  double scale = w / h >= static_cast<double>(availableWidth) / availableHeight
                     ? w / availableWidth
                     : h / availableHeight;
  scale *= request.ScaleFactor == 0 ? 1 : request.ScaleFactor;
  const int drawnWidth = RoundHalfAway(w / scale);
  const int drawnHeight = RoundHalfAway(h / scale);
  layout.Scale = scale;
  layout.OffsetX = (availableWidth - drawnWidth) / 2 + kMargin;
  layout.OffsetY = (availableHeight - drawnHeight) / 2 + kMargin;
  layout.ScrollX = RoundHalfAway(layout.ScrollX * drawnWidth / 100.0);
  layout.ScrollY = RoundHalfAway(layout.ScrollY * drawnHeight / 100.0);

  const TMappingScope mapping(canvas, {{rect.Left + layout.OffsetX, rect.Top + layout.OffsetY},
                                       {layout.ScrollX, layout.ScrollY}});
  canvas.SetPen({kContourPenWidth, canvas.Pen().Color});
  Flugel1->Draw(canvas, scale * kTenthsPerMM);
  if (HasTwoSashes())
    Flugel2->Draw(canvas, scale * kTenthsPerMM);
  grid.Draw(scale);
}

}  // namespace rxf
