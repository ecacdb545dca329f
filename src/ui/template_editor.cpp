/*
 * Runs an editor for a report template, showing the text on one side, an image of every page laid
 * out from that text over the given document on the other, and a status line. Each edit restarts a
 * single-shot timer. When the timer fires, Relayout binds the document to data_, Prepare builds a
 * fresh TReport from the current text, and ShowPages stacks the pages into one image. A layout
 * that raises Error changes only the status text, so the previous image stays. Save writes the
 * text back to the file it was read from.
 */
#include "ui/template_editor.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "foundation/format.h"
#include "reports/page_painter.h"
#include "reports/report.h"
#include "reports/template_reader.h"
#include "ui/qt_text.h"
#include "ui/qt_ui_services.h"

namespace rxf::ui {

namespace {

// Delay after the last change before a layout runs.
constexpr int kPauseMs = 600;
// Preview scale. Page sizes are in millimetres, so an A4 page of 210 x 297 mm becomes 525 x 743
// pixels after qRound.
constexpr double kPixelsPerMm = 2.5;
// Grey margin around and between pages, in pixels.
constexpr int kPageGap = 12;

QByteArray ReadWhole(const std::filesystem::path& file) {
  QFile input(QString::fromStdString(file.string()));
  // The message names the template file.
  if (!input.open(QIODevice::ReadOnly))
    throw Error(Format("Невозможно открыть шаблон отчета %s"_w, PathForMessage(file)));
  return input.readAll();
}

// The pages one under the other on grey, as the preview paints each of them.
QImage StackedPages(const TPreparedReport& report) {
  // Example: two 210 x 297 mm pages give a width of 525 and a height of 12 + 2 x (743 + 12) =
  // 1522. The image then adds 12 on each side, making it 549 wide.
  int width = 0, height = kPageGap;
  for (const TReportPage& page : report.Pages) {
    width = std::max(width, qRound(page.Size.width() * kPixelsPerMm));
    height += qRound(page.Size.height() * kPixelsPerMm) + kPageGap;
  }
  QImage image(width + 2 * kPageGap, height, QImage::Format_RGB32);
  image.fill(QColor(128, 128, 128));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  int top = kPageGap;
  for (const TReportPage& page : report.Pages) {
    const QSize size(qRound(page.Size.width() * kPixelsPerMm),
                     qRound(page.Size.height() * kPixelsPerMm));
    painter.fillRect(QRect(QPoint(kPageGap, top), size), Qt::white);
    painter.save();
    // Each page paints in its own coordinates from its top-left corner, and save and restore undo
    // the shift before the next page.
    painter.translate(kPageGap, top);
    PaintReportPage(painter, page, kPixelsPerMm);
    painter.restore();
    top += size.height() + kPageGap;
  }
  return image;
}

// Unbinds the document when a layout ends, failure included.
class TUnbind {
 public:
  explicit TUnbind(TDM_Report& data) : data_(data) {}
  // Runs on every exit from Relayout, so the document is never left bound after a layout, whether
  // it succeeded or failed.
  ~TUnbind() { data_.ClearReportData(); }
  TUnbind(const TUnbind&) = delete;
  TUnbind& operator=(const TUnbind&) = delete;

