/*
 * Edits an order's particulars, technical data, currency and notes in a modal dialog with four
 * pages. Execute fills the fields from the order and runs the dialog; only after acceptance does
 * it write the fields back to the order and copy the technical and pricing values into the setup's
 * defaults. Each lookup combo takes a source that builds its entries from catalogue tables, plus a
 * name function for codes that the source leaves out. The profile-system, decorative-colour and
 * handle lists read the fittings combo's current id, so they follow the chosen fittings system.
 * Acceptance is refused while the order number is empty or is already registered to another order.
 */
#include "ui/order_prop_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

#include "catalogue/data_module.h"
#include "catalogue/param_lookups.h"
#include "catalogue/system_lookups.h"
#include "documents/last_order_no.h"
#include "documents/order.h"
#include "documents/order_registry.h"
#include "foundation/cp1251.h"
#include "foundation/datetime.h"
#include "foundation/error.h"
#include "foundation/text.h"
#include "ui/document_prop_fields.h"
#include "ui/lookup_combo.h"
#include "ui/modal.h"
#include "ui/num_edit.h"
#include "ui/qt_date.h"
#include "ui/qt_text.h"
#include "ui/rate_list.h"

namespace rxf::ui {

namespace {

// A code as the lists hold it: texts as they are, whole numbers through their decimal text.
std::string CellText(const RowRef& row, std::string_view column) {
  // The cell comes back as an ExprValue variant of text, number or neither.
  const ExprValue value = row.Value(column);
  if (const auto* text = std::get_if<std::string>(&value))
    return *text;
  if (const auto* number = std::get_if<double>(&value))
    return std::to_string(std::llround(*number));
  return {};
}

// A code is shown by its name, or by itself when it has none.
QString Caption(const std::string& code, const std::string& name) {
  return ToQ(name.empty() ? code : name);
}

std::vector<TLookupEntry> Items(const TableView& view, const std::vector<RowIndex>& rows,
                                std::string_view codeColumn, std::string_view nameColumn) {
  std::vector<TLookupEntry> items;
  for (const RowIndex row : rows) {
    const RowRef ref(view.Table(), row);
    const std::string code = CellText(ref, codeColumn);
    // Each row gives one entry: its code and the caption built from its name column.
    items.push_back({code, Caption(code, CellText(ref, nameColumn))});
  }
  return items;
}

std::vector<TLookupEntry> AllItems(const TableView& view, std::string_view codeColumn,
                                   std::string_view nameColumn) {
  const auto rows = view.Rows();
  // Copies the view's row range into the vector that Items takes.
  return Items(view, {rows.begin(), rows.end()}, codeColumn, nameColumn);
}

// The family of a fittings system: its number rounded down to hundreds.
std::int32_t SystemFamily(std::int32_t system) {
  // Integer division drops the last two digits: 1234 gives 1200.
  return system / 100 * 100;
}

QLineEdit* TextEdit(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

// The name of a code, also of one that a list's filter leaves out; empty when it has none.
using NameOf = std::function<std::string(const std::string& code)>;

TLookupCombo* Lookup(const char* name, TLookupCombo::Source source, NameOf nameOf,
                     QWidget* parent) {
  auto* combo = new TLookupCombo(
      std::move(source),
      [nameOf = std::move(nameOf)](const std::string& code) { return Caption(code, nameOf(code)); },
      parent);
  combo->setObjectName(QString::fromLatin1(name));
  // Keeps the combo wide enough for about 24 characters, whatever its current entries are.
  combo->setMinimumContentsLength(24);
  return combo;
}

std::int32_t CodeNumber(const TLookupCombo& combo) {
  return StrToIntOrZero(combo.Id());
}

// The name of a numbered parameter, by one of the catalogue's name lookups.
NameOf NumberNameOf(const TDM& dm, std::string (*name)(const TDM&, std::int32_t)) {
  // The lambda keeps a reference to dm, so the catalogue must outlive the combo that uses it.
  return [&dm, name](const std::string& code) { return name(dm, StrToIntOrZero(code)); };
}

std::string KitName(const TDM& dm, const std::string& kitId) {
  // A kit that the table does not hold gives an empty name.
  const auto kit = dm.T_FrnComp().Locate("ID", {ExprValue(kitId)});
  return kit ? kit->Text("Name") : std::string();
}

std::string NumberText(std::int32_t code) {
  // Zero gives an empty id rather than "0".
  return code == 0 ? std::string() : std::to_string(code);
}

}  // namespace

TOrderPropDlg::TOrderPropDlg(TOrderServices& services, const FormatSettings& formats,
                             QWidget* owner)
    : QDialog(owner), services_(services), formats_(formats) {
  setWindowTitle(QStringLiteral("Заказ"));
  pages_ = new QTabWidget(this);
  // The page order fixes the tab indexes; Execute opens page 0, the particulars.
  pages_->addTab(BuildParticularsPage(), QStringLiteral("Реквизиты"));
  pages_->addTab(BuildTechnicalPage(), QStringLiteral("Тех. данные"));
  pages_->addTab(BuildCurrencyPage(), QStringLiteral("Валюта"));
  pages_->addTab(NewNotesPage(note_, this), QStringLiteral("Примечания"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addWidget(buttons);
}

QWidget* TOrderPropDlg::BuildParticularsPage() {
  auto* page = new QWidget(this);
  orderNo_ = TextEdit("OrderNoEdit", page);
  auto* lastNo = new QToolButton(page);
  lastNo->setObjectName(QStringLiteral("LastOrderNoButton"));
  lastNo->setText(QStringLiteral("..."));
  connect(lastNo, &QToolButton::clicked, this, &TOrderPropDlg::ShowLastOrderNo);
  auto* number = new QHBoxLayout;
  number->addWidget(orderNo_, 1);
  number->addWidget(lastNo);
  dateChecked_ = new QCheckBox(page);
  dateChecked_->setObjectName(QStringLiteral("RegDateCheck"));
  regDate_ = NewRegDateEdit(page);
  // The date field is usable only while its check box is ticked.
  connect(dateChecked_, &QCheckBox::toggled, regDate_, &QWidget::setEnabled);
  auto* date = new QHBoxLayout;
  date->addWidget(dateChecked_);
  date->addWidget(regDate_, 1);
  altOrderNo_ = TextEdit("AltOrderNoEdit", page);
  customer_ = TextEdit("CustomerEdit", page);
  objectName_ = TextEdit("ObjectNameEdit", page);
  address_ = TextEdit("AddressEdit", page);
  phones_ = TextEdit("PhonesEdit", page);
  remark_ = TextEdit("RemarkEdit", page);
  // The label is capped at 15 characters.
  remark_->setMaxLength(15);
  auto* form = new QFormLayout(page);
  form->addRow(QStringLiteral("Заказ №"), number);
  form->addRow(QStringLiteral("От"), date);
  form->addRow(QStringLiteral("Служебный №"), altOrderNo_);
  form->addRow(QStringLiteral("Заказчик"), customer_);
  form->addRow(QStringLiteral("Наименование объекта"), objectName_);
  form->addRow(QStringLiteral("Адрес объекта"), address_);
  form->addRow(QStringLiteral("Контактный телефон"), phones_);
  form->addRow(QStringLiteral("Метка"), remark_);
  return page;
}

QWidget* TOrderPropDlg::BuildTechnicalPage() {
  auto* page = new QWidget(this);
  const TDM& dm = services_.Catalogue;
  furnSys_ = Lookup(
      "FurnSysCombo",
      [&dm] {
        // Offers only systems of group 1 that are marked in use.
        return Items(dm.T_SysList(), dm.T_SysList().Query("Group=1 and Use=1"), "ID", "Name");
      },
      [&dm](const std::string& code) { return GetSystemName(dm, code); }, page);
  profSys_ = Lookup(
      "ProfSysCombo",
      [this, &dm] {
        // Rebuilt from the fittings combo's current id: with no fittings system chosen, every
        // profile system is offered.
        const std::string system = furnSys_->Id();
        if (system.empty())
          return AllItems(dm.T_SysProf(), "SchlSysID", "Name");
        // Fittings system 1234 gives the filter FurnSysID='1200', the profile systems of that
        // family.
        const std::string filter = Format("FurnSysID='%d'", SystemFamily(StrToIntOrZero(system)));
        return Items(dm.T_SysProf(), dm.T_SysProf().Query(filter), "SchlSysID", "Name");
      },
      [&dm](const std::string& code) { return GetSchlSysName(dm, code); }, page);
  // Both profile colour combos share this source and this name function.
  const auto colours = [&dm] { return AllItems(dm.T_COLORSET(), "Color", "Name"); };
  const NameOf colourName = [&dm](const std::string& code) { return GetColorName(dm, code); };
  innerColor_ = Lookup("InnerProfColorCombo", colours, colourName, page);
  outerColor_ = Lookup("OuterProfColorCombo", colours, colourName, page);
  furnColor_ = Lookup(
      "FurnColorCombo",
      [this, &dm] {
        const std::string filter =
            Format("System='%s'", ReplaceText(furnSys_->Id(), "'", "''", false, false));
        std::vector<TLookupEntry> items =
            Items(dm.T_SysColor(), dm.T_SysColor().Query(filter), "ID", "ID");
        for (TLookupEntry& item : items)
          item.Caption = Caption(item.Id, GetColorName(dm, item.Id));
        return items;
      },
      colourName, page);
  handle_ = Lookup(
      "HandleCombo",
      [this, &dm] {
        std::int32_t group = 0;
        // When GetSystemCommonGrp throws Error, the message is shown and the handle list stays
        // empty.
        try {
          group = GetSystemCommonGrp(dm, furnSys_->Id(), false);
        } catch (const Error& e) {
          services_.Ui.ShowError(e.what());
          return std::vector<TLookupEntry>();
        }
        // Handles of groups 30 to 32 that are in use, whose common group is the system's own, its
        // family or 0; group 1234 accepts 1234, 1200 and 0.
        const std::string filter = Format(
            "(Group=%d or Group=%d or Group=%d) and Use=%d and "
            "(CommonGrp=%d or CommonGrp=%d or CommonGrp=%d)",
            30, 31, 32, 1, group, SystemFamily(group), 0);
        return Items(dm.T_FrnComp(), dm.T_FrnComp().Query(filter), "ID", "Name");
      },
      [&dm](const std::string& code) { return KitName(dm, code); }, page);
  falz_ = Lookup(
      "FalzCombo", [&dm] { return AllItems(dm.T_FalzList(), "ID", "Name"); },
      NumberNameOf(dm, GetFalzName), page);
  dorn_ = Lookup(
      "DornCombo", [&dm] { return AllItems(dm.T_DornList(), "ID", "Name"); },
      NumberNameOf(dm, GetDornName), page);
  stulp_ = Lookup(
      "StulpCombo", [&dm] { return AllItems(dm.T_StulpList(), "ID", "Name"); },
      NumberNameOf(dm, GetStulpName), page);
  openType_ = Lookup(
      "OpenTypeCombo", [&dm] { return AllItems(dm.T_OpenList(), "ID", "Name"); },
      NumberNameOf(dm, GetOpenName), page);
  const auto materials = [&dm] { return AllItems(dm.T_Material(), "ID", "Name"); };
  material_ = Lookup(
      "MaterialCombo", materials,
      [materials](const std::string& code) {
        // The name is found by scanning the whole material list, which is built again on every
        // call.
        for (const TLookupEntry& material : materials())
          if (material.Id == code)
            return FromQ(material.Caption);
        return std::string();
      },
      page);
  auto* form = new QFormLayout(page);
  form->addRow(QStringLiteral("Система отв. планок"), profSys_);
  form->addRow(QStringLiteral("Цвет профиля (изнутри)"), innerColor_);
  form->addRow(QStringLiteral("Цвет профиля (снаружи)"), outerColor_);
  form->addRow(QStringLiteral("Фурнитура"), furnSys_);
  form->addRow(QStringLiteral("Цвет декор. накладок"), furnColor_);
  form->addRow(QStringLiteral("Ручка"), handle_);
  form->addRow(QStringLiteral("Параметры фальца: "), falz_);
  form->addRow(QStringLiteral("Дорнмасс: "), dorn_);
  form->addRow(QStringLiteral("Тип штульпа: "), stulp_);
  form->addRow(QStringLiteral("Тип створки: "), openType_);
  form->addRow(QStringLiteral("Материал"), material_);
  return page;
}

QWidget* TOrderPropDlg::BuildCurrencyPage() {
  auto* page = new QWidget(this);
  rates_ = new TRateList(services_.Catalogue, formats_, page);
  ndsTax_ = NewNdsTaxEdit(formats_, page);
  priceGroup_ = NewPriceGroupCombo(services_.Setup, page);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Ставка НДС, %"), ndsTax_);
  form->addRow(QStringLiteral("Расчетная группа скидок"), priceGroup_);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(rates_, 1);
  layout->addLayout(form);
  return page;
}

void TOrderPropDlg::Fill(const TrxfOrder& order) {
  // Remembered so that NumberAccepted lets the order keep its own number.
  openedOrderNo_ = order.OrderNo;
  orderNo_->setText(ToQ(order.OrderNo));
  dateChecked_->setChecked(order.RegDateChecked);
  // setChecked emits toggled only when the state changes, so the date field's enabled state is set
  // here directly.
  regDate_->setEnabled(order.RegDateChecked);
  regDate_->setDate(ToQDate(order.RegDate));
  altOrderNo_->setText(ToQ(order.AltOrderNo));
  customer_->setText(ToQ(order.Customer));
  objectName_->setText(ToQ(order.ObjectName));
  address_->setText(ToQ(order.Address));
  phones_->setText(ToQ(order.Phones));
  remark_->setText(ToQ(order.Remark));
  // The lists that depend on the fittings system are filled after it; the handle list only when it
  // drops down, since it reports a system missing from the catalogue.
  // A code that a list does not offer (its filter leaves it out) is shown by its name.
  furnSys_->SetId(order.FurnSys);
  profSys_->SetId(order.ProfSys);
  innerColor_->SetId(order.InnerProfColor);
  outerColor_->SetId(order.OuterProfColor);
  furnColor_->SetId(order.FurnColor);
  handle_->SetId(order.Handle);
  falz_->SetId(NumberText(order.Falz));
  dorn_->SetId(NumberText(order.Dorn));
  stulp_->SetId(NumberText(order.StulpType));
  openType_->SetId(NumberText(order.OpenType));
  material_->SetId(NumberText(order.Material));
  rates_->Load(order.Currencies, order.Currency);
  ndsTax_->SetAsFloat(order.NDSTax);
  // PriceGroupNo serves as the combo's index.
  priceGroup_->setCurrentIndex(order.PriceGroupNo);
  note_->setPlainText(ToQ(LinesToText(order.Note)));
}

bool TOrderPropDlg::Execute(TrxfOrder& order, bool& pricesChanged) {
  // Cleared first, so a cancelled dialog reports no price change.
  pricesChanged = false;
  Fill(order);
  pages_->setCurrentIndex(0);
  orderNo_->setFocus();
  // On cancel the order is left untouched.
  if (ExecModal(*this) != QDialog::Accepted)
    return false;
  Store(order, pricesChanged);
  // The defaults are copied only after Store, so they take the accepted values.
  StoreDefaults(order);
  return true;
}

void TOrderPropDlg::ShowLastOrderNo() {
  // Shows the number stored in the last-order-number file of the orders directory.
  services_.Ui.ShowInfo(std::string("Номер последнего заказа: "_w) +
                        ReadLastOrderNo(LastOrderNoFile(services_.Config.OrdersDir)));
}

void TOrderPropDlg::accept() {
  // Closes only when the number check passes; otherwise the dialog stays open after the warning.
  if (NumberAccepted())
    QDialog::accept();
}

bool TOrderPropDlg::NumberAccepted() {
  const std::string number = Trim(FromQ(orderNo_->text()));
  if (number.empty()) {
    services_.Ui.ShowWarning("Не указан номер заказа!"_w);
    return false;
  }
  // A number unchanged from the one the order opened with passes without a registry lookup.
  if (number == openedOrderNo_)
    return true;
  // Any registered order with this number blocks it, and the warning names that order's
  // registration date.
  const auto registered = services_.Registry.Find(number);
  if (!registered)
    return true;
  services_.Ui.ShowWarning(
      Format("Заказ с номером %s был зарегистрирован %s!\r\nУкажите другой номер заказа."_w, number,
             FormatShortDate(formats_, registered->RegDate)));
  return false;
}

void TOrderPropDlg::Store(TrxfOrder& order, bool& pricesChanged) const {
  order.OrderNo = Trim(FromQ(orderNo_->text()));
  order.AltOrderNo = Trim(FromQ(altOrderNo_->text()));
  order.Customer = Trim(FromQ(customer_->text()));
  order.ObjectName = Trim(FromQ(objectName_->text()));
  order.Address = Trim(FromQ(address_->text()));
  order.Phones = Trim(FromQ(phones_->text()));
  order.Remark = Trim(FromQ(remark_->text()));
  // The date is stored even when its check box is cleared; RegDateChecked records whether it
  // counts.
  const QDate date = regDate_->date();
  order.RegDate = FromQDate(date);
  order.RegDateChecked = dateChecked_->isChecked();
  // The note's text is stored as a list of lines.
  order.Note = TextToLines(FromQ(note_->toPlainText()));
  order.ProfSys = profSys_->Id();
  order.InnerProfColor = innerColor_->Id();
  order.OuterProfColor = outerColor_->Id();
  order.FurnSys = furnSys_->Id();
  order.FurnColor = furnColor_->Id();
  order.Handle = handle_->Id();
  order.Falz = CodeNumber(*falz_);
  order.Dorn = CodeNumber(*dorn_);
  order.StulpType = CodeNumber(*stulp_);
  order.OpenType = CodeNumber(*openType_);
  order.Material = CodeNumber(*material_);
  // Only a change of the tax or of the chosen currency sets pricesChanged; the rates are stored
  // without being compared.
  const float ndsTax = static_cast<float>(ndsTax_->AsFloat());
  pricesChanged = ndsTax != order.NDSTax;
  order.NDSTax = ndsTax;
  const std::int32_t currency = rates_->ChosenCurrency();
  order.Currencies = rates_->Rates();
  // Keeps true when the tax has already changed.
  pricesChanged = pricesChanged || currency != order.Currency;
  order.Currency = currency;
}

void TOrderPropDlg::StoreDefaults(const TrxfOrder& order) const {
  // The setup is shared through services_, so the accepted values become its defaults.
  TrxfSetup& setup = services_.Setup;
  setup.NDSTax = order.NDSTax;
  setup.PriceGrpNo = order.PriceGroupNo;
  setup.CurCurrency = order.Currency;
  setup.DefProfSys = order.ProfSys;
  setup.DefInnerProfColor = order.InnerProfColor;
  setup.DefOuterProfColor = order.OuterProfColor;
  setup.DefFurnSys = order.FurnSys;
  setup.DefFurnColor = order.FurnColor;
  setup.DefHandle = order.Handle;
  setup.DefFalzType = order.Falz;
  setup.DefDornType = order.Dorn;
  setup.DefStulpFalzType = order.StulpType;
  setup.DefFlugelType = order.OpenType;
  setup.DefMaterial = order.Material;
}

}  // namespace rxf::ui
