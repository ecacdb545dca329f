/*
 * Stores the catalogue as an SQLite database and reads it back into table builders. The reader's
 * constructor checks the 16-byte SQLite header and a FormatVersion row in a meta table. For each
 * builder, the reader then finds the table by schema name without regard to case and feeds its
 * rows in rowid order, turning cell errors into messages that name the file, table, row and
 * column. The writer fills an in-memory database inside one transaction: AddTable adds one table
 * per call, and SaveAs commits and writes the image atomically.
 */
#include "catalogue/sqlite_catalogue.h"

#include <fstream>
#include <optional>
#include <vector>

#include "foundation/atomic_file.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "foundation/format.h"

namespace rxf {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMetaTable = "RamulexCatalogue";
constexpr std::string_view kVersionName = "FormatVersion";
// The explicit length keeps the trailing NUL: the header is these 15 characters plus a zero byte,
// 16 in all, where the char-pointer constructor would stop at the NUL.
constexpr std::string_view kSqliteMagic{"SQLite format 3\0", 16};

// ASCII bytes mean the same in UTF-8 and Windows-1251, so pure-ASCII text skips recoding in both
// directions; empty text counts as ASCII.
bool IsAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80)
      return false;
  return true;
}

bool StartsLikeSqlite(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string head(kSqliteMagic.size(), '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  // A file shorter than 16 bytes fails the read and counts as not SQLite.
  return in && head == kSqliteMagic;
}

// Empty when the meta table is missing or has no FormatVersion row; the table is found
// case-insensitively, while the row name is matched by =.
std::optional<std::string> FormatVersion(SqliteDb& db) {
  const auto meta = StoredTableName(db, kMetaTable);
  if (!meta)
    return std::nullopt;
  SqliteStatement read =
      db.Prepare("SELECT Value FROM " + QuoteSqlName(*meta) + " WHERE Name = ?1");
  read.BindText(1, kVersionName);
  if (!read.Step())
    return std::nullopt;
  return std::string(read.Text(0));
}

std::string_view SqlType(ColumnType type) {
  if (IsWholeNumberType(type))
    return "INTEGER";
  if (type == ColumnType::Bcd || type == ColumnType::Date)
    return "REAL";
  return "TEXT";
}

// One SQL table on its way into a builder; knows where it is for the messages.
class SqlTableRows {
 public:
  SqlTableRows(std::string fileName, std::string tableName, SqliteStatement select)
      : fileName_(std::move(fileName)),
        tableName_(std::move(tableName)),
        select_(std::move(select)) {}

  void ReadInto(TableBuilder& builder) {
    ReadNames(builder);
    std::vector<SourceCell> cells(names_.size());
    while (select_.Step()) {
      ++row_;
      for (int column = 0; column < static_cast<int>(names_.size()); ++column)
        cells[column] = CellOf(column);
      try {
        builder.AddRow(cells);
      } catch (const CellError& error) {
        throw LocatedError(error.SourceColumn(), error.what());
      }
    }
  }

 private:
  void ReadNames(TableBuilder& builder) {
    for (int column = 0; column < select_.ColumnCount(); ++column)
      names_.push_back(Recoded(select_.ColumnName(column), column));
    try {
      // The builder sees all column names before the first AddRow.
      builder.SetSourceColumns(names_);
    } catch (const CellError& error) {
      throw LocatedError(error.SourceColumn(), error.what());
    }
    recoded_.resize(names_.size());
  }

  SourceCell CellOf(int column) {
    switch (select_.Kind(column)) {
      case SqlValueKind::Null:
        return std::monostate{};
      case SqlValueKind::Integer:
        return select_.Integer(column);
      case SqlValueKind::Real:
        return select_.Real(column);
      case SqlValueKind::Text: {
        const std::string_view text = select_.Text(column);
        if (IsAscii(text))
          return text;
        recoded_[column] = Recoded(text, column);
        // The view points into recoded_[column], which the next row's text in that column
        // replaces, so AddRow has to take what it keeps before the loop steps on.
        return std::string_view(recoded_[column]);
      }
      case SqlValueKind::Blob:
        break;
    }
    throw LocatedError(column, "двоичное значение вместо числа или текста"_w);
  }

  std::string Recoded(std::string_view utf8, int column) const {
    try {
      return Utf8ToCp1251(utf8);
    } catch (const Error& error) {
      throw LocatedError(column, error.what());
    }
  }

  Error LocatedError(int column, std::string_view reason) const {
    const std::string name =
        static_cast<std::size_t>(column) < names_.size() ? names_[column] : std::string();
    return Error(Format("Файл %s, таблица %s, строка %d, столбец %d (%s): %s"_w, fileName_,
                        tableName_, row_, column + 1, name, reason));
  }

  std::string fileName_;
  std::string tableName_;
  SqliteStatement select_;
  int row_ = 0;
  std::vector<std::string> names_;
  std::vector<std::string> recoded_;  // the recoded texts of the current row, by column
};

// A cell of a text column as UTF-8; raises Error for byte 0x98 (see AddTable).
std::string Utf8Text(const MemoryTable& table, RowIndex row, int column) {
  const std::string_view text = table.Text(row, column);
  if (text.find('\x98') != std::string_view::npos)
    throw Error(
        Format("Таблица %s, строка %d, столбец %s: текст содержит байт 0x98, "
               "который не обозначает никакого знака Windows-1251"_w,
               table.Name(), row + 1, table.ColumnAt(column).Name()));
  return IsAscii(text) ? std::string(text) : Cp1251ToUtf8(text);
}

void BindCell(SqliteStatement& insert, const MemoryTable& table, RowIndex row, int column) {
  // SQLite parameters count from 1, and InsertSql emits one placeholder per column in order, so
  // column 0 binds parameter 1.
  const int parameter = column + 1;
  const ColumnType type = table.ColumnAt(column).Type();
  if (table.IsNull(row, column))
    insert.BindNull(parameter);
  else if (type == ColumnType::String)
    insert.BindText(parameter, Utf8Text(table, row, column));
  else if (IsWholeNumberType(type))
    insert.BindInteger(parameter, table.Integer(row, column));
  else if (type == ColumnType::Currency)
    insert.BindText(parameter, table.Currency(row, column).ToText());
  else
    insert.BindReal(parameter, table.Float(row, column));
}

std::string CreateTableSql(const MemoryTable& table) {
  std::string sql = "CREATE TABLE " + QuoteSqlName(table.Name()) + " (";
  for (int column = 0; column < table.ColumnCount(); ++column) {
    const Column& def = table.ColumnAt(column);
    // Column names get the same 0x98 check as text cells before recoding; the table name is quoted
    // as it stands.
    if (def.Name().find('\x98') != std::string::npos)
      throw Error(Format("Таблица %s: имя столбца содержит байт 0x98"_w, table.Name()));
    sql += (column ? ", " : "") + QuoteSqlName(Cp1251ToUtf8(def.Name())) + " " +
           std::string(SqlType(def.Type()));
  }
  return sql + ")";
}

std::string InsertSql(const MemoryTable& table) {
  std::string sql = "INSERT INTO " + QuoteSqlName(table.Name()) + " VALUES (";
  // No column list is given, so values go by position and rely on CREATE TABLE having used the
  // same column order.
  for (int column = 0; column < table.ColumnCount(); ++column)
    sql += column ? ", ?" : "?";
  return sql + ")";
}

}  // namespace

