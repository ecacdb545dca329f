// The surface a sketch is drawn on: lines, polylines, filled polygons, circular arcs and turned
// text with a pen, a brush, a text alignment and a mapping of logical units onto device pixels.
// The model draws only through this interface; a recording canvas (the calls as data) and a
// painter canvas (screen, PNG, SVG, PDF) implement it.
//
// Coordinates are logical units: one unit per device pixel, y downwards, shifted by the mapping.
// Texts are Windows-1251, like every text of the model.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "foundation/geometry.h"

namespace rxf {

struct TColor {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  bool operator==(const TColor&) const = default;
};

inline constexpr TColor kBlack{0, 0, 0};
inline constexpr TColor kWhite{255, 255, 255};

// A screen colour as the catalogue stores it (ScrColor): red in the lowest byte, then green and
// blue; the highest byte is not a colour and is ignored.
TColor ColorFromScreenColor(std::int32_t value);

struct TPen {
  int Width = 1;  // pixels
  TColor Color = kBlack;
  bool operator==(const TPen&) const = default;
};

// Clear draws neither polygon fillings nor the background of texts.
enum class TBrushStyle { Solid, Clear };

struct TBrush {
  TColor Color = kWhite;
  TBrushStyle Style = TBrushStyle::Solid;
  bool operator==(const TBrush&) const = default;
};

// Which point of the text box (in the text's own turned frame) the anchor of a text is.
enum class TVertTextAlign { Top, Baseline, Bottom };
enum class THorzTextAlign { Left, Center, Right };

struct TTextAlign {
  TVertTextAlign Vert = TVertTextAlign::Top;
  THorzTextAlign Horz = THorzTextAlign::Left;
  bool operator==(const TTextAlign&) const = default;
};

inline constexpr TTextAlign kBottomCenter{TVertTextAlign::Bottom, THorzTextAlign::Center};

struct TIntRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
  bool operator==(const TIntRect&) const = default;
};

// Logical point p lands on device pixel p - LogicalOrigin + DeviceOrigin.
struct TCanvasMapping {
  TIntPoint DeviceOrigin;
  TIntPoint LogicalOrigin;
  bool operator==(const TCanvasMapping&) const = default;
};

struct TTextSize {
  int Width = 0;
  int Height = 0;
  bool operator==(const TTextSize&) const = default;
};

// Height in pixels of the text cell (ascent and descent) of a fresh canvas's font.
inline constexpr int kSketchFontHeight = 13;

class TCanvas {
 public:
  virtual ~TCanvas() = default;

  virtual const TPen& Pen() const = 0;
  virtual void SetPen(const TPen& pen) = 0;
  virtual const TBrush& Brush() const = 0;
  virtual void SetBrush(const TBrush& brush) = 0;
  virtual TTextAlign TextAlign() const = 0;
  virtual void SetTextAlign(TTextAlign align) = 0;

  // The text cell height of the canvas font, in pixels.
  virtual int FontHeight() const = 0;
  // The unturned box of text written in the canvas font at the given cell height.
  virtual TTextSize TextExtent(std::string_view text, int height) const = 0;

  // Mappings nest: RestoreMapping brings back the one in force before the matching SetMapping.
  virtual void SetMapping(const TCanvasMapping& mapping) = 0;
  virtual void RestoreMapping() = 0;

  virtual void Line(TIntPoint from, TIntPoint to) = 0;
  virtual void Polyline(std::span<const TIntPoint> points) = 0;
  // Outlined with the pen and filled with the brush.
  virtual void Polygon(std::span<const TIntPoint> points) = 0;
  // The part of the ellipse inscribed in box that runs counter-clockwise on the screen from the
  // ray through from to the ray through to (both rays start at the box's centre); not filled.
  virtual void Arc(const TIntRect& box, TIntPoint from, TIntPoint to) = 0;
  // Writes text in the canvas font's style at the given cell height, turned counter-clockwise
  // on the screen by angle degrees about at, which the current alignment places in the text box.
  // A solid brush fills the text box first.
  virtual void TextOut(TIntPoint at, std::string_view text, int height, double angle) = 0;
};

}  // namespace rxf
