// ramulex-gui: the desktop application. A run chooses a configuration, checks the firm data,
// opens the catalogue and registry and shows the main window until it is closed.
#include <QApplication>
#include <QIcon>
#include <string>
#include <vector>

#include "foundation/error.h"
#include "foundation/format.h"
#include "foundation/startup.h"
#include "foundation/user_store.h"
#include "ui/application_names.h"
#include "ui/desktop_parts.h"
#include "ui/launch_options.h"
#include "ui/qt_ui_services.h"
#include "ui/russian_translation.h"
#include "ui/ui_resources.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  rxf::ui::SetApplicationNames();
  rxf::ui::InitUiResources();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/ramulex/ramulex.svg")));
  rxf::ui::InstallRussianTranslation(application);

  const rxf::ui::TLaunchOptions options =
      rxf::ui::ParseLaunchOptions(std::vector<std::string>(argv, argv + argc));
  rxf::ui::QtUiServices ui;
  try {
    rxf::UserStore store(rxf::UserStore::DefaultFile());
    rxf::TRunContext run{store, ui, rxf::DesktopFormats(), {}, nullptr};
    rxf::ui::TDesktopParts parts(run);
    rxf::RunApplication(run, parts, options.Params, rxf::ui::MakeConfigChooser(options.ConfigName));
  } catch (const rxf::Error& e) {
    ui.ShowError(e.what());
    return 1;
  }
  return 0;
}
