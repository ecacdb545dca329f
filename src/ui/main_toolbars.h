// The three tool bars of the main window: main (always shown), order (while an order or
// selection window is active) and registry (while the registry window is active).
#pragma once

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
class QToolButton;

namespace rxf::ui {

struct TMainToolBars {
  QToolBar* MainToolBar;
  QAction* OrderListBut;
  QToolButton* NewBut;
  QToolButton* OpenBut;
  QAction* SaveBut;
  QAction* PrintBut;
  QMenu* NewMenu;   // "Заказ", "Выборка" under "Новый"
  QMenu* OpenMenu;  // "Заказ", "Выборка" under "Открыть"
  QToolBar* OrderToolBar;
  QAction* OrderPropBut;
  QAction* NewPosBut;
  QAction* EditPosBut;
  QAction* DeletePosBut;
  QToolBar* OrderLstToolBar;
};

TMainToolBars BuildMainToolBars(QMainWindow& window);

}  // namespace rxf::ui
