// The menus of an order window, which the main window shows in its menu bar while the window is
// active, and their items, named after their components.
#pragma once

#include <QList>

class QAction;
class QMenu;
class QWidget;

namespace rxf::ui {

struct TOrderActions {
  QMenu* EditMenu;
  QAction* CopyItem;
  QAction* PasteItem;
  QAction* SelectAllItem;
  QAction* ClearItem;
  QAction* AddFromFileItem;
  QMenu* OrderMenu;
  QAction* PropItem;
  QAction* NewPosItem;
  QAction* EditPosItem;
  QAction* DeletePosItem;
  QAction* RecalcItem;
  QAction* RegisterItem;
  QMenu* SortMenu;
  QAction* SortByPosItem;
  QAction* SortByNameItem;
  QMenu* ServiceMenu;
  QMenu* ExportMenu;
  QAction* ExportTBMItem;
  QAction* ExportVorneItem;
  QAction* ExportXMLItem;

  QList<QMenu*> MenuBarMenus() const { return {EditMenu, OrderMenu, ServiceMenu}; }
};

// Menus owned by owner. The TBM and Vorne items are hidden; "Сервис" shows while any export item
// does.
TOrderActions BuildOrderActions(QWidget* owner);

}  // namespace rxf::ui
