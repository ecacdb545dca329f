/*
 * Puts prepared pages onto a PDF, a picture or a printer, always through PaintReportPage with a
 * millimetre-to-device scale. TPdfReportWriter creates its PDF writer and painter lazily on the
 * first page, so reports can be added one after another, and Finish without any page raises Error.
 * Every later page sets its own layout before the page break, so sizes and orientations may differ
 * from page to page. PrintPreparedReport lets the printer make the copies when it can and
 * otherwise repeats the run of pages.
 */
#include "reports/report_output.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>

#include "foundation/atomic_file.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "reports/page_painter.h"

namespace rxf {

namespace {

// At 1200 dpi the scale is 1200 / 25.4, about 47.24 units per mm.
constexpr int kPdfResolution = 1200;
constexpr double kMmPerInch = 25.4;

QPageLayout LayoutOf(const TReportPage& page) {
  const bool landscape = page.Size.width() > page.Size.height();
  // The size goes in portrait order with an orientation flag: 297 by 210 becomes 210 by 297,
  // landscape.
  const QSizeF portrait = landscape ? page.Size.transposed() : page.Size;
  // FuzzyMatch lets a size close to a standard one take that standard size.
  return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
}

}  // namespace

TPdfReportWriter::TPdfReportWriter(const QString& title)
    : title_(title), buffer_(std::make_unique<QBuffer>()) {
  buffer_->open(QIODevice::WriteOnly);
}

TPdfReportWriter::~TPdfReportWriter() {
  // Ends painting when Finish was never reached.
  if (painter_)
    painter_->end();
}

void TPdfReportWriter::Add(const TPreparedReport& report, int copies) {
  for (int copy = 0; copy < copies; ++copy) {
    for (const TReportPage& page : report.Pages) {
      if (!writer_) {
        writer_ = std::make_unique<QPdfWriter>(buffer_.get());
        writer_->setTitle(title_);
        writer_->setCreator(QStringLiteral("Ramulex"));
        writer_->setResolution(kPdfResolution);
        // The layout is set before the painter begins, so the first page takes it.
        writer_->setPageLayout(LayoutOf(page));
        painter_ = std::make_unique<QPainter>(writer_.get());
      } else {
        writer_->setPageLayout(LayoutOf(page));
        // The new page takes the layout set just before it.
        writer_->newPage();
      }
      PaintReportPage(*painter_, page, kPdfResolution / kMmPerInch);
      ++pages_;
    }
  }
}

QByteArray TPdfReportWriter::Finish() {
  // No painter means no page was added, as with empty reports or copies below 1.
  if (!painter_)
    throw Error(std::string("Нет страниц для печати"_w));
  painter_->end();
  painter_.reset();
  writer_.reset();
  // Read after the painter ends, so the buffer holds the complete document.
  return buffer_->data();
}

void TPdfReportWriter::Write(const std::filesystem::path& file) {
  const QByteArray bytes = Finish();
  WriteFileAtomically(file,
                      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QImage RenderPageImage(const TReportPage& page, double dotsPerInch) {
  const double pixelsPerMm = dotsPerInch / kMmPerInch;
  // At least one pixel each way; 210 mm at 96 dpi gives 794 pixels.
  QImage image(std::max(1, qRound(page.Size.width() * pixelsPerMm)),
               std::max(1, qRound(page.Size.height() * pixelsPerMm)), QImage::Format_RGB32);
  // Dots per metre are pixels per mm times 1000.
  image.setDotsPerMeterX(qRound(pixelsPerMm * 1000));
  image.setDotsPerMeterY(qRound(pixelsPerMm * 1000));
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintReportPage(painter, page, pixelsPerMm);
  return image;
}

void PrintPreparedReport(const TPreparedReport& report, QPrinter& printer, int copies) {
  // Nothing is printed for an empty report or fewer than one copy.
  if (report.Pages.empty() || copies < 1)
    return;
  const bool printerCopies = printer.supportsMultipleCopies();
  printer.setCollateCopies(false);
  printer.setCopyCount(printerCopies ? copies : 1);
  printer.setDocName(report.Title);
  // Full-page mode puts the origin at the paper's corner, matching the primitives' coordinates.
  printer.setFullPage(true);
  // The first page's layout is set before painting begins; later pages set theirs before each new
  // page.
  printer.setPageLayout(LayoutOf(report.Pages.front()));
  QPainter painter;
  if (!painter.begin(&printer))
    throw Error(std::string("Невозможно начать печать на выбранном принтере"_w));
  const double pixelsPerMm = printer.resolution() / kMmPerInch;
  // With printer copies the pages are sent once; otherwise the whole run repeats once per copy.
  const int runs = printerCopies ? 1 : copies;
  bool first = true;
  for (int run = 0; run < runs; ++run) {
    for (const TReportPage& page : report.Pages) {
      if (!first) {
        printer.setPageLayout(LayoutOf(page));
        printer.newPage();
      }
      first = false;
      PaintReportPage(painter, page, pixelsPerMm);
    }
  }
  painter.end();
}

}  // namespace rxf
