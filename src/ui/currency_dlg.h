// "Курсы валют": the currency table in a grid, the name fixed and the rate editable. However the
// dialog is closed, a rate still being edited is stored.
#pragma once

#include <QDialog>

#include "ui/qt_ui_services.h"
#include "ui/reference_grid.h"

namespace rxf::ui {

class TCurrencyDlg : public QDialog {
 public:
  // caption replaces the designed caption "Курсы валют".
  TCurrencyDlg(TCatalogueEditor& editor, const FormatSettings& formats, const QString& caption,
               QWidget* owner);

  TDBGrid* Grid() const { return rates_.Grid; }
  void done(int result) override;

 private:
  QtUiServices ui_;
  TReferenceGrid rates_;
};

}  // namespace rxf::ui
