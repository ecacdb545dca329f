// The currency page shared by the order and selection dialogs: the choice of the document's
// currency, the list of its exchange rates with an in-place rate editor, and "Установить текущий
// курс", which replaces the rates by the catalogue's current ones. It works on copies: the
// document takes them only when its dialog is confirmed.
#pragma once

#include <QWidget>

#include "catalogue/currency_item.h"
#include "foundation/format.h"

class QComboBox;
class QTableWidget;
class QPushButton;

namespace rxf {
class TDM;
}

namespace rxf::ui {

class TNumEdit;

class TRateList : public QWidget {
 public:
  TRateList(const TDM& dm, const FormatSettings& formats, QWidget* parent = nullptr);

  // Shows copies of rates and selects currency among them.
  void Load(const TCurrencyList& rates, std::int32_t currency);
  // The rates in list order, and the currency of the chosen item (the given one when none is).
  const TCurrencyList& Rates() const { return rates_; }
  std::int32_t ChosenCurrency() const;

  // Opens the rate editor over the row's rate.
  void EditRate(int row);
  // The catalogue's current rates of every currency, the document's currency selected again.
  void SetCurrentRates();

  QTableWidget* Table() const { return table_; }
  TNumEdit* RateEditor() const { return editor_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowRates();
  void CloseEditor(bool keep);

  const TDM& dm_;
  FormatSettings formats_;
  TCurrencyList rates_;
  std::int32_t currency_ = 0;
  QComboBox* currencyCombo_;
  QTableWidget* table_;
  QPushButton* currentButton_;
  TNumEdit* editor_;
  int editedRow_ = -1;
};

}  // namespace rxf::ui
