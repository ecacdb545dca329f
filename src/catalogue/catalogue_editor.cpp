/*
 * Writes changes of catalogue reference tables to the catalogue's SQLite file. SaveRow checks each
 * changed value against its column's kind and size, plus currency rates and single-column primary
 * keys. Write then opens one transaction, compares the stored row count with memory, and runs the
 * update, insert or delete only when they agree. The table is read back from the file into memory
 * in either case. Memory rows map to file rows by their place in rowid order, and a catalogue
 * delivered as CSV or Paradox folders is refused until imported into the file.
 */
#include "catalogue/catalogue_editor.h"

#include <algorithm>
#include <limits>

#include "catalogue/catalogue_import.h"
#include "catalogue/sqlite_catalogue.h"
#include "catalogue/table_builder.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "foundation/format.h"
#include "foundation/sqlite.h"

namespace rxf {

namespace fs = std::filesystem;

namespace {

// SmallInt must fit 16 bits and Boolean must be 0 or 1; every other whole type is held to 32 bits.
bool FitsWhole(ColumnType type, std::int64_t value) {
  switch (type) {
    case ColumnType::SmallInt:
      return value >= std::numeric_limits<std::int16_t>::min() &&
             value <= std::numeric_limits<std::int16_t>::max();
    case ColumnType::Boolean:
      return value == 0 || value == 1;
    default:
      return value >= std::numeric_limits<std::int32_t>::min() &&
             value <= std::numeric_limits<std::int32_t>::max();
  }
}

// Raises when the value is not of the column's kind or does not fit it.
void CheckFits(const Column& column, const TFieldValue& value) {
  // A null value fits every column.
  if (std::holds_alternative<std::monostate>(value))
    return;
  const ColumnType type = column.Type();
  bool fits = false;
  if (type == ColumnType::String) {
    const auto* text = std::get_if<std::string>(&value);
    // Size is compared in bytes of the Windows-1251 text, and a size of 0 means no limit.
    fits = text && (column.Size() == 0 || static_cast<int>(text->size()) <= column.Size());
    if (text && text->find('\x98') != std::string::npos)
      throw Error(
          Format("Поле %s: текст содержит байт 0x98, который не обозначает никакого "
                 "знака Windows-1251"_w,
                 column.Name()));
  } else if (IsWholeNumberType(type)) {
    const auto* whole = std::get_if<std::int64_t>(&value);
    fits = whole && FitsWhole(type, *whole);
  } else if (type == ColumnType::Currency) {
    // Kinds must match exactly, so an int64 value is refused for a currency or float column.
    fits = std::holds_alternative<Money>(value);
  } else {
    fits = std::holds_alternative<double>(value);
  }
  if (!fits)
    throw Error(Format("Значение не помещается в поле %s"_w, column.Name()));
}

void Bind(SqliteStatement& statement, int parameter, const TFieldValue& value) {
  // Text is stored as UTF-8 converted from Windows-1251, and Money as its text. Any other value is
  // stored as null.
  if (const auto* text = std::get_if<std::string>(&value))
    statement.BindText(parameter, Cp1251ToUtf8(*text));
  else if (const auto* whole = std::get_if<std::int64_t>(&value))
    statement.BindInteger(parameter, *whole);
  else if (const auto* money = std::get_if<Money>(&value))
    statement.BindText(parameter, money->ToText());
  else if (const auto* number = std::get_if<double>(&value))
    statement.BindReal(parameter, *number);
  else
    statement.BindNull(parameter);
}

std::string ColumnSql(const MemoryTable& table, int column) {
  return QuoteSqlName(Cp1251ToUtf8(table.ColumnAt(column).Name()));
}

// The stored table, quoted; raises when the file lacks it.
std::string StoredTable(SqliteDb& db, const MemoryTable& table, const fs::path& file) {
  const auto stored = StoredTableName(db, table.Name());
  if (!stored)
    throw Error(Format("В файле каталога %s нет таблицы %s"_w, PathForMessage(file), table.Name()));
  return QuoteSqlName(*stored);
}

std::int64_t StoredRowCount(SqliteDb& db, const std::string& table) {
  SqliteStatement count = db.Prepare("SELECT count(*) FROM " + table);
  count.Step();
  return count.Integer(0);
}

// The rowid of the row at index in rowid order, which is the order the reader walks.
std::int64_t RowIdAt(SqliteDb& db, const std::string& table, RowIndex index) {
  SqliteStatement find =
      db.Prepare("SELECT rowid FROM " + table + " ORDER BY rowid LIMIT 1 OFFSET ?1");
  find.BindInteger(1, index);
  if (!find.Step())
    throw Error(Format("В таблице %s файла каталога нет строки %d"_w, table, index + 1));
  return find.Integer(0);
}

void Update(SqliteDb& db, const std::string& stored, const MemoryTable& table, std::int64_t rowId,
            std::span<const TFieldChange> changes) {
  std::string sql = "UPDATE " + stored + " SET ";
  // Placeholders are numbered from 1 per change and the rowid takes the next one; e.g. two changes
  // give "SET a = ?1, b = ?2 WHERE rowid = ?3".
  for (std::size_t i = 0; i < changes.size(); ++i)
    sql += (i ? ", " : "") + ColumnSql(table, changes[i].Column) + " = ?" + std::to_string(i + 1);
  SqliteStatement update =
      db.Prepare(sql + " WHERE rowid = ?" + std::to_string(changes.size() + 1));
  for (std::size_t i = 0; i < changes.size(); ++i)
    Bind(update, static_cast<int>(i + 1), changes[i].Value);
  update.BindInteger(static_cast<int>(changes.size() + 1), rowId);
  update.Step();
}

void Insert(SqliteDb& db, const std::string& stored, const MemoryTable& table,
            std::span<const TFieldChange> changes) {
  // A row with no changes gets every column's default.
  if (changes.empty()) {
    db.Execute("INSERT INTO " + stored + " DEFAULT VALUES");
    return;
  }
  std::string columns;
  std::string values;
  for (std::size_t i = 0; i < changes.size(); ++i) {
    columns += (i ? ", " : "") + ColumnSql(table, changes[i].Column);
    values += (i ? ", ?" : "?") + std::to_string(i + 1);
  }
  SqliteStatement insert =
      db.Prepare("INSERT INTO " + stored + " (" + columns + ") VALUES (" + values + ")");
  for (std::size_t i = 0; i < changes.size(); ++i)
    Bind(insert, static_cast<int>(i + 1), changes[i].Value);
  insert.Step();
}

// The rate's column index, resolved from the schema at compile time.
constexpr int kRateColumn = SchemaColumn(CatalogueTable::Currency, "Value");

void CheckRate(const TFieldValue& rate) {
  const auto* value = std::get_if<double>(&rate);
  // A null rate, a value that is not a double, or a rate of 0 or less is refused.
  if (!value || *value <= 0)
    throw Error(std::string("Курс валюты должен быть больше нуля"_w));
}

// The key the row will hold: its change, else its stored value.
TFieldValue KeyAfter(const MemoryTable& table, std::optional<RowIndex> row, int key,
                     std::span<const TFieldChange> changes) {
  for (const TFieldChange& change : changes)
    if (change.Column == key)
      return change.Value;
  // A new row with no change to its key has no key value, which CheckKey refuses.
  return row ? CellValue(table, *row, key) : TFieldValue{};
}

void CheckKey(const MemoryTable& table, std::optional<RowIndex> row, int key,
              std::span<const TFieldChange> changes) {
  const TFieldValue value = KeyAfter(table, row, key, changes);
  const auto* text = std::get_if<std::string>(&value);
  const std::string& name = table.ColumnAt(key).Name();
  if (std::holds_alternative<std::monostate>(value) || (text && text->empty()))
    throw Error(Format("Поле %s должно быть заполнено"_w, name));
  // This is a linear scan of the whole table. The row being saved is skipped, so saving it again
  // with its own key is no duplicate; a new row (nullopt) skips no row.
  for (RowIndex other = 0; other < table.RowCount(); ++other)
    if (other != row && CellValue(table, other, key) == value)
      throw Error(
          Format("В таблице %s уже есть запись с таким значением поля %s"_w, table.Name(), name));
}

}  // namespace

TCatalogueEditor::TCatalogueEditor(TDM& dm, fs::path source)
    : dm_(dm), source_(std::move(source)), form_(DetectCatalogueForm(source_)) {}

std::string TCatalogueEditor::ReadOnlyNote() const {
  // The note names the form the catalogue was read from: CSV files or Paradox tables.
  const std::string delivered = form_ == CatalogueForm::CsvFolder ? std::string("файлов CSV"_w)
                                                                  : std::string("таблиц Paradox"_w);
  return Format(
      "Каталог в папке %s прочитан из %s и здесь только просматривается; чтобы править "
      "справочники, импортируйте его в файл каталога %s (как команда "
      "\"ramulex catalogue import\")."_w,
      PathForMessage(source_), delivered, PathForMessage(CatalogueFile()));
}

void TCatalogueEditor::ImportIntoCatalogueFile() {
  // Import reports for each table are ignored. Afterwards form_ says the catalogue is its SQLite
  // file.
  ImportCatalogue(source_, CatalogueFile(), [](const MemoryTable&) {});
  form_ = CatalogueForm::SqliteFile;
}

std::optional<int> TCatalogueEditor::KeyColumn(CatalogueTable table) {
  const TableSchema& schema = SchemaOf(table);
  // Only tables with exactly one primary key column get key checks; composite or absent keys give
  // nullopt.
  if (schema.PrimaryKey.size() != 1)
    return std::nullopt;
  for (std::size_t column = 0; column < schema.Columns.size(); ++column)
    if (schema.Columns[column].Name == schema.PrimaryKey.front())
      return static_cast<int>(column);
  return std::nullopt;
}

void TCatalogueEditor::RequireEditable() const {
  if (!Editable())
    throw Error(ReadOnlyNote());
}

// One transaction on the catalogue file; work(db, quotedTableName) runs only while the file's
// table has the rows memory has. Afterwards the table is read again.
template <typename Work>
void TCatalogueEditor::Write(CatalogueTable table, Work&& work) {
  RequireEditable();
  const MemoryTable& memory = dm_.Table(table);
  const std::string name(memory.Name());
  bool stale = false;
  {
    SqliteDb db = SqliteDb::OpenReadWrite(CatalogueFile());
    SqliteTransaction transaction(db);
    const std::string stored = StoredTable(db, memory, CatalogueFile());
    // Different counts mean another program changed the table, so row indexes could name the wrong
    // rowids. The work is skipped and nothing is committed.
    stale = StoredRowCount(db, stored) != memory.RowCount();
    if (!stale) {
      work(db, stored);
      transaction.Commit();
    }
  }
  // Reload runs in both cases, so memory matches the file before any stale error is raised.
  Reload(table);
  if (stale)
    throw Error(
        Format("Таблица %s файла каталога изменена другой программой: она прочитана "
               "заново, повторите правку"_w,
               name));
}

RowIndex TCatalogueEditor::SaveRow(CatalogueTable table, std::optional<RowIndex> row,
                                   std::span<const TFieldChange> changes) {
  RequireEditable();
  const MemoryTable& memory = dm_.Table(table);
  for (const TFieldChange& change : changes) {
    // Every change is checked before the file is opened, so one bad value means none are written.
    CheckFits(memory.ColumnAt(change.Column), change.Value);
    if (table == CatalogueTable::Currency && change.Column == kRateColumn)
      CheckRate(change.Value);
  }
  if (const auto key = KeyColumn(table))
    CheckKey(memory, row, *key, changes);
  Write(table, [&](SqliteDb& db, const std::string& stored) {
    if (row)
      Update(db, stored, memory, RowIdAt(db, stored, *row), changes);
    else
      Insert(db, stored, memory, changes);
  });
  // A new row is reported as the last row of the table as read back.
  return row ? *row : dm_.Table(table).RowCount() - 1;
}

void TCatalogueEditor::DeleteRows(CatalogueTable table, std::span<const RowIndex> rows) {
  Write(table, [&](SqliteDb& db, const std::string& stored) {
    // Row numbers first: each deletion shifts the numbers of the rows after it.
    std::vector<std::int64_t> rowIds;
    for (const RowIndex row : rows)
      rowIds.push_back(RowIdAt(db, stored, row));
    // One statement serves every rowid; Reset readies it for the next binding.
    SqliteStatement remove = db.Prepare("DELETE FROM " + stored + " WHERE rowid = ?1");
    for (const std::int64_t rowId : rowIds) {
      remove.BindInteger(1, rowId);
      remove.Step();
      remove.Reset();
    }
  });
}

void TCatalogueEditor::Reload(CatalogueTable table) {
  // The whole table is read again from the file and replaces the memory table.
  SqliteCatalogueReader reader(CatalogueFile());
  TableBuilder builder(SchemaOf(table));
  reader.ReadTable(builder);
  dm_.ReplaceTable(table, std::move(builder).Finish());
}

}  // namespace rxf
