// The file dialogs of order files: "Сохранить заказ..." and "Открыть...", over the desktop's own
// file dialogs.
#pragma once

#include "ui/order_services.h"

namespace rxf::ui {

TSaveFileChooser OrderSaveDialog(QWidget* owner);
TOpenFilesChooser OrderOpenDialog(QWidget* owner);

}  // namespace rxf::ui
