// The painter canvas and the picture files, drawn offscreen and read back pixel by pixel.
#include "drawing/qt_canvas.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtTest>
#include <functional>

#include "drawing/picture_files.h"
#include "foundation/cp1251.h"

namespace rxf {
namespace {

using TDraw = std::function<void(TCanvas&)>;

QImage Paint(QSize size, const TDraw& draw) {
  // White RGB32 background, so any drawn pixel differs from pure white.
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  TQtCanvas canvas(painter);
  draw(canvas);
  return image;
}

bool IsDark(const QImage& image, int x, int y) {
  // Grey below 128 only, so faint anti-aliased edges do not count as dark.
  return qGray(image.pixel(x, y)) < 128;
}

bool IsWhite(const QImage& image, int x, int y) {
  // Exact white. Any trace of ink or smoothing counts as not white.
  return image.pixel(x, y) == qRgb(255, 255, 255);
}

// The box around every pixel that is not white; empty when there is none.
QRect InkBox(const QImage& image) {
  // A default QRect is empty, and uniting it with a pixel gives that pixel. An image with no ink
  // therefore yields an empty box.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (!IsWhite(image, x, y))
        box |= QRect(x, y, 1, 1);
  return box;
}

bool Near(QRgb pixel, QColor color) {
  // Each channel may differ by up to 39, which allows for smoothing at the edges of lines.
  return std::abs(qRed(pixel) - color.red()) < 40 && std::abs(qGreen(pixel) - color.green()) < 40 &&
         std::abs(qBlue(pixel) - color.blue()) < 40;
}

}  // namespace

class QtCanvasTest : public QObject {
  Q_OBJECT

 private slots:
  // A logical point is the centre of its pixel: odd widths stay sharp.
  void LinesCoverWholePixels_data() {
    // A horizontal line at y = 20 is one row wide at width 1 and covers rows 19 to 21 at width 3.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("lastRow");
    QTest::newRow("width 1") << 1 << 20 << 20;
    QTest::newRow("width 3") << 3 << 19 << 21;
  }
  void LinesCoverWholePixels() {
    QFETCH(int, width);
    QFETCH(int, firstRow);
    QFETCH(int, lastRow);
    const QImage image = Paint({100, 40}, [&](TCanvas& canvas) {
      canvas.SetPen({width, kBlack});
      canvas.Line({10, 20}, {90, 20});
    });
    for (int y = firstRow; y <= lastRow; ++y)
      QVERIFY2(IsDark(image, 50, y), qPrintable(QString("row %1").arg(y)));
    // The rows next to the line must be pure white, which shows the line has no half-lit edges.
    QVERIFY(IsWhite(image, 50, firstRow - 1));
    QVERIFY(IsWhite(image, 50, lastRow + 1));
  }

  void PolygonsFilledWithASolidBrushOnly_data() {
    QTest::addColumn<bool>("solid");
    QTest::newRow("solid") << true;
    QTest::newRow("clear") << false;
  }
  void PolygonsFilledWithASolidBrushOnly() {
    QFETCH(bool, solid);
    const QImage image = Paint({60, 60}, [&](TCanvas& canvas) {
      canvas.SetPen({1, {0, 0, 255}});
      canvas.SetBrush({{255, 0, 0}, solid ? TBrushStyle::Solid : TBrushStyle::Clear});
      const TIntPoint square[] = {{10, 10}, {40, 10}, {40, 40}, {10, 40}};
      canvas.Polygon(square);
    });
    // The blue pen draws the left edge at x = 10. The centre at (25, 25) is red only with a solid
    // brush and stays white when the brush is clear.
    QVERIFY(Near(image.pixel(10, 25), Qt::blue));
    QCOMPARE(image.pixel(25, 25), solid ? qRgb(255, 0, 0) : qRgb(255, 255, 255));
  }

