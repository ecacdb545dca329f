// What a child window of the main window (order, selection or registry window) tells the main
// window about itself, so that the main window's file items and tool bars follow the active child.
#pragma once

#include <QList>

class QMenu;

namespace rxf::ui {

// The tool bar a child asks for while it is active.
enum class TChildBand { None, Order, Registry };

struct TChildCommands {
  bool Save = false;
  bool SaveAs = false;
  bool SaveAll = false;
  bool Print = false;
  TChildBand Band = TChildBand::None;
  bool NewPos = false;     // "Добавить"
  bool EditPos = false;    // "Изменить"
  bool DeletePos = false;  // "Удалить"
};

class TMainChild {
 public:
  virtual ~TMainChild() = default;
  virtual TChildCommands Commands() const = 0;
  // The menus the main window shows in its menu bar while the child is active.
  virtual QList<QMenu*> Menus() const { return {}; }
};

}  // namespace rxf::ui
