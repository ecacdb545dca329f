// What the fittings dialog works in, for tests and pictures: the demo catalogue, settings in a
// test home, an order carrying a demo position's defaults, the calculation with the position's
// colours and currency, and the position as the position dialog leaves it (shaped, systems set,
// no kits).
#pragma once

#include <QByteArray>
#include <QComboBox>
#include <QFile>
#include <memory>
#include <string>

#include "app/position_calc.h"
#include "app/position_json.h"
#include "catalogue/csv_reader.h"
#include "catalogue/currency_list.h"
#include "documents/order.h"
#include "fittings_answers.h"
#include "foundation/recording_ui.h"
#include "foundation/setup.h"
#include "model/construction.h"
#include "model/furn_comp.h"
#include "selection/kit_assembly.h"
#include "test_home.h"
#include "ui/lookup_combo.h"
#include "ui/set_furn_dlg.h"

namespace rxf::ui {

inline const TDM& DemoCatalogue() {
  static CsvCatalogueReader reader(RXF_DEMO_CATALOGUE);
  static const TDM dm(reader);
  return dm;
}

inline app::TPositionInput DemoInput(const QString& file) {
  QFile json(QStringLiteral(RXF_DEMO_CATALOGUE "/../positions/") + file);
  json.open(QIODevice::ReadOnly);
  return app::ParsePositionJson(json.readAll().toStdString());
}

struct FittingsDesk {
  explicit FittingsDesk(const QString& file, std::uint8_t objectType = kWindowObject,
                        const TDM& dm = DemoCatalogue())
      : input(DemoInput(file)), catalogue(dm) {
    order.Falz = input.Fittings.FalzType;
    order.StulpType = input.Fittings.StulpFalzType;
    order.OpenType = input.Fittings.FlugelType;
    order.OuterProfColor = input.OuterProfColor;
    order.InnerProfColor = input.InnerProfColor;
    setup.DefProfWidth = input.Fittings.ProfWidth;
    setup.DefProfThickness = input.Fittings.ProfThickness;
    if (input.Currencies)
      rates = *input.Currencies;
    else
      LoadCurrencyList(catalogue, rates);
    position = NewPosition(objectType);
  }

  std::unique_ptr<TrxfConstruction> NewPosition(std::uint8_t objectType) {
    auto made = std::make_unique<TrxfConstruction>(&order);
    made->FlugelMode = input.FlugelMode;
    made->ObjectType = objectType;
    made->SetShape(input.Shape, input.Fittings.Flugel1.DornType);
    made->FurnSys = input.Fittings.FurnSys;
    made->ProfSys = input.Fittings.ProfSys;
    made->FurnColor = input.Fittings.FurnColor;
    return made;
  }

  TFittingsDlgContext Context() {
    return {catalogue, engine, {input.Currency.value_or(1), &rates}, DesktopFormats(), setup, ui};
  }

  // The position's kits applied as the command line applies them.
  void ApplyInput() {
    const TModelContext model{catalogue, {input.Currency.value_or(1), &rates}, engine};
    position->ApplyFurn(model, input.Fittings);
  }

  TestHome home;
  TConfiguration config;
  UserStore store{UserStore::DefaultFile()};
  RecordingUi ui;
  TrxfSetup setup{config, store, ui, DesktopFormats()};
  TrxfOrder order;
  app::TPositionInput input;
  const TDM& catalogue;
  TCurrencyList rates;
  TSelectionContext selection{
      catalogue, DesktopFormats(), {}, false, input.OuterProfColor, input.InnerProfColor, nullptr};
  TFittingsEngine engine{selection};
  std::unique_ptr<TrxfConstruction> position;
};

// The identifiers a lookup combo offers when it drops down.
inline QStringList Offered(const TLookupCombo* combo) {
  QStringList ids;
  for (const TLookupEntry& entry : combo->Offer())
    ids << QString::fromStdString(entry.Id);
  return ids;
}

}  // namespace rxf::ui
