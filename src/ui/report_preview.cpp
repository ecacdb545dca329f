/*
 * Shows a prepared report one page at a time in a dialog. The toolbar buttons and the zoom list
 * call ShowPage and SetZoom. Each stores its state in page_ or zoom_ and then calls Render, which
 * refreshes the buttons, the page caption and the picture. The picture is drawn by RenderPageImage
 * at a resolution taken from PixelsPerMm and the screen's device pixel ratio. At zoom 0 an event
 * filter on the scroll area's viewport renders again on each resize, so the page follows the
 * width. Printing and choosing a PDF name are left to the callbacks given to the constructor.
 */
#include "ui/report_preview.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/error.h"
#include "reports/page_painter.h"
#include "reports/report_output.h"
#include "ui/qt_text.h"
#include "ui/qt_ui_services.h"

namespace rxf::ui {

namespace {

// The screen's millimetre at 100 %: 96 dots per inch.
constexpr double kScreenPixelsPerMm = 96 / 25.4;
// Zoom percents offered in the list, kept as item data; the 0 entry means "fit to width", the
// others are percents of the page's real size.
constexpr int kZooms[] = {0, 50, 75, 100, 150, 200};

// Text-only tool button parented to owner, so Qt deletes it with the toolbar.
QToolButton* Button(const QString& text, QWidget* owner) {
  auto* button = new QToolButton(owner);
  button->setText(text);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return button;
}

}  // namespace

// report_ is only a reference, so the report must outlive the dialog. picture_ starts without a
// parent and is reparented by setWidget below.
TReportPreviewForm::TReportPreviewForm(const TPreparedReport& report, std::function<void()> print,
                                       std::function<QString()> chooseFile, QWidget* owner)
    : QDialog(owner),
      report_(report),
      print_(std::move(print)),
      chooseFile_(std::move(chooseFile)),
      scroll_(new QScrollArea(this)),
      picture_(new QLabel),
      pageLabel_(new QLabel(this)) {
  setWindowTitle(QStringLiteral("Предварительный просмотр") +
                 (report.Title.isEmpty() ? QString() : QStringLiteral(" - ") + report.Title));
  picture_->setAlignment(Qt::AlignCenter);
  // With a resizable widget the label fills the viewport, and its centre alignment keeps a smaller
  // page centred.
  scroll_->setWidget(picture_);
  scroll_->setWidgetResizable(true);
  scroll_->setAlignment(Qt::AlignCenter);
  scroll_->setBackgroundRole(QPalette::Dark);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The toolbar must be built before ShowPage(0), because Render uses prior_, next_ and
  // zoomCombo_'s neighbours. With no pages, ShowPage returns at once and nothing is rendered here.
  layout->addWidget(BuildToolBar());
  layout->addWidget(scroll_, 1);
  resize(900, 760);
  // Lets eventFilter see the viewport's resizes, which drive the fit-to-width zoom.
  scroll_->viewport()->installEventFilter(this);
  ShowPage(0);
}

QWidget* TReportPreviewForm::BuildToolBar() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(6, 4, 6, 4);
  prior_ = Button(QStringLiteral("◀ Назад"), bar);
  next_ = Button(QStringLiteral("Вперед ▶"), bar);
  zoomCombo_ = new QComboBox(bar);
  for (int zoom : kZooms)
    zoomCombo_->addItem(zoom == 0 ? QStringLiteral("По ширине") : QString("%1 %").arg(zoom), zoom);
  auto* printButton = Button(QStringLiteral("Печать"), bar);
  auto* pdfButton = Button(QStringLiteral("Сохранить в PDF..."), bar);
  auto* closeButton = Button(QStringLiteral("Закрыть"), bar);
  row->addWidget(prior_);
  row->addWidget(next_);
  row->addWidget(pageLabel_);
  row->addSpacing(12);
  row->addWidget(new QLabel(QStringLiteral("Масштаб:"), bar));
  row->addWidget(zoomCombo_);
  row->addStretch(1);
  row->addWidget(printButton);
  row->addWidget(pdfButton);
  row->addWidget(closeButton);
  connect(prior_, &QToolButton::clicked, this, [this] { PriorPage(); });
  connect(next_, &QToolButton::clicked, this, [this] { NextPage(); });
  // activated fires only on a user's choice, not on the setCurrentIndex inside SetZoom, so the two
  // cannot call each other in a loop.
  connect(zoomCombo_, &QComboBox::activated, this,
          [this](int index) { SetZoom(zoomCombo_->itemData(index).toInt()); });
  connect(printButton, &QToolButton::clicked, this, [this] {
    if (print_)
      print_();
  });
  connect(pdfButton, &QToolButton::clicked, this, [this] {
    // An empty name, whether the dialog was cancelled or no callback was given, skips saving.
    const QString file = chooseFile_ ? chooseFile_() : QString();
    if (!file.isEmpty())
      SaveAsPdf(file);
  });
  connect(closeButton, &QToolButton::clicked, this, &QDialog::accept);
  return bar;
}

