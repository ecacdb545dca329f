/*
 * Edits the fittings of one construction in a modal dialog with three tabs: kit choice, additional
 * kits and specification. Execute copies the position into workingCopy_, which the sketch draws,
 * fills the controls, and keeps one TKitChoice buffer per sash. Switching sash stores the kit
 * controls into the current buffer and loads the other sash's buffer. Previews change only the
 * working copy, which is restored from a snapshot on error. ApplyChoice writes the controls and
 * both buffers into the real position through ApplyFurn and restores a backup on failure.
 */
#include "ui/set_furn_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "catalogue/comp_lookups.h"
#include "catalogue/system_lookups.h"
#include "documents/order.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/spec_stream.h"
#include "model/construction.h"
#include "model/furn_comp.h"
#include "selection/property_sections.h"
#include "ui/add_kits_page.h"
#include "ui/lookup_combo.h"
#include "ui/modal.h"
#include "ui/num_edit.h"
#include "ui/property_inspector.h"
#include "ui/qt_text.h"
#include "ui/sketch_box.h"
#include "ui/spec_page.h"

namespace rxf::ui {

namespace {

using namespace rxf::literals;

// Indexed by kit kind. The kind order is shared with kitCombos_, KitIdOf and the ids array in
// ChoiceOf, so all of them must agree.
const char* const kKitLabels[kKitKindCount] = {"Осн. комплект", "Ручка",   "Комплект петель",
                                               "Замок дверной", "Цилиндр", "Доводчик",
                                               "Шпингалеты"};
// Indexed by kLeftSash and kRightSash, so these two must be 0 and 1.
const char* const kSashCaptions[2] = {"Левая створка", "Правая створка"};
// Tab indexes, matching the order of addTab in the constructor.
constexpr int kChoicePage = 0;
constexpr int kSpecPage = 2;

// A plain pick list over one of the parameter views: Name shown, ID kept.
QComboBox* ParamCombo(const TableView& view, QWidget* parent) {
  // IDs are kept as int item data, and rows are added in the view's own order.
  auto* combo = new QComboBox(parent);
  const int id = view.Table().ColumnIndex("ID");
  const int name = view.Table().ColumnIndex("Name");
  for (const RowIndex row : view.Rows())
    combo->addItem(ToQ(view.Table().Text(row, name)),
                   static_cast<int>(view.Table().Integer(row, id)));
  return combo;
}

void SelectParam(QComboBox* combo, std::int32_t id) {
  // An unknown id makes findData return -1, which clears the selection; ParamOf then reads 0.
  combo->setCurrentIndex(combo->findData(id));
}

// The chosen code; 0 when none is chosen.
std::int32_t ParamOf(const QComboBox* combo) {
  return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
}

// Builds lookup entries from the given rows, with the id and the caption both read as text from
// the named columns.
std::vector<TLookupEntry> Entries(const TableView& view, const std::vector<RowIndex>& rows,
                                  const char* idColumn, const char* nameColumn) {
  const int id = view.Table().ColumnIndex(idColumn);
  const int name = view.Table().ColumnIndex(nameColumn);
  std::vector<TLookupEntry> entries;
  entries.reserve(rows.size());
  for (const RowIndex row : rows)
    entries.push_back({std::string(view.Table().Text(row, id)), ToQ(view.Table().Text(row, name))});
  return entries;
}

// The name, or the identifier itself when the catalogue does not know it.
QString NameOr(const std::string& name, const std::string& id) {
  return ToQ(name.empty() ? id : name);
}

// A sash's kit as its buffer holds it; the backset is the sash's even without a kit.
TKitChoice ChoiceOf(const TrxfFlugel& sash) {
  // Without a FurnComp only DornType is copied, and every other field keeps TKitChoice's defaults.
  TKitChoice choice;
  choice.DornType = sash.DornType;
  if (const TrxfFurnComp* kit = sash.FurnComp.get()) {
    // The ids are listed in kit-kind order to match KitIdOf.
    const std::string* ids[kKitKindCount] = {&kit->ComplectID, &kit->HandleID,   &kit->HingeID,
                                             &kit->LockID,     &kit->CylinderID, &kit->DriveID,
                                             &kit->LatchID};
    for (int kind = 0; kind < kKitKindCount; ++kind)
      KitIdOf(choice, kind) = *ids[kind];
    choice.UserDefineHeight = kit->UserDefineHeight;
    choice.HandleHeight = kit->HandleHeight;
    choice.Properties = kit->Properties;
    choice.AddComplects = kit->AddComplects;
  }
  return choice;
}

}  // namespace

TSetFurnDlg::TSetFurnDlg(const TFittingsDlgContext& context, QWidget* owner)
    : QDialog(owner), context_(context) {
  setWindowTitle(QStringLiteral("Фурнитура"));
  // The choice page is built first because it creates every control that later steps and handlers
  // use.
  pages_ = new QTabWidget(this);
  pages_->addTab(MakeChoicePage(), QStringLiteral("Комплектация"));
  addKits_ = new TAddKitsPage(context.Catalogue, this);
  // Adding or removing extra kits shows or hides the red banner.
  addKits_->OnChange = [this] { UpdateBanner(); };
  pages_->addTab(addKits_, QStringLiteral("Доп. комплектация"));
  spec_ = new TSpecPage(context.Catalogue, context_.Currency, context.Formats, context.Ui, this);
  pages_->addTab(spec_, QStringLiteral("Спецификация"));
  // Connected after all tabs exist, so adding the first tab does not reach PageChanged;
  // PageChanged also ignores calls before Execute sets position_.
  connect(pages_, &QTabWidget::currentChanged, this, [this](int page) { PageChanged(page); });
  banner_ = new QLabel(QStringLiteral(">> Смотри также дополнительную комплектацию <<"), this);
  banner_->setStyleSheet(QStringLiteral("color: white; background: red; font-weight: bold;"));
  banner_->setAlignment(Qt::AlignCenter);
  // Hidden until the current sash's buffer holds additional kits (UpdateBanner).
  banner_->hide();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_, 1);
  layout->addWidget(banner_);
  layout->addWidget(buttons);
  resize(1100, 680);
}

