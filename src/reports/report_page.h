// A prepared page: what the layout decided, as drawing primitives in millimetres from the page's
// top left corner. Painting needs nothing else, so a page can go to the screen, a printer, a PDF
// or a picture, and tests can read what lies where.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

#include "reports/report_template.h"

namespace rxf {

// Lines of text inside a rectangle, already broken to fit its width.
struct TPageText {
  QRectF Rect;
  QStringList Lines;
  TFontSpec Font;
  QColor Color = Qt::black;
  THorzAlign HAlign = THorzAlign::Left;
  TVertAlign VAlign = TVertAlign::Top;
  double LineHeight = 0;
  bool Clip = true;  // a text that was not word-wrapped is cut at its rectangle
};

struct TPageLine {
  QPointF From;
  QPointF To;
  double Width = 0.2;
  QColor Color = Qt::black;
};

// A filled rectangle and the sides of its frame.
struct TPageBox {
  QRectF Rect;
  std::optional<QColor> Fill;
  TFrame Frame;
  QColor Color = Qt::black;
};

struct TPagePicture {
  QRectF Rect;
  QImage Image;
  bool KeepAspect = true;
};

struct TPageSketch {
  QRectF Rect;
  TSketchBinding Binding;
  TFontSpec Font;  // of the placeholder
};

using TPageItem = std::variant<TPageText, TPageLine, TPageBox, TPagePicture, TPageSketch>;

struct TReportPage {
  QSizeF Size;  // mm
  std::vector<TPageItem> Items;
};

struct TPreparedReport {
  QString Title;
  std::vector<TReportPage> Pages;
};

// Room a text keeps free inside its rectangle, mm.
inline constexpr double kTextPaddingX = 0.8;
inline constexpr double kTextPaddingY = 0.3;

}  // namespace rxf
