/*
 * Builds the order window's fittings editor as a callable run once per position. Each run makes a
 * selection context in the order's outer and inner profile colours, a fittings engine on that
 * context, and the fittings dialog priced in the order's currency and rates. The article chooser
 * is put into the context only after the dialog exists, because the chooser needs the dialog as
 * its owner.
 */
#include "ui/fittings_editor.h"

#include "catalogue/currency_list.h"
#include "documents/order.h"
#include "model/construction.h"
#include "selection/kit_assembly.h"
#include "ui/lookup2_dlg.h"
#include "ui/set_furn_dlg.h"

namespace rxf::ui {

namespace {

// The order window shows money in the order's currency with four decimals.
FormatSettings OrderMoneyFormats(const TDM& catalogue, const TrxfOrder& order,
                                 FormatSettings formats) {
  // A copy of the process formats, with only the currency name and the four decimals changed.
  formats.CurrencyString = GetCurrencyName(catalogue, order.Currency);
  formats.CurrencyDecimals = 4;
  return formats;
}

}  // namespace

TFittingsDialog MakeFittingsEditor(const TDM& catalogue, TrxfSetup& setup, UiServices& ui,
                                   const FormatSettings& formats, QWidget* owner) {
  // catalogue, setup and ui are captured by reference, so they must outlive the returned editor;
  // formats is copied.
  return [&catalogue, &setup, &ui, formats, owner](TrxfConstruction& position) {
    const TrxfOrder& order = *position.Order;
    TSelectionContext selection{
        catalogue, formats, {}, setup.DebugMode, order.OuterProfColor, order.InnerProfColor,
        nullptr};
    const TFittingsEngine engine(selection);
    TSetFurnDlg dialog({catalogue,
                        engine,
                        {order.Currency, &order.Currencies},
                        OrderMoneyFormats(catalogue, order, formats),
                        setup,
                        ui},
                       owner);
    // The chooser opens over the dialog whose applying asked for the article.
    selection.Chooser = MakeArticleChooser(catalogue, &dialog);
    return dialog.Execute(&position);
  };
}

}  // namespace rxf::ui
