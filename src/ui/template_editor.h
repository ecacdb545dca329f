// "Дизайнер отчетов": a report template's XML text beside its pages, laid out again over the
// document a short pause after the text changes. A fault of the template shows under the text with
// its file, line and column; the pages stay as they were last laid out. Save writes the text back.
#pragma once

#include <QDialog>
#include <QImage>
#include <filesystem>

#include "reports/dm_report.h"
#include "reports/text_measure.h"

class QLabel;
class QPlainTextEdit;
class QTimer;

namespace rxf::ui {

class TTemplateEditor : public QDialog {
 public:
  // data, dm and the document outlive the editor; the file is read at once (a fault raises Error).
  TTemplateEditor(TDM_Report& data, const TDM& dm, const FormatSettings& formats,
                  const TReportDocument& document, std::filesystem::path file, QWidget* owner);

  const TReportDocument& Document() const { return document_; }
  QPlainTextEdit* TextEdit() const { return text_; }
  // The fault of the last layout, or the count of its pages.
  QString StatusText() const;
  int PageCount() const { return pageCount_; }
  QImage PagesImage() const { return pages_; }
  // Lays the text out now instead of after the pause.
  void Relayout();
  // Writes the text into the file whole or not at all; a failure is shown. True when written.
  bool Save();

 private:
  QWidget* BuildButtons();
  TPreparedReport Prepare(const QByteArray& text);
  void ShowPages(const TPreparedReport& report);

  TDM_Report& data_;
  const TDM& dm_;
  FormatSettings formats_;
  TReportDocument document_;
  std::filesystem::path file_;
  TQtTextMeasurer measurer_;
  QPlainTextEdit* text_;
  QLabel* preview_;
  QLabel* status_;
  QTimer* pause_;
  QImage pages_;
  int pageCount_ = 0;
};

}  // namespace rxf::ui
