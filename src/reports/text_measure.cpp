/*
 * Measures and wraps report text in millimetres. WrapText splits the text at line breaks, and
 * WrapParagraph packs each paragraph's words greedily, cutting any word wider than the line with
 * FittingPrefix. Every width comes from the given TTextMeasurer, so either TQtTextMeasurer, whose
 * fonts come from ReportFont, or a simpler measurer decides the breaks.
 */
#include "reports/text_measure.h"

#include <QFontMetricsF>
#include <cmath>

namespace rxf {

namespace {

// 25.4 mm per inch divided by 72 points per inch.
constexpr double kMmPerPoint = 25.4 / 72;

// The longest start of word that fits width; at least one character, so that wrapping ends.
qsizetype FittingPrefix(const QString& word, double width, const TFontSpec& font,
                        const TTextMeasurer& measurer) {
  qsizetype length = 1;
  while (length < word.size() && measurer.TextWidth(word.left(length + 1), font) <= width)
    ++length;
  return length;
}

void WrapParagraph(const QString& paragraph, double width, const TFontSpec& font,
                   const TTextMeasurer& measurer, QStringList& lines) {
  QString line;
  // Empty pieces are skipped, so a run of spaces counts as one gap.
  for (QString word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
    const QString joined = line.isEmpty() ? word : line + u' ' + word;
    if (measurer.TextWidth(joined, font) <= width) {
      line = joined;
      continue;
    }
    if (!line.isEmpty())
      lines << line;
    // This stops at a single character, which then starts the next line even when it is wider than
    // width.
    while (measurer.TextWidth(word, font) > width && word.size() > 1) {
      const qsizetype length = FittingPrefix(word, width, font, measurer);
      lines << word.left(length);
      word = word.mid(length);
    }
    line = word;
  }
  // Each paragraph adds at least one line, so an empty paragraph stays as a blank line.
  lines << line;
}

}  // namespace

QFont ReportFont(const TFontSpec& spec) {
  QFont font(spec.Family);
  // For example, a 10-point font gives 10 × 25.4 / 72 ≈ 3.528 mm, which is 352.8 units and a pixel
  // size of 353.
  font.setPixelSize(static_cast<int>(std::lround(spec.Size * kMmPerPoint * kUnitsPerMm)));
  font.setBold(spec.Bold);
  font.setItalic(spec.Italic);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  return font;
}

double TQtTextMeasurer::TextWidth(const QString& text, const TFontSpec& font) const {
  // The font is sized in hundredths of a millimetre, so the advance is divided back to
  // millimetres.
  return QFontMetricsF(ReportFont(font)).horizontalAdvance(text) / kUnitsPerMm;
}

double TQtTextMeasurer::LineHeight(const TFontSpec& font) const {
  return QFontMetricsF(ReportFont(font)).lineSpacing() / kUnitsPerMm;
}

QStringList WrapText(const QString& text, double width, const TFontSpec& font,
                     const TTextMeasurer& measurer) {
  QStringList lines;
  for (const QString& paragraph : text.split(u'\n'))
    WrapParagraph(paragraph, width, font, measurer, lines);
  return lines;
}

}  // namespace rxf
