/*
 * Builds the start-up splash window: an icon and two titles on top, with a status label and a
 * progress bar below, centred on the primary screen. SetLabel and SetProgress repaint their widget
 * straight away.
 */
#include "ui/splash_form.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/ui_resources.h"

namespace rxf::ui {

TSplashForm::TSplashForm()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      loadLab_(new QLabel(QStringLiteral("Загрузка..."), this)),
      progressBar_(new QProgressBar(this)) {
  setFixedSize(312, 125);

  // The resources must be registered before the QIcon below loads the icon from its resource path.
  InitUiResources();
  auto* picture = new QLabel(this);
  picture->setPixmap(QIcon(QStringLiteral(":/ramulex/ramulex.svg")).pixmap(64, 64));
  auto* product = new QLabel(QStringLiteral("ZUZADEVOR "), this);
  QFont big = product->font();
  big.setPointSize(big.pointSize() + 6);
  big.setBold(true);
  product->setFont(big);
  auto* version = new QLabel(QStringLiteral("ВЕРСИЯ 3.81"), this);

  auto* titles = new QVBoxLayout;
  titles->addWidget(product);
  titles->addWidget(version);
  auto* top = new QHBoxLayout;
  top->addWidget(picture);
  top->addLayout(titles, 1);
  progressBar_->setRange(0, 100);
  progressBar_->setTextVisible(false);
  progressBar_->setFixedHeight(12);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(loadLab_);
  layout->addWidget(progressBar_);

  // Without a primary screen the window keeps its default position.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
}

void TSplashForm::SetLabel(const QString& text) {
  loadLab_->setText(text);
  loadLab_->repaint();
}

void TSplashForm::SetProgress(int percent) {
  progressBar_->setValue(percent);
  progressBar_->repaint();
}

}  // namespace rxf::ui
