/*
 * Shows the catalogue's read-only note and an import button for a catalogue that cannot be edited,
 * and stays hidden from the start for one that can. A successful import hides the banner and then
 * runs the imported callback. A failed import shows the error and leaves the banner in place.
 */
#include "ui/read_only_banner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "foundation/error.h"
#include "ui/qt_text.h"

namespace rxf::ui {

TReadOnlyBanner::TReadOnlyBanner(TCatalogueEditor& editor, UiServices& ui,
                                 std::function<void()> imported, QWidget* parent)
    : QWidget(parent),
      editor_(editor),
      ui_(ui),
      imported_(std::move(imported)),
      importButton_(new QPushButton(QStringLiteral("Импортировать..."), this)) {
  auto* note = new QLabel(editor_.Editable() ? QString() : ToQ(editor_.ReadOnlyNote()), this);
  note->setWordWrap(true);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(note, 1);
  layout->addWidget(importButton_, 0, Qt::AlignTop);
  connect(importButton_, &QPushButton::clicked, this, &TReadOnlyBanner::Import);
  setVisible(!editor_.Editable());
}

void TReadOnlyBanner::Import() {
  try {
    // Scoped to the try block, so the busy cursor ends before an error box is shown.
    BusyCursorScope busy(ui_);
    editor_.ImportIntoCatalogueFile();
  } catch (const Error& error) {
    ui_.ShowError(error.what());
    return;
  }
  // Hidden before the callback runs, so the callback sees the banner already gone.
  hide();
  imported_();
}

}  // namespace rxf::ui
