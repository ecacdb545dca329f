// The line above a reference grid over a catalogue that cannot be edited (a CSV or Paradox
// folder): the sentence that says so and a button that imports the folder into its catalogue
// file, after which the grid edits that file. Hidden for an editable catalogue.
#pragma once

#include <QWidget>
#include <functional>

#include "catalogue/catalogue_editor.h"
#include "foundation/ui_services.h"

class QPushButton;

namespace rxf::ui {

class TReadOnlyBanner : public QWidget {
 public:
  // imported runs after a successful import (the grids show that they may now be edited).
  TReadOnlyBanner(TCatalogueEditor& editor, UiServices& ui, std::function<void()> imported,
                  QWidget* parent);

  QPushButton* ImportButton() const { return importButton_; }

 private:
  void Import();

  TCatalogueEditor& editor_;
  UiServices& ui_;
  std::function<void()> imported_;
  QPushButton* importButton_;
};

}  // namespace rxf::ui
