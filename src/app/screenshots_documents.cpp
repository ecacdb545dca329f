/*
 * Builds twelve demo orders in a configuration made inside a temporary folder, registers them, and
 * pictures the registry's order list and a selection window inside a main form. MakeOrder turns
 * each table row into an order, SaveDocumentWindows writes and registers the orders and opens the
 * windows, and Grab takes each picture once pending events are processed. The orders, selection
 * and registry folders all lie under the temporary folder, which is removed when the function
 * returns.
 */
#include "app/screenshots_documents.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "documents/order.h"
#include "documents/order_registry.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/setup.h"
#include "model/construction.h"
#include "model/shape_params.h"
#include "ui/main_form.h"
#include "ui/main_registry_commands.h"
#include "ui/order_list_form.h"
#include "ui/order_registry_model.h"
#include "ui/order_selection_form.h"
#include "ui/order_selection_model.h"
#include "ui/window_context.h"

namespace fs = std::filesystem;
using namespace rxf::literals;

namespace {

// One demo order as plain data; widths holds up to three window widths, and a zero ends the list
// early.
struct DemoOrder {
  const char* no;
  const char* customer;
  const char* object;
  double date;
  int widths[3];
};

// A dozen orders of a small window firm's month.
constexpr DemoOrder kOrders[] = {
    {"2024-101", "Иванов И. И.", "Квартира, ул. Ленина 5", 45383, {700, 1300, 0}},
    {"2024-102", "ООО «СтройДом»", "Школа № 12", 45384, {1200, 1200, 900}},
    {"2024-103", "Петрова А. С.", "Дача", 45386, {600, 0, 0}},
    {"2024-104", "Сидоров П. П.", "Коттедж, пос. Лесной", 45387, {1500, 800, 0}},
    {"2024-105", "ИП Кузнецов", "Магазин «Уют»", 45390, {2000, 0, 0}},
    {"2024-106", "Смирнова Е. В.", "Квартира, пр. Мира 40", 45391, {700, 700, 0}},
    {"2024-107", "ООО «Окна Плюс»", "Офис", 45393, {1100, 1100, 1100}},
    {"2024-108", "Волков Д. А.", "Баня", 45394, {500, 0, 0}},
    {"2024-109", "Морозова Т. Н.", "Квартира, ул. Садовая 3", 45397, {900, 1400, 0}},
    {"2024-110", "АО «ТеплоСтрой»", "Детский сад № 4", 45398, {1300, 1300, 0}},
    {"2024-111", "Новиков С. С.", "Гараж", 45400, {800, 0, 0}},
    {"2024-112", "Фёдоров К. И.", "Дом, ул. Речная 17", 45401, {1000, 1600, 0}},
};

// Texts are converted from UTF-8 literals to CP1251. One position is made per width, in order, up
// to the first zero or the third entry, so {700, 1300, 0} gives positions 1 and 2.
std::unique_ptr<rxf::TrxfOrder> MakeOrder(const DemoOrder& demo) {
  auto order = std::make_unique<rxf::TrxfOrder>();
  order->OrderNo = demo.no;
  order->Customer = rxf::Utf8ToCp1251(demo.customer);
  order->ObjectName = rxf::Utf8ToCp1251(demo.object);
  order->RegDate = demo.date;
  for (int i = 0; i < 3 && demo.widths[i] > 0; ++i) {
    auto position = std::make_unique<rxf::TrxfConstruction>();
    position->PosNo = std::to_string(i + 1);
    position->PosName = "Окно поворотно-откидное"_w;
    position->Number = i + 1;
    // For width 700 the price is 41000000 + 1375000 × 700 = 1003500000 ticks; for the 2000 of
    // order 2024-105 the product alone is 2750000000, past an int, hence the 64-bit cast.
    position->Price =
        rxf::Money::FromTicks(41000000 + 1375000 * static_cast<std::int64_t>(demo.widths[i]));
    position->SetShape(rxf::TShapeParams{.Width = demo.widths[i], .Height = 1400}, 201);
    order->Add(std::move(position));
  }
  return order;
}

// Unlike Save in the main program this neither shows nor hides the widget, since the main form is
// already shown; events are processed first so layout and painting are done before the grab.
bool Grab(QWidget& widget, const QDir& folder, const char* name) {
  QApplication::processEvents();
  const QString file = folder.filePath(QString::fromLatin1(name) + ".png");
  const bool saved = widget.grab().save(file);
  std::printf("%s %s\n", saved ? "wrote" : "FAILED", file.toLocal8Bit().constData());
  return saved;
}

}  // namespace

