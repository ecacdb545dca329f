/*
 * Keeps the registry table in step with order files and with what the user asks for. Each change
 * that depends on a read happens inside one SqliteTransaction with that read, and it is committed
 * only when the change is made. Messages are shown once the transaction block has ended. RowOf
 * turns a loaded order into a row, and RegisterOrder, RegisterOrderFiles and RefreshEntry write
 * it. DeleteEntries and ArchiveEntries differ only in the Retirement they pass to RetireEntries.
 * That method removes the rows first and then moves the files.
 */
#include "documents/order_registry.h"

#include <cmath>
#include <system_error>

#include "documents/move_order_file.h"
#include "documents/order.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "foundation/format.h"
#include "foundation/paths.h"

namespace rxf {

namespace fs = std::filesystem;

namespace {

std::string NotInRegistry(std::string_view orderNo) {
  return Format("Заказ № %s не найден в реестре заказов!"_w, orderNo);
}

}  // namespace

// What deleting and archiving do differently.
struct TOrderRegistry::Retirement {
  // This is the confirmation shown before rows are removed, when the caller asks for one.
  std::string_view question;
  // The format takes one argument, the path of the missing file.
  NeutralFormat missingFileWarning;
  std::string folder;  // empty: the files stay where they are
};

// The table is opened here, so a registry that cannot be opened stops construction.
TOrderRegistry::TOrderRegistry(const TConfiguration& config, UiServices& ui,
                               const FormatSettings& formats)
    : config_(config), ui_(ui), formats_(formats), table_(DiskPath(config.RegistryDir)) {}

fs::path TOrderRegistry::OrderFilePath(std::string_view orderFile) const {
  return ExpandStoredPath(DiskPath(config_.OrdersDir), orderFile);
}

TRegistryRow TOrderRegistry::RowOf(const TrxfOrder& order, const fs::path& fileName) const {
  TRegistryRow row;
  row.No = order.OrderNo;
  // Dropping the fraction keeps the date and discards the time of day.
  row.RegDate = std::floor(order.RegDate);
  row.Customer = order.Customer;
  row.Object = order.ObjectName;
  row.Address = order.Address;
  row.Phone = order.Phones;
  row.Cost = order.GetTotalCost();
  row.Currency = order.Currency;
  // The path is made absolute and normalized before it is made relative, so different spellings of
  // one file give the same stored form.
  row.OrderFile =
      MakeRelativePath(config_.OrdersDir, PathText(fs::absolute(fileName).lexically_normal()));
  return row;
}

bool TOrderRegistry::CheckOrderNo(const TrxfOrder& order, bool isNewDocument) {
  if (order.OrderNo.empty()) {
    ui_.ShowError("Не указан номер заказа!"_w);
    return false;
  }
  // Only new documents are checked; a saved document would otherwise find its own row.
  const auto row = isNewDocument ? table_.Find(order.OrderNo) : std::nullopt;
  if (row) {
    ui_.ShowError(
        Format("Заказ с номером %s был зарегистрирован %s!\r\nУкажите другой номер заказа."_w,
               order.OrderNo, FormatShortDate(formats_, row->RegDate)));
    return false;
  }
  return true;
}

bool TOrderRegistry::RegisterOrder(const TrxfOrder& order, const fs::path& fileName,
                                   std::string_view prevOrderNo, bool silent) {
  TRegistryRow row = RowOf(order, fileName);
  if (!silent && !ui_.AskConfirm("Зарегистрировать заказ / обновить данные в реестре?"_w))
    return false;
  if (order.OrderNo.empty()) {
    ui_.ShowError("Заказ не имеет номера!\r\nДля учета заказа необходимо наличие номера."_w);
    return false;
  }
  bool numberTaken = false;
  {
    SqliteTransaction transaction(table_.Db());
    // A change only in letter case is not a rename, since Find already ignores case and reaches
    // the same row.
    const bool renamed = !prevOrderNo.empty() && !AnsiSameText(prevOrderNo, order.OrderNo);
    auto previous = renamed ? table_.Find(prevOrderNo) : std::nullopt;
    auto current = table_.Find(order.OrderNo);
    // The renamed order's row cannot take a number another row holds.
    numberTaken = previous && current;
    const auto& existing = previous ? previous : current;
    if (!numberTaken) {
      if (existing) {
        // RowOf leaves Note empty, so the note the user typed is carried over from the old row.
        row.Note = existing->Note;
        // Writes by the old row's number, so a renamed order's row takes its new number.
        table_.Write(existing->No, row);
      } else {
        table_.Insert(row);
      }
      transaction.Commit();
    }
  }
  // The message comes after the block, so the database lock is not held while it waits for the
  // user.
  if (numberTaken)
    ui_.ShowError(Format("Заказ № %s уже существует\r\nв реестре заказов!"_w, order.OrderNo));
  return !numberTaken;
}

bool TOrderRegistry::RegisterOrderFiles(const std::vector<fs::path>& fileNames) {
  const BusyCursorScope busy(ui_);
  bool allAdded = true;
  for (const fs::path& fileName : fileNames) {
    try {
      TrxfOrder order;
      // An order that loads only partly counts as not added.
      if (!ReadWhole(order.LoadFromFile(fileName, ui_))) {
        allAdded = false;  // the load has said why
        continue;
      }
      if (order.OrderNo.empty()) {
        ui_.ShowError(
            "Загружаемый заказ не имеет номера!\r\nДля учета заказа необходимо наличие номера."_w);
        allAdded = false;
        continue;
      }
      bool exists = false;
      {
        SqliteTransaction transaction(table_.Db());
        // The check and the insert share one transaction, so another copy cannot add the same
        // number between them.
        exists = table_.Find(order.OrderNo).has_value();
        if (!exists) {
          table_.Insert(RowOf(order, fileName));
          transaction.Commit();
        }
      }
      if (exists) {
        ui_.ShowError(Format(
            "Загружаемый заказ № %s уже существует\r\nв реестре заказов, Вы можете только\r\n"
            "обновить данные!"_w,
            order.OrderNo));
        allAdded = false;
      }
    } catch (const Error& e) {
      // Any Error from loading or from the database lands here. Stopping breaks out of the loop,
      // and the result stays false.
      allAdded = false;
      if (!ui_.AskOkAbort(
              Format("Ошибка добавления заказа в реестр!\r\n(%s)\r\n\r\nПродолжать регистрацию?"_w,
                     std::string(e.what()))))
        break;
    }
  }
  return allAdded;
}

bool TOrderRegistry::RefreshEntry(std::string_view orderNo) {
  // An empty registry gives false without asking anything.
  if (table_.IsEmpty() || !ui_.AskConfirm("Обновить данные по заказу?"_w))
    return false;
  const auto row = table_.Find(orderNo);
  if (!row) {
    ui_.ShowError(NotInRegistry(orderNo));
    return false;
  }
  const fs::path file = OrderFilePath(row->OrderFile);
  std::error_code error;
  // The error_code overload does not throw; a file whose state cannot be read counts as missing.
  if (!fs::is_regular_file(file, error)) {
    ui_.ShowError(
        Format("Невозможно найти файл заказа № %s!\r\nФайл: %s."_w, row->No, PathForMessage(file)));
    return false;
  }
  const BusyCursorScope busy(ui_);
  TrxfOrder order;
  if (!ReadWhole(order.LoadFromFile(file, ui_)))
    return false;
  // Both numbers are compared in their cut form, as the table holds them.
  if (RegistryNumber(order.OrderNo) != row->No) {
    ui_.ShowError(
        "Изменился номер заказ, обновить данные невозможно!\r\nПеререгистрируйте заказ."_w);
    return false;
  }
  try {
    SqliteTransaction transaction(table_.Db());
    // The row is read again under the lock, because another copy may have changed or removed it
    // since the read above. Only the columns that come from the order are refreshed; No, OrderFile
    // and Note stay as stored.
    auto current = table_.Find(row->No);
    if (!current)
      throw Error(NotInRegistry(row->No));
    TRegistryRow updated = RowOf(order, file);
    updated.No = current->No;
    updated.OrderFile = current->OrderFile;
    updated.Note = current->Note;
    table_.Write(current->No, updated);
    transaction.Commit();
  } catch (const Error& e) {
    ui_.ShowError(Format("Ошибка обновления заказа в реестр!\r\n(%s)"_w, std::string(e.what())));
    return false;
  }
  return true;
}

bool TOrderRegistry::DeleteEntries(const std::vector<std::string>& orderNos, bool ask,
                                   bool moveToRecycled) {
  // An empty folder makes RetireEntries stop once the rows are gone, and the files stay where they
  // are.
  return RetireEntries(orderNos, ask,
                       {"Удалить заказ?"_w,
                        "Заказ не был помещен в мусорку,\r\nт.к. не найден соответствующий ему "
                        "файл:\r\n%s."_w,
                        moveToRecycled ? config_.RecycledDir : std::string()});
}

bool TOrderRegistry::ArchiveEntries(const std::vector<std::string>& orderNos, bool ask) {
  return RetireEntries(orderNos, ask,
                       {"Поместить заказ в архив и удалить его из реестра?"_w,
                        "Заказ не был помещен в архив,\r\nт.к. не найден соответствующий ему "
                        "файл:\r\n%s."_w,
                        config_.ArchiveDir});
}

bool TOrderRegistry::RetireEntries(const std::vector<std::string>& orderNos, bool ask,
                                   const Retirement& how) {
  if (table_.IsEmpty() || (ask && !ui_.AskConfirm(how.question)))
    return false;
  const BusyCursorScope busy(ui_);
  std::vector<fs::path> files;
  try {
    // Every row goes in one transaction. One unknown number throws before the commit, so no row is
    // removed. Paths are collected first, so files move only after the rows are removed.
    SqliteTransaction transaction(table_.Db());
    for (const std::string& orderNo : orderNos) {
      const auto row = table_.Find(orderNo);
      if (!row)
        throw Error(NotInRegistry(orderNo));
      files.push_back(OrderFilePath(row->OrderFile));
      table_.Delete(orderNo);
    }
    transaction.Commit();
  } catch (const Error& e) {
    ui_.ShowError(Format("Ошибка удаления из реестра!\r\n(%s)"_w, std::string(e.what())));
    return false;
  }
  if (how.folder.empty())
    return true;
  bool allMoved = true;
  for (const fs::path& file : files) {
    std::error_code error;
    // A missing file is only warned about and does not make the result false.
    if (!fs::is_regular_file(file, error)) {
      ui_.ShowWarning(Format(how.missingFileWarning, PathForMessage(file)));
      continue;
    }
    try {
      // A file that fails to move is reported, and the loop goes on with the rest.
      MoveOrderFile(file, DiskPath(how.folder));
    } catch (const Error& e) {
      ui_.ShowError(e.what());
      allMoved = false;
    }
  }
  return allMoved;
}

bool TOrderRegistry::ClearRegistry() {
  if (table_.IsEmpty() || !ui_.AskConfirm("Очистить реестр заказов не удаляя файлы заказов?"_w))
    return false;
  try {
    SqliteTransaction transaction(table_.Db());
    table_.DeleteAll();
    transaction.Commit();
  } catch (const Error& e) {
    ui_.ShowErrorDetail("Ошибка очистки реестра"_w, e.what());
    return false;
  }
  return true;
}

bool TOrderRegistry::WriteUserFields(std::string_view orderNo, std::string_view orderFile,
                                     std::string_view note) {
  try {
    SqliteTransaction transaction(table_.Db());
    auto row = table_.Find(orderNo);
    if (!row)
      throw Error(NotInRegistry(orderNo));
    // These values are not cut here; Write cuts them to their column widths through BindRow.
    row->OrderFile = orderFile;
    row->Note = note;
    // Writing by the row's own number keeps its key unchanged.
    table_.Write(row->No, *row);
    transaction.Commit();
  } catch (const Error& e) {
    ui_.ShowError(Format("Ошибка обновления заказа в реестр!\r\n(%s)"_w, std::string(e.what())));
    return false;
  }
  return true;
}

}  // namespace rxf
