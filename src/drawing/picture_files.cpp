#include "drawing/picture_files.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "drawing/qt_canvas.h"

namespace rxf {

namespace {

// One device unit is a point on a PDF page.
constexpr int kPdfResolution = 72;
constexpr int kSvgResolution = 96;

void PaintPage(QPaintDevice& device, QSize size, const TDrawFunction& draw) {
  QPainter painter(&device);
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  TQtCanvas canvas(painter);
  draw(canvas);
}

}  // namespace

QByteArray RenderSvg(QSize size, const TDrawFunction& draw) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  // CSS pixels: the picture shows at its size in pixels.
  generator.setResolution(kSvgResolution);
  PaintPage(generator, size, draw);
  return buffer.data();
}

QByteArray RenderPng(QSize size, const TDrawFunction& draw) {
  QImage image(size, QImage::Format_RGB32);
  PaintPage(image, size, draw);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return buffer.data();
}

QByteArray RenderPdf(QSize size, const TDrawFunction& draw) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    // An exact page: a fuzzy match would round the page to the nearest standard paper size.
    writer.setPageSize(QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(kPdfResolution);
    PaintPage(writer, size, draw);
  }
  return buffer.data();
}

}  // namespace rxf
