// The hooks the desktop gives the registry and selection windows: orders open in order windows,
// a selection's particulars are edited in the selection dialog and its exports run through the
// export dialogs of the order windows. Printing stays empty until the report list is connected.
#pragma once

#include "foundation/user_store.h"
#include "ui/window_context.h"

namespace rxf::ui {

class TMainForm;

// context.Catalogue must be open; main, context and store outlive the hooks.
TDocumentHooks DesktopDocumentHooks(TMainForm& main, const TWindowContext& context,
                                    UserStore& store);

}  // namespace rxf::ui
