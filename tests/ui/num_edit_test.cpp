// TNumEdit: normalising, typing and reading, each as a table of named cases.
#include "ui/num_edit.h"

#include <QtTest>

#include "foundation/error.h"

// This registers TNumStyle with Qt's meta-type system so it can be a column type in the _data
// tables.
Q_DECLARE_METATYPE(rxf::ui::TNumStyle)

namespace rxf::ui {

namespace {
using S = TNumStyle;

// Every test applies digits, decimals and style in this one order, with the style set last.
void Configure(TNumEdit& edit, TNumStyle style, int digits, int decimals) {
  edit.SetDigits(digits);
  edit.SetDecimals(decimals);
  edit.SetNumStyle(style);
}
}  // namespace

class NumEditTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives a raw text for SetText and the text the field must show afterwards. Digits
  // bounds the integer part and decimals bounds the fraction.
  void normalising_data() {
    QTest::addColumn<S>("style");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // An empty integer field shows 0, and an integer text stays as it is even with decimals set to
    // 2, so decimals do not apply to the integer style.
    QTest::newRow("empty integer") << S::nsInteger << 5 << 0 << ""
                                   << "0";
    QTest::newRow("integer untouched") << S::nsInteger << 5 << 2 << "-12"
                                       << "-12";
    QTest::newRow("float gets its decimals") << S::nsFloat << 5 << 2 << "5"
                                             << "5,00";
    QTest::newRow("float fraction padded") << S::nsFloat << 5 << 3 << "5,1"
                                           << "5,100";
    // Extra fraction digits are cut, not rounded: 5,129 with two decimals becomes 5,12.
    QTest::newRow("float fraction cut") << S::nsFloat << 5 << 2 << "5,129"
                                        << "5,12";
    // A text starting with the separator gains a leading zero and a padded fraction, so ,5 becomes
    // 0,50.
    QTest::newRow("leading separator") << S::nsFloat << 5 << 2 << ",5"
                                       << "0,50";
    QTest::newRow("float without decimals drops fraction") << S::nsFloat << 5 << 0 << "5,75"
                                                           << "5";
    QTest::newRow("empty float") << S::nsFloat << 5 << 1 << ""
                                 << "0,0";
    // The currency style ignores the configured 4 decimals and shows two, so 7 becomes 7,00.
    QTest::newRow("currency uses currency decimals") << S::nsCurrency << 8 << 4 << "7"
                                                     << "7,00";
    // Hex pads to the digit count with leading zeros and upper-cases letters: ff with 4 digits
    // becomes 00FF.
    QTest::newRow("hex padded and upper") << S::nsHex << 4 << 0 << "ff"
                                          << "00FF";
  }

  void normalising() {
    QFETCH(S, style);
    QFETCH(int, digits);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    TNumEdit edit(DesktopFormats());
    Configure(edit, style, digits, decimals);
    edit.SetText(text);
    QCOMPARE(edit.text(), shown);
  }

