// Scopes that give back what a drawing routine changed on a canvas, also when the routine fails
// half-way. Each restoration is a real call on the canvas, made when the scope ends.
#pragma once

#include "model/canvas.h"

namespace rxf {

// Switches the mapping for the scope's life.
class TMappingScope {
 public:
  TMappingScope(TCanvas& canvas, const TCanvasMapping& mapping) : canvas_(canvas) {
    canvas_.SetMapping(mapping);
  }
  ~TMappingScope() { canvas_.RestoreMapping(); }
  TMappingScope(const TMappingScope&) = delete;
  TMappingScope& operator=(const TMappingScope&) = delete;

 private:
  TCanvas& canvas_;
};

// Remembers the pen and sets it back when the scope ends.
class TPenScope {
 public:
  explicit TPenScope(TCanvas& canvas) : canvas_(canvas), saved_(canvas.Pen()) {}
  ~TPenScope() { canvas_.SetPen(saved_); }
  TPenScope(const TPenScope&) = delete;
  TPenScope& operator=(const TPenScope&) = delete;

 private:
  TCanvas& canvas_;
  TPen saved_;
};

// Remembers the brush (colour and style) and sets it back when the scope ends.
class TBrushScope {
 public:
  explicit TBrushScope(TCanvas& canvas) : canvas_(canvas), saved_(canvas.Brush()) {}
  ~TBrushScope() { canvas_.SetBrush(saved_); }
  TBrushScope(const TBrushScope&) = delete;
  TBrushScope& operator=(const TBrushScope&) = delete;

 private:
  TCanvas& canvas_;
  TBrush saved_;
};

// Remembers the text alignment and sets it back when the scope ends.
class TTextAlignScope {
 public:
  explicit TTextAlignScope(TCanvas& canvas) : canvas_(canvas), saved_(canvas.TextAlign()) {}
  ~TTextAlignScope() { canvas_.SetTextAlign(saved_); }
  TTextAlignScope(const TTextAlignScope&) = delete;
  TTextAlignScope& operator=(const TTextAlignScope&) = delete;

 private:
  TCanvas& canvas_;
  TTextAlign saved_;
};

}  // namespace rxf
