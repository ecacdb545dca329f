// The order window's file commands: opening, saving with the number check and the orders folder
// rule, the close question, adding from a file and registration.
#include <QCloseEvent>
#include <QMessageBox>
#include <system_error>

#include "documents/last_order_no.h"
#include "documents/order_registry.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "foundation/format.h"
#include "foundation/text.h"
#include "ui/deferred.h"
#include "ui/modal.h"
#include "ui/order_form.h"

namespace rxf::ui {

namespace fs = std::filesystem;

namespace {

void CreateFolderOf(const fs::path& file) {
  std::error_code ignored;  // a folder that cannot be made shows when the file is written
  if (file.has_parent_path())
    fs::create_directories(file.parent_path(), ignored);
}

bool SameFileName(const fs::path& a, const fs::path& b) {
  return AnsiSameText(PathText(a), PathText(b));
}

fs::path OrdersFolderName(const std::string& ordersDir, const fs::path& name) {
  return ordersDir.empty() ? name : DiskPath(ordersDir) / name.filename();
}

}  // namespace

bool TOrderForm::OpenOrder(const fs::path& fileName) {
  TLoadOutcome outcome = TLoadOutcome::Failed;
  try {
    outcome = order_.LoadFromFile(fileName, services_.Ui);
  } catch (const Error& e) {
    services_.Ui.ShowError(e.what());
  }
  fileName_ = fileName;
  isNewDocument_ = false;
  prevOrderNo_ = order_.OrderNo;
  saved_ = outcome != TLoadOutcome::Converted;
  model_->Reload();
  Activate();
  UpdateStatusBar();
  SelectRow(0);
  return ReadWhole(outcome);
}

fs::path TOrderForm::SuggestedFileName() const {
  if (!isNewDocument_)
    return fileName_;
  std::string name = order_.OrderNo;
  SanitizeFileName(name, '_');
  return DiskPath(services_.Config.OrdersDir) / DiskPath(name + ".rfo370");
}

// An order read only in part is never written back over its file: the user names another.
bool TOrderForm::SaveWithDialog(bool saveAs) {
  if (!saveAs && !isNewDocument_ && !order_.IsPartial()) {
    const BusyCursorScope busy(services_.Ui);
    return SaveOrder(std::nullopt);
  }
  const std::optional<fs::path> name = services_.ChooseSaveFile(SuggestedFileName());
  if (!name)
    return false;
  const BusyCursorScope busy(services_.Ui);
  return SaveOrder(*name);
}

bool TOrderForm::SaveOrder(const std::optional<fs::path>& name) {
  if (!services_.Registry.CheckOrderNo(order_, isNewDocument_)) {
    Defer(this, [this] { ShowProperties(); });
    return false;
  }
  if (!(name ? SaveAsName(*name) : SaveUnderCurrentName()))
    return false;
  UpdateCaption();
  saved_ = true;
  UpdateMenuStates();
  UpdateStatusBar();
  if (services_.Setup.AutoReg)
    services_.Registry.RegisterOrder(order_, fileName_, prevOrderNo_, true);
  prevOrderNo_ = order_.OrderNo;
  return true;
}

// Order files always go to the orders folder, under the name part of the chosen name.
bool TOrderForm::SaveAsName(const fs::path& name) {
  const std::string& ordersDir = services_.Config.OrdersDir;
  const fs::path target = OrdersFolderName(ordersDir, name);
  CreateFolderOf(target);
  if (!order_.SaveToFile(target, services_.Ui))
    return false;
  fileName_ = target;
  isNewDocument_ = false;
  WriteLastOrderNo(LastOrderNoFile(ordersDir), order_.OrderNo);
  return true;
}

// Saved where it is, then moved into the orders folder, and renamed after its number when the
// number changed and the user wants that.
bool TOrderForm::SaveUnderCurrentName() {
  const std::string& ordersDir = services_.Config.OrdersDir;
  const bool numberChanged = !AnsiSameText(prevOrderNo_, order_.OrderNo);
  fs::path newName = fileName_;
  if (numberChanged &&
      services_.Ui.AskConfirm(
          "Изменился номер заказа. Переименовать файл согласно нового номера?"_w)) {
    const std::optional<fs::path> chosen = AskRenamedFile();
    if (!chosen)
      return false;
    newName = *chosen;
  }
  newName = OrdersFolderName(ordersDir, newName);
  CreateFolderOf(fileName_);
  if (!order_.SaveToFile(fileName_, services_.Ui))
    return false;
  if (!SameFileName(newName, fileName_) && !MoveFileTo(newName))
    return false;
  if (numberChanged)
    WriteLastOrderNo(LastOrderNoFile(ordersDir), order_.OrderNo);
  return true;
}

std::optional<fs::path> TOrderForm::AskRenamedFile() {
  std::string name = order_.OrderNo;
  SanitizeFileName(name, '_');
  return services_.ChooseSaveFile(DiskPath(services_.Config.OrdersDir) /
                                  DiskPath(name + ".rfo370"));
}

// False when the user keeps an existing file of the new name; a failed rename keeps the old name.
bool TOrderForm::MoveFileTo(const fs::path& newName) {
  CreateFolderOf(newName);
  std::error_code error;
  if (fs::exists(newName, error)) {
    if (!services_.Ui.AskConfirm(
            Format("Файл %s уже существует! Переписать поверх?"_w, PathText(newName))))
      return false;
    fs::remove(newName, error);
  }
  fs::rename(fileName_, newName, error);
  if (error)
    services_.Ui.ShowError("Ошибка переноса файла заказа согласно статуса!"_w);
  else
    fileName_ = newName;
  return true;
}

// Yes saves (through the save dialog for a new document) and closes only when saved; No closes;
// Cancel keeps the window, which then refuses the close.
void TOrderForm::closeEvent(QCloseEvent* event) {
  if (!saved_ && !AskSaveOnClose()) {
    event->ignore();
    return;
  }
  event->accept();
  if (Closed)
    Closed();
}

bool TOrderForm::AskSaveOnClose() {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Подтверждение"),
                  QStringLiteral("Сохранить заказ?"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
  switch (ExecModal(box)) {
    case QMessageBox::Yes:
      return SaveWithDialog(false);
    case QMessageBox::No:
      return true;
    default:
      return false;
  }
}

// The positions of the chosen file are read and checked like any order's, but this system's merge
// step adds none of them to the open order.
void TOrderForm::AddFromFile() {
  const std::vector<fs::path> files = services_.ChooseOpenFiles();
  if (files.empty())
    return;
  try {
    TrxfOrder source;
    source.LoadFromFile(files.front(), services_.Ui);
  } catch (const Error& e) {
    services_.Ui.ShowError(Format("Ошибка добаления изделий из файла [%s]!\r\n(%s)"_w,
                                  PathText(files.front()), std::string(e.what())));
  }
  if (order_.Count() > 0) {
    services_.Ui.ShowWarning("Для корректной работы необходимо пересчитать заказ!"_w);
    Defer(this, [this] { Recalculate(); });
  }
}

void TOrderForm::RegisterOrder() {
  services_.Registry.RegisterOrder(order_, fileName_, prevOrderNo_, false);
}

}  // namespace rxf::ui
