// The report windows' part of ramulex-screenshots.
#pragma once

#include <QWidget>
#include <functional>

#include "foundation/configuration.h"
#include "foundation/setup.h"

namespace rxf::app {

// Shows the widget, saves its picture under the name and says whether it was written.
using TScreenshotSaver = std::function<bool(QWidget& widget, const char* name)>;

bool SaveReportScreenshots(const TConfiguration& config, const TrxfSetup& setup,
                           const TScreenshotSaver& save);

}  // namespace rxf::app