 private:
  TDM_Report& data_;
};

}  // namespace

TTemplateEditor::TTemplateEditor(TDM_Report& data, const TDM& dm, const FormatSettings& formats,
                                 const TReportDocument& document, std::filesystem::path file,
                                 QWidget* owner)
    : QDialog(owner),
      data_(data),
      dm_(dm),
      formats_(formats),
      document_(document),
      file_(std::move(file)),
      text_(new QPlainTextEdit(this)),
      preview_(new QLabel(this)),
      status_(new QLabel(this)),
      pause_(new QTimer(this)) {
  setWindowTitle(QStringLiteral("Дизайнер отчетов - ") +
                 QString::fromStdString(file_.filename().string()));
  // The file is read first, so an unreadable file throws out of the constructor before any layout.
  text_->setPlainText(QString::fromUtf8(ReadWhole(file_)));
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 9));
  status_->setWordWrap(true);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  pause_->setSingleShot(true);
  pause_->setInterval(kPauseMs);
  connect(pause_, &QTimer::timeout, this, &TTemplateEditor::Relayout);
  // Each change restarts the timer, so a layout runs only once the text has stayed unchanged for
  // kPauseMs.
  connect(text_, &QPlainTextEdit::textChanged, pause_, qOverload<>(&QTimer::start));

  auto* scroll = new QScrollArea(this);
  scroll->setWidget(preview_);
  scroll->setBackgroundRole(QPalette::Dark);
  auto* textSide = new QWidget(this);
  auto* textLayout = new QVBoxLayout(textSide);
  textLayout->setContentsMargins(0, 0, 0, 0);
  textLayout->addWidget(text_);
  textLayout->addWidget(status_);
  auto* splitter = new QSplitter(this);
  splitter->addWidget(textSide);
  splitter->addWidget(scroll);
  splitter->setSizes({520, 560});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter, 1);
  layout->addWidget(BuildButtons());
  resize(1100, 720);
  // Gives the first preview at once instead of waiting for a change.
  Relayout();
}

QWidget* TTemplateEditor::BuildButtons() {
  auto* buttons = new QWidget(this);
  auto* layout = new QHBoxLayout(buttons);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* save = new QPushButton(QStringLiteral("Сохранить"), buttons);
  auto* close = new QPushButton(QStringLiteral("Закрыть"), buttons);
  connect(save, &QPushButton::clicked, this, &TTemplateEditor::Save);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  layout->addStretch(1);
  layout->addWidget(save);
  layout->addWidget(close);
  return buttons;
}

QString TTemplateEditor::StatusText() const {
  return status_->text();
}

// The pages are painted while the document is bound: their sketches draw its positions.
void TTemplateEditor::Relayout() {
  // A direct call cancels a pending timed layout, so the same text is not laid out twice.
  pause_->stop();
  data_.SetReportData(document_);
  // Created after binding, so it unbinds only what was bound here.
  const TUnbind unbind(data_);
  try {
    ShowPages(Prepare(text_->toPlainText().toUtf8()));
  } catch (const Error& e) {
    // Only the status changes; pages_ and pageCount_ keep the last layout that succeeded.
    status_->setText(ToQ(e.what()));
  }
}

TPreparedReport TTemplateEditor::Prepare(const QByteArray& text) {
  TReport report;
  report.SetCatalogue(&dm_);
  report.SetFormats(formats_);
  // The path goes along with the text so that a fault can name the file.
  report.SetTemplate(ReadReportTemplateText(text, file_));
  // The report is handed to data_ before it is prepared, while the document is still bound.
  data_.AssignReport(report);
  return report.Prepare(measurer_);
}

void TTemplateEditor::ShowPages(const TPreparedReport& report) {
  pages_ = StackedPages(report);
  pageCount_ = static_cast<int>(report.Pages.size());
  preview_->setPixmap(QPixmap::fromImage(pages_));
  preview_->resize(pages_.size());
  status_->setText(QStringLiteral("Страниц: %1").arg(pageCount_));
}

bool TTemplateEditor::Save() {
  QSaveFile output(QString::fromStdString(file_.string()));
  // QSaveFile writes to a separate file and replaces the template only on commit, so a failed
  // write leaves the old file unchanged.
  if (output.open(QIODevice::WriteOnly) && output.write(text_->toPlainText().toUtf8()) >= 0 &&
      output.commit()) {
    // Marks the editor's document as saved.
    text_->document()->setModified(false);
    return true;
  }
  QtUiServices().ShowError(Format("Невозможно записать шаблон отчета %s"_w, PathForMessage(file_)));
  return false;
}

}  // namespace rxf::ui
