// TOrderPropDlg ("Заказ"): an order's particulars, technical defaults, currency rates and VAT, and
// notes, on four pages. Values are copied from the order when the dialog opens and back only on
// OK, which also makes them the settings' defaults for new orders. A number changed to one that
// the registry already holds (letter case ignored) is refused.
#pragma once

#include <QDialog>
#include <string>

#include "foundation/format.h"
#include "ui/order_services.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace rxf::ui {

class TLookupCombo;
class TNumEdit;
class TRateList;

class TOrderPropDlg : public QDialog {
 public:
  TOrderPropDlg(TOrderServices& services, const FormatSettings& formats, QWidget* owner);

  // True when confirmed; pricesChanged tells whether the VAT rate or the currency changed.
  bool Execute(TrxfOrder& order, bool& pricesChanged);

  // "Номер последнего заказа: " with the number of the order saved last.
  void ShowLastOrderNo();

  void accept() override;

 private:
  QWidget* BuildParticularsPage();
  QWidget* BuildTechnicalPage();
  QWidget* BuildCurrencyPage();
  void Fill(const TrxfOrder& order);
  bool NumberAccepted();
  void Store(TrxfOrder& order, bool& pricesChanged) const;
  void StoreDefaults(const TrxfOrder& order) const;

  TOrderServices& services_;
  FormatSettings formats_;
  std::string openedOrderNo_;
  QTabWidget* pages_;
  QLineEdit* orderNo_;
  QCheckBox* dateChecked_;
  QDateEdit* regDate_;
  QLineEdit* altOrderNo_;
  QLineEdit* customer_;
  QLineEdit* objectName_;
  QLineEdit* address_;
  QLineEdit* phones_;
  QLineEdit* remark_;
  TLookupCombo* profSys_;
  TLookupCombo* innerColor_;
  TLookupCombo* outerColor_;
  TLookupCombo* furnSys_;
  TLookupCombo* furnColor_;
  TLookupCombo* handle_;
  TLookupCombo* falz_;
  TLookupCombo* dorn_;
  TLookupCombo* stulp_;
  TLookupCombo* openType_;
  TLookupCombo* material_;
  TRateList* rates_;
  TNumEdit* ndsTax_;
  QComboBox* priceGroup_;
  QPlainTextEdit* note_;
};

}  // namespace rxf::ui
