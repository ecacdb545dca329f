// TSetFurnDlg ("Фурнитура"): the fittings of one position. For each sash the seven kinds of kit
// (lists filtered to what fits the position and the sash), their properties, additional kits and
// the user's handle height; for the position the fittings system, counter-plate system, colour,
// rebate, backset, mullion and opening types and the profile sizes. A working copy of the
// position previews the side roles; the page "Спецификация" applies the choice to the position
// and lists its items, which may be edited by hand; OK applies everything (restoring the position
// from a snapshot when the calculation fails). The choices of the sash not shown wait in its
// buffer, so switching sashes loses nothing.
#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "catalogue/currency_list.h"
#include "catalogue/data_module.h"
#include "foundation/format.h"
#include "foundation/setup.h"
#include "foundation/ui_services.h"
#include "model/kit_kinds.h"
#include "model/model_context.h"
#include "selection/kit_offer.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace rxf {
class TrxfConstruction;
class TrxfFlugel;
}  // namespace rxf

namespace rxf::ui {

class TAddKitsPage;
class TLookupCombo;
class TNumEdit;
class TPropertyInspector;
class TSketchBox;
class TSpecPage;

// What the dialog works with besides the position.
struct TFittingsDlgContext {
  const TDM& Catalogue;
  const TKitCalculator& Calculator;  // with the desktop's article chooser
  TActiveCurrency Currency;          // of the document the position belongs to
  FormatSettings Formats;
  TrxfSetup& Setup;  // UserDefineHeight; DefProfWidth and DefProfThickness are written back
  UiServices& Ui;
};

class TSetFurnDlg : public QDialog {
 public:
  TSetFurnDlg(const TFittingsDlgContext& context, QWidget* owner);
  ~TSetFurnDlg() override;

  // Fills the dialog from the position and runs it; true when it closed with OK, the position
  // then changed. The position also changes when the item list page was shown (the caller
  // works on a copy). A null position shows "Указатель на текущий объект = nil!" and gives false.
  bool Execute(TrxfConstruction* position);

  void accept() override;
  // "Левая створка" / "Правая створка".
  void ShowSash(int sash);

  // The controls, for tests and pictures.
  TLookupCombo* KitCombo(int kind) const { return kitCombos_[static_cast<std::size_t>(kind)]; }
  TLookupCombo* FurnSysCombo() const { return furnSys_; }
  TLookupCombo* ProfSysCombo() const { return profSys_; }
  TLookupCombo* ColorCombo() const { return color_; }
  QComboBox* FalzCombo() const { return falz_; }
  QComboBox* DornCombo() const { return dorn_; }
  QComboBox* StulpCombo() const { return stulp_; }
  QComboBox* OpenCombo() const { return open_; }
  QPushButton* SashButton(int sash) const { return sashButtons_[static_cast<std::size_t>(sash)]; }
  QLabel* ShowLabel() const { return showLabel_; }
  QLabel* StulpLabel() const { return stulpLabel_; }
  QLabel* FalzSizeLab() const { return falzSize_; }
  QCheckBox* UserHeightCheck() const { return userHeight_; }
  TNumEdit* HeightEdit() const { return height_; }
  TNumEdit* ProfWidthEdit() const { return profWidth_; }
  TNumEdit* ProfThicknessEdit() const { return profThickness_; }
  QLineEdit* PosNoEdit() const { return posNo_; }
  TNumEdit* NumEdit() const { return number_; }
  TPropertyInspector* Inspector() const { return inspector_; }
  QTabWidget* Pages() const { return pages_; }
  TAddKitsPage* AddKitsPage() const { return addKits_; }
  TSpecPage* SpecPage() const { return spec_; }
  QLabel* Banner() const { return banner_; }
  const TrxfConstruction& WorkingCopy() const { return *workingCopy_; }
  QWidget* PreviewBox() const;
  int CurrentSash() const { return current_; }

 private:
  QWidget* MakeChoicePage();
  QWidget* MakeSystemsBox();
  QWidget* MakeKitsBox();
  TLookupCombo* MakeKitCombo(int kind);

  void Fill();
  void FillFromKit();
  void FillWithoutKit();
  void LoadBuffer(int sash);
  void StoreBuffer(int sash);
  void SetCommonGroup();
  void FurnSysChanged();
  void KitChanged(int kind);
  void KitClosed(int kind);
  void RebuildInspector();
  void UpdateHeightCheck();
  void SetHeightFields(bool checked, std::int32_t height);
  void UpdateSizeLabel();
  void UpdateBanner();
  void RefreshPreview();
  void PageChanged(int page);
  // Validates the buffers and applies them to the position; false after a message.
  bool ApplyChoice();
  bool Validate();
  TKitOffer Offer() const;
  TrxfFlugel* Sash(TrxfConstruction& position, int sash) const;

  TFittingsDlgContext context_;
  TrxfConstruction* position_ = nullptr;
  std::unique_ptr<TrxfConstruction> workingCopy_;
  std::array<TKitChoice, 2> buffers_;
  int current_ = kLeftSash;
  std::int32_t commonGrp_ = 0;
  std::int32_t material_ = 0;
  bool filling_ = false;

  std::array<TLookupCombo*, kKitKindCount> kitCombos_{};
  TLookupCombo* furnSys_;
  TLookupCombo* profSys_;
  TLookupCombo* color_;
  QComboBox* falz_;
  QComboBox* dorn_;
  QComboBox* stulp_;
  QComboBox* open_;
  std::array<QPushButton*, 2> sashButtons_{};
  QLabel* showLabel_;
  QLabel* stulpLabel_;
  QLabel* falzSize_;
  QCheckBox* userHeight_;
  TNumEdit* height_;
  TNumEdit* profWidth_;
  TNumEdit* profThickness_;
  QLineEdit* posNo_;
  TNumEdit* number_;
  TPropertyInspector* inspector_;
  TSketchBox* sketch_;
  QTabWidget* pages_;
  TAddKitsPage* addKits_;
  TSpecPage* spec_;
  QLabel* banner_;
};

}  // namespace rxf::ui
