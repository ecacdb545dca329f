// The order window with the six demo positions and the property and export dialogs, for
// ramulex-screenshots.
#pragma once

#include <QWidget>
#include <functional>

#include "foundation/setup.h"

namespace rxf::app {

// save shows the widget, grabs it under the name and reports whether the picture was written.
using TScreenSaver = std::function<bool(QWidget& widget, const char* name)>;

bool SaveOrderScreens(TrxfSetup& setup, const TScreenSaver& save);

}  // namespace rxf::app
