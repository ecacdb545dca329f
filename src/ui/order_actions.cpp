/*
 * Builds the edit, order and service menus of an order window into a TOrderActions. Each menu and
 * item gets a Latin object name and, where given, a keyboard shortcut. The top menus are parented
 * to the owner; the "Сортировать" and export submenus come from addMenu, so they belong to their
 * parent menu. The visibility of the export items is fixed here, and the "Сервис" menu's
 * visibility is derived from it.
 */
#include "ui/order_actions.h"

#include <QAction>
#include <QMenu>

namespace rxf::ui {

namespace {

// Parented to owner, so the menu is deleted with the order window.
QMenu* Menu(QWidget* owner, const char* title, const char* name) {
  auto* menu = new QMenu(QString::fromUtf8(title), owner);
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

// The default empty key sequence leaves the item without a shortcut.
QAction* Item(QMenu* menu, const char* caption, const char* name, const QKeySequence& keys = {}) {
  QAction* action = menu->addAction(QString::fromUtf8(caption));
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(keys);
  return action;
}

void BuildEditMenu(QWidget* owner, TOrderActions& a) {
  a.EditMenu = Menu(owner, "&Редактировать", "EditMenu");
  a.CopyItem = Item(a.EditMenu, "&Копировать", "CopyItem", QKeySequence(Qt::CTRL | Qt::Key_C));
  a.PasteItem = Item(a.EditMenu, "&Вставить", "PasteItem", QKeySequence(Qt::CTRL | Qt::Key_V));
  a.SelectAllItem =
      Item(a.EditMenu, "&Выделить все", "SelectAllItem", QKeySequence(Qt::CTRL | Qt::Key_A));
  a.ClearItem = Item(a.EditMenu, "Очистить ", "ClearItem");
  a.AddFromFileItem = Item(a.EditMenu, "&Добавить из файла...", "AddFromFileItem");
}

void BuildOrderMenu(QWidget* owner, TOrderActions& a) {
  a.OrderMenu = Menu(owner, "&Заказ", "OrderMenu");
  a.PropItem = Item(a.OrderMenu, "&Реквизиты...", "PropItem");
  // Insert adds a position, and Ctrl+Delete removes one.
  a.NewPosItem = Item(a.OrderMenu, "Новая позиция...", "NewPosItem", QKeySequence(Qt::Key_Insert));
  a.EditPosItem = Item(a.OrderMenu, "Изменить позицию ...", "EditPosItem");
  a.DeletePosItem = Item(a.OrderMenu, "&Удалить позицию", "DeletePosItem",
                         QKeySequence(Qt::CTRL | Qt::Key_Delete));
  a.RecalcItem = Item(a.OrderMenu, "Пересчитать", "RecalcItem", QKeySequence(Qt::CTRL | Qt::Key_R));
  a.RegisterItem = Item(a.OrderMenu, "Зарегистрировать", "RegisterItem");
  // addMenu creates the submenu, so its object name is set here rather than through Menu.
  a.SortMenu = a.OrderMenu->addMenu(QStringLiteral("Сортировать"));
  a.SortMenu->setObjectName(QStringLiteral("SortMenu"));
  a.SortByPosItem = Item(a.SortMenu, "По позициям", "SortByPosItem");
  a.SortByNameItem = Item(a.SortMenu, "По изделиям", "SortByNameItem");
}

void BuildServiceMenu(QWidget* owner, TOrderActions& a) {
  a.ServiceMenu = Menu(owner, "Сервис", "ServiceMenu");
  a.ExportMenu = a.ServiceMenu->addMenu(QStringLiteral("Экспорт в специальном формате"));
  a.ExportMenu->setObjectName(QStringLiteral("ExportMenu"));
  a.ExportTBMItem = Item(a.ExportMenu, "Формат \"ТБМ Навигатор\"", "ExportTBMItem");
  a.ExportVorneItem = Item(a.ExportMenu, "Формат \"ВорнеБела\"", "ExportVorneItem");
  a.ExportXMLItem = Item(a.ExportMenu, "Формат XML", "ExportXMLItem");
  a.ExportTBMItem->setVisible(false);
  a.ExportVorneItem->setVisible(false);
  a.ExportXMLItem->setVisible(true);
  // Because the flag is read back from the three items, changing any setVisible call above also
  // updates "Сервис". If all three are hidden, its menu bar entry hides too.
  const bool anyExport = a.ExportTBMItem->isVisible() || a.ExportVorneItem->isVisible() ||
                         a.ExportXMLItem->isVisible();
  a.ServiceMenu->menuAction()->setVisible(anyExport);
}

}  // namespace

TOrderActions BuildOrderActions(QWidget* owner) {
  // Value-initialised, so every pointer is null until its builder fills it.
  TOrderActions actions{};
  BuildEditMenu(owner, actions);
  BuildOrderMenu(owner, actions);
  BuildServiceMenu(owner, actions);
  return actions;
}

}  // namespace rxf::ui
