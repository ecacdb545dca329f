// The recorded drawing of a position as ramulex sketch --format json prints it: the page, the
// dimension grid as built, the scale and offset, and every canvas call in order.
#pragma once

#include <nlohmann/json.hpp>

#include "app/sketch_page.h"
#include "model/construction.h"

namespace rxf::app {

nlohmann::ordered_json SketchJson(const TrxfConstruction& position, const TSketchPage& page);

}  // namespace rxf::app
