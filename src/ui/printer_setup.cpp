/*
 * Runs the platform's print dialog over the given printer as a setup step, offering print-to-file
 * and page size; it returns true only when the user confirms.
 */
#include "ui/printer_setup.h"

#include <QPrintDialog>
#include <QPrinter>

#include "ui/modal.h"

namespace rxf::ui {

bool SetupPrinter(QPrinter& printer, QWidget* owner) {
  QPrintDialog dialog(&printer, owner);
  dialog.setWindowTitle(QStringLiteral("Настройка принтера"));
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  return ExecModal(dialog) == QDialog::Accepted;
}

}  // namespace rxf::ui
