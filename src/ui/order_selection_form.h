// TOrderSelectionForm: the window of one selection, a child of the main window that owns its
// TrxfOrderSelection. The list of items with their order, position, sizes, count, product and
// order file, and the commands to add orders, remove items, include or exclude them, reorder them,
// refresh them from their orders, edit the selection's particulars, print and export.
//
// A selection read only in part (its load failed or stopped at the signature or a version check)
// keeps its file name, says so in the caption and is saved only under a name chosen anew.
#pragma once

#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "documents/order_selection.h"
#include "foundation/format.h"
#include "ui/main_child.h"
#include "ui/order_list_form.h"
#include "ui/window_context.h"

class QAction;
class QLabel;
class QMenu;
class QTableView;

namespace rxf::ui {

class TOrderSelectionModel;

enum class TSelectionSort { ByOrder, ByPos, ByName, ByFile };

class TOrderSelectionForm : public QWidget, public TMainChild {
 public:
  // A new selection in the settings' currency and VAT, with the catalogue's rates (FormCreate).
  TOrderSelectionForm(const TWindowContext& context, QWidget* parent = nullptr);
  ~TOrderSelectionForm() override;

  TChildCommands Commands() const override;
  QList<QMenu*> Menus() const override { return menus_; }
  QSize sizeHint() const override;

  TrxfOrderSelection& Selection() const { return *selection_; }
  const std::filesystem::path& FileName() const { return fileName_; }
  bool IsNewDocument() const { return isNewDocument_; }
  bool Saved() const { return saved_; }
  // Whether the file was read only in part: saving then needs a name chosen anew.
  bool ReadInPart() const { return readInPart_; }
  // The process formats with the selection's currency as the money symbol and its decimals.
  const FormatSettings& Formats() const { return formats_; }
  // The file name the save dialog proposes: the number with what a file name cannot hold
  // replaced.
  QString SuggestedFileName() const;

  // The orders marked in the registry window are added after the first properties dialog.
  void SetSourceRegistry(TOrderListForm* registry) { sourceRegistry_ = registry; }
  TOrderListForm* SourceRegistry() const { return sourceRegistry_; }

  // FormActivate: the caption and the money formats of the selection's currency.
  void Activate();
  void OpenSelection(const std::filesystem::path& fileName);
  // Saves under name (save as) or, without one, under the file name, asking to rename the file
  // when the number changed. False when nothing was saved.
  bool SaveSelection(const std::optional<std::filesystem::path>& name);
  // The main window's Save: a new selection, or one read in part, through the save dialog.
  bool Save();
  bool SaveAs();

  // The open dialog for order files, then AddOrderFiles.
  void AddOrders();
  // Adds each file's order: rows for new items at the end, rows of refreshed items rewritten. A
  // file that cannot be read ends the run with its message.
  void AddOrderFiles(const std::vector<std::filesystem::path>& files);
  void DeleteItem();
  void RefreshItems();
  void SortBy(TSelectionSort sort);
  void ShowProperties();
  // Queues the properties dialog, to run after the current handler.
  void RequestProperties();
  void Export(TExportFormat format);
  void PrintSelection();

  int CurrentRow() const;
  void SetCurrentRow(int row);

  TOrderSelectionModel& Model() const { return *model_; }
  QTableView* List() const { return list_; }
  QString StatusNumber() const;
  QString StatusName() const;

  // Called after every change of the menu states: the main window's items and buttons follow.
  std::function<void()> OnStateChanged;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildList();
  void BuildMenus();
  void ResetCurrency();
  void ActivateMoney();
  void ItemsChanged();
  void TitleClick(int column);
  // Adds one file's order and writes the rows it touched; the last of them, or -1. Raises Error.
  int AddFile(const std::filesystem::path& file);
  void AddRegistryOrders();
  bool AskToExport(TExportFormat format);
  std::optional<std::filesystem::path> ChooseSaveName(const QString& proposed);
  void UpdateCaption();
  void UpdateStatus();
  void UpdateMenuStates();

  const TWindowContext& context_;
  std::unique_ptr<TrxfOrderSelection> selection_;
  FormatSettings formats_;
  TOrderSelectionModel* model_;
  QTableView* list_;
  QLabel* numberPanel_;
  QLabel* namePanel_;
  std::filesystem::path fileName_{"NewSel.rfs370"};
  bool isNewDocument_ = true;
  bool saved_ = true;
  bool readInPart_ = false;
  std::string prevSelectionNo_;
  QPointer<TOrderListForm> sourceRegistry_;
  QAction* deleteItem_ = nullptr;
  QAction* tbmItem_ = nullptr;
  QAction* vorneItem_ = nullptr;
  QAction* xmlItem_ = nullptr;
  QList<QMenu*> menus_;
};

}  // namespace rxf::ui
