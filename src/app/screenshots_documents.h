// Pictures of the registry window with a dozen orders and of a selection window, each inside the
// main window, on a configuration made for the purpose in a temporary folder.
#pragma once

#include <QDir>

namespace rxf {
class TrxfSetup;
class UiServices;
}  // namespace rxf

// Writes order-registry.png, order-registry-particulars.png and selection.png into folder; false
// when one could not be written.
bool SaveDocumentWindows(const QDir& folder, rxf::TrxfSetup& setup, rxf::UiServices& ui);
