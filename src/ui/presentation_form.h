// The supplier presentation: a borderless modal panel with the supplier's and the maker's
// particulars and a close button, shown at start unless "/nopresentation" is given.
#pragma once

#include <QDialog>

#include "foundation/setup.h"

namespace rxf::ui {

class TPresentationForm : public QDialog {
 public:
  TPresentationForm(const TrxfSetup& setup, QWidget* owner);
};

}  // namespace rxf::ui
