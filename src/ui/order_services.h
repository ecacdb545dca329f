// What an order window needs from the run that holds it: the configuration and settings, the
// per-user store, the message services, the catalogue and the registry, and the parts of the
// desktop that other windows provide. A part that is not connected leaves its commands disabled.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/configuration.h"
#include "foundation/format.h"
#include "foundation/setup.h"
#include "foundation/ui_services.h"
#include "foundation/user_store.h"
#include "ui/recalc_progress.h"

class QWidget;

namespace rxf {
class TDM;
class TOrderRegistry;
class TrxfConstruction;
class TrxfOrder;
}  // namespace rxf

namespace rxf::ui {

// The fittings dialog run on a position: true when the user confirmed it and the choice was
// applied; false when cancelled. An Error leaves the position for the caller to discard.
using TFittingsDialog = std::function<bool(TrxfConstruction& position)>;

// The report list dialog for the order, money shown in formats.
using TOrderPrinter =
    std::function<void(TrxfOrder& order, const FormatSettings& formats, QWidget* owner)>;

// The window that shows a long operation's progress, made for one operation.
using TProgressMaker = std::function<std::unique_ptr<TRecalcProgress>(QWidget* owner)>;

// The save dialog: proposes suggested (a full name) in its folder; nullopt when cancelled.
using TSaveFileChooser =
    std::function<std::optional<std::filesystem::path>(const std::filesystem::path& suggested)>;
// The open dialog for order files, in the orders folder; empty when cancelled.
using TOpenFilesChooser = std::function<std::vector<std::filesystem::path>()>;

struct TOrderServices {
  const TConfiguration& Config;
  TrxfSetup& Setup;
  UserStore& Store;
  UiServices& Ui;
  const TDM& Catalogue;
  TOrderRegistry& Registry;
  FormatSettings Formats;  // the process's; each window puts its own currency in a copy
  TSaveFileChooser ChooseSaveFile;
  TOpenFilesChooser ChooseOpenFiles;
  TFittingsDialog EditFittings;  // none: new and changed positions are not offered
  TOrderPrinter PrintOrder;      // none: "Печать" stays disabled
  TProgressMaker MakeProgress;   // none: long work shows no progress window
};

}  // namespace rxf::ui
