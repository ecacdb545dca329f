// Writes a selection file of every position of the order files given, for the command-line tests:
//   write_selection OUT.rfs370 ORDERS_FOLDER ORDER.rfo370...
#include <cstdio>

#include "documents/order_selection.h"
#include "foundation/datetime.h"
#include "foundation/disk_path.h"
#include "foundation/recording_ui.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: write_selection OUT ORDERS_FOLDER ORDER...\n");
    return 2;
  }
  rxf::RecordingUi ui;
  rxf::TrxfOrderSelection selection(rxf::PathText(argv[2]));
  selection.SelectionNo = "V-1";
  selection.Name = "Demo";
  selection.RegDate = rxf::Today();
  selection.Currencies = {{1, 1.0f}, {2, 92.5f}};
  selection.Currency = 1;
  selection.NDSTax = 20;
  bool saved = true;
  for (int i = 3; i < argc; ++i)
    saved = saved && selection.AddOrder(argv[i], ui);
  saved = saved && selection.SaveToFile(argv[1], ui);
  return saved ? 0 : 1;
}
