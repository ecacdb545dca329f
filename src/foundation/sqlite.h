// The one door to SQLite: a connection, its prepared statements and its transactions. Every
// failure raises Error worded as the connection's owner asks, with the file's name and SQLite's
// reason; a failure in the middle of the work leaks nothing and leaves no transaction open.
// Texts crossing this edge are UTF-8. A connection and its statements serve one thread at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/cp1251.h"
#include "foundation/format.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rxf {

// How a connection words its failures: two Windows-1251 format texts, each given the file's name
// and then SQLite's reason for its two "%s". The texts must outlive the connection.
struct SqliteWording {
  NeutralFormat open;     // the file could not be opened or created
  NeutralFormat failure;  // a later statement failed
};

inline constexpr SqliteWording kSqliteWording = {
    "Не удалось открыть базу данных (%s): %s"_w,
    "Ошибка базы данных (%s): %s"_w,
};

// The name between double quotes with inner quotes doubled, so that names which are SQL
// keywords ("Group", "Key", "Default") or hold any other character stay names.
std::string QuoteSqlName(std::string_view name);

class SqliteStatement;

class SqliteDb {
 public:
  // An existing database file, opened read-only.
  static SqliteDb OpenReadOnly(const std::filesystem::path& path,
                               const SqliteWording& wording = kSqliteWording);
  // A database file shared with other running copies, opened for reading and writing and created
  // when missing (its folder must exist). A statement that finds the file locked by another
  // copy waits for it up to half a minute before it fails.
  static SqliteDb OpenReadWrite(const std::filesystem::path& path,
                                const SqliteWording& wording = kSqliteWording);
  // A new, empty database held in memory; displayName (Windows-1251) names it in messages.
  static SqliteDb InMemory(std::string displayName);

  SqliteDb(SqliteDb&& other) noexcept;
  SqliteDb& operator=(SqliteDb&&) = delete;
  ~SqliteDb();

  // Runs statements that return no rows.
  void Execute(const std::string& sql);
  SqliteStatement Prepare(std::string_view sql);
  // The database as the bytes of its file.
  std::string FileImage();

  // Raises the failure message with SQLite's reason for the last call that failed.
  [[noreturn]] void Fail() const;

 private:
  SqliteDb(sqlite3* db, std::string displayName, const SqliteWording& wording);
  static SqliteDb Open(const char* name, int flags, std::string displayName,
                       const SqliteWording& wording);
  [[noreturn]] void Fail(NeutralFormat format) const;

  sqlite3* db_;
  std::string displayName_;  // Windows-1251
  SqliteWording wording_;
};

enum class SqlValueKind { Null, Integer, Real, Text, Blob };

class SqliteStatement {
 public:
  SqliteStatement(const SqliteDb& db, sqlite3_stmt* statement) : db_(&db), statement_(statement) {}
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&&) = delete;
  ~SqliteStatement();

  // Parameters count from 1; a text is copied.
  void BindNull(int index);
  void BindInteger(int index, std::int64_t value);
  void BindReal(int index, double value);
  void BindText(int index, std::string_view utf8);
  // Runs the statement up to its next row: true while a row is ready.
  bool Step();
  // Makes the statement ready to run again with new parameters.
  void Reset();

  // The current row's columns, counted from 0; a text stays valid until the next Step.
  int ColumnCount() const;
  std::string_view ColumnName(int column) const;
  SqlValueKind Kind(int column) const;
  std::int64_t Integer(int column) const;
  double Real(int column) const;
  std::string_view Text(int column) const;

 private:
  void Check(int result) const;

  const SqliteDb* db_;
  sqlite3_stmt* statement_;
};

// Takes the database's write lock at once ("BEGIN IMMEDIATE"), so that what the work reads stays
// true until it commits; another copy's work waits for it. Leaving the scope without Commit rolls
// the work back.
class SqliteTransaction {
 public:
  explicit SqliteTransaction(SqliteDb& db);
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;
  ~SqliteTransaction();

  void Commit();

 private:
  SqliteDb* db_;
  bool open_ = true;
};

}  // namespace rxf