TSetFurnDlg::~TSetFurnDlg() = default;

QWidget* TSetFurnDlg::MakeChoicePage() {
  auto* page = new QWidget(this);
  posNo_ = new QLineEdit(page);
  number_ = new TNumEdit(context_.Formats, page);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Позиция:"), page));
  top->addWidget(posNo_);
  top->addWidget(new QLabel(QStringLiteral("Кол-во, комп.:"), page));
  top->addWidget(number_);
  top->addStretch();

  showLabel_ = new QLabel(QStringLiteral("ПОКАЗАТЬ:"), page);
  auto* sashes = new QHBoxLayout;
  sashes->addWidget(showLabel_);
  for (int sash : {kLeftSash, kRightSash}) {
    auto* button = new QPushButton(QString::fromUtf8(kSashCaptions[sash]), page);
    button->setCheckable(true);
    // The buttons are checkable; ShowSash keeps exactly the current sash's button checked.
    connect(button, &QPushButton::clicked, this, [this, sash] { ShowSash(sash); });
    sashButtons_[static_cast<std::size_t>(sash)] = button;
    sashes->addWidget(button);
  }
  falzSize_ = new QLabel(QStringLiteral("0 x 0"), page);
  sashes->addWidget(new QLabel(QStringLiteral("Размер по фальцу:"), page));
  sashes->addWidget(falzSize_);
  sashes->addStretch();

  userHeight_ = new QCheckBox(QStringLiteral("Определить свою высоту ручки"), page);
  height_ = new TNumEdit(context_.Formats, page);
  // Checking the box proposes half the current sash's rebate height, so 1400 mm gives 700 mm;
  // unchecking sets 0. The sketch is then redrawn.
  connect(userHeight_, &QCheckBox::toggled, this, [this](bool checked) {
    std::int32_t width = 0, rebateHeight = 0;
    if (checked)
      Sash(*position_, current_)->GetSize(width, rebateHeight);
    SetHeightFields(checked, rebateHeight / 2);
    RefreshPreview();
  });
  connect(height_, &QLineEdit::editingFinished, this, [this] { RefreshPreview(); });
  auto* heightRow = new QHBoxLayout;
  heightRow->addWidget(userHeight_);
  heightRow->addWidget(height_);
  heightRow->addWidget(new QLabel(QStringLiteral("мм"), page));
  heightRow->addStretch();

  auto* left = new QVBoxLayout;
  left->addLayout(top);
  left->addWidget(MakeSystemsBox());
  left->addLayout(sashes);
  left->addWidget(MakeKitsBox());
  left->addLayout(heightRow);
  left->addStretch();
  inspector_ = new TPropertyInspector(page);
  inspector_->setMinimumWidth(380);
  // The sketch draws workingCopy_, which Fill hands to it through SetPosition.
  sketch_ = new TSketchBox(context_.Formats, TSizeOptions(), TSketchFailure::KeepPartial, page);
  sketch_->setMinimumSize(200, 300);
  auto* layout = new QHBoxLayout(page);
  layout->addLayout(left);
  layout->addWidget(inspector_, 1);
  layout->addWidget(sketch_, 1);
  return page;
}

