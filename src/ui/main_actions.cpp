/*
 * Builds the main window's menu bar. BuildMainMenu calls the four builders in the order File,
 * Settings, Window, Help, which is also the order of the menus on the bar. Each builder adds its
 * items and stores them in the matching TMainActions fields. Every item's object name equals its
 * field name, so it can be found by name. No item is connected to a slot here.
 */
#include "ui/main_actions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace rxf::ui {

namespace {

// Captions are UTF-8 literals and names are Latin-1. The default empty key sequence leaves an item
// without a shortcut.
QAction* Item(QMenu* menu, const char* caption, const char* name, const QKeySequence& keys = {}) {
  QAction* action = menu->addAction(QString::fromUtf8(caption));
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(keys);
  return action;
}

void BuildFileMenu(QMenuBar& bar, TMainActions& a) {
  QMenu* file = bar.addMenu(QStringLiteral("&Файл"));
  a.OrderListItem = Item(file, "Реестр заказов...", "OrderListItem");
  // Ctrl+N sits on "Заказ": a shortcut on the submenu itself would only open it.
  a.NewItem = file->addMenu(QStringLiteral("&Новый"));
  a.NewItem->setObjectName(QStringLiteral("NewItem"));
  a.NewOrderItem = Item(a.NewItem, "Заказ", "NewOrderItem", QKeySequence(Qt::CTRL | Qt::Key_N));
  a.NewOrderSelectionItem = Item(a.NewItem, "Выборка", "NewOrderSelectionItem");
  a.OpenItem = Item(file, "&Открыть...", "OpenItem", QKeySequence(Qt::CTRL | Qt::Key_O));
  a.SaveItem = Item(file, "Сохранить", "SaveItem", QKeySequence(Qt::CTRL | Qt::Key_S));
  a.SaveAsItem = Item(file, "&Сохранить как...", "SaveAsItem");
  a.SaveAllItem = Item(file, "&Сохранить все", "SaveAllItem");
  file->addSeparator();
  a.CloseItem = Item(file, "&Закрыть", "CloseItem");
  a.CloseAllItem = Item(file, "З&акрыть все", "CloseAllItem");
  file->addSeparator();
  a.PrinterSetup = Item(file, "&Настройка принтера...", "PrinterSetup");
  a.ReportDesignItem = Item(file, "Дизайнер отчетов...", "ReportDesignItem");
  file->addSeparator();
  a.ExitItem = Item(file, "&Выход", "ExitItem", QKeySequence(Qt::ALT | Qt::Key_X));
}

void BuildSettingsMenu(QMenuBar& bar, TMainActions& a, const QString& currencyCaption) {
  QMenu* settings = bar.addMenu(QStringLiteral("&Установки"));
  // The currency caption is passed in rather than written as a literal, because it carries the
  // day's date.
  a.CurrencyItem = settings->addAction(currencyCaption);
  a.CurrencyItem->setObjectName(QStringLiteral("CurrencyItem"));
  a.FirmNameItem = Item(settings, "Реквизиты фирмы...", "FirmNameItem");
  a.OptionsItem = Item(settings, "&Настройка параметров...", "OptionsItem");
  a.FTPItem = Item(settings, "Настройка FTP...", "FTPItem");
  settings->addSeparator();
  a.CatalogItem = Item(settings, "Справочник комплектующих...", "CatalogItem");
  a.PriceGrpItem = Item(settings, "Ценовые группы...", "PriceGrpItem");
}

void BuildWindowMenu(QMenuBar& bar, TMainActions& a) {
  // The Window menu itself is kept in the actions, not only its items.
  a.WindowMenu = bar.addMenu(QStringLiteral("&Окно"));
  a.CascadeItem = Item(a.WindowMenu, "&Каскад", "CascadeItem");
  a.TileItem = Item(a.WindowMenu, "&Мозайка", "TileItem");
  a.ArrangeItem = Item(a.WindowMenu, "&Сортировать иконки", "ArrangeItem");
  a.MinimizeAllItem = Item(a.WindowMenu, "Минимизировать все", "MinimizeAllItem");
}

void BuildHelpMenu(QMenuBar& bar, TMainActions& a) {
  QMenu* help = bar.addMenu(QStringLiteral("&Помощь"));
  a.AboutUsItem = Item(help, "О Нас...", "AboutUsItem");
  a.DebugModeItem = Item(help, "Режим отладки", "DebugModeItem");
  // Only made checkable here; its check state is not set from the settings in this code.
  a.DebugModeItem->setCheckable(true);
  help->addSeparator();
  a.AboutItem = Item(help, "&О программе...", "AboutItem");
}

}  // namespace

TMainActions BuildMainMenu(QMenuBar& bar, const QString& currencyCaption) {
  // Value-initialised, so all pointers start null. The four builders then assign every one of the
  // 27 fields.
  TMainActions actions{};
  BuildFileMenu(bar, actions);
  BuildSettingsMenu(bar, actions, currencyCaption);
  BuildWindowMenu(bar, actions);
  BuildHelpMenu(bar, actions);
  return actions;
}

}  // namespace rxf::ui
