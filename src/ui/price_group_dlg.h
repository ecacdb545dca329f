// "Справочник ценновых групп (скидки)": page "Группы скидок" edits the price group table in a
// grid with a record navigator and the grid editing keys (Ctrl+C copies the selected rows whole
// into the run's record clipboard, Ctrl+V inserts them); page "Наименования" lists the names of
// the ten price columns.
#pragma once

#include <QDialog>

#include "catalogue/record_clipboard.h"
#include "foundation/setup.h"
#include "ui/db_navigator.h"
#include "ui/qt_ui_services.h"
#include "ui/reference_grid.h"

class QTableWidget;

namespace rxf::ui {

class TPriceGroupDlg : public QDialog {
 public:
  // clipboard is the run's record clipboard.
  TPriceGroupDlg(TCatalogueEditor& editor, TRecClipBoard& clipboard, const TrxfSetup& setup,
                 const FormatSettings& formats, QWidget* owner);

  TDBGrid* Grid() const { return groups_.Grid; }
  TDBNavigator* Navigator() const { return navigator_; }
  QTableWidget* Names() const { return names_; }
  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CopyRecords();
  void PasteRecords();

  QtUiServices ui_;
  TRecClipBoard& clipboard_;
  TReferenceGrid groups_;
  TDBNavigator* navigator_;
  QTableWidget* names_;
};

}  // namespace rxf::ui
