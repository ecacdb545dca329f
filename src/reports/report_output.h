// Prepared reports on paper and in files: a PDF of one or more reports, a page as a picture, and
// printing with a number of copies. Each needs a QGuiApplication.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <filesystem>
#include <memory>

#include "reports/report_page.h"

class QPrinter;

namespace rxf {

// Reports one after another in one PDF document with title and creator, each as many times as its
// copies; fonts are embedded, so the file reads the same on any machine.
class TPdfReportWriter {
 public:
  explicit TPdfReportWriter(const QString& title);
  ~TPdfReportWriter();
  TPdfReportWriter(const TPdfReportWriter&) = delete;
  TPdfReportWriter& operator=(const TPdfReportWriter&) = delete;

  // Paints the pages at once: their sketches draw positions that need not outlive the run.
  void Add(const TPreparedReport& report, int copies);
  int PageCount() const { return pages_; }
  // Ends the document; raises Error when no page was added.
  QByteArray Finish();
  // Ends the document and writes the file in one step: a failure leaves an earlier file as it was.
  void Write(const std::filesystem::path& file);

 private:
  QString title_;
  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<QPainter> painter_;
  int pages_ = 0;
};

// The page as a picture of dotsPerInch, on white.
QImage RenderPageImage(const TReportPage& page, double dotsPerInch);

// Prints every page copies times. A printer that makes copies itself is told the count and gets
// the pages once; any other gets the whole run of pages once per copy. Copies are not collated.
void PrintPreparedReport(const TPreparedReport& report, QPrinter& printer, int copies);

}  // namespace rxf
