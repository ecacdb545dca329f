// The file dialogs of order windows: "Сохранить заказ..." and "Открыть..." preset to orders.
#pragma once

#include "foundation/configuration.h"
#include "ui/order_services.h"

namespace rxf::ui {

TSaveFileChooser OrderSaveDialog(const TConfiguration& config, QWidget* owner);
// Files chosen under another filter than that of orders are not opened as orders.
TOpenFilesChooser OrderOpenDialog(const TConfiguration& config, QWidget* owner);

}  // namespace rxf::ui
