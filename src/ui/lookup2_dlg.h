// TDBLookup2Dlg, the list chooser: a caption and an explanatory text from the caller above a
// grid of rows to choose from; OK, Enter or a double click takes the current row, F3 switches
// between choosing whole rows and single cells. The article choice of the selection engine opens
// it when several articles qualify.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/table_view.h"
#include "selection/selection_context.h"
#include "ui/row_list_model.h"

class QLabel;
class QTableView;

namespace rxf::ui {

class TDBLookup2Dlg : public QDialog {
 public:
  explicit TDBLookup2Dlg(QWidget* owner);

  QTableView* Grid() const { return grid_; }
  QLabel* Prompt() const { return prompt_; }

  // Offers the lines of list with the line preselected current; the chosen line, or nullopt when
  // the dialog is cancelled.
  std::optional<int> Choose(TRowListModel& list, const QString& caption, const QString& prompt,
                            int preselected);
  // The line that was current when the last Choose closed, however it closed; -1 for none.
  int LastLine() const { return lastLine_; }

  // Offers the rows of source (only those filter admits, when given: the source itself is left
  // as it was) showing fields. The row whose keyField equals *boundField, letter case ignored,
  // is preselected. On OK the chosen row's key is written into *boundField (when given) and
  // returned (Windows-1251 text); nullopt when cancelled.
  std::optional<std::string> Execute(const TableView& source, std::string_view keyField,
                                     const QString& prompt, const QString& caption,
                                     std::string_view filter, std::string* boundField,
                                     const std::vector<std::string>& fields);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* prompt_;
  QTableView* grid_;
  int lastLine_ = -1;
};

// The desktop's article chooser for the selection engine: the qualifying articles with their
// names. The article is the line current when the list closes, also when it is cancelled: the
// calculation needs an article either way.
TArticleChooser MakeArticleChooser(const TDM& catalogue, QWidget* owner);

}  // namespace rxf::ui
