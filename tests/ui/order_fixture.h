// What order windows and dialogs need in a test: the demo catalogue and settings, a server folder
// of the test's own with its registry, messages recorded instead of shown, and file dialogs and a
// fittings dialog answered by the test. The demo positions are built the way a user builds them:
// shaped, then given the kits of their position file.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/position_json.h"
#include "catalogue/catalogue_opener.h"
#include "catalogue/currency_list.h"
#include "catalogue/data_module.h"
#include "documents/order.h"
#include "documents/order_registry.h"
#include "foundation/configuration.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/recording_ui.h"
#include "foundation/setup.h"
#include "model/construction.h"
#include "selection/kit_assembly.h"
#include "test_home.h"
#include "ui/modal.h"
#include "ui/num_edit.h"
#include "ui/order_services.h"

namespace rxf::ui {

namespace fs = std::filesystem;

inline const char* const kDemoPositions[] = {
    "okno-1-stvorka-700x1400.json", "okno-2-stvorki-impost-1210.json",
    "okno-2-stvorki-shtulp.json",   "okno-arochnoe.json",
    "okno-treugolnoe.json",         "dver-vhodnaya.json"};

inline const TDM& DemoCatalogue() {
  static const std::unique_ptr<TDM> catalogue = OpenCatalogue(RXF_DEMO_CATALOGUE);
  return *catalogue;
}

inline app::TPositionInput DemoInput(const char* file) {
  return app::ParsePositionJson(
      TestHome::Get(fs::path(RXF_DEMO_CATALOGUE).parent_path() / "positions" / file));
}

// The shape the position dialog offers for the input: its two-sash layouts are shapes 1 and 2.
inline int DialogShape(const app::TPositionInput& input) {
  if (input.FlugelMode == kRightSashLeading)
    return kTwoSashesRightLeadingShape;
  if (input.FlugelMode == kLeftSashLeading)
    return kTwoSashesLeftLeadingShape;
  return input.Shape.Shape;
}

// Types text into a field as a user does, replacing what it holds. The test library types Latin-1
// only: other text arrives as one edit.
inline void Type(QLineEdit* edit, const QString& text) {
  QVERIFY(edit != nullptr);
  edit->setFocus();
  edit->selectAll();
  if (text.toLatin1() == text.toUtf8()) {
    QTest::keyClicks(edit, text);
    return;
  }
  edit->setText(text);
  emit edit->textEdited(text);
}

template <typename T>
T* Child(const QObject& parent, const char* name) {
  return parent.findChild<T*>(QString::fromLatin1(name));
}

// Answers the position dialog with the input's shape and sizes.
inline void FillPositionDialog(QDialog& dialog, const app::TPositionInput& input) {
  Child<QSpinBox>(dialog, "ShapeSpin")->setValue(DialogShape(input));
  const TShapeParams& shape = input.Shape;
  Type(Child<TNumEdit>(dialog, "SizeBEdit"), QString::number(shape.Width));
  Type(Child<TNumEdit>(dialog, "SizeHEdit"), QString::number(shape.Height));
  if (DialogShape(input) == kArchOnSidesShape)
    Type(Child<TNumEdit>(dialog, "SizeXEdit"), QString::number(shape.SizeX));
  if (DialogShape(input) == kTwoSashesRightLeadingShape ||
      DialogShape(input) == kTwoSashesLeftLeadingShape)
    Type(Child<TNumEdit>(dialog, "SizeXEdit"), QString::number(shape.SizeX));
}

class OrderFixture {
 public:
  OrderFixture() {
    const fs::path catalogue = home.Path() / "catalogue";
    fs::create_directories(catalogue);
    fs::copy_file(fs::path(RXF_DEMO_CATALOGUE).parent_path() / "RXFurniture.ini",
                  catalogue / "RXFurniture.ini");
    DeriveFolders(config, "Test", {PathText(catalogue), PathText(home.Path() / "server"), "", ""});
    setup = std::make_unique<TrxfSetup>(config, store, ui, DesktopFormats());
    registry = std::make_unique<TOrderRegistry>(config, ui, DesktopFormats());
    services = std::make_unique<TOrderServices>(
        TOrderServices{config,
                       *setup,
                       store,
                       ui,
                       DemoCatalogue(),
                       *registry,
                       DesktopFormats(),
                       [this](const fs::path& suggested) {
                         proposedNames.push_back(suggested);
                         return saveAnswer;
                       },
                       [this] { return openAnswer; },
                       [this](TrxfConstruction& position) { return ApplyFittings(position); },
                       {},
                       {}});
  }

  fs::path OrdersDir() const { return DiskPath(config.OrdersDir); }

  // The fittings dialog's part: the kits of the current input, priced in the order's currency.
  bool ApplyFittings(TrxfConstruction& position) {
    if (!fittings)
      return false;
    const TSelectionContext selection{
        DemoCatalogue(),          DesktopFormats(),         {},     false,
        fittings->OuterProfColor, fittings->InnerProfColor, nullptr};
    const TFittingsEngine engine(selection);
    const TrxfOrder& order = *position.Order;
    const TModelContext model{DemoCatalogue(), {order.Currency, &order.Currencies}, engine};
    position.ApplyFurn(model, fittings->Fittings);
    return true;
  }

  // The demo position of the file, calculated in the order's currency, as a new position of it.
  std::unique_ptr<TrxfConstruction> DemoPosition(TrxfOrder& order, const char* file,
                                                 const std::string& posNo) {
    const app::TPositionInput input = DemoInput(file);
    auto position = std::make_unique<TrxfConstruction>(&order);
    position->FlugelMode = input.FlugelMode;
    position->SetShape(input.Shape, input.Fittings.Flugel1.DornType);
    position->PosNo = posNo;
    position->PosName = std::string("Изделие "_w) + posNo;
    position->Number = 1;
    fittings = input;
    ApplyFittings(*position);
    fittings.reset();
    return position;
  }

  bool HasMessage(std::string_view start) const {
    for (const RecordingUi::Entry& entry : ui.Entries())
      if (entry.text.starts_with(start))
        return true;
    return false;
  }

  TestHome home;
  TConfiguration config;
  UserStore store{UserStore::DefaultFile()};
  RecordingUi ui;
  std::unique_ptr<TrxfSetup> setup;
  std::unique_ptr<TOrderRegistry> registry;
  std::unique_ptr<TOrderServices> services;
  std::optional<app::TPositionInput> fittings;  // what the fittings dialog answers
  std::optional<fs::path> saveAnswer;
  std::vector<fs::path> proposedNames;
  std::vector<fs::path> openAnswer;
};

}  // namespace rxf::ui
