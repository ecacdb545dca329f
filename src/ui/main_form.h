// The main window: a multiple-document frame whose children are the order, selection and
// registry windows. It owns the menu, the tool bars that follow the active child, the status bar
// with four panels, and starts the settings and reference dialogs and the first actions of a run.
// It holds the process's formats; a document window shows its own currency in formats of its own.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

#include "catalogue/record_clipboard.h"
#include "foundation/configuration.h"
#include "foundation/format.h"
#include "foundation/setup.h"
#include "foundation/startup.h"
#include "ui/main_actions.h"
#include "ui/main_menu_rules.h"
#include "ui/main_toolbars.h"

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPrinter;

namespace rxf {
class TCatalogueEditor;
}

namespace rxf::ui {

class TOrderCommands;
class TReportModule;
struct TOrderServices;

inline constexpr const char* kDesignedCaption = "Ramulex ZUZADEVOR";

class TMainForm : public QMainWindow {
 public:
  TMainForm(const TConfiguration& config, TrxfSetup& setup, const FormatSettings& formats);
  ~TMainForm() override;

  const FormatSettings& Formats() const { return formats_; }
  QMdiArea* MdiArea() const { return mdiArea_; }
  const TMainActions& Actions() const { return actions_; }
  const TMainToolBars& ToolBars() const { return toolBars_; }
  const TMainMenuRules& MenuRules() const { return rules_; }

  // The catalogue the reference dialogs show and edit; none when it could not be opened.
  void SetCatalogue(TCatalogueEditor* catalogue);
  // The report module the catalogue list and the report designer work with; none leaves them off.
  void SetReports(TReportModule* reports);
  // The printer of the run, as the printer setup left it; made when first asked for.
  QPrinter& Printer();
  // The currency-rate dialog under the currency item's caption; confirmed with OK while rates
  // are loaded automatically, it records today as the day of the last load.
  void ShowCurrencyRates();
  // The order windows and their commands; without them the order items stay disabled.
  void SetOrderServices(std::unique_ptr<TOrderServices> services);
  TOrderCommands* OrderCommands() const { return orderCommands_.get(); }
  QMdiSubWindow* AddChild(QWidget* child);
  void SetStatusText(int panel, const QString& text);
  QString StatusText(int panel) const;

  // Shows the window in the remembered state; recorded again when the close is accepted.
  void ShowInState(TWindowState state);
  void RunFirstAction(TFirstAction action);

  void UpdateMenuItems();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ConnectActions();
  void MergeChildMenus(const TMainChild* child);
  void FillWindowMenu();
  void ArrangeIcons();
  void MinimizeAll();
  bool CloseChildren();
  void ShowPresentation();
  void ShowFirmInfo();
  void ShowAbout();
  void ShowPriceGroups();
  void ShowCatalog();
  void ShowReportDesigner();

  const TConfiguration& config_;
  TrxfSetup& setup_;
  const FormatSettings formats_;
  TCatalogueEditor* catalogue_ = nullptr;
  TReportModule* reports_ = nullptr;
  TRecClipBoard clipboard_;  // the record clipboard of the run
  std::unique_ptr<QPrinter> printer_;
  QMdiArea* mdiArea_;
  TMainActions actions_;
  TMainToolBars toolBars_;
  TMainMenuRules rules_;
  std::array<QLabel*, 4> statusPanels_;
  QList<QPointer<QMenu>> mergedMenus_;
  std::unique_ptr<TOrderCommands> orderCommands_;
};

}  // namespace rxf::ui
