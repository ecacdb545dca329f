// The recorded calls of a canvas as JSON operations: {"Op": "Line", "Points": [[x, y], ...]} and
// the like, coordinates in logical units, colours "#RRGGBB", texts in UTF-8.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "model/recording_canvas.h"

namespace rxf {

nlohmann::ordered_json CanvasCallJson(const TCanvasCall& call);
nlohmann::ordered_json CanvasCallsJson(const std::vector<TCanvasCall>& calls);

}  // namespace rxf
