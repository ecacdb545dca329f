// TSelectArticleDlg: the article picker over the catalogue (Catalog), with the tree of article
// groups, the search line "Найти" by the column "Искать по" (typed prefix, letter case ignored),
// the caption of the current filter, and ordering by a clicked column title when the column has
// an index.
#pragma once

#include <string>

#include "catalogue/data_module.h"
#include "foundation/ui_services.h"
#include "ui/catalogue_picker.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace rxf::ui {

class TSelectArticleDlg : public TCataloguePicker {
 public:
  TSelectArticleDlg(const TDM& dm, UiServices& ui, QWidget* owner);

  // The ID of the chosen article; empty when none.
  std::string ChosenId() const;
  // Searches by the grid column of that field ("ID" or "Name").
  void SearchBy(const char* field);

  QLineEdit* SearchEdit() const { return search_; }
  QComboBox* SearchColumn() const { return searchColumn_; }
  QLabel* FilterLabel() const { return filterLabel_; }
  // As a click on the column's title.
  void TitleClicked(int column);

 protected:
  void GroupChosen(const QString& caption) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Search(const QString& typed);

  UiServices& ui_;
  QLineEdit* search_;
  QComboBox* searchColumn_;
  QLabel* filterLabel_;
};

}  // namespace rxf::ui
