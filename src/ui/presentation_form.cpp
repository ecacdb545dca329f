/*
 * Builds the start-up panel from two group boxes of read-only text and a button that accepts the
 * dialog. One box holds fixed supplier lines, the other the maker's particulars from the settings.
 */
#include "ui/presentation_form.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt_text.h"

namespace rxf::ui {

namespace {

// The lines are joined one per line and can be selected with the mouse but not edited.
QGroupBox* Particulars(const QString& title, const QStringList& lines, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  auto* text = new QLabel(lines.join(QLatin1Char('\n')), box);
  text->setWordWrap(true);
  text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(text);
  return box;
}

}  // namespace

TPresentationForm::TPresentationForm(const TrxfSetup& setup, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  setWindowTitle(QStringLiteral("Ramulex ZUZADEVOR"));
  // The object name limits the style sheet's border to the dialog itself, not its children; a
  // frameless panel has no edge of its own.
  setObjectName(QStringLiteral("presentation"));
  setStyleSheet(QStringLiteral("QDialog#presentation { border: 1px solid palette(dark); }"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Particulars(
      QStringLiteral("Поставщик"),
      {QStringLiteral("Ramulex ZUZADEVOR"), QStringLiteral("Фурнитура для окон и дверей")}, this));
  layout->addWidget(Particulars(QStringLiteral("Изготовитель"),
                                {ToQ(setup.Name), ToQ(setup.Address), ToQ(setup.GetFirmPhones()),
                                 ToQ(setup.EMail), ToQ(setup.Internet)},
                                this));
  auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(close, 0, Qt::AlignRight);
  setMinimumWidth(380);
}

}  // namespace rxf::ui
