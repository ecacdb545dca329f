// ramulex: the command line of the fittings selection module.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "app/commands.h"
#include "app/console.h"
#include "foundation/error.h"
#include "foundation/version.h"

int main(int argc, char** argv) {
  CLI::App app{"ramulex: fittings selection for windows and doors"};
  app.set_version_flag("--version", "ramulex " + std::string(rxf::GetExeVersion()));
  // Allows zero or one subcommand at the top level.
  app.require_subcommand(0, 1);
  rxf::app::Commands commands(app);
  rxf::app::AddConfigCommands(commands);
  rxf::app::AddCatalogueCommands(commands);
  rxf::app::AddCalcCommand(commands);
  rxf::app::AddSketchCommand(commands);
  rxf::app::AddOrderCommands(commands);
  rxf::app::AddRegistryCommands(commands);
  rxf::app::AddReportCommands(commands);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // app.exit prints CLI11's message. It returns 0 for --help and --version, which then exit 0;
    // any other parse error exits with the bad-input status.
    return app.exit(e) == 0 ? 0 : rxf::app::kExitBadInput;
  }

  try {
    const int status = commands.RunChosen();
    // A negative status is taken as no command having run, so the help is printed and the exit is
    // 0.
    if (status >= 0)
      return status;
    std::cout << app.help();
    return 0;
  } catch (const rxf::Error& e) {
    rxf::app::PrintLine(std::cerr, e.what());
    return rxf::app::kExitRefused;
  }
}