QWidget* TSetFurnDlg::MakeSystemsBox() {
  auto* box = new QGroupBox(QStringLiteral("Система"), this);
  // Each lookup combo takes two functions: one lists the entries offered, the other gives a
  // caption for any id, falling back to the id itself.
  furnSys_ = new TLookupCombo(
      [&dm = context_.Catalogue] {
        return Entries(dm.T_SysList(), OfferedFurnSystems(dm), "ID", "Name");
      },
      [&dm = context_.Catalogue](const std::string& id) {
        return NameOr(GetSystemName(dm, id), id);
      },
      box);
  // A new fittings system resets the common group and clears the strike-plate system, whose list
  // depends on it.
  furnSys_->OnChange = [this] { FurnSysChanged(); };
  profSys_ = new TLookupCombo(
      [this, &dm = context_.Catalogue] {
        // The strike-plate systems offered depend on the fittings system shown now, with SchlSysID
        // as their id.
        return Entries(dm.T_SysProf(), OfferedProfSystems(dm, furnSys_->Id()), "SchlSysID", "Name");
      },
      [&dm = context_.Catalogue](const std::string& id) {
        return NameOr(GetSchlSysName(dm, id), id);
      },
      box);
  color_ = new TLookupCombo(
      [this, &dm = context_.Catalogue] {
        // Colours are read with ID for both columns, and the captions are then replaced by their
        // catalogue names where known.
        std::vector<TLookupEntry> entries =
            Entries(dm.T_SysColor(), OfferedColors(dm, furnSys_->Id()), "ID", "ID");
        for (TLookupEntry& entry : entries)
          entry.Caption = NameOr(GetColorName(dm, entry.Id), entry.Id);
        return entries;
      },
      [&dm = context_.Catalogue](const std::string& id) {
        return NameOr(GetColorName(dm, id), id);
      },
      box);
  falz_ = ParamCombo(context_.Catalogue.T_FalzList(), box);
  dorn_ = ParamCombo(context_.Catalogue.T_DornList(), box);
  stulp_ = ParamCombo(context_.Catalogue.T_StulpList(), box);
  open_ = ParamCombo(context_.Catalogue.T_OpenList(), box);
  profWidth_ = new TNumEdit(context_.Formats, box);
  profThickness_ = new TNumEdit(context_.Formats, box);
  // Both profile sizes are decimal numbers shown with one digit after the point.
  for (TNumEdit* edit : {profWidth_, profThickness_}) {
    edit->SetNumStyle(TNumStyle::nsFloat);
    edit->SetDecimals(1);
  }
  stulpLabel_ = new QLabel(QStringLiteral("Тип импоста/штульпа:"), box);
  auto* form = new QFormLayout(box);
  form->addRow(QStringLiteral("Система фурнитуры:"), furnSys_);
  form->addRow(QStringLiteral("Ответные планки:"), profSys_);
  form->addRow(QStringLiteral("Цвет фурнитуры:"), color_);
  form->addRow(QStringLiteral("Фальц:"), falz_);
  form->addRow(QStringLiteral("Дорнмасс:"), dorn_);
  form->addRow(stulpLabel_, stulp_);
  form->addRow(QStringLiteral("Открывание:"), open_);
  form->addRow(QStringLiteral("Ширина профиля, мм:"), profWidth_);
  form->addRow(QStringLiteral("Толщина профиля, мм:"), profThickness_);
  return box;
}

QWidget* TSetFurnDlg::MakeKitsBox() {
  auto* box = new QGroupBox(QStringLiteral("Комплекты"), this);
  auto* form = new QFormLayout(box);
  for (int kind = 0; kind < kKitKindCount; ++kind) {
    // kitCombos_ is filled by kind; KitCombo(kind) reads it back.
    kitCombos_[static_cast<std::size_t>(kind)] = MakeKitCombo(kind);
    form->addRow(QString::fromUtf8(kKitLabels[kind]), KitCombo(kind));
  }
  return box;
}

