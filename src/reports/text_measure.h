// Measuring texts for the layout. The layout asks only widths and line heights in millimetres, so
// that its tests can measure with simple rules and the program with the fonts it paints with.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include "reports/report_template.h"

namespace rxf {

class TTextMeasurer {
 public:
  virtual ~TTextMeasurer() = default;
  virtual double TextWidth(const QString& text, const TFontSpec& font) const = 0;
  virtual double LineHeight(const TFontSpec& font) const = 0;
};

// Painting and measuring share one unit: a report is painted in hundredths of a millimetre, and
// its fonts are sized in those units, so that widths do not depend on the device's resolution.
inline constexpr double kUnitsPerMm = 100;
QFont ReportFont(const TFontSpec& spec);

// Measures with the report's fonts; needs a QGuiApplication.
class TQtTextMeasurer : public TTextMeasurer {
 public:
  double TextWidth(const QString& text, const TFontSpec& font) const override;
  double LineHeight(const TFontSpec& font) const override;
};

// The text broken into lines no wider than width: at line breaks, then between words, and inside a
// word that alone is wider.
QStringList WrapText(const QString& text, double width, const TFontSpec& font,
                     const TTextMeasurer& measurer);

}  // namespace rxf
