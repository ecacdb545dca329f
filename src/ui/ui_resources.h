// The desktop's built-in files (the program's icon): a static library's resources must be
// registered by hand before the first use.
#pragma once

namespace rxf::ui {

void InitUiResources();

}  // namespace rxf::ui
