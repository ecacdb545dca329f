// "Справочник комплектующих": the article catalogue in an editable grid (articles, the makers'
// articles, price, currency and price group chosen from their tables, name, unit, the dummy
// mark) with a record navigator. The print button shows the catalogue list where the desktop can
// print; elsewhere it is disabled.
#pragma once

#include <QDialog>
#include <functional>

#include "ui/db_navigator.h"
#include "ui/qt_ui_services.h"
#include "ui/read_only_banner.h"
#include "ui/reference_grid.h"

class QPushButton;

namespace rxf::ui {

class TCatalogDlg : public QDialog {
 public:
  // Prices show without a currency symbol. area is the main window's client area: the dialog
  // takes it less 100 in each direction, 50 from its top-left corner.
  TCatalogDlg(TCatalogueEditor& editor, const FormatSettings& formats, const QRect& area,
              QWidget* owner);

  TDBGrid* Grid() const { return articles_.Grid; }
  TDBNavigator* Navigator() const { return navigator_; }
  QPushButton* PrintButton() const { return printButton_; }
  // What the print button does; it is enabled from then on.
  void SetPrintList(std::function<void()> printList);
  TReadOnlyBanner* Banner() const { return banner_; }
  void done(int result) override;

 private:
  QtUiServices ui_;
  TReferenceGrid articles_;
  TDBNavigator* navigator_;
  QPushButton* printButton_;
  TReadOnlyBanner* banner_;
  std::function<void()> printList_;
};

}  // namespace rxf::ui
