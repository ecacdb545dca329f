/*
 * Splits a packed screen colour into bytes, e.g. 0x00332211 gives R 0x11, G 0x22, B 0x33.
 */
#include "model/canvas.h"

namespace rxf {

TColor ColorFromScreenColor(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  return {static_cast<std::uint8_t>(bits & 0xFF), static_cast<std::uint8_t>((bits >> 8) & 0xFF),
          static_cast<std::uint8_t>((bits >> 16) & 0xFF)};
}

}  // namespace rxf
