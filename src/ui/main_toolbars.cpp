/*
 * Builds the main window's three tool bars (main, order and registry, in that order) and returns
 * pointers to their buttons and drop-down menus in one TMainToolBars. Every bar and button gets a
 * Latin object name besides its UTF-8 caption, so it can be found without depending on the visible
 * text. Plain buttons are actions that show text only. "Новый" and "Открыть" are tool buttons
 * whose menu pops up from an arrow.
 */
#include "ui/main_toolbars.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace rxf::ui {

namespace {

// addToolBar puts each bar in the top area after the ones already there, so the call order in
// BuildMainToolBars is the order on screen. Bars are not movable, so the user cannot drag them
// elsewhere.
QToolBar* Bar(QMainWindow& window, const char* name, const char* title) {
  QToolBar* bar = window.addToolBar(QString::fromUtf8(title));
  bar->setObjectName(QString::fromLatin1(name));
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  bar->setMovable(false);
  return bar;
}

// The action belongs to the bar, so it is deleted with it.
QAction* Button(QToolBar* bar, const char* caption, const char* name) {
  QAction* action = bar->addAction(QString::fromUtf8(caption));
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

// A button whose arrow drops down "Заказ" and "Выборка".
QToolButton* DropDownButton(QToolBar* bar, const char* caption, const char* name, QMenu*& menu) {
  // The menu is handed back through the reference because the function already returns the button.
  // Its parent is the button, so it lives as long as the button does. Its two items get no object
  // names; callers reach them through the returned menu.
  auto* button = new QToolButton(bar);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(QString::fromUtf8(caption));
  button->setPopupMode(QToolButton::MenuButtonPopup);
  menu = new QMenu(button);
  menu->addAction(QStringLiteral("Заказ"));
  menu->addAction(QStringLiteral("Выборка"));
  button->setMenu(menu);
  bar->addWidget(button);
  return button;
}

// The registry buttons come first, then a separator, then the record navigator.
void AddRegistryButtons(QToolBar* bar) {
  Button(bar, "Регистрация", "RegistrateOrderBut");
  Button(bar, "Открыть", "OpenRegOrderBut");
  Button(bar, "Удалить", "DeleteRegOrderBut");
  Button(bar, "В архив", "MoveToArchiveBut");
  bar->addSeparator();
  // The record navigator OrderListNavy: first, previous, next, last, edit, post, cancel, refresh.
  const char* const kNavigator[][3] = {
      {"|◀", "Первая", "NavyFirst"},   {"◀", "Предыдущая", "NavyPrior"},
      {"▶", "Следующая", "NavyNext"},  {"▶|", "Последняя", "NavyLast"},
      {"✎", "Изменить", "NavyEdit"},   {"✔", "Сохранить", "NavyPost"},
      {"✖", "Отменить", "NavyCancel"}, {"↻", "Обновить", "NavyRefresh"}};
  // Each navigator row supplies the symbol as the caption, the hint as both tool tip and status
  // tip, and the name as the object name.
  for (const auto& [symbol, hint, name] : kNavigator) {
    QAction* action = Button(bar, symbol, name);
    action->setToolTip(QString::fromUtf8(hint));
    action->setStatusTip(QString::fromUtf8(hint));
  }
}

}  // namespace

TMainToolBars BuildMainToolBars(QMainWindow& window) {
  // Value-initialised, so every pointer starts null before it is filled in below.
  TMainToolBars bars{};
  bars.MainToolBar = Bar(window, "MainToolBar", "Основная");
  bars.OrderListBut = Button(bars.MainToolBar, "Реестр", "OrderListBut");
  bars.NewBut = DropDownButton(bars.MainToolBar, "Новый", "NewBut", bars.NewMenu);
  bars.OpenBut = DropDownButton(bars.MainToolBar, "Открыть", "OpenBut", bars.OpenMenu);
  bars.SaveBut = Button(bars.MainToolBar, "Сохранить ", "SaveBut");
  bars.PrintBut = Button(bars.MainToolBar, "Печать", "PrintBut");

  bars.OrderToolBar = Bar(window, "OrderToolBar", "Заказ");
  bars.OrderPropBut = Button(bars.OrderToolBar, "Реквизиты", "OrderPropBut");
  bars.NewPosBut = Button(bars.OrderToolBar, "Добавить", "NewPosBut");
  bars.EditPosBut = Button(bars.OrderToolBar, "Изменить", "EditPosBut");
  bars.DeletePosBut = Button(bars.OrderToolBar, "Удалить", "DeletePosBut");

  // The registry bar is added last, so it sits to the right of the order bar.
  bars.OrderLstToolBar = Bar(window, "OrderLstToolBar", "Реестр");
  AddRegistryButtons(bars.OrderLstToolBar);
  return bars;
}

}  // namespace rxf::ui
