/*
 * Splits the command line into the run's parameters and an optional configuration name, and turns
 * that name into a configuration chooser.
 */
#include "ui/launch_options.h"

#include "foundation/cp1251.h"
#include "ui/config_list_dlg.h"

namespace rxf::ui {

TLaunchOptions ParseLaunchOptions(const std::vector<std::string>& args) {
  TLaunchOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Index 0 is the program, so a "--config" there is kept as a parameter.
    if (i > 0 && args[i] == "--config" && i + 1 < args.size()) {
      options.ConfigName = Utf8ToCp1251(args[++i]);
      continue;
    }
    options.Params.push_back(args[i]);
  }
  return options;
}

ConfigChooser MakeConfigChooser(const std::optional<std::string>& configName) {
  if (!configName)
    return ChooseConfiguration;
  // The second argument of the chooser is ignored.
  return [name = *configName](const std::vector<std::string>& names, std::size_t) {
    for (const std::string& recorded : names)
      if (AnsiSameText(recorded, name))
        return std::optional<std::string>(recorded);
    return std::optional<std::string>(name);
  };
}

}  // namespace rxf::ui