TLookupCombo* TSetFurnDlg::MakeKitCombo(int kind) {
  auto* combo = new TLookupCombo(
      [this, &dm = context_.Catalogue, kind] {
        // The kits offered depend on Offer(), which holds the common group, the material, the
        // object type, the sash mode, the current sash and the handle's group. They also depend on
        // the working copy's current sash, so the list changes with the sash and the handle shown.
        return Entries(dm.T_FrnComp(),
                       OfferedKits(dm, kind, Offer(), Sash(*workingCopy_, current_)), "ID", "Name");
      },
      [&dm = context_.Catalogue](const std::string& id) {
        return ToQ(FindCompName(dm, id).value_or(id));
      },
      this);
  // Clearable: an empty id is allowed, and KitChanged treats it as dropping that kind's
  // properties.
  combo->SetClearable(true);
  combo->OnChange = [this, kind] { KitChanged(kind); };
  combo->OnCloseUp = [this, kind] { KitClosed(kind); };
  return combo;
}

bool TSetFurnDlg::Execute(TrxfConstruction* position) {
  // A null position is reported and the dialog is not shown.
  if (!position) {
    context_.Ui.ShowError("Указатель на текущий объект = nil!"_w);
    return false;
  }
  position_ = position;
  try {
    // A failure while filling is reported and the dialog is not shown.
    Fill();
  } catch (const Error& error) {
    context_.Ui.ShowError(error.what());
    return false;
  }
  const bool confirmed = ExecModal(*this) == QDialog::Accepted;
  // The profile sizes typed are the defaults of the next position, whatever the answer.
  try {
    // Each default is stored in its own try, so unreadable text in one field keeps that default
    // while the other is still stored.
    context_.Setup.DefProfWidth = static_cast<float>(profWidth_->AsFloat());
  } catch (const Error&) {
  }
  try {
    context_.Setup.DefProfThickness = static_cast<float>(profThickness_->AsFloat());
  } catch (const Error&) {
  }
  return confirmed;
}

void TSetFurnDlg::Fill() {
  // While filling_ is set, RefreshPreview does nothing, so the handlers fired by SetId, setChecked
  // and the like do not preview half-filled controls.
  filling_ = true;
  const TrxfOrder* order = position_->Order;
  // Without an order the material is 0.
  material_ = order ? order->Material : 0;
  posNo_->setText(ToQ(position_->PosNo));
  number_->SetAsInteger(position_->Number);
  // A fresh copy on the same order for each run. The preview changes only this copy, never the
  // position itself.
  workingCopy_ = std::make_unique<TrxfConstruction>(position_->Order);
  workingCopy_->Assign(*position_);
  sketch_->SetPosition(workingCopy_.get());

  // Single-sash positions disable the sash buttons, the mullion type and the latch kit.
  const bool two = position_->HasTwoSashes();
  for (QWidget* control : std::initializer_list<QWidget*>{
           sashButtons_[0], sashButtons_[1], showLabel_, stulpLabel_, stulp_, KitCombo(kLatchKit)})
    control->setEnabled(two);
  // Captions are reset before the leading sash is marked "(Главная)", so marks from an earlier run
  // do not pile up.
  for (int sash : {kLeftSash, kRightSash})
    SashButton(sash)->setText(QString::fromUtf8(kSashCaptions[sash]));
  // For a single sash the right buffer stays default, and Flugel2 is not read.
  buffers_ = {ChoiceOf(*position_->Flugel1), two ? ChoiceOf(*position_->Flugel2) : TKitChoice{}};
  // Editing starts at the leading sash: the right one when FlugelMode is kRightSashLeading, the
  // left one otherwise.
  current_ = position_->FlugelMode == kRightSashLeading ? kRightSash : kLeftSash;
  if (two)
    SashButton(current_)->setText(SashButton(current_)->text() + QStringLiteral(" (Главная)"));

  // A leading sash whose kit names a system fills from that kit and the position. Otherwise the
  // position and the order's defaults are used.
  const TrxfFurnComp* kit = Sash(*position_, current_)->FurnComp.get();
  if (kit && !kit->FurnSys.empty())
    FillFromKit();
  else
    FillWithoutKit();
  pages_->setCurrentIndex(kChoicePage);
  // Cleared before the final preview so that RefreshPreview runs; only a position that already had
  // a kit is previewed here.
  filling_ = false;
  if (kit && !kit->FurnSys.empty())
    RefreshPreview();
}