// Any percent is stored. When it is not one of kZooms, findData gives -1 and the list keeps its
// previous entry.
void TReportPreviewForm::SetZoom(int percent) {
  zoom_ = percent;
  const int index = zoomCombo_->findData(percent);
  if (index >= 0)
    zoomCombo_->setCurrentIndex(index);
  Render();
}

void TReportPreviewForm::ShowPage(int index) {
  // Out-of-range indexes are ignored, so NextPage on the last page and PriorPage on the first do
  // nothing.
  if (index < 0 || index >= PageCount())
    return;
  page_ = index;
  Render();
}

// Fixed zoom: 150 % gives 96/25.4 × 1.5 ≈ 5.67 px/mm. An empty report falls back to 100 % so that
// Pages is never indexed.
double TReportPreviewForm::PixelsPerMm() const {
  if (zoom_ > 0 || PageCount() == 0)
    return kScreenPixelsPerMm * (zoom_ > 0 ? zoom_ : 100) / 100;
  // Fit to width keeps 24 px of margin. A viewport 850 px wide and a page 210 mm wide give 826 /
  // 210 ≈ 3.93 px/mm, never less than 1.
  const int room = scroll_->viewport()->width() - 24;
  return std::max(1.0, room / report_.Pages[page_].Size.width());
}

QImage TReportPreviewForm::PageImage() const {
  if (PageCount() == 0)
    return {};
  // The page is rasterised at physical resolution. At 100 % on a 2× screen this is 96 × 2 = 192
  // dpi, and tagging the image with the ratio makes it display at its logical size.
  const double dotsPerInch = PixelsPerMm() * 25.4 * devicePixelRatioF();
  QImage image = RenderPageImage(report_.Pages[page_], dotsPerInch);
  image.setDevicePixelRatio(devicePixelRatioF());
  return image;
}

void TReportPreviewForm::Render() {
  prior_->setEnabled(page_ > 0);
  next_->setEnabled(page_ + 1 < PageCount());
  pageLabel_->setText(
      QStringLiteral("Страница %1 из %2").arg(PageCount() ? page_ + 1 : 0).arg(PageCount()));
  picture_->setPixmap(QPixmap::fromImage(PageImage()));
}

bool TReportPreviewForm::eventFilter(QObject* watched, QEvent* event) {
  // Only the fitted zoom depends on the viewport's width, so resizes at a fixed zoom are not
  // re-rendered. The event is always passed on to the base class.
  if (watched == scroll_->viewport() && event->type() == QEvent::Resize && zoom_ == 0)
    Render();
  return QDialog::eventFilter(watched, event);
}

void TReportPreviewForm::SaveAsPdf(const QString& file) {
  // Only exceptions of type Error are caught and shown; any other exception leaves this method.
  try {
    TPdfReportWriter writer(report_.Title);
    writer.Add(report_, 1);
    writer.Write(file.toStdString());
  } catch (const Error& e) {
    QtUiServices().ShowError(e.what());
  }
}

}  // namespace rxf::ui
