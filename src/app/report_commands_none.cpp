// A build without Qt has no report engine: the report commands are not offered.
#include "app/commands.h"

namespace rxf::app {

void AddReportCommands(Commands&) {}
void AddOrderPrintCommand(Commands&) {}
void AddSelectionPrintCommand(Commands&) {}

}  // namespace rxf::app