std::optional<std::string> StoredTableName(SqliteDb& db, std::string_view table) {
  // NOCASE makes "frnprop" find "FrnProp"; the stored spelling is returned so that later SQL uses
  // it exactly.
  SqliteStatement find = db.Prepare(
      "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
  find.BindText(1, table);
  if (!find.Step())
    return std::nullopt;
  return std::string(find.Text(0));
}

SqliteCatalogueReader::SqliteCatalogueReader(const fs::path& file)
    : file_(file), fileName_(PathForMessage(file)), db_(SqliteDb::OpenReadOnly(file)) {
  if (!StartsLikeSqlite(file))
    throw Error(Format("Файл %s не является файлом каталога (базой данных SQLite)"_w, fileName_));
  const auto version = FormatVersion(db_);
  if (!version)
    throw Error(Format("Файл %s не является файлом каталога: нет таблицы %s с версией формата"_w,
                       fileName_, kMetaTable));
  // Versions compare as text, so a stored value with a leading zero or space does not match the
  // same number.
  if (*version != std::to_string(kSqliteCatalogueVersion))
    throw Error(
        Format("Файл каталога %s записан в формате версии %s, а программа "
               "читает версию %d"_w,
               fileName_, Utf8ForMessage(*version), kSqliteCatalogueVersion));
}

void SqliteCatalogueReader::ReadTable(TableBuilder& builder) {
  const std::string_view table = builder.Schema().Name;
  const auto stored = StoredTableName(db_, table);
  // A table the file lacks leaves the builder without rows or source columns.
  if (!stored)
    return;
  SqlTableRows rows(fileName_, std::string(table),
                    db_.Prepare("SELECT * FROM " + QuoteSqlName(*stored) + " ORDER BY rowid"));
  rows.ReadInto(builder);
}

std::unique_ptr<CatalogueReader> SqliteCatalogueReader::Another() const {
  // The new reader opens the file again and repeats the header and version checks.
  return std::make_unique<SqliteCatalogueReader>(file_);
}

SqliteCatalogueWriter::SqliteCatalogueWriter()
    : db_(SqliteDb::InMemory(std::string("каталог"_w))), transaction_(db_) {
  db_.Execute("CREATE TABLE " + QuoteSqlName(kMetaTable) + " (Name TEXT PRIMARY KEY, Value TEXT)");
  SqliteStatement insert =
      db_.Prepare("INSERT INTO " + QuoteSqlName(kMetaTable) + " VALUES (?1, ?2)");
  insert.BindText(1, kVersionName);
  insert.BindText(2, std::to_string(kSqliteCatalogueVersion));
  // Runs inside transaction_, like every insert of AddTable, so nothing is committed before
  // SaveAs.
  insert.Step();
}

void SqliteCatalogueWriter::AddTable(const MemoryTable& table) {
  db_.Execute(CreateTableSql(table));
  SqliteStatement insert = db_.Prepare(InsertSql(table));
  for (RowIndex row = 0; row < table.RowCount(); ++row) {
    for (int column = 0; column < table.ColumnCount(); ++column)
      BindCell(insert, table, row, column);
    insert.Step();
    // Reset lets the one prepared statement serve every row; every parameter is bound again for
    // each row, so no value carries over.
    insert.Reset();
  }
}

void SqliteCatalogueWriter::SaveAs(const fs::path& path) {
  // Committing first puts every added table into the image that FileImage returns.
  transaction_.Commit();
  WriteFileAtomically(path, db_.FileImage());
}

}  // namespace rxf
