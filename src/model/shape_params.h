// The shape of a new position as the position dialog hands it over, in millimetres.
#pragma once

#include <cstdint>

namespace rxf {

// The shapes of the position dialog's pictures. A two-sash layout builds both sashes as
// rectangles; SizeX is the height of the short side (3, 4) or of the straight sides (7).
inline constexpr std::uint8_t kRectangleShape = 0;  // the top an arc when Radius is not 0
inline constexpr std::uint8_t kTwoSashesRightLeadingShape = 1;
inline constexpr std::uint8_t kTwoSashesLeftLeadingShape = 2;
inline constexpr std::uint8_t kTopRisingShape = 3;      // the left side the short one
inline constexpr std::uint8_t kTopFallingShape = 4;     // the right side the short one
inline constexpr std::uint8_t kTriangleRightShape = 5;  // right angle at the bottom right
inline constexpr std::uint8_t kTriangleLeftShape = 6;   // right angle at the bottom left
inline constexpr std::uint8_t kArchOnSidesShape = 7;    // an arched top on straight sides

struct TShapeParams {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::uint8_t Shape = kRectangleShape;
  std::int32_t SizeX = 0;
  std::int32_t SizeY = 0;
  float Radius = 0;
  float Radius2 = 0;
};

}  // namespace rxf
