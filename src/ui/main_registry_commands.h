// The main window's commands on the registry and selection windows. "Реестр" brings the one
// registry window to the front, or opens it; the registry tool bar and its record navigator act
// on it. "Выборка" under "Новый" opens a new selection window, made from the orders marked in the
// registry when the user agrees; the open dialog opens selection files and hands order files to
// the order commands, as the "Новый" button hands them new orders; save, save as, save all, print
// and the order tool bar act on an active selection window. Made once the main window exists, as
// its child.
#pragma once

#include <QObject>
#include <QPointer>
#include <filesystem>

#include "ui/order_list_form.h"
#include "ui/window_context.h"

class QAction;
class QMdiSubWindow;

namespace rxf::ui {

class TMainForm;
class TOrderSelectionForm;

class TMainRegistryCommands : public QObject {
 public:
  // context outlives the main window's children.
  TMainRegistryCommands(TMainForm& form, const TWindowContext& context);

  // Enables the commands the context allows: the registry window once the registry is open.
  void UpdateEnabling();

  TOrderListForm* OrderList() const { return orderList_; }
  // Brings the registry window to the front, or queues its creation.
  void ShowOrderList();
  TOrderListForm* CreateOrderList();
  // A new selection window with its properties dialog requested; made from the registry's marked
  // orders when the registry window is active, orders are marked and the user agrees.
  TOrderSelectionForm* NewSelection();
  // The file in a new selection window, which says so when the file could be read only in part.
  TOrderSelectionForm* OpenSelection(const std::filesystem::path& fileName);
  // The open dialog, preset to selections or to orders; the main window's "Открыть" presets
  // selections while a selection window is active.
  void OpenFiles(bool selections);
  TOrderSelectionForm* ActiveSelection() const;
  // Saves every selection window, the last opened first; false when one was not saved.
  bool SaveAll();

 private:
  void ConnectMainItems();
  void ConnectRegistryBand();
  void ConnectOrderBand();
  // Adds the child; the only child takes the remembered window state, and its state changes are
  // remembered.
  QMdiSubWindow* AddWindow(QWidget* child);
  TOrderListForm* ActiveOrderList() const;
  void ActiveChildChanged();
  // The main window's items, status and buttons for the active registry or selection window.
  void FollowChildState();
  QAction* Find(const char* name) const;

  TMainForm& form_;
  const TWindowContext& context_;
  QPointer<TOrderListForm> orderList_;
  bool orderListRequested_ = false;
};

}  // namespace rxf::ui
