// "&Настройка принтера...": the platform's printer dialog over the run's printer, without the
// page range and copies of a print job; what is chosen stays for the run.
#pragma once

class QPrinter;
class QWidget;

namespace rxf::ui {

// True when the user confirms the dialog.
bool SetupPrinter(QPrinter& printer, QWidget* owner);

}  // namespace rxf::ui
