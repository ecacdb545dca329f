// The property tree of the fittings dialog: seven sections in kit-kind order, each expanded
// exactly when it has rows, a row per property group with a drop-down list of its values. It
// shows and edits a TPropertySections, which does the building, restoring and collecting.
#pragma once

#include <QTreeWidget>
#include <vector>

#include "selection/property_sections.h"

class QComboBox;

namespace rxf::ui {

class TPropertyInspector : public QTreeWidget {
 public:
  explicit TPropertyInspector(QWidget* parent);

  TPropertySections& Sections() { return sections_; }
  // Shows the sections anew after they were rebuilt or restored.
  void Refresh();
  // The value list of a row of Sections().Rows(); null when there is no such row.
  QComboBox* ValueCombo(std::size_t row) const;

 private:
  TPropertySections sections_;
  std::vector<QComboBox*> valueCombos_;  // by row of sections_
};

}  // namespace rxf::ui
