/*
 * Keeps the order registry table in an SQLite file and converts between its rows and the
 * database's text form. Each row text is cut to its column width in Windows-1251 bytes, then
 * stored as UTF-8 by StoredText; TextOfStored turns it back on the way out. BindRow and ReadRow
 * both follow kColumns order, so a row written by Insert or Write reads back the same way through
 * Find and List. Every lookup by number goes through KeyOf, which builds exactly the value BindRow
 * puts in "NoKey".
 */
#include "documents/order_list_table.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "foundation/format.h"

namespace rxf {

namespace fs = std::filesystem;

namespace {

// Each statement is IF NOT EXISTS, so opening an existing registry leaves its table, rows and
// indexes as they are.
constexpr const char* kCreateTable = R"sql(
CREATE TABLE IF NOT EXISTS OrderLst (
  "No" TEXT NOT NULL PRIMARY KEY,
  "NoKey" TEXT NOT NULL UNIQUE,
  "RegDate" TEXT NOT NULL,
  "Customer" TEXT NOT NULL,
  "Object" TEXT NOT NULL,
  "Address" TEXT NOT NULL,
  "Phone" TEXT NOT NULL,
  "Cost" INTEGER NOT NULL,
  "Currency" INTEGER NOT NULL,
  "OrderFile" TEXT NOT NULL,
  "Note" TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS "Date" ON OrderLst ("RegDate");
CREATE INDEX IF NOT EXISTS "CustName" ON OrderLst ("Customer");
CREATE INDEX IF NOT EXISTS "ObjName" ON OrderLst ("Object");
)sql";

// The column order here is the order BindRow binds and ReadRow reads.
constexpr std::string_view kColumns =
    R"sql("No", "RegDate", "Customer", "Object", "Address", "Phone", "Cost", "Currency", "OrderFile", "Note")sql";

// The registry's own words for its failures: file, then SQLite's reason.
constexpr SqliteWording kRegistryWording = {
    "Ошибка открытия файла [%s]\r\n(%s)"_w,
    "Ошибка базы данных реестра заказов [%s]\r\n(%s)"_w,
};

// The byte 0x98 names no Windows-1251 character; the database holds it as U+0098, as Qt's decoder
// reads it. The form is the registry's alone: elsewhere a text holding U+0098 did not come from
// Windows-1251 and is refused.
constexpr char kUnassignedByte = '\x98';
constexpr std::string_view kUnassignedUtf8 = "\xC2\x98";

// The UTF-8 form a Windows-1251 text is stored in.
std::string StoredText(std::string_view text) {
  std::string utf8;
  std::size_t start = 0;
  // Splits the text at each 0x98 byte, converts the pieces between them and puts the two-byte form
  // in its place. For example, "A", 0x98, "B" becomes the UTF-8 of "A", then C2 98, then the UTF-8
  // of "B".
  for (std::size_t end; (end = text.find(kUnassignedByte, start)) != text.npos; start = end + 1)
    utf8 += Cp1251ToUtf8(text.substr(start, end - start)) + std::string(kUnassignedUtf8);
  return utf8 + Cp1251ToUtf8(text.substr(start));
}

// The Windows-1251 text of a stored one. A character another tool stored without a Windows-1251
// form reads as "?".
std::string TextOfStored(std::string_view utf8) {
  std::string text;
  std::size_t start = 0;
  // This mirrors StoredText: each C2 98 pair becomes the single byte 0x98 again, and the pieces
  // between pairs are converted back to Windows-1251.
  for (std::size_t end; (end = utf8.find(kUnassignedUtf8, start)) != utf8.npos;
       start = end + kUnassignedUtf8.size())
    text += Utf8ForMessage(utf8.substr(start, end - start)) + kUnassignedByte;
  return text + Utf8ForMessage(utf8.substr(start));
}

// Column widths in characters, one byte each in Windows-1251.
constexpr std::size_t kNoWidth = 30;

// Cuts by bytes, which equals characters only because the cut runs on Windows-1251 text before it
// is converted to UTF-8.
std::string Cut(std::string_view text, std::size_t width) {
  return std::string(text.substr(0, width));
}

std::string DateText(TDateTime date) {
  return FormatDate("yyyy-mm-dd", date);
}

TDateTime ParseDate(std::string_view text) {
  int fields[3] = {0, 0, 0};
  std::size_t start = 0;
  for (int& field : fields) {
    // When no dash is found, the field runs to the end of the text. Fields the text does not
    // supply stay 0.
    const std::size_t end = std::min(text.find('-', start), text.size());
    std::from_chars(text.data() + start, text.data() + end, field);
    start = end + 1;
  }
  try {
    return EncodeDate(fields[0], fields[1], fields[2]);
  } catch (const Error&) {
    return 0;  // a date edited into something else by another tool
  }
}

// Cuts first and upper-cases second, the same steps BindRow uses for column 11. Because of this,
// "ab-1" and "AB-1" give one key.
std::string KeyOf(std::string_view no) {
  return StoredText(AnsiUpperCase(RegistryNumber(no)));
}

// Binds the row's columns in kColumns order from parameter 1 on, cut to their widths, and the
// number's key after them.
void BindRow(SqliteStatement& statement, const TRegistryRow& row) {
  // The number is cut once and used for both "No" and its key, so the key always matches the
  // stored number.
  const std::string no = RegistryNumber(row.No);
  statement.BindText(1, StoredText(no));
  statement.BindText(2, DateText(row.RegDate));
  statement.BindText(3, StoredText(Cut(row.Customer, 40)));
  statement.BindText(4, StoredText(Cut(row.Object, 40)));
  statement.BindText(5, StoredText(Cut(row.Address, 80)));
  statement.BindText(6, StoredText(Cut(row.Phone, 40)));
  // Cost is stored in ticks, so no floating-point rounding touches it in the database.
  statement.BindInteger(7, row.Cost.Ticks());
  statement.BindInteger(8, row.Currency);
  statement.BindText(9, StoredText(Cut(row.OrderFile, 255)));
  statement.BindText(10, StoredText(Cut(row.Note, 255)));
  statement.BindText(11, KeyOf(no));
}

// The row at the statement's current step, columns in kColumns order.
TRegistryRow ReadRow(const SqliteStatement& statement) {
  const auto text = [&](int column) { return TextOfStored(statement.Text(column)); };
  TRegistryRow row;
  row.No = text(0);
  // The date is read as raw text without TextOfStored, because "yyyy-mm-dd" holds only ASCII.
  row.RegDate = ParseDate(statement.Text(1));
  row.Customer = text(2);
  row.Object = text(3);
  row.Address = text(4);
  row.Phone = text(5);
  row.Cost = Money::FromTicks(statement.Integer(6));
  row.Currency = static_cast<std::int32_t>(statement.Integer(7));
  row.OrderFile = text(8);
  row.Note = text(9);
  return row;
}

std::string_view OrderBy(TRegistryIndex index) {
  switch (index) {
    case TRegistryIndex::Date:
      // "No" comes after each sort column, so rows with equal dates or names still come back in a
      // fixed order.
      return R"sql( ORDER BY "RegDate", "No")sql";
    case TRegistryIndex::CustName:
      return R"sql( ORDER BY "Customer", "No")sql";
    case TRegistryIndex::ObjName:
      return R"sql( ORDER BY "Object", "No")sql";
    case TRegistryIndex::Primary:
      break;
  }
  return R"sql( ORDER BY "No")sql";
}

fs::path DatabaseFile(const fs::path& folder) {
  std::error_code error;
  // A failure here is dropped; a folder that cannot be made shows up when the file in it is
  // opened.
  fs::create_directories(folder, error);
  return folder / kRegistryFileName;
}

}  // namespace

std::string RegistryNumber(std::string_view orderNo) {
  return Cut(orderNo, kNoWidth);
}

TOrderListTable::TOrderListTable(const fs::path& folder)
    : db_(SqliteDb::OpenReadWrite(DatabaseFile(folder), kRegistryWording)) {
  // The table and its three indexes are created all together or not at all.
  SqliteTransaction transaction(db_);
  db_.Execute(kCreateTable);
  transaction.Commit();
}

std::optional<TRegistryRow> TOrderListTable::Find(std::string_view no) {
  SqliteStatement statement =
      db_.Prepare("SELECT " + std::string(kColumns) + R"sql( FROM OrderLst WHERE "NoKey" = ?)sql");
  statement.BindText(1, KeyOf(no));
  // "NoKey" is UNIQUE, so the search finds one row at most.
  if (!statement.Step())
    return std::nullopt;
  return ReadRow(statement);
}

bool TOrderListTable::IsEmpty() {
  // EXISTS yields 1 or 0, so the one step always has a row to read.
  SqliteStatement statement = db_.Prepare("SELECT EXISTS (SELECT 1 FROM OrderLst)");
  statement.Step();
  return statement.Integer(0) == 0;
}

std::vector<TRegistryRow> TOrderListTable::List(TRegistryIndex index) {
  SqliteStatement statement = db_.Prepare("SELECT " + std::string(kColumns) + " FROM OrderLst" +
                                          std::string(OrderBy(index)));
  std::vector<TRegistryRow> rows;
  while (statement.Step())
    rows.push_back(ReadRow(statement));
  return rows;
}

void TOrderListTable::Insert(const TRegistryRow& row) {
  SqliteStatement statement =
      db_.Prepare("INSERT INTO OrderLst (" + std::string(kColumns) +
                  R"sql(, "NoKey") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))sql");
  BindRow(statement, row);
  statement.Step();
}

void TOrderListTable::Write(std::string_view key, const TRegistryRow& row) {
  // Parameters 1 to 11 line up with BindRow, and the old key is a separate parameter 12. This lets
  // the row take a new number and key.
  SqliteStatement statement = db_.Prepare(
      R"sql(UPDATE OrderLst SET "No" = ?1, "RegDate" = ?2, "Customer" = ?3, "Object" = ?4,
            "Address" = ?5, "Phone" = ?6, "Cost" = ?7, "Currency" = ?8, "OrderFile" = ?9,
            "Note" = ?10, "NoKey" = ?11 WHERE "NoKey" = ?12)sql");
  BindRow(statement, row);
  statement.BindText(12, KeyOf(key));
  statement.Step();
}

void TOrderListTable::Delete(std::string_view no) {
  SqliteStatement statement = db_.Prepare(R"sql(DELETE FROM OrderLst WHERE "NoKey" = ?)sql");
  statement.BindText(1, KeyOf(no));
  statement.Step();
}

void TOrderListTable::DeleteAll() {
  db_.Execute("DELETE FROM OrderLst");
}

}  // namespace rxf
