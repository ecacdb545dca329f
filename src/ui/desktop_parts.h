// The desktop's side of start-up and exit: the firm dialog, the splash window, the catalogue and
// registry databases and the main window, created and destroyed in the order the core's run asks.
// The vendor news do not exist on this desktop yet: their steps do nothing.
#pragma once

#include <memory>

#include "foundation/startup.h"

namespace rxf {
class TCatalogueEditor;
class TDM;
class TOrderRegistry;
}  // namespace rxf

namespace rxf::ui {

class TMainForm;
class TMainRegistryCommands;
class TReportModule;
class TSplashForm;
struct TWindowContext;

class TDesktopParts : public TApplicationParts {
 public:
  explicit TDesktopParts(TRunContext& run);
  ~TDesktopParts() override;

  bool EditFirmData(TrxfSetup& setup) override;
  void StartNews() override {}
  void StopNews() override {}
  void ShowSplash() override;
  void SetSplashLabel(std::string_view text) override;
  void SetSplashProgress(int percent) override;
  void CloseSplash() override;
  void SetTitle(std::string_view title) override;
  void CreateReportModule() override;
  void CreateCatalogModule() override {}
  void CreateMainWindow() override;
  void CreateExportFilters() override {}
  void OpenDatabase(const TDatabaseAlias& alias) override;
  void OpenCatalogTables() override;
  void SetMainWindowState(TWindowState state) override { mainState_ = state; }
  void QueueFirstAction(TFirstAction action) override;
  void RunMainLoop() override;
  void DestroyParts() override;

  TMainForm* MainForm() const { return mainForm_.get(); }
  TSplashForm* Splash() const { return splash_.get(); }
  const TDM* Catalogue() const { return catalogue_.get(); }
  // What the registry and selection windows work with; its hooks reach the windows built elsewhere.
  TWindowContext* Windows() const { return windows_.get(); }
  TMainRegistryCommands* RegistryCommands() const { return registryCommands_; }
  // None when the report list could not be opened: nothing prints then.
  TReportModule* Reports() const { return reports_.get(); }

 private:
  TRunContext& run_;
  std::unique_ptr<TSplashForm> splash_;
  std::unique_ptr<TDM> catalogue_;
  std::unique_ptr<TReportModule> reports_;  // reads the catalogue; the windows print through it
  std::unique_ptr<TCatalogueEditor> editor_;
  std::unique_ptr<TOrderRegistry> registry_;
  std::unique_ptr<TWindowContext> windows_;
  std::unique_ptr<TMainForm> mainForm_;
  TMainRegistryCommands* registryCommands_ = nullptr;  // the main window's child
  TWindowState mainState_ = TWindowState::Normal;
};

}  // namespace rxf::ui
