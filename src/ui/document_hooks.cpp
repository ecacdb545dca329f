/*
 * Builds the TDocumentHooks the desktop hands out as lambdas. They hold main, context, store and
 * reports by reference or pointer, so all four must outlive the hooks. Opening goes through the
 * main form's order commands, editing runs TSelectionPropDlg, and exporting runs
 * ExecuteExportDialog with no order. Printing is set only when a report module is given and it can
 * print.
 */
#include "ui/document_hooks.h"

#include "exports/export_run.h"
#include "ui/export_dlg.h"
#include "ui/main_form.h"
#include "ui/main_order_commands.h"
#include "ui/report_module.h"
#include "ui/selection_prop_dlg.h"

namespace rxf::ui {

TDocumentHooks DesktopDocumentHooks(TMainForm& main, const TWindowContext& context,
                                    UserStore& store, TReportModule* reports) {
  TDocumentHooks hooks;
  hooks.OpenOrder = [&main](const std::filesystem::path& file) {
    // Without order commands the file is not opened and nothing is reported.
    if (TOrderCommands* orders = main.OrderCommands())
      orders->OpenOrders({file});
  };
  hooks.EditSelection = [&context](TrxfOrderSelection& selection, QWidget* owner) {
    TSelectionPropDlg dialog(*context.Catalogue, context.Setup, context.Ui, context.Formats, owner);
    // The dialog fills this flag, but the hook returns only whether the edit was accepted.
    bool pricesChanged = false;
    return dialog.Execute(selection, pricesChanged);
  };
  hooks.ExportSelection = [&context, &store](TExportFormat format, TrxfOrderSelection& selection,
                                             const FormatSettings& formats, QWidget* owner) {
    const TExportContext exportContext{context.Config,     context.Setup, store,
                                       *context.Catalogue, formats,       context.Ui};
    ExecuteExportDialog(format, exportContext, nullptr, &selection, owner);
  };
  if (reports && reports->CanPrint())
    hooks.PrintSelection = [reports](TrxfOrderSelection& selection, const FormatSettings& formats,
                                     QWidget* owner) {
      reports->PrintDocument({nullptr, &selection}, formats, owner);
    };
  return hooks;
}

}  // namespace rxf::ui
