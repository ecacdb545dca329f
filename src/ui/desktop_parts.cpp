#include "ui/desktop_parts.h"

#include <QApplication>

#include "catalogue/catalogue_editor.h"
#include "catalogue/catalogue_opener.h"
#include "documents/order_registry.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "ui/ani_progress.h"
#include "ui/deferred.h"
#include "ui/document_hooks.h"
#include "ui/firm_info_dlg.h"
#include "ui/fittings_editor.h"
#include "ui/main_form.h"
#include "ui/main_registry_commands.h"
#include "ui/order_file_dialogs.h"
#include "ui/qt_text.h"
#include "ui/report_module.h"
#include "ui/splash_form.h"
#include "ui/window_context.h"

namespace rxf::ui {

namespace {

// "Печать" of the order windows; none without a report module that can print.
TOrderPrinter OrderPrinter(TReportModule* reports) {
  if (!reports || !reports->CanPrint())
    return {};
  return [reports](TrxfOrder& order, const FormatSettings& formats, QWidget* owner) {
    reports->PrintDocument({&order, nullptr}, formats, owner);
  };
}

}  // namespace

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

// A report list that cannot be opened is reported; the desktop then runs without printing.
void TDesktopParts::CreateReportModule() {
  try {
    reports_ = std::make_unique<TReportModule>(run_.Config, *run_.Setup, run_.Ui, run_.Formats);
  } catch (const Error& e) {
    run_.Ui.ShowError(e.what());
  }
}

void TDesktopParts::CreateMainWindow() {
  mainForm_ = std::make_unique<TMainForm>(run_.Config, *run_.Setup, run_.Formats);
  windows_ = std::make_unique<TWindowContext>(
      TWindowContext{run_.Config, *run_.Setup, run_.Ui, run_.Formats, nullptr, nullptr, {}});
  registryCommands_ = new TMainRegistryCommands(*mainForm_, *windows_);
}

// The catalogue is read whole by OpenCatalogTables; the report list is not part of the desktop
// yet. The registry database is created when missing.
void TDesktopParts::OpenDatabase(const TDatabaseAlias& alias) {
  if (alias.Name != "VIRI_Registry")
    return;
  registry_ = std::make_unique<TOrderRegistry>(run_.Config, run_.Ui, run_.Formats);
  if (windows_) {
    windows_->Registry = registry_.get();
    registryCommands_->UpdateEnabling();
  }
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
  if (catalogue_ && reports_)
    reports_->SetCatalogue(*catalogue_);
  if (!mainForm_)
    return;
  mainForm_->SetCatalogue(editor_.get());
  mainForm_->SetReports(reports_.get());
  // Order windows need the catalogue and the registry.
  if (catalogue_ && registry_)
    mainForm_->SetOrderServices(std::make_unique<TOrderServices>(TOrderServices{
        run_.Config, *run_.Setup, run_.Store, run_.Ui, *catalogue_, *registry_, run_.Formats,
        OrderSaveDialog(run_.Config, mainForm_.get()),
        OrderOpenDialog(run_.Config, mainForm_.get()),
        MakeFittingsEditor(*catalogue_, *run_.Setup, run_.Ui, run_.Formats, mainForm_.get()),
        OrderPrinter(reports_.get()),
        [](QWidget* owner) { return std::make_unique<TAniProgress>(owner); }}));
  if (!windows_)
    return;
  windows_->Catalogue = catalogue_.get();
  if (catalogue_)
    windows_->Hooks = DesktopDocumentHooks(*mainForm_, *windows_, run_.Store, reports_.get());
}

void TDesktopParts::QueueFirstAction(TFirstAction action) {
  if (!mainForm_)
    return;
  if (action == TFirstAction::OpenOrderRegistry)
    Defer(mainForm_.get(), [commands = registryCommands_] { commands->ShowOrderList(); });
  else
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
  registryCommands_ = nullptr;
  windows_.reset();
  registry_.reset();
  reports_.reset();
  editor_.reset();
  catalogue_.reset();
  splash_.reset();
}

}  // namespace rxf::ui
