/*
 * Asks for a new position: object type, shape 0 to 7 with its picture, number, name, quantity, and
 * sizes B and H with the shape's further sizes X, Y and R. While the user types, the edit handlers
 * keep the dependent sizes consistent: the split of two sashes and an arch's rise against its
 * radius. Execute proposes the next number and runs the dialog. On OK it calls BuildPosition,
 * which writes the fields and the order's defaults into the position and sets its shape. If an
 * Error is thrown there, the position is restored from a snapshot taken first.
 */
#include "ui/simple_pos_prop_dlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "documents/order.h"
#include "foundation/error.h"
#include "foundation/format.h"
#include "foundation/geometry.h"
#include "foundation/spec_stream.h"
#include "foundation/text.h"
#include "model/construction.h"
#include "ui/modal.h"
#include "ui/num_edit.h"
#include "ui/qt_text.h"
#include "ui/shape_picture.h"

namespace rxf::ui {

namespace {

const QSize kPictureSize(96, 96);

// Indexed by shape number, so it needs exactly eight entries. ShapeChanged prefixes the object
// type, but the constructor shows entry 0 without it.
const char* const kNameParts[] = {
    "Комплект стандартный", "Комплект штульповый",  "Комплект штульповый",  "Комплект трапеция",
    "Комплект трапеция",    "Комплект треугольный", "Комплект треугольный", "Комплект арка"};

bool IsTwoSashes(int shape) {
  return shape == kTwoSashesRightLeadingShape || shape == kTwoSashesLeftLeadingShape;
}

bool IsTrapezoid(int shape) {
  return shape == kTopRisingShape || shape == kTopFallingShape;
}

// A number being typed may not be a number yet: it counts as 0.
double ValueOf(const TNumEdit& edit) {
  try {
    return edit.AsFloat();
  } catch (const Error&) {
    return 0;
  }
}

std::int64_t IntegerOf(const TNumEdit& edit) {
  try {
    return edit.AsInteger();
  } catch (const Error&) {
    return 0;
  }
}

// Every size starts as an integer; the radius, and X for an arch, are switched to decimals later.
TNumEdit* SizeEdit(const FormatSettings& formats, const char* name, QWidget* parent) {
  auto* edit = new TNumEdit(formats, parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->SetNumStyle(TNumStyle::nsInteger);
  return edit;
}

// Only the two two-sash shapes say which sash leads; every other shape has one sash.
std::uint8_t FlugelModeOf(int shape) {
  if (shape == kTwoSashesRightLeadingShape)
    return kRightSashLeading;
  if (shape == kTwoSashesLeftLeadingShape)
    return kLeftSashLeading;
  return kOneSash;
}

}  // namespace

TSimplePosPropDlg::TSimplePosPropDlg(const TrxfSetup& setup, UiServices& ui,
                                     const FormatSettings& formats, QWidget* owner)
    : QDialog(owner), ui_(ui), formats_(formats) {
  setWindowTitle(QStringLiteral("Новая позиция"));
  BuildFields();
  // The combo index serves as the object type, here and in BuildPosition. The default sizes are
  // fixed here once; changing the type later does not change what ShapeChanged resets to.
  const bool door = setup.DefFurnSysGroup == kDoorObject;
  objectType_->setCurrentIndex(door ? kDoorObject : kWindowObject);
  defaultWidth_ = door ? 900 : 700;
  defaultHeight_ = door ? 2100 : 1400;
  width_->SetAsInteger(defaultWidth_);
  height_->SetAsInteger(defaultHeight_);
  number_->SetAsInteger(1);
  posName_->setText(QString::fromUtf8(kNameParts[0]));
  // The spin box starts at 0 and emits no change, so the constructor itself sets what ShapeChanged
  // would for shape 0: none of X, Y, R applies.
  for (TNumEdit* off : {sizeX_, sizeY_, radius_})
    off->setEnabled(false);
  picture_->setPixmap(ShapePicture(0, kPictureSize));
}

void TSimplePosPropDlg::BuildFields() {
  objectType_ = new QComboBox(this);
  objectType_->setObjectName(QStringLiteral("ObjectTypeCombo"));
  objectType_->addItems({QStringLiteral("Окно"), QStringLiteral("Дверь с порогом")});
  shape_ = new QSpinBox(this);
  shape_->setObjectName(QStringLiteral("ShapeSpin"));
  shape_->setRange(0, 7);
  // Wrapping steps from 7 to 0, and the range keeps the shape a valid index into kNameParts.
  shape_->setWrapping(true);
  picture_ = new QLabel(this);
  picture_->setObjectName(QStringLiteral("ShapePicture"));
  picture_->setFixedSize(kPictureSize);
  picture_->setFrameShape(QFrame::Box);
  posNo_ = new QLineEdit(this);
  posNo_->setObjectName(QStringLiteral("PosNoEdit"));
  posName_ = new QLineEdit(this);
  posName_->setObjectName(QStringLiteral("PosNameEdit"));
  posName_->setMinimumWidth(260);
  number_ = SizeEdit(formats_, "NumberEdit", this);
  width_ = SizeEdit(formats_, "SizeBEdit", this);
  height_ = SizeEdit(formats_, "SizeHEdit", this);
  sizeX_ = SizeEdit(formats_, "SizeXEdit", this);
  sizeY_ = SizeEdit(formats_, "SizeYEdit", this);
  radius_ = SizeEdit(formats_, "RadiusEdit", this);
  radius_->SetNumStyle(TNumStyle::nsFloat);
  radius_->SetDecimals(1);
  sizeX_->SetDecimals(1);

  auto* general = new QFormLayout;
  general->addRow(QStringLiteral("Тип изделия"), objectType_);
  general->addRow(QStringLiteral("Позиция"), posNo_);
  general->addRow(QStringLiteral("Наименование"), posName_);
  general->addRow(QStringLiteral("Кол-во"), number_);
  auto* sizes = new QFormLayout;
  sizes->addRow(QStringLiteral("Форма"), shape_);
  sizes->addRow(QStringLiteral("Размер B"), width_);
  sizes->addRow(QStringLiteral("Размер H"), height_);
  sizes->addRow(QStringLiteral("Размер X"), sizeX_);
  sizes->addRow(QStringLiteral("Размер Y"), sizeY_);
  sizes->addRow(QStringLiteral("Радиус R"), radius_);
  auto* shapeRow = new QHBoxLayout;
  shapeRow->addWidget(picture_, 0, Qt::AlignTop);
  shapeRow->addLayout(sizes);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(general);
  layout->addLayout(shapeRow);
  layout->addWidget(buttons);

  connect(shape_, &QSpinBox::valueChanged, this, &TSimplePosPropDlg::ShapeChanged);
  // textEdited is QLineEdit's signal for user typing, so these handlers react to what the user
  // types, not to the values they set on each other.
  connect(width_, &QLineEdit::textEdited, this, &TSimplePosPropDlg::WidthEdited);
  connect(sizeX_, &QLineEdit::textEdited, this, &TSimplePosPropDlg::SizeXEdited);
  connect(sizeY_, &QLineEdit::textEdited, this, &TSimplePosPropDlg::SizeYEdited);
  connect(radius_, &QLineEdit::textEdited, this, &TSimplePosPropDlg::RadiusEdited);
  // Checked on leaving the field rather than per keystroke, since a radius half typed is briefly
  // too small.
  connect(radius_, &QLineEdit::editingFinished, this, &TSimplePosPropDlg::RadiusLeft);
}

// Every change of shape starts from the default size and the shape's own further sizes.
void TSimplePosPropDlg::ShapeChanged(int shape) {
  picture_->setPixmap(ShapePicture(shape, kPictureSize));
  width_->SetAsInteger(defaultWidth_);
  height_->SetAsInteger(defaultHeight_);
  const bool arch = shape == kArchOnSidesShape;
  sizeX_->SetNumStyle(arch ? TNumStyle::nsFloat : TNumStyle::nsInteger);
  // Clears all further sizes first so nothing from the previous shape survives. Two sashes at
  // width 900 then get X 450 and Y 450; a trapezoid at height 1400 gets X 700; a window arch gets
  // rise 0 and radius 350.
  sizeX_->SetAsInteger(0);
  sizeY_->SetAsInteger(0);
  radius_->SetAsFloat(0);
  if (IsTwoSashes(shape)) {
    sizeX_->SetAsInteger(defaultWidth_ / 2);
    sizeY_->SetAsInteger(defaultWidth_ - defaultWidth_ / 2);
  } else if (IsTrapezoid(shape)) {
    sizeX_->SetAsInteger(defaultHeight_ / 2);
  } else if (arch) {
    sizeX_->SetAsFloat(0);
    radius_->SetAsFloat(defaultWidth_ / 2.0);
  }
  sizeX_->setEnabled(IsTwoSashes(shape) || IsTrapezoid(shape) || arch);
  sizeY_->setEnabled(IsTwoSashes(shape));
  radius_->setEnabled(arch);
  const char* type = objectType_->currentIndex() == kDoorObject ? "Дверь с порогом: " : "Окно: ";
  posName_->setText(QString::fromUtf8(type) + QString::fromUtf8(kNameParts[shape]));
}

// An odd width such as 701 splits into X 350 and Y 351. An arch's radius goes back to half the
// width, and its rise is left as it was.
void TSimplePosPropDlg::WidthEdited() {
  const std::int64_t width = IntegerOf(*width_);
  if (IsTwoSashes(shape_->value())) {
    sizeX_->SetAsInteger(width / 2);
    sizeY_->SetAsInteger(width - width / 2);
  } else if (shape_->value() == kArchOnSidesShape) {
    radius_->SetAsFloat(width / 2.0);
  }
}

// The rise of an arch beyond half the width is no arch of this width: it goes back to half the
// width, and the radius with it, so that the two never describe different arches.
void TSimplePosPropDlg::SizeXEdited() {
  const double width = ValueOf(*width_);
  if (IsTwoSashes(shape_->value())) {
    const std::int64_t x = IntegerOf(*sizeX_);
    // X equal to or beyond the width leaves Y unchanged. For example, at width 700, X 300 gives Y
    // 400.
    if (x < width)
      sizeY_->SetAsInteger(static_cast<std::int64_t>(width) - x);
  } else if (shape_->value() == kArchOnSidesShape) {
    const double rise = ValueOf(*sizeX_);
    if (rise > width / 2) {
      // At width 700, a typed rise of 400 becomes 350, and the radius becomes ArcRadius(350, 700).
      sizeX_->SetAsFloat(width / 2);
      radius_->SetAsFloat(ArcRadius(width / 2, width));
    } else {
      radius_->SetAsFloat(ArcRadius(rise, width));
    }
  }
}

void TSimplePosPropDlg::SizeYEdited() {
  if (!IsTwoSashes(shape_->value()))
    return;
  const std::int64_t width = IntegerOf(*width_);
  const std::int64_t y = IntegerOf(*sizeY_);
  // Mirrors SizeXEdited: at width 700, Y 250 gives X 450. A Y not below the width leaves X alone.
  if (y < width)
    sizeX_->SetAsInteger(width - y);
}

void TSimplePosPropDlg::RadiusEdited() {
  if (shape_->value() == kArchOnSidesShape)
    sizeX_->SetAsFloat(ArcRise(ValueOf(*radius_), ValueOf(*width_)));
}

void TSimplePosPropDlg::RadiusLeft() {
  const double halfWidth = ValueOf(*width_) / 2;
  // Raises only the radius; X keeps the rise computed while typing.
  if (shape_->value() == kArchOnSidesShape && ValueOf(*radius_) < halfWidth)
    radius_->SetAsFloat(halfWidth);
}

bool TSimplePosPropDlg::Execute(const TrxfOrder& order, TrxfConstruction& position) {
  // Proposes one more than the order's positions with at least three digits: an order of 4 gives
  // "005".
  posNo_->setText(ToQ(FormatNeutral("%.3d", {static_cast<std::int64_t>(order.Count() + 1)})));
  posNo_->setFocus();
  if (ExecModal(*this) != QDialog::Accepted)
    return false;
  return BuildPosition(order, position);
}

bool TSimplePosPropDlg::BuildPosition(const TrxfOrder& order, TrxfConstruction& position) {
  TSpecStream snapshot;
  try {
    // The snapshot is taken before any change. Unlike ValueOf and IntegerOf, AsInteger and AsFloat
    // here let an Error out, so text that is not a number at OK also restores the position and
    // shows the message.
    position.Backup(snapshot);
    const int shape = shape_->value();
    if (shape == kArchOnSidesShape)
      RadiusLeft();
    position.PosNo = Trim(FromQ(posNo_->text()));
    position.PosName = Trim(FromQ(posName_->text()));
    position.Number = static_cast<std::int32_t>(number_->AsInteger());
    position.FlugelMode = FlugelModeOf(shape);
    position.ObjectType = static_cast<std::uint8_t>(objectType_->currentIndex());
    // The systems, colour, rebate, mullion and opening types come from the order, not from this
    // dialog.
    position.ProfSys = order.ProfSys;
    position.FurnSys = order.FurnSys;
    position.FurnColor = order.FurnColor;
    position.FalzType = order.Falz;
    position.StulpFalzType = order.StulpType;
    position.FlugelType = order.OpenType;
    TShapeParams params;
    params.Width = static_cast<std::int32_t>(width_->AsInteger());
    params.Height = static_cast<std::int32_t>(height_->AsInteger());
    params.Shape = static_cast<std::uint8_t>(shape);
    params.Radius = static_cast<float>(radius_->AsFloat());
    params.Radius2 = params.Radius;
    // An arch's rise may have one decimal, so X is rounded: 350.6 becomes 351.
    params.SizeX = static_cast<std::int32_t>(std::lround(sizeX_->AsFloat()));
    params.SizeY = static_cast<std::int32_t>(sizeY_->AsInteger());
    position.SetShape(params, order.Dorn);
  } catch (const Error& e) {
    // An empty snapshot means Backup itself failed, so there is nothing to restore.
    if (snapshot.Size() > 0)
      position.Restore(snapshot);
    ui_.ShowError(e.what());
    return false;
  }
  return true;
}

}  // namespace rxf::ui
