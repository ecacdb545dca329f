// TSelectionPropDlg ("Выборка"): a selection's number, date, name, VAT rate, price group, rounding
// mode, currency rates and notes. Values are copied from the selection when the dialog opens and
// back only on OK.
#pragma once

#include <QDialog>

#include "foundation/format.h"
#include "foundation/setup.h"
#include "foundation/ui_services.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace rxf {
class TDM;
class TrxfOrderSelection;
}  // namespace rxf

namespace rxf::ui {

class TNumEdit;
class TRateList;

class TSelectionPropDlg : public QDialog {
 public:
  TSelectionPropDlg(const TDM& dm, const TrxfSetup& setup, UiServices& ui,
                    const FormatSettings& formats, QWidget* owner);

  // True when confirmed; pricesChanged tells whether the VAT rate, the price group, the rounding
  // mode or the currency changed.
  bool Execute(TrxfOrderSelection& selection, bool& pricesChanged);

  void accept() override;

 private:
  QWidget* BuildMainPage(const TrxfSetup& setup);
  void Fill(const TrxfOrderSelection& selection);
  void Store(TrxfOrderSelection& selection, bool& pricesChanged) const;

  UiServices& ui_;
  FormatSettings formats_;
  QTabWidget* pages_;
  QLineEdit* selectionNo_;
  QDateEdit* regDate_;
  QLineEdit* name_;
  TNumEdit* ndsTax_;
  QComboBox* priceGroup_;
  QComboBox* roundMode_;
  TRateList* rates_;
  QPlainTextEdit* note_;
};

}  // namespace rxf::ui
