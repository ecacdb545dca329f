// TSimplePosPropDlg ("Новая позиция"): sets up a new position before its fittings are chosen: the
// product type, one of eight shapes with its picture, the main sizes with the sizes that follow
// from them, the position's number, name and count. On OK the position takes the order's systems
// and types and gets its sash contours.
#pragma once

#include <QDialog>

#include "foundation/format.h"
#include "foundation/setup.h"
#include "foundation/ui_services.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace rxf {
class TrxfConstruction;
class TrxfOrder;
}  // namespace rxf

namespace rxf::ui {

class TNumEdit;

class TSimplePosPropDlg : public QDialog {
 public:
  TSimplePosPropDlg(const TrxfSetup& setup, UiServices& ui, const FormatSettings& formats,
                    QWidget* owner);

  // True when confirmed and the position was built; an error while building restores the
  // position, is shown, and gives false.
  bool Execute(const TrxfOrder& order, TrxfConstruction& position);

 private:
  void BuildFields();
  void ShapeChanged(int shape);
  void WidthEdited();
  void SizeXEdited();
  void SizeYEdited();
  void RadiusEdited();
  void RadiusLeft();
  bool BuildPosition(const TrxfOrder& order, TrxfConstruction& position);

  UiServices& ui_;
  FormatSettings formats_;
  int defaultWidth_;
  int defaultHeight_;
  QComboBox* objectType_;
  QSpinBox* shape_;
  QLabel* picture_;
  QLineEdit* posNo_;
  QLineEdit* posName_;
  TNumEdit* number_;
  TNumEdit* width_;
  TNumEdit* height_;
  TNumEdit* sizeX_;
  TNumEdit* sizeY_;
  TNumEdit* radius_;
};

}  // namespace rxf::ui
