// Documents as JSON for other programs: every stored field of an order, its positions, sashes,
// vertices, sides, kits, items and material lines, so that a file can be compared field by field
// with another reader's. Texts are UTF-8; money has four decimals and "."; singles are the
// shortest decimals that read back as the same single; dates are day serials.
#pragma once

#include <nlohmann/json.hpp>

#include "documents/order.h"

namespace rxf::app {

// The shortest decimal that reads back as the same 32-bit float.
nlohmann::json FloatJson(float value);

nlohmann::json OrderJson(const TrxfOrder& order);

}  // namespace rxf::app
