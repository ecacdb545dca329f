// The desktop's command line: the switches the run reads ("/developer", "/nopresentation", as
// substrings of any parameter) pass through untouched; "--config NAME" picks a recorded
// configuration without the choice dialog.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/configuration.h"

namespace rxf::ui {

struct TLaunchOptions {
  std::vector<std::string> Params;        // the program first, "--config NAME" taken out
  std::optional<std::string> ConfigName;  // Windows-1251
};

// args are UTF-8, as the shell passes them. A "--config" without a name is left in Params.
TLaunchOptions ParseLaunchOptions(const std::vector<std::string>& args);

// The configuration choice: the dialog, or with a name the recorded configuration of that name
// (case ignored). A name that is not recorded goes on as given, so that the run reports it.
ConfigChooser MakeConfigChooser(const std::optional<std::string>& configName);

}  // namespace rxf::ui
