// The fields that the order and the selection property dialogs both have.
#pragma once

class QComboBox;
class QDateEdit;
class QPlainTextEdit;
class QWidget;

namespace rxf {
struct FormatSettings;
class TrxfSetup;
}  // namespace rxf

namespace rxf::ui {

class TNumEdit;

// The registration date, shown as dd.MM.yyyy with a calendar.
QDateEdit* NewRegDateEdit(QWidget* parent);
// The VAT rate in percent, two decimals.
TNumEdit* NewNdsTaxEdit(const FormatSettings& formats, QWidget* parent);
// The price groups: "Нет", then the names of the settings.
QComboBox* NewPriceGroupCombo(const TrxfSetup& setup, QWidget* parent);
// The notes page: the text, made into note, and a button that clears it.
QWidget* NewNotesPage(QPlainTextEdit*& note, QWidget* parent);

}  // namespace rxf::ui
