// The main window's menu items, named after their components, and the menu bar built from them.
#pragma once

#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

namespace rxf::ui {

struct TMainActions {
  QAction* OrderListItem;
  QMenu* NewItem;
  QAction* NewOrderItem;
  QAction* NewOrderSelectionItem;
  QAction* OpenItem;
  QAction* SaveItem;
  QAction* SaveAsItem;
  QAction* SaveAllItem;
  QAction* CloseItem;
  QAction* CloseAllItem;
  QAction* PrinterSetup;
  QAction* ReportDesignItem;
  QAction* ExitItem;
  QAction* CurrencyItem;
  QAction* FirmNameItem;
  QAction* OptionsItem;
  QAction* FTPItem;
  QAction* CatalogItem;
  QAction* PriceGrpItem;
  QMenu* WindowMenu;
  QAction* CascadeItem;
  QAction* TileItem;
  QAction* ArrangeItem;
  QAction* MinimizeAllItem;
  QAction* AboutUsItem;
  QAction* DebugModeItem;
  QAction* AboutItem;
};

// Fills the menu bar; currencyCaption is "Курсы валют на" with today's date.
TMainActions BuildMainMenu(QMenuBar& bar, const QString& currencyCaption);

}  // namespace rxf::ui
