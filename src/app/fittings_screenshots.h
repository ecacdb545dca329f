// Pictures of the fittings dialog for ramulex-screenshots: a one-sash window with its additional
// kits and specification, both sashes of a two-sash window, and the door, on the demo positions
// and catalogue.
#pragma once

#include <QDir>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "foundation/setup.h"

namespace rxf::app {

using TSaveWidget = std::function<bool(QWidget& widget, const char* name)>;

// demo is the bundled demo folder (catalogue/ and positions/). False when a picture failed.
bool SaveFittingsScreenshots(const std::filesystem::path& demo, TrxfSetup& setup,
                             const TSaveWidget& save);

}  // namespace rxf::app
