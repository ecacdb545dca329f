// The main window's side of the order windows: "Новый" → "Заказ", "&Открыть...", the save
// commands, printing and the order tool bar, each sent to the active order window; and the
// order's money settings made active whenever an order window becomes the active child.
#pragma once

#include <QObject>
#include <filesystem>
#include <memory>
#include <vector>

#include "ui/order_services.h"

namespace rxf::ui {

class TMainForm;
class TOrderForm;

class TOrderCommands : public QObject {
 public:
  TOrderCommands(TMainForm& main, std::unique_ptr<TOrderServices> services);

  TOrderServices& Services() { return *services_; }

  // A window with a new order; the first child takes the remembered window state.
  TOrderForm* NewOrder();
  // One window per file, whatever each load gives.
  std::vector<TOrderForm*> OpenOrders(const std::vector<std::filesystem::path>& files);
  // The active child when it is an order window.
  TOrderForm* ActiveOrder() const;

  bool Save();
  bool SaveAs();
  // Every order window from the last to the first; true when each was saved.
  bool SaveAll();

 private:
  TOrderForm* AddOrderWindow();
  void Connect();
  void Activated();

  TMainForm& main_;
  std::unique_ptr<TOrderServices> services_;
};

}  // namespace rxf::ui
