// TOrderListForm: the order registry window, a child of the main window of which there is at most
// one. A grid over the registry table in one of its named orders, with the "[...]" marks that
// deleting, archiving and new selections act on, and a page with the current row's particulars,
// whose order file and note the user may edit. Its menus, keys and title buttons start the
// registry's operations; the main window routes its registry tool buttons here.
//
// Several running copies may share the registry: the grid reads the table again after every
// operation and whenever the window is activated, so that rows another copy changed appear.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "documents/order_list_table.h"
#include "ui/main_child.h"
#include "ui/window_context.h"

class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QTableView;

namespace rxf::ui {

class TOrderRegistryModel;

// The buttons of the main window's record navigator.
enum class TNavigatorButton { First, Prior, Next, Last, Edit, Post, Cancel, Refresh };

class TOrderListForm : public QWidget, public TMainChild {
 public:
  // context.Registry must be open.
  TOrderListForm(const TWindowContext& context, QWidget* parent = nullptr);
  ~TOrderListForm() override;

  TChildCommands Commands() const override;
  QList<QMenu*> Menus() const override { return menus_; }
  QSize sizeHint() const override;

  // Reads the table again, keeps the current row when it is still there, and updates the window
  // state (FormActivate).
  void Activate();
  bool HasRows() const;
  int RowCount() const;
  // "Заказов: %d".
  QString StatusText() const;

  void RegisterOrderFiles();
  // Queues OpenEntryOrder, to run after the current handler.
  void RequestOpenEntryOrder();
  void OpenEntryOrder();
  void DeleteEntries(bool ask);
  void ArchiveEntries(bool ask);
  void RefreshEntry();
  void ClearRegistry();
  void FindOrder();
  void SortBy(TRegistryIndex index);
  void Navigate(TNavigatorButton button);

  // The marked numbers in the order they were marked; the selection window adds their orders.
  std::vector<std::string> MarkedOrders() const;
  void ClearMarks();

  // The number of the current row; empty without rows.
  std::string CurrentNumber() const;
  void SetCurrentNumber(const std::string& no);

  TOrderRegistryModel& Model() const { return *model_; }
  QTableView* Grid() const { return grid_; }
  QTabWidget* Pages() const { return pages_; }
  QLineEdit* OrderFileEdit() const { return fileEdit_; }
  QPlainTextEdit* NoteEdit() const { return noteEdit_; }

  // Called after every change of the window state: the main window's status text, tool buttons
  // and menus follow it.
  std::function<void()> OnStateChanged;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildPages();
  void BuildMenus();
  void ConnectGrid();
  void TitleButtonClick(int column);
  // Reads the table again, keeping the current row by its number.
  void Reload();
  // The marked numbers, or the current row's when none is marked.
  std::vector<std::string> AffectedNumbers() const;
  void AfterOperation();
  void ShowParticulars();
  // Writes the file and note the user typed into the row they belong to.
  void PostUserFields();
  void UpdateState();
  int CurrentRow() const;
  void SetCurrentRow(int row);

  const TWindowContext& context_;
  TOrderRegistryModel* model_;
  QTabWidget* pages_;
  QTableView* grid_;
  QLineEdit* noEdit_;
  QLineEdit* customerEdit_;
  QLineEdit* phoneEdit_;
  QLineEdit* objectEdit_;
  QLineEdit* addressEdit_;
  QLineEdit* fileEdit_;
  QPlainTextEdit* noteEdit_;
  std::string shownNo_;  // the row the particulars page shows
  bool userFieldsEdited_ = false;
  bool showing_ = false;  // the page is being filled, not typed in
  QAction* openItem_ = nullptr;
  QAction* deleteItem_ = nullptr;
  QAction* archiveItem_ = nullptr;
  QAction* refreshItem_ = nullptr;
  std::vector<std::pair<TRegistryIndex, QAction*>> sortItems_;
  QList<QMenu*> menus_;
};

}  // namespace rxf::ui
