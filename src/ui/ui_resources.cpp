#include "ui/ui_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitResourcesOfUi() {
  Q_INIT_RESOURCE(ui);
}

namespace rxf::ui {

void InitUiResources() {
  InitResourcesOfUi();
}

}  // namespace rxf::ui
