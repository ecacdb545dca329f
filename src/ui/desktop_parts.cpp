#include "ui/desktop_parts.h"

#include <QApplication>

#include "catalogue/catalogue_editor.h"
#include "catalogue/catalogue_opener.h"
#include "documents/order_registry.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "ui/ani_progress.h"
#include "ui/deferred.h"
#include "ui/firm_info_dlg.h"
#include "ui/main_form.h"
#include "ui/order_file_dialogs.h"
#include "ui/qt_text.h"
#include "ui/splash_form.h"

namespace rxf::ui {

TDesktopParts::TDesktopParts(TRunContext& run) : run_(run) {}

TDesktopParts::~TDesktopParts() = default;

bool TDesktopParts::EditFirmData(TrxfSetup& setup) {
  return EditFirmInfo(setup, nullptr);
}

void TDesktopParts::ShowSplash() {
  splash_ = std::make_unique<TSplashForm>();
  splash_->show();
  QApplication::processEvents();
}

void TDesktopParts::SetSplashLabel(std::string_view text) {
  if (splash_)
    splash_->SetLabel(ToQ(text));
}

void TDesktopParts::SetSplashProgress(int percent) {
  if (splash_)
    splash_->SetProgress(percent);
}

void TDesktopParts::CloseSplash() {
  splash_.reset();
}

// The only window while the system loads: its title names the program in the task bar.
void TDesktopParts::SetTitle(std::string_view title) {
  if (splash_)
    splash_->setWindowTitle(ToQ(title));
}

void TDesktopParts::CreateMainWindow() {
  mainForm_ = std::make_unique<TMainForm>(run_.Config, *run_.Setup, run_.Formats);
}

// The catalogue is read whole by OpenCatalogTables; the report list is not part of the desktop
// yet. The registry database is created when missing.
void TDesktopParts::OpenDatabase(const TDatabaseAlias& alias) {
  if (alias.Name == "VIRI_Registry")
    registry_ = std::make_unique<TOrderRegistry>(run_.Config, run_.Ui, run_.Formats);
}

// A catalogue is taken whole or not at all: a table that cannot be read is reported and the
// desktop runs without a catalogue.
void TDesktopParts::OpenCatalogTables() {
  try {
    const auto folder = DiskPath(run_.Config.CatalogDir);
    catalogue_ = OpenCatalogue(folder);
    editor_ = std::make_unique<TCatalogueEditor>(*catalogue_, folder);
  } catch (const Error& e) {
    catalogue_.reset();
    run_.Ui.ShowError(e.what());
  }
  if (!mainForm_)
    return;
  mainForm_->SetCatalogue(editor_.get());
  // Order windows need the catalogue and the registry.
  if (catalogue_ && registry_)
    mainForm_->SetOrderServices(std::make_unique<TOrderServices>(
        TOrderServices{run_.Config,
                       *run_.Setup,
                       run_.Store,
                       run_.Ui,
                       *catalogue_,
                       *registry_,
                       run_.Formats,
                       OrderSaveDialog(run_.Config, mainForm_.get()),
                       OrderOpenDialog(run_.Config, mainForm_.get()),
                       {},
                       {},
                       [](QWidget* owner) { return std::make_unique<TAniProgress>(owner); }}));
}

void TDesktopParts::QueueFirstAction(TFirstAction action) {
  if (mainForm_)
    Defer(mainForm_.get(), [form = mainForm_.get(), action] { form->RunFirstAction(action); });
}

// Without a main window nothing could end the loop: the run goes straight down.
void TDesktopParts::RunMainLoop() {
  if (!mainForm_)
    return;
  mainForm_->ShowInState(mainState_);
  QApplication::exec();
}

void TDesktopParts::DestroyParts() {
  mainForm_.reset();
  registry_.reset();
  editor_.reset();
  catalogue_.reset();
  splash_.reset();
}

}  // namespace rxf::ui
