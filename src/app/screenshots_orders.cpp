/*
 * Builds a demo order from six JSON position files, calculates each position against the demo
 * catalogue, writes the order into a temporary orders folder and opens it through the main form's
 * order commands. It then pictures the order window and, through modal hooks, the order property
 * pages, the new position dialog, the selection properties and three export dialogs, each
 * cancelled once pictured. The setup passed in keeps the defaults, currency, tax and maximized
 * order window state set here after the call.
 */
#include "app/screenshots_orders.h"

#include <QComboBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "app/position_calc.h"
#include "app/position_json.h"
#include "catalogue/catalogue_opener.h"
#include "catalogue/currency_list.h"
#include "documents/order_registry.h"
#include "documents/order_selection.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/recording_ui.h"
#include "ui/export_dlg.h"
#include "ui/main_form.h"
#include "ui/main_order_commands.h"
#include "ui/modal.h"
#include "ui/order_form.h"
#include "ui/order_prop_dlg.h"
#include "ui/selection_prop_dlg.h"
#include "ui/simple_pos_prop_dlg.h"

namespace rxf::app {

namespace {

namespace fs = std::filesystem;

// kDemoPositions and kDemoNames are read side by side by index, so both must keep the same order
// and length.
const char* const kDemoPositions[] = {
    "okno-1-stvorka-700x1400.json", "okno-2-stvorki-impost-1210.json",
    "okno-2-stvorki-shtulp.json",   "okno-arochnoe.json",
    "okno-treugolnoe.json",         "dver-vhodnaya.json"};

const char* const kDemoNames[] = {"Окно одностворчатое", "Окно с импостом",  "Окно со штульпом",
                                  "Окно арочное",        "Окно треугольное", "Дверь входная"};

// Reads the whole file as bytes; a file that cannot be opened yields an empty string, which is
// then handed to the JSON parser.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void AddDemoPositions(const TDM& dm, TrxfOrder& order) {
  for (std::size_t i = 0; i < std::size(kDemoPositions); ++i) {
    const TPositionInput input =
        ParsePositionJson(ReadFile(fs::path(RXF_DEMO_DIR) / "positions" / kDemoPositions[i]));
    TCalculatedPosition calculated = CalculatePosition(dm, DesktopFormats(), input, nullptr);
    // Numbers are three digits from the index: i = 0 gives 001, i = 5 gives 006.
    calculated.Position->PosNo = FormatNeutral("%.3d", {static_cast<std::int64_t>(i + 1)});
    calculated.Position->PosName = Utf8ToCp1251(kDemoNames[i]);
    // The counts cycle 1, 2, 3, 1, 2, 3 over the six positions.
    calculated.Position->Number = static_cast<std::int32_t>(i % 3 + 1);
    order.Add(std::move(calculated.Position));
  }
}

// Fills the order header with fixed demo values; the numeric fields are taken as they stand.
void FillDemoOrder(TrxfOrder& order) {
  order.OrderNo = "З-2026/101"_w;
  order.Customer = "Иванов И. И."_w;
  order.ObjectName = "Дача, Лесная 5"_w;
  order.Address = "пос. Лесной, ул. Лесная, д. 5"_w;
  order.Phones = "8 (495) 123-45-67"_w;
  order.ProfSys = "P70";
  order.FurnSys = "1204";
  order.FurnColor = "9016";
  order.InnerProfColor = "9016";
  order.OuterProfColor = "9016";
  order.Handle = "1204-RU-35";
  order.Falz = 101;
  order.Dorn = 201;
  order.StulpType = 301;
  order.OpenType = 401;
  order.Material = 1;
  order.NDSTax = 20;
}

}  // namespace

