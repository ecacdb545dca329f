// The names the desktop gives itself towards the system: the application name "ramulex" (no
// organisation, so that Qt's per-application folders are the system's own ~/.config/ramulex and
// ~/.local/share/ramulex under the XDG variables), the name shown to users and the desktop file
// that describes the program (ramulex.desktop).
#pragma once

namespace rxf::ui {

// Call once, right after the application object is made.
void SetApplicationNames();

}  // namespace rxf::ui