void TSetFurnDlg::FillFromKit() {
  const TrxfFurnComp& kit = *Sash(*position_, current_)->FurnComp;
  furnSys_->SetId(kit.FurnSys);
  // Only the common group is computed here. FurnSysChanged would clear profSys_, which the kit
  // then sets.
  SetCommonGroup();
  profSys_->SetId(kit.ProfSys);
  color_->SetId(kit.FurnColor);
  SelectParam(falz_, position_->FalzType);
  SelectParam(stulp_, position_->StulpFalzType);
  SelectParam(open_, position_->FlugelType);
  profWidth_->SetAsFloat(position_->ProfWidth);
  profThickness_->SetAsFloat(position_->ProfThickness);
  LoadBuffer(current_);
}

void TSetFurnDlg::FillWithoutKit() {
  const TrxfOrder* order = position_->Order;
  furnSys_->SetId(position_->FurnSys);
  // Clears profSys_ before the position's value is set, and works out the common group and the
  // height check.
  FurnSysChanged();
  profSys_->SetId(position_->ProfSys);
  color_->SetId(position_->FurnColor);
  SelectParam(falz_, order ? order->Falz : 0);
  SelectParam(stulp_, order ? order->StulpType : 0);
  SelectParam(open_, order ? order->OpenType : 0);
  profWidth_->SetAsFloat(context_.Setup.DefProfWidth);
  profThickness_->SetAsFloat(context_.Setup.DefProfThickness);
  LoadBuffer(current_);
  // The order's handle replaces whatever LoadBuffer put in the handle combo. It reaches the buffer
  // only on the next StoreBuffer.
  if (order)
    KitCombo(kHandleKit)->SetId(order->Handle);
  // Rebuilt so the inspector has sections for the handle set just above, keeping the values
  // already restored.
  RebuildInspector();
}

void TSetFurnDlg::LoadBuffer(int sash) {
  // current_ is set first because Offer, UpdateBanner and UpdateSizeLabel all read it.
  current_ = sash;
  const TKitChoice& buffer = buffers_[static_cast<std::size_t>(sash)];
  for (int kind = 0; kind < kKitKindCount; ++kind)
    KitCombo(kind)->SetId(KitIdOf(buffer, kind));
  SelectParam(dorn_, buffer.DornType);
  TPropertySections& sections = inspector_->Sections();
  // The property tree is rebuilt for this buffer's kits, then the buffer's saved values are put
  // back into it.
  sections.Build(context_.Catalogue, KitPropKeys(context_.Catalogue, buffer));
  sections.Restore(buffer.Properties);
  inspector_->Refresh();
  UpdateHeightCheck();
  // The saved user height is shown only while the setup allows a user height.
  SetHeightFields(buffer.UserDefineHeight && userHeight_->isEnabled(), buffer.HandleHeight);
  if (position_->HasTwoSashes())
    for (int button : {kLeftSash, kRightSash})
      SashButton(button)->setChecked(button == sash);
  else
    for (int button : {kLeftSash, kRightSash})
      SashButton(button)->setChecked(false);
  // The additional-kits page shows the loaded sash's list.
  addKits_->Show(buffers_[static_cast<std::size_t>(sash)].AddComplects);
  UpdateBanner();
  UpdateSizeLabel();
}

void TSetFurnDlg::StoreBuffer(int sash) {
  TKitChoice& buffer = buffers_[static_cast<std::size_t>(sash)];
  for (int kind = 0; kind < kKitKindCount; ++kind)
    KitIdOf(buffer, kind) = KitCombo(kind)->Id();
  buffer.UserDefineHeight = userHeight_->isChecked();
  try {
    // Text that is not a valid integer is stored as height 0.
    buffer.HandleHeight = static_cast<std::int32_t>(height_->AsInteger());
  } catch (const Error&) {
    buffer.HandleHeight = 0;
  }
  buffer.DornType = ParamOf(dorn_);
  buffer.Properties = inspector_->Sections().Collect(context_.Catalogue);
}

// Clicking the button of the sash already shown keeps everything as it is.
void TSetFurnDlg::ShowSash(int sash) {
  if (!position_ || !position_->HasTwoSashes())
    return;
  // Going to another sash saves the shown controls into the old buffer before loading the new one,
  // so neither sash's choice is lost.
  if (sash != current_) {
    StoreBuffer(current_);
    LoadBuffer(sash);
  }
  // Clicking a checked checkable button unchecks it, so the button is set back on.
  SashButton(sash)->setChecked(true);
}

