// The fittings dialog answered as a user answers it: kits picked from their drop-down lists,
// property values chosen in the inspector, additional kits taken in their picker, both sashes of
// a two-sash position in turn. Also the item lines a test compares.
#pragma once

#include <QByteArray>
#include <QComboBox>
#include <QPushButton>
#include <QStringList>
#include <string>

#include "app/position_json.h"
#include "catalogue/comp_lookups.h"
#include "catalogue/data_module.h"
#include "dialog_log.h"
#include "model/construction.h"
#include "model/flugel.h"
#include "model/furn_comp.h"
#include "model/furn_item.h"
#include "model/kit_kinds.h"
#include "ui/add_kits_page.h"
#include "ui/lookup_combo.h"
#include "ui/property_inspector.h"
#include "ui/qt_text.h"
#include "ui/select_complect_dlg.h"
#include "ui/set_furn_dlg.h"

namespace rxf::ui {

// "article xCount Llength Sside kit comment" per item of the sash's kit.
inline QStringList Items(const TrxfFlugel& sash) {
  QStringList lines;
  if (!sash.FurnComp)
    return lines;
  for (const auto& item : sash.FurnComp->Items)
    lines << ToQ(item->Article + " x" + std::to_string(item->Count) + " L" +
                 QString::number(item->Length).toStdString() + " S" + std::to_string(item->SideNo) +
                 " " + item->ParentComplect + " " + item->Comment);
  return lines;
}

// Picks the record as a user does: drop the list down, click the row. False when the list does
// not offer it.
inline bool Pick(TLookupCombo* combo, const std::string& id) {
  combo->showPopup();
  const int index = combo->findData(QByteArray::fromStdString(id));
  if (index >= 0)
    combo->setCurrentIndex(index);
  combo->hidePopup();
  return index >= 0 && combo->Id() == id;
}

// The row of the property group of a "kind=ID" line and the name of the ID's value.
inline bool ChooseProperty(TPropertyInspector& inspector, const std::string& line) {
  const int kind = line[0] - '0';
  const std::int32_t id = std::stoi(line.substr(2));
  const auto& rows = inspector.Sections().Rows();
  for (std::size_t row = 0; row < rows.size(); ++row)
    if (rows[row].Kind == kind && rows[row].Group == id / 10 * 10)
      for (const TPropertyValue& value : rows[row].Values)
        if (value.ID == id) {
          inspector.ValueCombo(row)->setCurrentText(ToQ(value.Name));
          return true;
        }
  return false;
}

// Everything a user chooses for one sash; false (with the reason) when the dialog does not offer
// something.
inline bool ChooseSash(TSetFurnDlg& dialog, DialogLog& log, const TDM& dm, const TKitChoice& choice,
                       QString& failure) {
  dialog.DornCombo()->setCurrentIndex(dialog.DornCombo()->findData(choice.DornType));
  for (int kind = 0; kind < kKitKindCount; ++kind) {
    const std::string& id = KitIdOf(choice, kind);
    if (!id.empty() && !Pick(dialog.KitCombo(kind), id)) {
      failure = "not offered: " + ToQ(id);
      return false;
    }
  }
  for (const std::string& line : choice.Properties)
    if (!ChooseProperty(*dialog.Inspector(), line)) {
      failure = "no property " + ToQ(line);
      return false;
    }
  for (const std::string& kitId : choice.AddComplects) {
    log.handlers["Выбор комплекта"] = [&dm, kitId](QDialog& shown) {
      auto& picker = static_cast<TSelectComplectDlg&>(shown);
      picker.SelectRow(FindComp(dm, kitId)->Index());
      return int(QDialog::Accepted);
    };
    dialog.AddKitsPage()->AddKit();
  }
  return true;
}

// The kits of the input chosen for every sash of the dialog's position: the leading sash is shown
// first, a two-sash position then shows the other one.
inline bool ChooseKits(TSetFurnDlg& dialog, DialogLog& log, const TDM& dm,
                       const app::TPositionInput& input, bool twoSashes, QString& failure) {
  const int first = dialog.CurrentSash();
  const TKitChoice* choices[2] = {&input.Fittings.Flugel1, &input.Fittings.Flugel2};
  if (!ChooseSash(dialog, log, dm, *choices[first], failure))
    return false;
  if (!twoSashes)
    return true;
  dialog.SashButton(1 - first)->click();
  return ChooseSash(dialog, log, dm, *choices[1 - first], failure);
}

}  // namespace rxf::ui
