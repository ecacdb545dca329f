// Conversions between the point types of the model and of the canvas, shared by the sketch.
#pragma once

#include "foundation/geometry.h"
#include "model/point.h"

namespace rxf {

inline TFloatPoint AsFloat(TIntPoint p) {
  return {static_cast<double>(p.X), static_cast<double>(p.Y)};
}

inline TFloatPoint AsFloat(const TrxfPoint& p) {
  return {static_cast<double>(p.X), static_cast<double>(p.Y)};
}

// For points the geometry routines have already rounded to whole units.
inline TIntPoint AsInt(TFloatPoint p) {
  return {static_cast<std::int32_t>(p.X), static_cast<std::int32_t>(p.Y)};
}

// A model point (any unit) divided by scale units per pixel: a logical canvas point.
inline TIntPoint Scaled(TFloatPoint p, double scale) {
  return AsInt(ScalePoint(p, scale));
}

}  // namespace rxf