  void ArcsRunCounterClockwise_data() {
    QTest::addColumn<bool>("fromRight");
    QTest::newRow("from the right to the left: the upper half") << true;
    QTest::newRow("from the left to the right: the lower half") << false;
  }
  void ArcsRunCounterClockwise() {
    QFETCH(bool, fromRight);
    const TIntPoint right{90, 50}, left{10, 50};
    const QImage image = Paint({100, 100}, [&](TCanvas& canvas) {
      canvas.SetPen({3, kBlack});
      // The ellipse spans 10 to 90 in both directions, so (50, 10) is its top and (50, 90) its
      // bottom.
      canvas.Arc({10, 10, 90, 90}, fromRight ? right : left, fromRight ? left : right);
    });
    QCOMPARE(IsDark(image, 50, 10), fromRight);
    QCOMPARE(IsDark(image, 50, 90), !fromRight);
    // Only the outline is drawn, so the centre stays white.
    QVERIFY(IsWhite(image, 50, 50));
  }

  void MappingMovesTheLogicalOriginAndNests() {
    const QImage image = Paint({100, 100}, [](TCanvas& canvas) {
      // Logical (10, 10) lands at (30, 40). The second mapping is undone at once by the first
      // RestoreMapping.
      canvas.SetMapping({{30, 40}, {10, 10}});
      canvas.SetMapping({{0, 0}, {0, 0}});
      canvas.RestoreMapping();
      canvas.Line({10, 10}, {20, 10});  // lands at (30, 40)-(40, 40)
      // The second restore goes back to no mapping, so the next line is drawn where its points
      // say.
      canvas.RestoreMapping();
      canvas.Line({70, 80}, {80, 80});
    });
    // Only the top 60 rows are searched, so the second line is left out. The box spans x 30 to 40
    // inclusive, 11 pixels wide on one row.
    QCOMPARE(InkBox(image.copy(0, 0, 100, 60)), QRect(30, 40, 11, 1));
    QVERIFY(IsDark(image, 75, 80));
  }

  // The anchor is a point of the text box in the text's own frame; 90 degrees reads upwards.
  void TextIsAlignedInItsTurnedFrame_data() {
    // Anchored bottom centre at (100, 100). Level text spans W across and H upwards, and upright
    // text spans H to the left and W about y = 100.
    QTest::addColumn<double>("angle");
    QTest::newRow("level") << 0.0;
    QTest::newRow("upright") << 90.0;
  }
  void TextIsAlignedInItsTurnedFrame() {
    QFETCH(double, angle);
    TTextSize size;
    const QImage image = Paint({200, 200}, [&](TCanvas& canvas) {
      size = canvas.TextExtent("1500", canvas.FontHeight());
      canvas.SetBrush({kWhite, TBrushStyle::Clear});
      canvas.SetTextAlign(kBottomCenter);
      canvas.TextOut({100, 100}, "1500", canvas.FontHeight(), angle);
    });
    const QRect ink = InkBox(image);
    QVERIFY(!ink.isEmpty());
    // Glyphs sit inside the cell: within it, and filling most of its length.
    const QRect cell =
        angle == 0 ? QRect(100 - size.Width / 2, 100 - size.Height, size.Width, size.Height)
                   : QRect(100 - size.Height, 100 - size.Width / 2, size.Height, size.Width);
    // One pixel of slack allows for smoothing at the edges of glyphs.
    QVERIFY2(cell.adjusted(-1, -1, 1, 1).contains(ink), qPrintable(QString("ink %1,%2 %3x%4")
                                                                       .arg(ink.x())
                                                                       .arg(ink.y())
                                                                       .arg(ink.width())
                                                                       .arg(ink.height())));
    const int length = angle == 0 ? ink.width() : ink.height();
    // The ink must fill more than three quarters of the measured width, so text drawn shrunk would
    // fail.
    QVERIFY(length > size.Width * 3 / 4);
  }

