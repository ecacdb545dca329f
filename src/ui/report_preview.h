// The preview window of a prepared report: one page at a time, fitted to the window's width or at
// a chosen zoom, with the next and previous page, printing and saving as a PDF file. The window is
// modal and shows the pages while the run that prepared them is still going: their sketches draw
// positions that live only as long as the run.
#pragma once

#include <QDialog>
#include <functional>

#include "reports/report_page.h"

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;

namespace rxf::ui {

class TReportPreviewForm : public QDialog {
 public:
  // print prints the report once on the current printer; chooseFile asks for a PDF file name
  // (empty when cancelled).
  TReportPreviewForm(const TPreparedReport& report, std::function<void()> print,
                     std::function<QString()> chooseFile, QWidget* owner);

  int PageIndex() const { return page_; }
  int PageCount() const { return static_cast<int>(report_.Pages.size()); }
  // Zoom in percent of the page's real size; 0 is fitted to the width of the window.
  int Zoom() const { return zoom_; }
  void SetZoom(int percent);
  void ShowPage(int index);
  void NextPage() { ShowPage(page_ + 1); }
  void PriorPage() { ShowPage(page_ - 1); }
  // Writes every page into the file; failures are shown.
  void SaveAsPdf(const QString& file);
  // The picture of the page as shown.
  QImage PageImage() const;

 protected:
  // Fitted to the width, the page follows the width of the scroll area's viewport.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildToolBar();
  double PixelsPerMm() const;
  void Render();

  const TPreparedReport& report_;
  std::function<void()> print_;
  std::function<QString()> chooseFile_;
  int page_ = 0;
  int zoom_ = 0;
  QScrollArea* scroll_;
  QLabel* picture_;
  QLabel* pageLabel_;
  QComboBox* zoomCombo_;
  QToolButton* prior_;
  QToolButton* next_;
};

}  // namespace rxf::ui
