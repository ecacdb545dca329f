// Opening an export for the user to look at, in the desktop's own program for its type.
#pragma once

#include <filesystem>

namespace rxf {

// Starts "xdg-open FILE" and returns at once, without waiting for the viewer: the viewer runs on
// its own, and no finished viewer is left behind as a zombie of this process. Raises Error when
// the program cannot be started at all.
void OpenFileForViewing(const std::filesystem::path& file);

}  // namespace rxf