bool SaveDocumentWindows(const QDir& folder, rxf::TrxfSetup& setup, rxf::UiServices& ui) {
  // SaveOrderScreens runs earlier on the same setup and leaves this state maximized; it is put
  // back before any window here opens.
  setup.DezeredezOrderWinState = rxf::TWindowState::Normal;
  QTemporaryDir server;
  rxf::TConfiguration config;
  config.ConfigName = "Demo";
  config.OrdersDir = (server.path() + "/Orders").toStdString();
  config.SelectionDir = (server.path() + "/Selection").toStdString();
  config.RegistryDir = (server.path() + "/Registry").toStdString();
  // Only the selection folder is made here; the loop makes the orders folder as each file's
  // parent.
  fs::create_directories(rxf::DiskPath(config.SelectionDir));
  rxf::TOrderRegistry registry(config, ui, rxf::DesktopFormats());
  std::vector<fs::path> files;
  for (const DemoOrder& demo : kOrders) {
    auto order = MakeOrder(demo);
    // files keeps kOrders order, so files[1], files[3] and files[6] below are orders 2024-102,
    // 2024-104 and 2024-107.
    files.push_back(rxf::DiskPath(config.OrdersDir) / (std::string(demo.no) + ".rfo370"));
    fs::create_directories(files.back().parent_path());
    order->SaveToFile(files.back(), ui);
    registry.RegisterOrder(*order, files.back(), "", true);
  }
  const rxf::FormatSettings formats = rxf::DesktopFormats();
  const rxf::ui::TWindowContext context{config, setup, ui, formats, &registry, nullptr, {}};

  rxf::ui::TMainForm main(config, setup, formats);
  auto* commands = new rxf::ui::TMainRegistryCommands(main, context);
  main.resize(1000, 620);
  main.show();
  rxf::ui::TOrderListForm* list = commands->CreateOrderList();
  list->Model().setData(list->Model().index(2, 0), Qt::Checked, Qt::CheckStateRole);
  list->Model().setData(list->Model().index(5, 0), Qt::Checked, Qt::CheckStateRole);
  list->SetCurrentNumber("2024-104");
  bool ok = Grab(main, folder, "order-registry");
  // The user fields are written before the particulars page is shown, so that page has a note to
  // show; the list page is restored afterwards.
  registry.WriteUserFields("2024-104", "%2024-104.RFO370", "Монтаж после 15 мая."_w);
  list->Pages()->setCurrentIndex(1);
  ok &= Grab(main, folder, "order-registry-particulars");
  list->Pages()->setCurrentIndex(0);

  rxf::ui::TOrderSelectionForm* selection = commands->NewSelection();
  selection->Selection().SelectionNo = "В-04"_w;
  selection->Selection().Name = "Апрель, профиль 70 мм"_w;
  selection->AddOrderFiles({files[1], files[3], files[6]});
  selection->Model().setData(selection->Model().index(2, 0), Qt::Unchecked, Qt::CheckStateRole);
  // Saving and reopening from the file makes the picture show the selection as read back from
  // disk, with its third row unchecked.
  selection->SaveSelection(rxf::DiskPath(config.SelectionDir) / "V-04.rfs370");
  selection->OpenSelection(rxf::DiskPath(config.SelectionDir) / "V-04.rfs370");
  selection->SetCurrentRow(1);
  ok &= Grab(main, folder, "selection");
  main.MdiArea()->closeAllSubWindows();
  return ok;
}
