// Painting prepared pages: the placeholder of an unbound sketch, a bound sketch drawn through the
// sketch drawing, a bound sketch without a position, and texts, in pictures of the pages.
#include <gtest/gtest.h>

#include "drawing/gui_application.h"
#include "report_data_fixture.h"
#include "reports/report_output.h"

namespace rxf::test {
namespace {

// How many pixels of the picture are of roughly that colour.
int PixelsLike(const QImage& image, QColor color) {
  // Counts a pixel when each of its red, green and blue is within 39 of the colour's, so
  // antialiased pixels near the colour count too, e.g. (230, 20, 20) as red.
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      count += std::abs(pixel.red() - color.red()) < 40 &&
               std::abs(pixel.green() - color.green()) < 40 &&
               std::abs(pixel.blue() - color.blue()) < 40;
    }
  return count;
}

// An 80 × 60 page holding only the sketch, 70 × 50 at (5, 5), with a bold 12-point font.
TReportPage SketchPage(const TSketchBinding& binding) {
  TReportPage page{QSizeF(80, 60), {}};
  TFontSpec font;
  font.Bold = true;
  font.Size = 12;
  page.Items.push_back(TPageSketch{QRectF(5, 5, 70, 50), binding, font});
  return page;
}

// An empty binding must show the red placeholder: more than 100 red pixels at 150 dpi.
TEST(ReportRender, UnboundSketchShowsItsRedPlaceholder) {
  const TGuiApplicationScope gui;
  const QImage image = RenderPageImage(SketchPage({}), 150);
  EXPECT_GT(PixelsLike(image, QColor(255, 0, 0)), 100);
}

TEST(ReportRender, BoundSketchDrawsThePositionOrNothing) {
  const TGuiApplicationScope gui;
  ReportDataFixture f;
  auto position = Window("1");
  TReportObject view;
  view.Kind = TObjectKind::Sketch;
  // BeforePrint fills view.Sketch; with no current position the whole picture must stay white.
  f.Data.BeforePrint(view);
  const QImage empty = RenderPageImage(SketchPage(view.Sketch), 150);
  EXPECT_EQ(PixelsLike(empty, Qt::white), empty.width() * empty.height())
      << "bound where no position is current: nothing";
  // Pointing the binding at the window must draw in black and show no red placeholder.
  view.Sketch.DrawObject = position.get();
  const QImage drawn = RenderPageImage(SketchPage(view.Sketch), 150);
  EXPECT_GT(PixelsLike(drawn, Qt::black), 200) << "the contour and the dimension lines";
  EXPECT_EQ(PixelsLike(drawn, QColor(255, 0, 0)), 0);
}

TEST(ReportRender, TextsArePaintedInsideTheirRectangles) {
  const TGuiApplicationScope gui;
  TReportPage page{QSizeF(60, 20), {}};
  TPageText text;
  text.Rect = QRectF(0, 0, 30, 10);
  text.Lines = {QStringLiteral("Заказ № 1 — длинный текст, обрезанный рамкой")};
  text.LineHeight = 4;
  page.Items.push_back(text);
  const QImage image = RenderPageImage(page, 200);
  const QImage left = image.copy(0, 0, image.width() / 2, image.height());
  // The right half starts two pixels past the middle, so pixels on the rectangle's 30 mm edge are
  // not counted.
  const QImage right = image.copy(image.width() / 2 + 2, 0, image.width() / 2 - 2, image.height());
  EXPECT_GT(PixelsLike(left, Qt::black), 50);
  EXPECT_EQ(PixelsLike(right, Qt::black), 0)
      << "a text that is not wrapped is cut at its rectangle";
}

}  // namespace
}  // namespace rxf::test
