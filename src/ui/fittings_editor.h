// The order window's fittings editor: the fittings dialog run on a position of an order. The kits
// are calculated in the order's profile colours, priced in the order's currency at its rates, and
// the user picks the article whenever several qualify for an item.
#pragma once

#include "catalogue/data_module.h"
#include "foundation/format.h"
#include "foundation/setup.h"
#include "foundation/ui_services.h"
#include "ui/order_services.h"

class QWidget;

namespace rxf::ui {

// formats are the process's; money in the dialog is shown in the order's currency.
TFittingsDialog MakeFittingsEditor(const TDM& catalogue, TrxfSetup& setup, UiServices& ui,
                                   const FormatSettings& formats, QWidget* owner);

}  // namespace rxf::ui
