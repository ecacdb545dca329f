// TNumEdit: the one-line numeric edit of the dialogs. Its text is kept in a normal form (after
// every programmatic change and when the control is left), typing admits only what can make a
// number of its style, and its value is read and written as an integer, a decimal number or a
// currency amount. The decimal separator is that of the formats it is given.
#pragma once

#include <QLineEdit>
#include <cstdint>

#include "foundation/format.h"
#include "foundation/money.h"

namespace rxf::ui {

enum class TNumStyle { nsInteger, nsFloat, nsCurrency, nsHex };

class TNumEdit : public QLineEdit {
 public:
  explicit TNumEdit(const FormatSettings& formats, QWidget* parent = nullptr);

  TNumStyle NumStyle() const { return numStyle_; }
  void SetNumStyle(TNumStyle style);
  int Digits() const { return digits_; }
  void SetDigits(int digits);
  int Decimals() const { return decimals_; }
  void SetDecimals(int decimals);

  // Sets the text programmatically, normalised.
  void SetText(const QString& text);
  // Empty text, "", becomes "0"; hexadecimal texts are padded to Digits; decimal texts get
  // exactly the decimals in use.
  void Normalize();

  // Reading raises Error when the text is no number. A decimal text read as an integer is
  // rounded to the nearest, halves to the even neighbour.
  std::int64_t AsInteger() const;
  double AsFloat() const;
  Money AsCurrency() const;
  void SetAsInteger(std::int64_t value);
  void SetAsFloat(double value);
  void SetAsCurrency(Money value);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int DecimalsInUse() const;
  QChar Separator() const { return QChar::fromLatin1(formats_.DecimalSeparator); }
  bool AcceptTyped(QChar typed);
  bool AcceptDigit();
  bool AcceptSeparator();
  bool RemoveSeparatorAndFraction(int key);
  double ParseDecimalText() const;

  FormatSettings formats_;
  TNumStyle numStyle_ = TNumStyle::nsInteger;
  int digits_ = 10;
  int decimals_ = 2;
};

}  // namespace rxf::ui
