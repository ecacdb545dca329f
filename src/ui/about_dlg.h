// "О программе": the product name, a grid of versions (the program, its build, the edition and
// the two document file formats) and the maker's particulars.
#pragma once

#include <QDialog>

class QTableWidget;

namespace rxf::ui {

class TAboutDlg : public QDialog {
 public:
  explicit TAboutDlg(QWidget* owner);

  QTableWidget* VersionGrid() const { return grid_; }

 private:
  QTableWidget* grid_;
};

}  // namespace rxf::ui