void TSetFurnDlg::SetCommonGroup() {
  // Reset first, so an empty system or a failed lookup leaves 0.
  commonGrp_ = 0;
  if (furnSys_->Id().empty())
    return;
  try {
    commonGrp_ = GetSystemCommonGrp(context_.Catalogue, furnSys_->Id(), false);
  } catch (const Error& error) {
    context_.Ui.ShowError(error.what());
  }
}

void TSetFurnDlg::FurnSysChanged() {
  SetCommonGroup();
  profSys_->SetId("");
  UpdateHeightCheck();
}

void TSetFurnDlg::KitChanged(int kind) {
  TPropertySections& sections = inspector_->Sections();
  const std::string& kitId = KitCombo(kind)->Id();
  // An empty kit drops that kind's properties. Otherwise its sections are rebuilt from the kit's
  // PropKey, or from 0 when the catalogue lacks the kit.
  if (kitId.empty()) {
    sections.ClearKind(kind);
  } else {
    const auto kit = FindComp(context_.Catalogue, kitId);
    sections.RebuildKind(context_.Catalogue, kind,
                         kit ? static_cast<std::int32_t>(kit->Integer("PropKey")) : 0);
  }
  // The handle's group feeds Offer(), which filters the lock list, so the lock choice and its
  // properties are dropped.
  if (kind == kHandleKit) {
    KitCombo(kLockKit)->SetId("");
    sections.ClearKind(kLockKit);
  }
  inspector_->Refresh();
}

void TSetFurnDlg::KitClosed(int kind) {
  // Closing the main kit's list rebuilds the whole tree. Every close redraws the preview.
  if (kind == kMainKit)
    RebuildInspector();
  RefreshPreview();
}

// The whole tree anew from the kits shown, keeping the values chosen so far.
void TSetFurnDlg::RebuildInspector() {
  TPropertySections& sections = inspector_->Sections();
  // The values are collected before Build, which would discard them.
  const std::vector<std::string> chosen = sections.Collect(context_.Catalogue);
  TKitChoice shown;
  for (int kind = 0; kind < kKitKindCount; ++kind)
    KitIdOf(shown, kind) = KitCombo(kind)->Id();
  sections.Build(context_.Catalogue, KitPropKeys(context_.Catalogue, shown));
  sections.Restore(chosen);
  inspector_->Refresh();
}

void TSetFurnDlg::UpdateHeightCheck() {
  // The user height is allowed only by the setup flag; if it is now disallowed, a checked box is
  // cleared.
  userHeight_->setEnabled(context_.Setup.UserDefineHeight);
  if (!userHeight_->isEnabled() && userHeight_->isChecked())
    SetHeightFields(false, 0);
}

void TSetFurnDlg::SetHeightFields(bool checked, std::int32_t height) {
  {
    // Blocking signals keeps the toggled handler from proposing a height and redrawing while the
    // fields are set from code.
    const QSignalBlocker quiet(userHeight_);
    userHeight_->setChecked(checked);
  }
  height_->setEnabled(checked);
  QPalette palette = height_->palette();
  // The disabled field is greyed, and an unchecked height reads 0.
  palette.setColor(QPalette::Base, checked ? Qt::white : QColor(0xD4, 0xD0, 0xC8));
  height_->setPalette(palette);
  height_->SetAsInteger(checked ? height : 0);
}

void TSetFurnDlg::UpdateSizeLabel() {
  std::int32_t width = 0, height = 0;
  // Measured on the position's current sash; before Execute it reads "0 x 0".
  if (position_)
    Sash(*position_, current_)->GetSize(width, height);
  falzSize_->setText(ToQ(Format("%d x %d", width, height)));
}

void TSetFurnDlg::UpdateBanner() {
  banner_->setVisible(!buffers_[static_cast<std::size_t>(current_)].AddComplects.empty());
}

void TSetFurnDlg::RefreshPreview() {
  // Skipped while filling and before the first Execute.
  if (filling_ || !workingCopy_)
    return;
  TSpecStream snapshot;
  // The buffer is saved first, so the preview uses the controls as shown, for both sashes.
  StoreBuffer(current_);
  try {
    workingCopy_->Backup(snapshot);
    try {
      workingCopy_->PreviewKits(context_.Catalogue, buffers_[0], buffers_[1]);
    } catch (const Error& error) {
      // A failed preview puts the working copy back as it was, so the sketch keeps the last valid
      // state. The outer catch covers a failing Backup.
      workingCopy_->Restore(snapshot);
      context_.Ui.ShowError(error.what());
    }
  } catch (const Error& error) {
    context_.Ui.ShowError(error.what());
  }
  sketch_->update();
}

