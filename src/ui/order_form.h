// TOrderForm: the document window of one order, a child of the main window. It shows the positions
// with sizes, counts and prices, the sketch and description of the selected position, and holds
// the commands that add, change, delete, reorder, include, recalculate, print and export positions,
// edit the order's properties, save and register the order. It owns its order.
//
// While the window is active, prices are computed in the order's currency at the order's own rates,
// and money is shown with the currency's name and four decimals.
#pragma once

#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "catalogue/currency_list.h"
#include "documents/order.h"
#include "exports/export_fields.h"
#include "ui/main_child.h"
#include "ui/order_actions.h"
#include "ui/order_list_model.h"
#include "ui/order_menu_rules.h"
#include "ui/order_services.h"

class QLabel;
class QPlainTextEdit;
class QTableView;
class QFrame;

namespace rxf::ui {

class TSketchBox;

class TOrderForm : public QWidget, public TMainChild {
 public:
  // A window with a new order that takes the defaults of the settings.
  explicit TOrderForm(TOrderServices& services, QWidget* parent = nullptr);
  ~TOrderForm() override;

  TChildCommands Commands() const override;
  QList<QMenu*> Menus() const override { return actions_.MenuBarMenus(); }

  // Called after every change of the menu states, so that the main window follows them.
  std::function<void()> MenuStatesChanged;
  // Called when the window closes.
  std::function<void()> Closed;

  // The order's money settings become those of prices and money texts; the caption follows the
  // file name. Run whenever the window becomes the active one.
  void Activate();

  // Reads the order from the file; the window keeps the file name whatever the outcome. True when
  // the order was read whole.
  bool OpenOrder(const std::filesystem::path& fileName);
  // Saves under the current name (none) or, save as, into the orders folder under the name part
  // of name. False when the order was not saved; a refused number opens the properties dialog.
  bool SaveOrder(const std::optional<std::filesystem::path>& name);
  // Saves as the main window does: through the save dialog for a document never saved, for one
  // read only in part (never back over its file) and for save as; under its name otherwise.
  bool SaveWithDialog(bool saveAs);
  // The name the save dialog proposes.
  std::filesystem::path SuggestedFileName() const;

  void NewPosition();
  void EditPosition();
  void DeletePosition();
  void ClearPositions();
  void ShowProperties();
  void Recalculate();
  void AddFromFile();
  void RegisterOrder();
  void PrintOrder();
  void ExportOrder(TExportFormat format);
  void SortPositions(TPositionSort sort);
  void SelectAll();
  // Space and the check box column's title.
  void ToggleIncluded(int row);
  void InvertAllIncluded();

  TrxfOrder& Order() { return order_; }
  const std::filesystem::path& FileName() const { return fileName_; }
  bool IsNewDocument() const { return isNewDocument_; }
  bool Saved() const { return saved_; }
  const std::string& PrevOrderNo() const { return prevOrderNo_; }
  int CurIndex() const { return curIndex_; }
  const TOrderActions& Actions() const { return actions_; }
  const TOrderMenuRules& Rules() const { return rules_; }
  TOrderListModel& Model() const { return *model_; }
  QTableView* ListView() const { return listView_; }
  TSketchBox* Sketch() const { return sketch_; }
  QPlainTextEdit* ConstructionInfo() const { return constructionInfo_; }
  QString StatusText(int panel) const;
  const FormatSettings& Formats() const { return formats_; }
  TActiveCurrency ActiveCurrency() const { return {order_.Currency, &order_.Currencies}; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildRightPanel();
  void BuildList();
  void ConnectActions();
  void SetNewOrderDefaults();
  bool SaveAsName(const std::filesystem::path& name);
  bool SaveUnderCurrentName();
  std::optional<std::filesystem::path> AskRenamedFile();
  bool MoveFileTo(const std::filesystem::path& newName);
  bool AskSaveOnClose();
  int SelectedRow() const;
  void SelectRow(int row);
  void SelectionChanged();
  void ShowSelectedPosition();
  void MarkChanged();
  void UpdateMenuStates();
  void UpdateStatusBar();
  void UpdateCaption();

  TOrderServices& services_;
  TrxfOrder order_;
  FormatSettings formats_;
  std::filesystem::path fileName_;
  bool isNewDocument_ = true;
  bool saved_ = true;
  std::string prevOrderNo_;
  int curIndex_ = 0;
  bool placed_ = false;
  TOrderActions actions_;
  TOrderMenuRules rules_;
  TOrderListModel* model_;
  QTableView* listView_ = nullptr;
  QFrame* rightPanel_ = nullptr;
  TSketchBox* sketch_ = nullptr;
  QPlainTextEdit* constructionInfo_ = nullptr;
  std::array<QLabel*, 4> statusPanels_{};
};

}  // namespace rxf::ui
