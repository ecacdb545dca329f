/*
 * Lays out the two-button question box: the style's question icon at its message-box icon size
 * beside the message, and the two buttons centred in a row below. The first button is the default,
 * so Enter picks it. Each button closes the dialog with its own result, 1 or 2.
 */
#include "ui/btn_dlg2.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace rxf::ui {

TBtnDlg2::TBtnDlg2(const QString& text, const QString& caption1, const QString& caption2,
                   const QString& title, QWidget* owner)
    : QDialog(owner),
      button1_(new QPushButton(caption1, this)),
      button2_(new QPushButton(caption2, this)) {
  setWindowTitle(title);
  auto* picture = new QLabel(this);
  const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
  picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(size, size));
  auto* message = new QLabel(text, this);
  message->setWordWrap(true);
  message->setAlignment(Qt::AlignCenter);
  // Keeps word wrapping from squeezing the message below 260 pixels.
  message->setMinimumWidth(260);

  auto* body = new QHBoxLayout;
  body->addWidget(picture, 0, Qt::AlignTop);
  body->addWidget(message, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(button1_);
  buttons->addWidget(button2_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addLayout(buttons);

  button1_->setDefault(true);
  connect(button1_, &QPushButton::clicked, this, [this] { done(1); });
  connect(button2_, &QPushButton::clicked, this, [this] { done(2); });
}

}  // namespace rxf::ui
