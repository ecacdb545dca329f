// A report template: the page, the bands and the objects on them, as read from a template file
// (doc/report-template.md). Sizes and places are millimetres; an object's place is relative to the
// top left corner of its band. Texts of the template are Qt strings; the expressions in them are
// parsed once, at reading, into the system's expression language.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/expression.h"
#include "model/canvas.h"
#include "reports/report_value.h"

namespace rxf {

class TrxfConstruction;

struct TFontSpec {
  QString Family = QStringLiteral("DejaVu Sans");
  double Size = 9;  // points
  bool Bold = false;
  bool Italic = false;
};

enum class THorzAlign { Left, Center, Right };
enum class TVertAlign { Top, Center, Bottom };

// Which sides of an object's rectangle carry a line.
struct TFrame {
  bool Left = false;
  bool Top = false;
  bool Right = false;
  bool Bottom = false;
  double Width = 0.2;  // mm
  bool Any() const { return Left || Top || Right || Bottom; }
};

// A piece of a text object: literal text, or an expression written in square brackets.
struct TTextPart {
  QString Literal;
  std::shared_ptr<const Expression> Expr;  // set for an expression part
};

// The routine that draws a sketch view's object into a rectangle of canvas pixels.
using TSketchDrawProc =
    std::function<void(TCanvas& canvas, const TIntRect& rect, const TrxfConstruction* object)>;

// What the report data binds to a sketch view before it is printed. A view nothing bound shows its
// placeholder text; a bound view draws through DrawProc, or nothing without an object.
struct TSketchBinding {
  TSketchDrawProc DrawProc;
  const TrxfConstruction* DrawObject = nullptr;
  bool DrawAssigned = false;
};

enum class TObjectKind { Text, Line, Rect, Picture, Sketch, Call };

struct TReportObject {
  TObjectKind Kind = TObjectKind::Text;
  QString Name;
  double X = 0, Y = 0, Width = 0, Height = 0;  // mm; a line runs from (X, Y) to (X+Width, Y+Height)
  std::shared_ptr<const Expression> Visible;   // printed only where it holds; null: always
  // Text
  std::vector<TTextPart> Parts;
  TFontSpec Font;
  QColor Color = Qt::black;
  std::optional<QColor> Fill;
  THorzAlign HAlign = THorzAlign::Left;
  TVertAlign VAlign = TVertAlign::Top;
  TDisplayFormat Format = TDisplayFormat::Auto;
  bool WordWrap = false;
  bool Grow = false;     // the band grows to show every wrapped line
  bool Stretch = false;  // the object reaches down to the bottom of its grown band
  TFrame Frame;          // Text and Rect; a line's width is Frame.Width
  // Picture
  QImage Picture;
  bool KeepAspect = true;
  // Sketch: the binding of the current print, set by the report data's before-print handler
  TSketchBinding Sketch;
  // Call: an expression evaluated for its effect when the band is laid out
  std::shared_ptr<const Expression> Effect;
};

struct TBand {
  double Height = 0;  // mm, the least height; growing texts make it taller
  std::vector<TReportObject> Objects;
};

// A running total of a data band: the sum of Value over the rows printed since the band's data
// started, readable by Name in its footer and after.
struct TBandTotal {
  std::string Name;  // Windows-1251, compared ignoring case
  std::shared_ptr<const Expression> Value;
};

struct TDataBand {
  std::string Dataset;  // Windows-1251: a report data set's name, or a catalogue table's
  TBand Row;
  std::optional<TBand> Header;  // printed before the first row and at the top of every later page
  std::optional<TBand> Footer;  // printed after the last row
  std::vector<TBandTotal> Totals;
  std::vector<TDataBand> Details;  // walked once for every row, after the row
};

enum class TOrientation { Portrait, Landscape };

struct TPageSpec {
  double Width = 210;  // mm, as the paper lies in the orientation given
  double Height = 297;
  double MarginLeft = 15, MarginTop = 10, MarginRight = 10, MarginBottom = 10;
};

struct TReportTemplate {
  std::filesystem::path File;
  QString Title;
  TPageSpec Page;
  std::optional<TBand> ReportHeader;
  std::optional<TBand> PageHeader;
  bool PageHeaderOnFirstPage = true;
  std::optional<TBand> PageFooter;
  std::vector<TDataBand> Data;
  std::optional<TBand> ReportFooter;
};

}  // namespace rxf
