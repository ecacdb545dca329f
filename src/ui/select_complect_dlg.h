// TSelectComplectDlg: the kit picker over FrnComp, with the tree of kit groups.
#pragma once

#include <string>

#include "catalogue/data_module.h"
#include "ui/catalogue_picker.h"

namespace rxf::ui {

class TSelectComplectDlg : public TCataloguePicker {
 public:
  TSelectComplectDlg(const TDM& dm, QWidget* owner);
  // The ID of the chosen kit; empty when none.
  std::string ChosenId() const;
};

}  // namespace rxf::ui
