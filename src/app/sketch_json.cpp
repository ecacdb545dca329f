#include "app/sketch_json.h"

#include "app/console.h"
#include "model/canvas_calls_json.h"
#include "model/recording_canvas.h"
#include "model/size_grid.h"

namespace rxf::app {

namespace {

using nlohmann::ordered_json;

// Each row its chains, each chain its points' x (horizontal rows) or y (vertical rows) in mm.
ordered_json RowsJson(const std::vector<TrxfSizing>& rows, TSizeAxis axis) {
  ordered_json list = ordered_json::array();
  for (const TrxfSizing& row : rows) {
    ordered_json chains = ordered_json::array();
    for (const TrxfSizePointList& chain : row.Chains) {
      ordered_json points = ordered_json::array();
      for (const TrxfSizePoint& point : chain.Points)
        points.push_back(axis == TSizeAxis::Horz ? point.X : point.Y);
      chains.push_back(points);
    }
    list.push_back(chains);
  }
  return list;
}

}  // namespace

ordered_json SketchJson(const TrxfConstruction& position, const TSketchPage& page) {
  const FormatSettings& formats = CommandFormats();
  TRecordingCanvas canvas;
  // The same grid the drawing builds for itself; building records nothing on the canvas.
  TrxfSizeGrid grid(canvas, formats);
  grid.Build(position, page.Options);
  TSketchLayout layout;
  position.Draw(canvas, PageRequest(page, formats), layout);

  ordered_json sketch;
  sketch["Size"] = {page.Width, page.Height};
  sketch["Options"] = page.Options.Codes();
  sketch["RowHeight"] = grid.RowHeight;
  sketch["Scale"] = layout.Scale;
  sketch["Offset"] = {layout.OffsetX, layout.OffsetY};
  sketch["Grid"] = {{"Horz", RowsJson(grid.HorzRows, TSizeAxis::Horz)},
                    {"Vert", RowsJson(grid.VertRows, TSizeAxis::Vert)}};
  sketch["Calls"] = CanvasCallsJson(canvas.Calls());
  return sketch;
}

}  // namespace rxf::app