bool SaveOrderScreens(TrxfSetup& setup, const TScreenSaver& save) {
  QTemporaryDir server;
  TConfiguration config;
  // The folders are derived from the demo catalogue and the temporary folder, which is removed
  // with server when the function returns.
  DeriveFolders(config, "Demo", {RXF_DEMO_DIR "/catalogue", server.path().toStdString(), "", ""});
  RecordingUi ui;
  UserStore store(fs::path(server.path().toStdString()) / "store.json");
  const std::unique_ptr<TDM> dm = OpenCatalogue(RXF_DEMO_DIR "/catalogue");
  TOrderRegistry registry(config, ui, DesktopFormats());
  setup.DefProfSys = "P58";
  setup.DefFurnSys = "1204";
  setup.CurCurrency = 1;
  setup.NDSTax = 20;

  ui::TMainForm main(config, setup, DesktopFormats());
  main.SetOrderServices(std::make_unique<ui::TOrderServices>(ui::TOrderServices{
      config, setup, store, ui, *dm, registry, DesktopFormats(), {}, {}, {}, {}, {}}));
  main.resize(1100, 620);
  // The order is opened from its file, as a user opens it.
  const fs::path file = DiskPath(config.OrdersDir) / "demo.rfo370";
  {
    // The order lives only in this block, so it is written and gone before the window loads it
    // back from the file.
    TrxfOrder order;
    FillDemoOrder(order);
    // The currency list is loaded from the catalogue before a currency index is picked from it.
    LoadCurrencyList(*dm, order.Currencies);
    order.Currency = 1;
    AddDemoPositions(*dm, order);
    fs::create_directories(file.parent_path());
    order.SaveToFile(file, ui);
  }
  setup.DezeredezOrderWinState = TWindowState::Maximized;
  // One file is passed, so front() is its form.
  ui::TOrderForm* form = main.OrderCommands()->OpenOrders({file}).front();
  form->ListView()->selectRow(3);
  bool ok = save(main, "order-window");

  // Each dialog is pictured while it runs, through the modal hook, and then closed.
  const auto picture = [&](const char* name) {
    // Each hook captures ok and save by reference and name, a string literal, by pointer;
    // returning Rejected closes the dialog as cancelled.
    return [&ok, &save, name](QDialog& dialog) {
      ok &= save(dialog, name);
      return int(QDialog::Rejected);
    };
  };
  bool changed = false;
  {
    ui::TOrderPropDlg properties(main.OrderCommands()->Services(), form->Formats(), &main);
    // One picture per tab page, named order-properties-1 onward; name lives through each save
    // call.
    const ui::ModalHookScope hook([&](QDialog& dialog) {
      auto* pages = dialog.findChild<QTabWidget*>();
      for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        const std::string name = "order-properties-" + std::to_string(page + 1);
        ok &= save(dialog, name.c_str());
      }
      return int(QDialog::Rejected);
    });
    properties.Execute(form->Order(), changed);
  }
  {
    ui::TSimplePosPropDlg position(setup, ui, DesktopFormats(), &main);
    const ui::ModalHookScope hook([&](QDialog& dialog) {
      // The shape spin box is set to 7 before the picture.
      dialog.findChild<QSpinBox*>(QStringLiteral("ShapeSpin"))->setValue(7);
      ok &= save(dialog, "new-position");
      return int(QDialog::Rejected);
    });
    TrxfConstruction newPosition(&form->Order());
    position.Execute(form->Order(), newPosition);
  }
  {
    // The selection exists only in memory, with its own currency list, and is never saved.
    TrxfOrderSelection selection(config.OrdersDir);
    selection.SelectionNo = "В-12"_w;
    selection.Name = "Заказы декабря"_w;
    LoadCurrencyList(*dm, selection.Currencies);
    selection.Currency = 1;
    ui::TSelectionPropDlg dialog(*dm, setup, ui, DesktopFormats(), &main);
    const ui::ModalHookScope hook(picture("selection-properties"));
    dialog.Execute(selection, changed);
  }
  // One set of export fields serves all three export dialogs; each dialog sits in its own block so
  // its hook ends before the next.
  TExportFields fields;
  fields.FirmID = "0000";
  fields.FirmName = setup.Name;
  fields.OrderNo = 1;
  fields.OrderName = form->Order().OrderNo;
  fields.OrderList = form->Order().OrderNo;
  fields.OrderDate = Today();
  fields.FileName = ExportFileName(TExportFormat::TBM, config.ExportDir, "0000", 1);
  {
    ui::TKMExpTBMDlg dialog(config.ExportDir, DesktopFormats(), &main);
    const ui::ModalHookScope hook(picture("export-tbm"));
    dialog.Edit(fields);
  }
  {
    ui::TKMExpVorneDlg dialog(config.ExportDir, DesktopFormats(), &main);
    const ui::ModalHookScope hook(picture("export-vorne"));
    dialog.Edit(fields);
  }
  {
    // The first two dialogs used the TBM file name; the XML name replaces it before the third.
    fields.FileName = ExportFileName(TExportFormat::XML, config.ExportDir, "0000", 1);
    ui::TKMExpVBHDlg dialog(config.ExportDir, DesktopFormats(), &main);
    const ui::ModalHookScope hook(picture("export-xml"));
    dialog.Edit(fields);
  }
  return ok;
}

}  // namespace rxf::app
