/*
 * Builds each demo position from its JSON file in a fresh order, opens the fittings dialog on it,
 * and lets a modal hook switch pages and sashes and save one picture per entry before rejecting
 * the dialog. SaveFittingsScreenshots reads the demo CSV catalogue once and passes it to each of
 * the three shots. A shot fails when any of its pictures was not saved or when the dialog recorded
 * any message.
 */
#include "app/fittings_screenshots.h"

#include <QPushButton>
#include <QTabWidget>
#include <fstream>
#include <iterator>

#include "app/position_json.h"
#include "catalogue/csv_reader.h"
#include "catalogue/currency_list.h"
#include "documents/order.h"
#include "foundation/recording_ui.h"
#include "selection/kit_assembly.h"
#include "ui/modal.h"
#include "ui/set_furn_dlg.h"

namespace rxf::app {

namespace {

struct TShot {
  const char* file;
  std::uint8_t objectType;
  // Pictures taken while the dialog is open: page, sash (-1: as opened), picture name.
  std::vector<std::tuple<int, int, const char*>> pictures;
};

TPositionInput ReadInput(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return ParsePositionJson(
      std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

bool ShootPosition(const TDM& dm, const std::filesystem::path& folder, const TShot& shot,
                   TrxfSetup& setup, const TSaveWidget& save) {
  const TPositionInput input = ReadInput(folder / shot.file);
  TrxfOrder order;
  order.OuterProfColor = input.OuterProfColor;
  order.InnerProfColor = input.InnerProfColor;
  TCurrencyList rates;
  // The catalogue's currency rates are loaded first; a position file that carries its own rates
  // replaces them whole.
  LoadCurrencyList(dm, rates);
  if (input.Currencies)
    rates = *input.Currencies;
  const TSelectionContext selection{
      dm, DesktopFormats(), {}, false, input.OuterProfColor, input.InnerProfColor, nullptr};
  const TFittingsEngine engine(selection);
  const TActiveCurrency currency{input.Currency.value_or(1), &rates};
  TrxfConstruction position(&order);
  position.FlugelMode = input.FlugelMode;
  position.ObjectType = shot.objectType;
  position.PosNo = "1";
  position.Number = 1;
  position.SetShape(input.Shape, input.Fittings.Flugel1.DornType);
  position.ApplyFurn({dm, currency, engine}, input.Fittings);

  RecordingUi messages;
  ui::TSetFurnDlg dialog({dm, engine, currency, DesktopFormats(), setup, messages}, nullptr);
  bool saved = true;
  // The hook runs in place of the dialog's modal loop. A sash of -1 clicks nothing, so the picture
  // shows whichever sash is current. For the two-sash window, the first picture is the sash as
  // opened and the second is after clicking sash 0.
  const ui::ModalHookScope hook([&](QDialog&) {
    for (const auto& [page, sash, name] : shot.pictures) {
      if (sash >= 0)
        dialog.SashButton(sash)->click();
      dialog.Pages()->setCurrentIndex(page);
      // The loop uses &= so that one failed save does not stop the remaining pictures.
      saved &= save(dialog, name);
    }
    // Rejected closes the dialog as if it were cancelled.
    return int(QDialog::Rejected);
  });
  dialog.Execute(&position);
  // Messages recorded while the dialog was open also count as a failure.
  return saved && messages.Entries().empty();
}

}  // namespace

bool SaveFittingsScreenshots(const std::filesystem::path& demo, TrxfSetup& setup,
                             const TSaveWidget& save) {
  CsvCatalogueReader reader(demo / "catalogue");
  const TDM dm(reader);
  const TShot shots[] = {
      {"okno-1-stvorka-700x1400.json",
       kWindowObject,
       {{0, -1, "fittings-one-sash"},
        {1, -1, "fittings-one-sash-additional-kits"},
        {2, -1, "fittings-one-sash-specification"}}},
      {"okno-2-stvorki-shtulp.json",
       kWindowObject,
       {{0, -1, "fittings-two-sashes-right"}, {0, 0, "fittings-two-sashes-left"}}},
      {"dver-vhodnaya.json",
       kDoorObject,
       {{0, -1, "fittings-door"}, {2, -1, "fittings-door-specification"}}},
  };
  bool saved = true;
  // Every shot runs even after an earlier one has failed.
  for (const TShot& shot : shots)
    saved &= ShootPosition(dm, demo / "positions", shot, setup, save);
  return saved;
}

}  // namespace rxf::app
