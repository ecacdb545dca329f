/*
 * Wraps the SQLite C interface: SqliteDb owns a connection handle, SqliteStatement owns a prepared
 * statement and reports its failures through the connection it came from, and SqliteTransaction
 * brackets work between BEGIN IMMEDIATE and COMMIT or ROLLBACK. Every failing call goes through
 * SqliteDb::Fail, which reads the connection's last error message and raises Error, so a statement
 * must not outlive its connection. Handles are released in destructors, so a throw between calls
 * still closes what was opened.
 */
#include "foundation/sqlite.h"

#include <sqlite3.h>

#include <utility>

#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "foundation/format.h"

namespace rxf {

namespace {

// A connection serves one thread at a time, so SQLite need not lock it on every call.
constexpr int kOpenReadOnly = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;
constexpr int kOpenReadWrite = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
constexpr int kOpenInMemory = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;

// How long a writer waits for another copy's change to finish.
constexpr int kBusyTimeoutMs = 30000;

}  // namespace

// Each double quote inside is written twice and the whole is wrapped in quotes: ab"c becomes
// "ab""c".
std::string QuoteSqlName(std::string_view name) {
  std::string quoted = "\"";
  for (const char c : name) {
    quoted += c;
    if (c == '"')
      quoted += '"';
  }
  return quoted + '"';
}

SqliteDb::SqliteDb(sqlite3* db, std::string displayName, const SqliteWording& wording)
    : db_(db), displayName_(std::move(displayName)), wording_(wording) {}

SqliteDb::SqliteDb(SqliteDb&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)),
      displayName_(std::move(other.displayName_)),
      wording_(other.wording_) {}

SqliteDb::~SqliteDb() {
  // sqlite3_close_v2 accepts null, which covers a moved-from owner. If statements are still
  // unfinalized, it defers the real close until the last one is finalized.
  sqlite3_close_v2(db_);
}

SqliteDb SqliteDb::Open(const char* name, int flags, std::string displayName,
                        const SqliteWording& wording) {
  sqlite3* db = nullptr;
  const int result = sqlite3_open_v2(name, &db, flags, nullptr);
  // The owner is built before the result is checked, so a handle SQLite returns alongside an open
  // error is still closed by the destructor when Fail throws.
  SqliteDb owner(db, std::move(displayName), wording);
  if (result != SQLITE_OK)
    owner.Fail(wording.open);
  return owner;
}

SqliteDb SqliteDb::OpenReadOnly(const std::filesystem::path& path, const SqliteWording& wording) {
  return Open(path.c_str(), kOpenReadOnly, PathForMessage(path), wording);
}

SqliteDb SqliteDb::OpenReadWrite(const std::filesystem::path& path, const SqliteWording& wording) {
  SqliteDb owner = Open(path.c_str(), kOpenReadWrite, PathForMessage(path), wording);
  // The timeout makes a statement that meets another writer's lock retry for up to kBusyTimeoutMs
  // before it reports busy. A failure to set it is worded as an open failure.
  if (sqlite3_busy_timeout(owner.db_, kBusyTimeoutMs) != SQLITE_OK)
    owner.Fail(wording.open);
  return owner;
}

SqliteDb SqliteDb::InMemory(std::string displayName) {
  return Open(":memory:", kOpenInMemory, std::move(displayName), kSqliteWording);
}

void SqliteDb::Fail() const {
  Fail(wording_.failure);
}

void SqliteDb::Fail(NeutralFormat format) const {
  // db_ is null only when SQLite could not allocate a connection at all, so there is no connection
  // to ask for a reason.
  const char* reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
  throw Error(Format(format, displayName_, Utf8ForMessage(reason)));
}

void SqliteDb::Execute(const std::string& sql) {
  // sqlite3_exec runs every statement in the text in turn and stops at the first failure; Fail
  // takes the error text from the connection.
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    Fail();
}

SqliteStatement SqliteDb::Prepare(std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  // The length is passed, so sql need not end in a zero byte. Only the first statement in the text
  // is compiled.
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
      SQLITE_OK)
    Fail();
  return SqliteStatement(*this, statement);
}

std::string SqliteDb::FileImage() {
  sqlite3_int64 size = 0;
  // With flags 0 SQLite returns a fresh copy from its own allocator, hence the copy into a string
  // and the sqlite3_free. Null means no copy could be made.
  unsigned char* bytes = sqlite3_serialize(db_, "main", &size, 0);
  if (!bytes)
    Fail();
  std::string image(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
  sqlite3_free(bytes);
  return image;
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement_);
}

void SqliteStatement::Check(int result) const {
  if (result != SQLITE_OK)
    db_->Fail();
}

void SqliteStatement::BindNull(int index) {
  Check(sqlite3_bind_null(statement_, index));
}

void SqliteStatement::BindInteger(int index, std::int64_t value) {
  Check(sqlite3_bind_int64(statement_, index, value));
}

void SqliteStatement::BindReal(int index, double value) {
  Check(sqlite3_bind_double(statement_, index, value));
}

void SqliteStatement::BindText(int index, std::string_view utf8) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the view may end right after
  // it.
  Check(sqlite3_bind_text64(statement_, index, utf8.data(), utf8.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8));
}

bool SqliteStatement::Step() {
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW)
    return true;
  // SQLITE_DONE ends the rows. Any other code, such as busy after the timeout or a constraint
  // failure, raises.
  if (result != SQLITE_DONE)
    db_->Fail();
  return false;
}

void SqliteStatement::Reset() {
  sqlite3_reset(statement_);
  // Clearing the bindings sets every parameter back to NULL, so a parameter not bound again on the
  // next run does not keep its old value.
  sqlite3_clear_bindings(statement_);
}

int SqliteStatement::ColumnCount() const {
  return sqlite3_column_count(statement_);
}

std::string_view SqliteStatement::ColumnName(int column) const {
  const char* name = sqlite3_column_name(statement_, column);
  return name ? std::string_view(name) : std::string_view();
}

SqlValueKind SqliteStatement::Kind(int column) const {
  switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER:
      return SqlValueKind::Integer;
    case SQLITE_FLOAT:
      return SqlValueKind::Real;
    case SQLITE_TEXT:
      return SqlValueKind::Text;
    case SQLITE_BLOB:
      return SqlValueKind::Blob;
    default:
      return SqlValueKind::Null;
  }
}

std::int64_t SqliteStatement::Integer(int column) const {
  return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::Real(int column) const {
  return sqlite3_column_double(statement_, column);
}

std::string_view SqliteStatement::Text(int column) const {
  // The text is fetched before the byte count, so the count describes the UTF-8 form just
  // produced. A NULL column gives a null pointer and so an empty view.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  const int size = sqlite3_column_bytes(statement_, column);
  return text ? std::string_view(text, static_cast<std::size_t>(size)) : std::string_view();
}

SqliteTransaction::SqliteTransaction(SqliteDb& db) : db_(&db) {
  // If BEGIN fails, the constructor throws and the destructor never runs, which is right because
  // no transaction was opened.
  db_->Execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction() {
  if (!open_)
    return;
  try {
    db_->Execute("ROLLBACK");
  } catch (const Error&) {
    // The work is abandoned either way; the failure that brought us here is the one to report.
  }
}

void SqliteTransaction::Commit() {
  db_->Execute("COMMIT");
  // open_ is cleared only after COMMIT succeeds, so a failed COMMIT still rolls back when the
  // scope ends.
  open_ = false;
}

}  // namespace rxf
