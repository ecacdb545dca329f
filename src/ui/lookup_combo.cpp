#include "ui/lookup_combo.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTimer>

namespace rxf::ui {

namespace {

QVariant IdData(const std::string& id) {
  return QByteArray::fromStdString(id);
}

std::string IdOf(const QVariant& data) {
  return data.toByteArray().toStdString();
}

}  // namespace

TLookupCombo::TLookupCombo(Source source, CaptionOf captionOf, QWidget* parent)
    : QComboBox(parent), source_(std::move(source)), captionOf_(std::move(captionOf)) {
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(16);
  // A click may select the row after the list has been hidden.
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (Take(index)) {
      Notify(OnChange);
      Notify(OnCloseUp);
    }
  });
}

void TLookupCombo::SetId(const std::string& id) {
  id_ = id;
  ShowChosen();
}

void TLookupCombo::showPopup() {
  {
    const QSignalBlocker quiet(this);
    clear();
    for (const TLookupEntry& entry : Offer())
      addItem(entry.Caption, IdData(entry.Id));
    setCurrentIndex(findData(IdData(id_)));
  }
  if (count() == 0) {
    ShowChosen();
    return;
  }
  open_ = true;
  QComboBox::showPopup();
}

// The offered rows stay in the list after it closes, so that a selection Qt reports afterwards
// still names its row; a chosen record the list does not offer is shown again once the events
// of the click are done.
void TLookupCombo::hidePopup() {
  QComboBox::hidePopup();
  if (!open_)
    return;
  open_ = false;
  const bool chosen = Take(currentIndex());
  if (chosen)
    Notify(OnChange);
  Notify(OnCloseUp);
  if (currentIndex() < 0)
    QTimer::singleShot(0, this, [this] {
      if (currentIndex() < 0)
        ShowChosen();
    });
}

bool TLookupCombo::Take(int index) {
  if (index < 0 || IdOf(itemData(index)) == id_)
    return false;
  id_ = IdOf(itemData(index));
  return true;
}

void TLookupCombo::keyPressEvent(QKeyEvent* event) {
  if (clearable_ && event->key() == Qt::Key_Delete && !id_.empty()) {
    id_.clear();
    ShowChosen();
    Notify(OnChange);
    Notify(OnCloseUp);
    return;
  }
  QComboBox::keyPressEvent(event);
}

void TLookupCombo::ShowChosen() {
  const QSignalBlocker quiet(this);
  clear();
  if (!id_.empty()) {
    addItem(captionOf_(id_), IdData(id_));
    setCurrentIndex(0);
  }
}

void TLookupCombo::Notify(const std::function<void()>& handler) {
  if (handler)
    handler();
}

}  // namespace rxf::ui
