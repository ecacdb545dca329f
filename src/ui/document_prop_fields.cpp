/*
 * Factory functions that build, parent and name the field widgets shared by the order and
 * selection property dialogs. Each widget is owned by the given parent and gets a fixed object
 * name. NewNotesPage also hands back its text edit through the reference argument, so the caller
 * can fill and read the note.
 */
#include "ui/document_prop_fields.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/setup.h"
#include "ui/num_edit.h"
#include "ui/qt_text.h"

namespace rxf::ui {

QDateEdit* NewRegDateEdit(QWidget* parent) {
  auto* date = new QDateEdit(parent);
  date->setObjectName(QStringLiteral("RegDateEdit"));
  date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  date->setCalendarPopup(true);
  return date;
}

TNumEdit* NewNdsTaxEdit(const FormatSettings& formats, QWidget* parent) {
  auto* tax = new TNumEdit(formats, parent);
  tax->setObjectName(QStringLiteral("NDSTaxEdit"));
  tax->SetNumStyle(TNumStyle::nsFloat);
  tax->SetDecimals(2);
  return tax;
}

QComboBox* NewPriceGroupCombo(const TrxfSetup& setup, QWidget* parent) {
  auto* groups = new QComboBox(parent);
  groups->setObjectName(QStringLiteral("PriceGroupCombo"));
  // "Нет" always sits at index 0, so the setup's price group at position i shows at index i+1.
  groups->addItem(QStringLiteral("Нет"));
  for (const std::string& name : setup.PriceGroupNames)
    groups->addItem(ToQ(name));
  return groups;
}

QWidget* NewNotesPage(QPlainTextEdit*& note, QWidget* parent) {
  auto* page = new QWidget(parent);
  note = new QPlainTextEdit(page);
  note->setObjectName(QStringLiteral("NoteEdit"));
  auto* clear = new QPushButton(QStringLiteral("Очистить"), page);
  clear->setObjectName(QStringLiteral("ClearNoteButton"));
  // The button empties the note at once, with no question asked.
  QObject::connect(clear, &QPushButton::clicked, note, &QPlainTextEdit::clear);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(note, 1);
  layout->addWidget(clear, 0, Qt::AlignLeft);
  return page;
}

}  // namespace rxf::ui
