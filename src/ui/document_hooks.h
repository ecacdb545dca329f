// The hooks the desktop gives the registry and selection windows: orders open in order windows,
// a selection's particulars are edited in the selection dialog, its exports run through the
// export dialogs of the order windows and it prints through the report module's print dialog.
#pragma once

#include "foundation/user_store.h"
#include "ui/window_context.h"

namespace rxf::ui {

class TMainForm;
class TReportModule;

// context.Catalogue must be open; main, context, store and reports outlive the hooks. Without
// reports selections do not print.
TDocumentHooks DesktopDocumentHooks(TMainForm& main, const TWindowContext& context,
                                    UserStore& store, TReportModule* reports);

}  // namespace rxf::ui
