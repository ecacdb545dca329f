// The JSON operations of recorded canvas calls, as ramulex sketch --format json prints them.
#include "model/canvas_calls_json.h"

#include <gtest/gtest.h>

#include "foundation/cp1251.h"

namespace rxf {
namespace {

// Pairs a recorded call with the compact JSON text it must print.
struct OpCase {
  const char* name;
  TCanvasCall call;
  const char* json;
};

// One row per call kind. Colours are printed as upper-case #RRGGBB, so red 171 and blue 15 give
// #AB000F. A whole angle prints without a decimal part and a fractional one keeps it. The
// alignment name joins the vertical part and the horizontal part, and a default TTextAlign prints
// as TopLeft. The Windows-1251 text of the last row appears in the JSON as ordinary characters.
const OpCase kOpCases[] = {
    {"mapping", TSetMappingCall{{{37, 10}, {5, -6}}},
     R"({"Op":"SetMapping","DeviceOrigin":[37,10],"LogicalOrigin":[5,-6]})"},
    {"mapping restored", TRestoreMappingCall{}, R"({"Op":"RestoreMapping"})"},
    {"pen, colour in upper-case hexadecimal", TPenCall{{3, {171, 0, 15}}},
     R"({"Op":"Pen","Width":3,"Color":"#AB000F"})"},
    {"solid brush", TBrushCall{{kWhite, TBrushStyle::Solid}},
     R"({"Op":"Brush","Color":"#FFFFFF","Style":"Solid"})"},
    {"clear brush", TBrushCall{{kBlack, TBrushStyle::Clear}},
     R"({"Op":"Brush","Color":"#000000","Style":"Clear"})"},
    {"line", TLineCall{{0, 596}, {0, 0}}, R"({"Op":"Line","Points":[[0,596],[0,0]]})"},
    {"polyline", TPolylineCall{{{1, 2}, {3, 4}, {5, 6}}},
     R"({"Op":"Polyline","Points":[[1,2],[3,4],[5,6]]})"},
    {"polygon", TPolygonCall{{{1, 2}, {3, 4}, {5, 6}}},
     R"({"Op":"Polygon","Points":[[1,2],[3,4],[5,6]]})"},
    {"arc", TArcCall{{0, -100, 300, 200}, {300, 50}, {0, 50}},
     R"({"Op":"Arc","Box":[0,-100,300,200],"From":[300,50],"To":[0,50]})"},
    {"text with a whole angle", TTextCall{{300, 620}, "600", 13, 90, kBottomCenter},
     R"({"Op":"Text","At":[300,620],"Text":"600","Height":13,"Angle":90,"Align":"BottomCenter"})"},
    {"text with a fractional angle and another alignment",
     TTextCall{{1, 2}, "1,5", 13, 12.5, {TVertTextAlign::Baseline, THorzTextAlign::Right}},
     R"({"Op":"Text","At":[1,2],"Text":"1,5","Height":13,"Angle":12.5,"Align":"BaselineRight"})"},
    {"text of the canvas's initial alignment",
     TTextCall{{0, 0}, std::string("Проём"_w), 13, 0, TTextAlign{}},
     R"({"Op":"Text","At":[0,0],"Text":"Проём","Height":13,"Angle":0,"Align":"TopLeft"})"},
};

// dump() without arguments prints no spaces, so each result is compared with its literal character
// for character.
TEST(CanvasCallsJson, EveryOperation) {
  for (const OpCase& c : kOpCases)
    EXPECT_EQ(CanvasCallJson(c.call).dump(), c.json) << c.name;
}

// The recording canvas keeps calls in the order made, and CanvasCallsJson turns them into a JSON
// array in that same order.
TEST(CanvasCallsJson, CallsInOrder) {
  TRecordingCanvas canvas;
  canvas.SetPen({3, kBlack});
  canvas.Line({0, 0}, {1, 1});
  EXPECT_EQ(CanvasCallsJson(canvas.Calls()).dump(),
            R"([{"Op":"Pen","Width":3,"Color":"#000000"},{"Op":"Line","Points":[[0,0],[1,1]]}])");
}

}  // namespace
}  // namespace rxf