  // Losing focus also normalises the text: the focus-out event turns the plain 5 into 5,00.
  void leavingTheFieldNormalises() {
    TNumEdit edit(DesktopFormats());
    Configure(edit, S::nsFloat, 5, 2);
    edit.setText("5");
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&edit, &out);
    QCOMPARE(edit.text(), QString("5,00"));
  }

  // keys: "\b" Backspace, "\x7f" Delete, any other character typed as it is.
  void typing_data() {
    QTest::addColumn<S>("style");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");  // -1: the whole text selected
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("caret");
    // With five digits already typed, a sixth is refused and the caret stays at 5.
    QTest::newRow("sixth digit refused") << S::nsInteger << 5 << "12345" << 5 << "6"
                                         << "12345" << 5;
    QTest::newRow("digits replace a selection") << S::nsInteger << 5 << "12345" << -1 << "67"
                                                << "67" << 2;
    // The minus sign does not count against the digit limit: with 3 digits allowed, -123 is
    // accepted and the caret ends at 4.
    QTest::newRow("minus not counted") << S::nsInteger << 3 << "0" << -1 << "-123"
                                       << "-123" << 4;
    QTest::newRow("minus only at the start") << S::nsInteger << 5 << "12" << 1 << "-"
                                             << "12" << 1;
    QTest::newRow("no separator in an integer") << S::nsInteger << 5 << "12" << 2 << ","
                                                << "12" << 2;
    QTest::newRow("letters refused") << S::nsInteger << 5 << "12" << 2 << "a."
                                     << "12" << 2;
    // Typing a comma where one already exists inserts nothing and moves the caret past the
    // existing comma, from 1 to 2.
    QTest::newRow("second comma moves the caret") << S::nsFloat << 5 << "5,00" << 1 << ","
                                                  << "5,00" << 2;
    QTest::newRow("fraction full") << S::nsFloat << 5 << "5,00" << 4 << "7"
                                   << "5,00" << 4;
    // Digits also limits the integer part of a float: with a limit of 2 and 12 already typed, the
    // 3 is refused.
    QTest::newRow("integer part of a float") << S::nsFloat << 2 << "12,00" << 2 << "3"
                                             << "12,00" << 2;
    // Removing the comma with Backspace from caret 2, or with Delete from caret 1, also drops the
    // fraction, leaving 5 with the caret at 1.
    QTest::newRow("backspace behind the comma") << S::nsFloat << 5 << "5,25" << 2 << "\b"
                                                << "5" << 1;
    QTest::newRow("delete before the comma") << S::nsFloat << 5 << "5,25" << 1 << "\x7f"
                                             << "5" << 1;
    // Backspace away from the comma deletes a single character, so 15,25 only loses its leading 1.
    QTest::newRow("backspace elsewhere") << S::nsFloat << 5 << "15,25" << 1 << "\b"
                                         << "5,25" << 0;
    // The g is refused while f and a are upper-cased, so typing fa0g yields FA0.
    QTest::newRow("hex digits upper") << S::nsHex << 4 << "" << 0 << "fa0g"
                                      << "FA0" << 3;
    QTest::newRow("hex full") << S::nsHex << 4 << "00FF" << 4 << "1"
                              << "00FF" << 4;
  }

  void typing() {
    QFETCH(S, style);
    QFETCH(int, digits);
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(int, caret);
    TNumEdit edit(DesktopFormats());
    // Decimals are fixed at 2 for every typing row.
    Configure(edit, style, digits, 2);
    edit.setText(start);
    if (cursor < 0)
      edit.selectAll();
    else
      edit.setCursorPosition(cursor);
    for (const QChar key : keys) {
      if (key == QLatin1Char('\b'))
        QTest::keyClick(&edit, Qt::Key_Backspace);
      else if (key == QChar(0x7f))
        QTest::keyClick(&edit, Qt::Key_Delete);
      else
        QTest::keyClick(&edit, key.toLatin1());
    }
    QCOMPARE(edit.text(), shown);
    QCOMPARE(edit.cursorPosition(), caret);
  }

  // Currency ticks count ten-thousandths of a unit, so -42 reads as -420000 ticks.
  void reading_data() {
    QTest::addColumn<S>("style");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qlonglong>("integer");
    QTest::addColumn<double>("decimal");
    QTest::addColumn<qlonglong>("currencyTicks");
    QTest::newRow("empty") << S::nsInteger << "" << 0LL << 0.0 << 0LL;
    QTest::newRow("plain") << S::nsInteger << "-42" << -42LL << -42.0 << -420000LL;
    // AsInteger rounds halves to even, so 2,5 gives 2 and 3,5 gives 4. A value off the half, such
    // as 3,51, goes to the nearest whole number, 4.
    QTest::newRow("half to even down") << S::nsFloat << "2,5" << 2LL << 2.5 << 25000LL;
    QTest::newRow("half to even up") << S::nsFloat << "3,5" << 4LL << 3.5 << 35000LL;
    QTest::newRow("nearest") << S::nsFloat << "3,51" << 4LL << 3.51 << 35100LL;
    // This text is finer than one tick: 12345.6 ticks round to 12346.
    QTest::newRow("currency four decimals") << S::nsFloat << "1,23456" << 1LL << 1.23456 << 12346LL;
  }

  void reading() {
    QFETCH(S, style);
    QFETCH(QString, text);
    QFETCH(qlonglong, integer);
    QFETCH(double, decimal);
    QFETCH(qlonglong, currencyTicks);
    TNumEdit edit(DesktopFormats());
    // Only the style is set here; digits and decimals keep the edit's defaults.
    edit.SetNumStyle(style);
    edit.setText(text);
    QCOMPARE(edit.AsInteger(), integer);
    QCOMPARE(edit.AsFloat(), decimal);
    QCOMPARE(edit.AsCurrency().Ticks(), currencyTicks);
  }

  void aTextThatIsNoNumberRaises() {
    TNumEdit edit(DesktopFormats());
    // A text with two separators is no number, so both readers throw Error instead of returning a
    // value.
    edit.setText("1,2,3");
    QVERIFY_THROWS_EXCEPTION(Error, edit.AsFloat());
    QVERIFY_THROWS_EXCEPTION(Error, edit.AsInteger());
  }

  void writing() {
    TNumEdit edit(DesktopFormats());
    edit.SetAsInteger(-17);
    QCOMPARE(edit.text(), QString("-17"));
    Configure(edit, S::nsFloat, 8, 3);
    edit.SetAsFloat(2.5);
    QCOMPARE(edit.text(), QString("2,500"));
    Configure(edit, S::nsInteger, 8, 3);
    // With the integer style, SetAsCurrency still writes two decimals: 12500 ticks appear as 1,25.
    edit.SetAsCurrency(Money::FromTicks(12500));
    QCOMPARE(edit.text(), QString("1,25"));
    Configure(edit, S::nsCurrency, 8, 3);
    edit.SetAsCurrency(Money::FromTicks(12500));
    QCOMPARE(edit.text(), QString("1,25"));
    // FromUnits(3) is three whole units, written as 3,00.
    edit.SetAsCurrency(Money::FromUnits(3));
    QCOMPARE(edit.text(), QString("3,00"));
  }
};

}  // namespace rxf::ui

QTEST_MAIN(rxf::ui::NumEditTest)
#include "num_edit_test.moc"
