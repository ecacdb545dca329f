// What the registry and selection windows work with, handed over by the desktop, which keeps it
// for as long as the windows live. The order window, the selection properties dialog, the report
// list and the export dialogs are reached through hooks: the desktop fills in those it has, and a
// command whose hook is empty is shown disabled.
#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>

#include "exports/export_fields.h"
#include "foundation/configuration.h"
#include "foundation/format.h"
#include "foundation/setup.h"
#include "foundation/ui_services.h"

namespace rxf {
class TDM;
class TOrderRegistry;
class TrxfOrderSelection;
}  // namespace rxf

namespace rxf::ui {

struct TDocumentHooks {
  // Opens the order file in a new order window.
  std::function<void(const std::filesystem::path& fileName)> OpenOrder;
  // Runs the selection properties dialog on the selection; true for OK.
  std::function<bool(TrxfOrderSelection& selection, QWidget* parent)> EditSelection;
  // The report list dialog for the selection, money shown in formats.
  std::function<void(TrxfOrderSelection& selection, const FormatSettings& formats, QWidget* parent)>
      PrintSelection;
  // The export dialog of the format for the selection, money shown in formats.
  std::function<void(TExportFormat format, TrxfOrderSelection& selection,
                     const FormatSettings& formats, QWidget* parent)>
      ExportSelection;
};

struct TWindowContext {
  const TConfiguration& Config;
  TrxfSetup& Setup;
  UiServices& Ui;
  const FormatSettings& Formats;       // the process's; a selection window shows its own currency
  TOrderRegistry* Registry = nullptr;  // none until the registry database is open
  const TDM* Catalogue = nullptr;      // none when the catalogue could not be opened
  TDocumentHooks Hooks;
};

}  // namespace rxf::ui
