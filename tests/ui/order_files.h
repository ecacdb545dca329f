// A test's configuration with its folders in a temporary home, and order files written there by
// the order's own writer: one-sash positions "1", "2", ... of the widths given, 1400 mm high.
#pragma once

#include <QtTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "documents/order.h"
#include "foundation/configuration.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/recording_ui.h"
#include "model/construction.h"
#include "model/shape_params.h"

namespace rxf::ui {

// No has no default, so each spec must name one. Each entry of Widths becomes one position.
struct TestOrder {
  const char* No;  // UTF-8, as every text here
  const char* Customer = "";
  const char* Object = "";
  double RegDate = 45000;
  std::vector<int> Widths = {700};
};

// Every folder text is derived from home/server. Only Orders and Selection are created on disk;
// the other folders are named but not created.
inline TConfiguration TestConfiguration(const std::filesystem::path& home) {
  const std::string server = PathText(home / "server");
  TConfiguration config;
  config.ConfigName = "Test";
  config.ServerDir = server;
  config.OrdersDir = server + "/Orders";
  config.SelectionDir = server + "/Selection";
  config.RecycledDir = server + "/Recycled";
  config.ArchiveDir = server + "/Archive";
  config.RegistryDir = server + "/Registry";
  config.ExportDir = server + "/Export";
  for (const std::string& folder : {config.OrdersDir, config.SelectionDir})
    std::filesystem::create_directories(DiskPath(folder));
  return config;
}

inline std::unique_ptr<TrxfOrder> MakeOrder(const TestOrder& spec) {
  auto order = std::make_unique<TrxfOrder>();
  // The UTF-8 texts of the spec are converted to CP1251 before they are stored in the order.
  order->OrderNo = Utf8ToCp1251(spec.No);
  order->Customer = Utf8ToCp1251(spec.Customer);
  order->ObjectName = Utf8ToCp1251(spec.Object);
  order->RegDate = spec.RegDate;
  // Positions are numbered from 1: the third width gets PosNo "3", Number 3 and a price of 3000000
  // ticks.
  for (std::size_t i = 0; i < spec.Widths.size(); ++i) {
    auto position = std::make_unique<TrxfConstruction>();
    position->PosNo = std::to_string(i + 1);
    position->PosName = Utf8ToCp1251("Окно ") + std::to_string(spec.Widths[i]);
    position->Number = static_cast<std::int32_t>(i + 1);
    position->Price = Money::FromTicks(1000000 * static_cast<std::int64_t>(i + 1));
    // Every position is 1400 high, and its width comes from the spec.
    position->SetShape(TShapeParams{.Width = spec.Widths[i], .Height = 1400}, 201);
    order->Add(std::move(position));
  }
  return order;
}

// This creates the parent folders, writes the order through its own SaveToFile and stops the whole
// test run with qFatal if that fails. On success it returns the same path it was given.
inline std::filesystem::path WriteOrderFile(const std::filesystem::path& file,
                                            const TestOrder& spec) {
  RecordingUi ui;
  std::filesystem::create_directories(file.parent_path());
  if (!MakeOrder(spec)->SaveToFile(file, ui))
    qFatal("cannot write the order file %s", file.c_str());
  return file;
}

}  // namespace rxf::ui
