// The fittings dialog on the large synthetic catalogue (scale 20: 100,000 kit rows), offscreen:
// opening it on a new one-sash window and on a calculated two-sash position, each kit list
// dropping down on the one-sash window (whose main-kit list offers the most: every main kit of
// its system), and the preview after a change. Targets: opening and every drop-down under
// 200 ms, the preview under 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <filesystem>

#include "benchmark_positions.h"
#include "catalogue/currency_list.h"
#include "foundation/recording_ui.h"
#include "foundation/setup.h"
#include "large_catalogues.h"
#include "selection/kit_assembly.h"
#include "ui/lookup_combo.h"
#include "ui/modal.h"
#include "ui/num_edit.h"
#include "ui/set_furn_dlg.h"

namespace {

using namespace rxf;
using namespace rxf::bench;

constexpr int kScale = 20;

QApplication& Application() {
  static int argc = 1;
  static char name[] = "fittings_dialog_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(argc, argv);
  return application;
}

// The dialog's surroundings on the large catalogue: a new one-sash window of the first benchmark
// position's system (as the position dialog leaves it, without kits) and that position calculated.
struct Desk {
  Desk()
      : dm(Catalogues().Opened(kScale)),
        first(BenchmarkPositionAt(0)),
        calculated(CalculateBenchmarkPosition(dm, first, DesktopFormats())) {
    LoadCurrencyList(dm, rates);
    window.FlugelMode = kOneSash;
    window.SetShape({.Width = 700, .Height = 1500}, first.Fittings.Flugel1.DornType);
    window.FurnSys = first.Fittings.FurnSys;
  }
  ui::TFittingsDlgContext Context() {
    return {dm, engine, {1, &rates}, DesktopFormats(), setup, messages};
  }

  const TDM& dm;
  BenchmarkPosition first;
  std::unique_ptr<TrxfConstruction> calculated;
  TrxfConstruction window;
  TCurrencyList rates;
  TSelectionContext selection{dm, DesktopFormats(), {}, false, "", "", nullptr};
  TFittingsEngine engine{selection};
  TConfiguration config;
  UserStore store{std::filesystem::temp_directory_path() / "rxf-fittings-bench.json"};
  RecordingUi messages;
  TrxfSetup setup{config, store, messages, DesktopFormats()};
};

Desk& TheDesk() {
  Application();
  static Desk desk;
  return desk;
}

// Runs body while the dialog is open on the one-sash window.
template <typename Body>
void WithOpenDialog(Body body) {
  Desk& desk = TheDesk();
  ui::TSetFurnDlg dialog(desk.Context(), nullptr);
  const ui::ModalHookScope hook([&](QDialog&) {
    body(dialog);
    return int(QDialog::Rejected);
  });
  dialog.Execute(&desk.window);
}

// Argument: 0 the new one-sash window, 1 the calculated two-sash position (with its preview).
void BM_OpenDialog(benchmark::State& state) {
  Desk& desk = TheDesk();
  TrxfConstruction* position = state.range(0) == 0 ? &desk.window : desk.calculated.get();
  for (auto _ : state) {
    ui::TSetFurnDlg dialog(desk.Context(), nullptr);
    const ui::ModalHookScope hook([](QDialog&) { return int(QDialog::Rejected); });
    dialog.Execute(position);
  }
  state.counters["messages"] = static_cast<double>(desk.messages.Entries().size());
}
BENCHMARK(BM_OpenDialog)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Argument: the kind of kit (0 main kit .. 6 latches).
void BM_KitListDropDown(benchmark::State& state) {
  WithOpenDialog([&](ui::TSetFurnDlg& dialog) {
    ui::TLookupCombo* combo = dialog.KitCombo(static_cast<int>(state.range(0)));
    for (auto _ : state) {
      combo->showPopup();
      combo->hidePopup();
    }
    state.counters["offered"] = combo->count();
  });
}
BENCHMARK(BM_KitListDropDown)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PreviewAfterAChange(benchmark::State& state) {
  WithOpenDialog([&](ui::TSetFurnDlg& dialog) {
    dialog.KitCombo(0)->SetId(TheDesk().first.Fittings.Flugel1.ComplectID);
    for (auto _ : state) {
      emit dialog.HeightEdit()->editingFinished();
      dialog.PreviewBox()->repaint();
    }
  });
}
BENCHMARK(BM_PreviewAfterAChange)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