  void SolidBrushFillsTheTextBackground_data() {
    QTest::addColumn<bool>("solid");
    QTest::newRow("solid") << true;
    QTest::newRow("clear") << false;
  }
  void SolidBrushFillsTheTextBackground() {
    QFETCH(bool, solid);
    const QImage image = Paint({100, 50}, [&](TCanvas& canvas) {
      canvas.SetBrush({{255, 0, 0}, solid ? TBrushStyle::Solid : TBrushStyle::Clear});
      canvas.TextOut({10, 10}, "1", canvas.FontHeight(), 0);
    });
    // (11, 11) lies just inside the text box placed at (10, 10). It is red only when the brush is
    // solid.
    QCOMPARE(image.pixel(11, 11) == qRgb(255, 0, 0), solid);
  }

  // The sizes come from DejaVu Sans itself: digits are equally wide, Cyrillic has glyphs.
  void TextIsMeasuredWithTheRealFont() {
    // No drawing happens here: a small image only provides the painter that the canvas measures
    // with.
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    const TQtCanvas canvas(painter);
    const TTextSize zero = canvas.TextExtent("0", kSketchFontHeight);
    // The measured height is within one pixel of the font height asked for.
    QVERIFY(zero.Height >= kSketchFontHeight - 1 && zero.Height <= kSketchFontHeight + 1);
    QCOMPARE(canvas.TextExtent("1000", kSketchFontHeight).Width, 4 * zero.Width);
    QVERIFY(canvas.TextExtent("0", 2 * kSketchFontHeight).Height > zero.Height * 3 / 2);
    // The five Cyrillic letters must be wider than four digits, which they are only if the font
    // has real glyphs for them.
    QVERIFY(canvas.TextExtent(std::string("Проём"_w), kSketchFontHeight).Width > 4 * zero.Width);
  }

  void ThePainterIsLeftAsItWas() {
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    const QPen pen(Qt::green, 7);
    painter.setPen(pen);
    {
      TQtCanvas canvas(painter);
      canvas.SetPen({3, kBlack});
      canvas.SetMapping({{5, 5}, {0, 0}});
    }
    QCOMPARE(painter.pen(), pen);
    QCOMPARE(painter.transform(), QTransform());
  }

  // ---- Picture files

  void PicturesHaveTheirSizeOnWhite() {
    // The line crosses the picture's centre at (150, 100). The top right corner at (299, 0) stays
    // untouched.
    const TDraw cross = [](TCanvas& canvas) {
      canvas.SetPen({3, kBlack});
      canvas.Line({0, 0}, {300, 200});
      canvas.TextOut({150, 20}, std::string("Окно"_w), canvas.FontHeight(), 0);
    };
    const QImage png = QImage::fromData(RenderPng({300, 200}, cross), "PNG");
    QCOMPARE(png.size(), QSize(300, 200));
    QVERIFY(IsWhite(png, 299, 0));
    QVERIFY(IsDark(png, 150, 100));

    QSvgRenderer svg(RenderSvg({300, 200}, cross));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBox(), QRect(0, 0, 300, 200));
    QImage fromSvg(300, 200, QImage::Format_RGB32);
    // The SVG is drawn onto black, so the white corner shows that the SVG paints its own
    // background.
    fromSvg.fill(Qt::black);
    QPainter painter(&fromSvg);
    svg.render(&painter);
    painter.end();
    QVERIFY(IsWhite(fromSvg, 299, 0));
    QVERIFY(IsDark(fromSvg, 150, 100));

    const QByteArray pdf = RenderPdf({300, 200}, cross);
    QVERIFY(pdf.startsWith("%PDF"));
    // One page of 300 x 200 points.
    QVERIFY(QString::fromLatin1(pdf).contains(
        QRegularExpression(R"(/MediaBox \[0 0 300(\.0+)? 200(\.0+)?\])")));
    // The font's name appears in the PDF bytes.
    QVERIFY(pdf.contains("DejaVuSans"));
  }
};

}  // namespace rxf

// Runs every private slot of the class, with each _data row. The moc include is needed because
// Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(rxf::QtCanvasTest)
#include "qt_canvas_test.moc"
