// Positions to draw and helpers to read a recorded drawing in the sketch tests.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "model/canvas_calls_json.h"
#include "model/construction.h"
#include "model/furn_comp.h"
#include "model/recording_canvas.h"

namespace rxf {

// Failure messages show a call as its JSON operation.
inline void PrintTo(const TCanvasCall& call, std::ostream* os) {
  *os << CanvasCallJson(call).dump();
}

namespace test {

inline constexpr std::uint8_t kOneSash = 2;
inline constexpr std::uint8_t kTwoSashesLeftLeading = 0;

inline std::unique_ptr<TrxfConstruction> SketchPosition(std::uint8_t flugelMode,
                                                        const TShapeParams& shape) {
  auto position = std::make_unique<TrxfConstruction>();
  position->FlugelMode = flugelMode;
  position->SetShape(shape, 201);
  return position;
}

// A one-sash rectangle, mm.
inline std::unique_ptr<TrxfConstruction> Rectangle(std::int32_t width, std::int32_t height,
                                                   float radius = 0) {
  return SketchPosition(kOneSash,
                        {.Width = width, .Height = height, .Radius = radius, .Radius2 = radius});
}

// A kit on the sash with a handle kit chosen, pictures as given.
inline TrxfFurnComp& GiveKit(TrxfFlugel& flugel, std::int32_t complectImage,
                             std::int32_t handleImage = 10) {
  flugel.FurnComp = std::make_unique<TrxfFurnComp>(&flugel);
  TrxfFurnComp& kit = *flugel.FurnComp;
  kit.ComplectID = "MAIN";
  kit.HandleID = "HANDLE";
  kit.ComplectImage = complectImage;
  kit.HandleImage = handleImage;
  kit.HandleColor = 0xC0C0C0;
  for (const auto& line : flugel.Lines)
    line->OpenTarget = -1;
  return kit;
}

inline std::string OpName(const TCanvasCall& call) {
  return CanvasCallJson(call)["Op"].get<std::string>();
}

inline std::vector<std::string> OpNames(const std::vector<TCanvasCall>& calls) {
  std::vector<std::string> names;
  for (const TCanvasCall& call : calls)
    names.push_back(OpName(call));
  return names;
}

// The calls of one kind, in order.
template <typename Call>
std::vector<Call> CallsOf(const std::vector<TCanvasCall>& calls) {
  std::vector<Call> found;
  for (const TCanvasCall& call : calls)
    if (const Call* c = std::get_if<Call>(&call))
      found.push_back(*c);
  return found;
}

}  // namespace test
}  // namespace rxf
