/*
 * Shows a TPropertySections as a two-column tree, with one section item per kit kind and, under
 * each, one row per property holding a drop-down of its values. Refresh rebuilds everything from
 * Rows(). Each drop-down writes the user's choice back through Choose by its row index, so
 * valueCombos_ stays indexed like Rows().
 */
#include "ui/property_inspector.h"

#include <QComboBox>
#include <QHeaderView>

#include "ui/qt_text.h"

namespace rxf::ui {

namespace {

// Indexed by kit kind, so it must hold kKitKindCount captions in the same order as the kinds.
const char* const kSectionCaptions[kKitKindCount] = {
    "Свойства комплекта", "Свойства ручки",     "Свойства петель",     "Свойства замка",
    "Свойства цилиндра",  "Свойства доводчика", "Свойства шпингалетов"};

}  // namespace

TPropertyInspector::TPropertyInspector(QWidget* parent) : QTreeWidget(parent) {
  setColumnCount(2);
  setHeaderLabels({QStringLiteral("Свойство"), QStringLiteral("Значение")});
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  header()->setStretchLastSection(true);
  setRootIsDecorated(true);
  Refresh();
}

void TPropertyInspector::Refresh() {
  clear();
  // Sized before the loop so that each row's combo can be stored at its own index.
  valueCombos_.assign(sections_.Rows().size(), nullptr);
  QTreeWidgetItem* sections[kKitKindCount];
  for (int kind = 0; kind < kKitKindCount; ++kind) {
    sections[kind] = new QTreeWidgetItem(this, {QString::fromUtf8(kSectionCaptions[kind])});
    sections[kind]->setFirstColumnSpanned(true);
  }
  const auto& rows = sections_.Rows();
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const TPropertyRow& row = rows[index];
    auto* item = new QTreeWidgetItem(sections[row.Kind], {ToQ(row.Caption)});
    auto* values = new QComboBox(this);
    for (const TPropertyValue& value : row.Values)
      values->addItem(ToQ(value.Name));
    // A stored value that is not among the names gives -1, which leaves the combo with no
    // selection.
    values->setCurrentIndex(values->findText(ToQ(row.Value)));
    // Connected only after the first selection, so filling the combo never calls Choose. The
    // captured index is the row's place in Rows().
    connect(values, &QComboBox::currentTextChanged, this,
            [this, index](const QString& text) { sections_.Choose(index, FromQ(text)); });
    setItemWidget(item, 1, values);
    valueCombos_[index] = values;
  }
  // A section that received no rows stays collapsed.
  for (QTreeWidgetItem* section : sections)
    section->setExpanded(section->childCount() > 0);
}

QComboBox* TPropertyInspector::ValueCombo(std::size_t row) const {
  return row < valueCombos_.size() ? valueCombos_[row] : nullptr;
}

}  // namespace rxf::ui