void TSetFurnDlg::PageChanged(int page) {
  if (page != kSpecPage || !position_)
    return;
  // Only the specification tab triggers anything here.
  spec_->ShowCalculating();
  // Hand-made lines would be lost to a recalculation the user has declined.
  const bool applied = spec_->NoRecalc()->isChecked() || ApplyChoice();
  // The position is listed even when applying failed, and the dialog then returns to the choice
  // tab.
  spec_->List(*position_);
  if (!applied)
    pages_->setCurrentIndex(kChoicePage);
}

bool TSetFurnDlg::Validate() {
  std::string_view missing;
  // A main kit is required: for one sash on the left buffer, for two sashes on both. The left sash
  // is checked first and one message is shown.
  if (!position_->HasTwoSashes()) {
    if (buffers_[kLeftSash].ComplectID.empty())
      missing = "Не указан комплект фурнитуры!"_w;
  } else if (buffers_[kLeftSash].ComplectID.empty()) {
    missing = "Не указан левый комплект фурнитуры!"_w;
  } else if (buffers_[kRightSash].ComplectID.empty()) {
    missing = "Не указан правый комплект фурнитуры!"_w;
  }
  if (!missing.empty())
    context_.Ui.ShowError(missing);
  return missing.empty();
}

bool TSetFurnDlg::ApplyChoice() {
  // The shown controls are saved before validating, so the current sash's main kit is up to date.
  StoreBuffer(current_);
  if (!Validate())
    return false;
  TSpecStream backup;
  try {
    position_->Backup(backup);
    try {
      // The number and the count are set inside the inner try, so an invalid count or a failing
      // ApplyFurn restores them along with everything else.
      position_->PosNo = FromQ(posNo_->text());
      position_->Number = static_cast<std::int32_t>(number_->AsInteger());
      const TPositionFittings fittings{furnSys_->Id(),
                                       profSys_->Id(),
                                       color_->Id(),
                                       ParamOf(falz_),
                                       ParamOf(stulp_),
                                       ParamOf(open_),
                                       static_cast<float>(profWidth_->AsFloat()),
                                       static_cast<float>(profThickness_->AsFloat()),
                                       buffers_[kLeftSash],
                                       buffers_[kRightSash]};
      // Both buffers go to ApplyFurn, whichever sash is shown.
      const TModelContext model{context_.Catalogue, context_.Currency, context_.Calculator};
      position_->ApplyFurn(model, fittings);
      return true;
    } catch (const Error& error) {
      position_->Restore(backup);
      context_.Ui.ShowError(error.what());
    }
  } catch (const Error& error) {
    context_.Ui.ShowError(error.what());
  }
  return false;
}

void TSetFurnDlg::accept() {
  // With no recalculation only the price is worked out again, keeping hand-made lines. An error
  // keeps the dialog open.
  if (spec_->NoRecalc()->isChecked()) {
    try {
      position_->RecalcPrice(context_.Catalogue, context_.Currency);
    } catch (const Error& error) {
      context_.Ui.ShowError(error.what());
      return;
    }
    QDialog::accept();
    return;
  }
  // Otherwise the choice must apply without error before the dialog closes.
  if (ApplyChoice())
    QDialog::accept();
}

QWidget* TSetFurnDlg::PreviewBox() const {
  return sketch_;
}

TKitOffer TSetFurnDlg::Offer() const {
  // The handle group comes from the handle shown now, which is why a new handle clears the lock.
  return {.CommonGrp = commonGrp_,
          .Material = material_,
          .ObjectType = position_->ObjectType,
          .FlugelMode = position_->FlugelMode,
          .Sash = current_,
          .HandleGroup = GetCompGroup(context_.Catalogue, KitCombo(kHandleKit)->Id())};
}

TrxfFlugel* TSetFurnDlg::Sash(TrxfConstruction& position, int sash) const {
  // Any value other than kRightSash selects Flugel1.
  return sash == kRightSash ? position.Flugel2.get() : position.Flugel1.get();
}

}  // namespace rxf::ui
