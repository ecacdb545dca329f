// The SQLite door: opening, statements, transactions that commit or roll back, a writer waiting
// for another, and failures worded as the connection's owner asks.
#include "foundation/sqlite.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "support/messages.h"
#include "temp_home.h"

namespace rxf {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// File() lies under TempHome's Home(). MakeFile creates table T without IF NOT EXISTS, so it needs
// a file that has no table T yet.
class Sqlite : public TempHome {
 protected:
  // The Cyrillic file name makes every file test here open the database through a non-ASCII path.
  fs::path File() const { return Home() / "база.sqlite"; }

  // A file with table T (N INTEGER) holding the given values.
  void MakeFile(std::initializer_list<int> values) {
    // OpenReadWrite creates the file when it is absent. db is closed when MakeFile returns, so
    // each test's own connections open a finished file.
    SqliteDb db = SqliteDb::OpenReadWrite(File());
    db.Execute("CREATE TABLE T (N INTEGER)");
    for (const int value : values)
      db.Execute("INSERT INTO T VALUES (" + std::to_string(value) + ")");
  }

  static std::int64_t Count(SqliteDb& db) {
    // Steps once and reads column 0 without checking Step's result, relying on count(*) always
    // giving exactly one row.
    SqliteStatement count = db.Prepare("SELECT count(*) FROM T");
    count.Step();
    return count.Integer(0);
  }
};

// QuoteSqlName wraps a name in double quotes and doubles each quote inside it, so a"b becomes
// "a""b" and an empty name still yields a quoted identifier.
TEST(QuoteSqlName, KeepsEveryNameAName) {
  struct Case {
    const char* name;
    const char* quoted;
  } cases[] = {
      {"Group", "\"Group\""},
      {"", "\"\""},
      {"a\"b", "\"a\"\"b\""},
      {"\"", "\"\"\"\""},
      {"Имя столбца", "\"Имя столбца\""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(QuoteSqlName(c.name), c.quoted) << c.name;
}

TEST_F(Sqlite, StatementsBindAndReadEveryStorageClass) {
  SqliteDb db = SqliteDb::InMemory("test");
  // Numbered parameters ?1 to ?4 carry the four bound kinds and the literal x'00' supplies a blob,
  // so a single row covers null, integer, real, text and blob.
  SqliteStatement select = db.Prepare("SELECT ?1 AS a, ?2 AS b, ?3 AS c, ?4 AS d, x'00' AS e");
  select.BindNull(1);
  select.BindInteger(2, -9007199254740993);
  select.BindReal(3, 0.1);
  // The view gets an explicit length of 4 bytes: two for ё in UTF-8, then the zero byte and z.
  // Without that length the literal would end at the zero byte.
  select.BindText(4, std::string_view("ё\0z", 4));
  ASSERT_TRUE(select.Step());
  ASSERT_EQ(select.ColumnCount(), 5);
  EXPECT_EQ(select.ColumnName(3), "d");
  EXPECT_EQ(select.Kind(0), SqlValueKind::Null);
  EXPECT_EQ(select.Kind(1), SqlValueKind::Integer);
  EXPECT_EQ(select.Integer(1), -9007199254740993);
  EXPECT_EQ(select.Kind(2), SqlValueKind::Real);
  EXPECT_EQ(select.Real(2), 0.1);
  EXPECT_EQ(select.Kind(3), SqlValueKind::Text);
  EXPECT_EQ(select.Text(3), std::string_view("ё\0z", 4)) << "a text keeps a zero byte";
  EXPECT_EQ(select.Kind(4), SqlValueKind::Blob);
  // The SELECT has no FROM, so it yields exactly one row and the second Step reports the end.
  EXPECT_FALSE(select.Step());
}

TEST_F(Sqlite, AResetStatementRunsAgainWithNewParameters) {
  MakeFile({});
  SqliteDb db = SqliteDb::OpenReadWrite(File());
  SqliteStatement insert = db.Prepare("INSERT INTO T VALUES (?1)");
  for (const int value : {1, 2, 3}) {
    insert.BindInteger(1, value);
    // An INSERT yields no row, so Step returns false once it finishes. Reset then lets the same
    // statement take the next binding, and the sum comes to 1 + 2 + 3 = 6.
    EXPECT_FALSE(insert.Step());
    insert.Reset();
  }
  SqliteStatement sum = db.Prepare("SELECT sum(N) FROM T");
  ASSERT_TRUE(sum.Step());
  EXPECT_EQ(sum.Integer(0), 6);
}

TEST_F(Sqlite, ATransactionKeepsItsWorkOnlyWhenCommitted) {
  MakeFile({1});
  SqliteDb db = SqliteDb::OpenReadWrite(File());
  {
    // Leaving the scope without Commit rolls the insert back.
    SqliteTransaction left(db);
    db.Execute("INSERT INTO T VALUES (2)");
  }
  EXPECT_EQ(Count(db), 1) << "left without Commit";
  // The insert into Missing throws before Commit, and unwinding the transaction also undoes the
  // insert of 3. ErrorText must report a failure rather than "no error".
  EXPECT_NE(test::ErrorText([&] {
              SqliteTransaction failing(db);
              db.Execute("INSERT INTO T VALUES (3)");
              db.Execute("INSERT INTO Missing VALUES (4)");
              failing.Commit();
            }),
            "no error");
  EXPECT_EQ(Count(db), 1) << "a failure half way";
  {
    SqliteTransaction committed(db);
    db.Execute("INSERT INTO T VALUES (5)");
    committed.Commit();
  }
  // A separate read-only connection counts the rows 1 and 5, showing the commit reached the file.
  SqliteDb other = SqliteDb::OpenReadOnly(File());
  EXPECT_EQ(Count(other), 2) << "committed, seen by another connection";
}

TEST_F(Sqlite, AWriterWaitsForAnotherWritersTransaction) {
  MakeFile({});
  SqliteDb first = SqliteDb::OpenReadWrite(File());
  // The first connection keeps a write transaction open that holds one uncommitted row.
  auto transaction = std::make_unique<SqliteTransaction>(first);
  first.Execute("INSERT INTO T VALUES (1)");
  std::promise<void> started;
  auto second = std::async(std::launch::async, [&] {
    SqliteDb db = SqliteDb::OpenReadWrite(File());
    // Signalled after opening, so the 200 ms wait below times only the lock and not the open.
    started.set_value();
    SqliteTransaction waiting(db);
    const std::int64_t seen = Count(db);
    db.Execute("INSERT INTO T VALUES (2)");
    waiting.Commit();
    return seen;
  });
  started.get_future().wait();
  // While the first transaction stays open, the second thread must still be blocked after 200 ms.
  EXPECT_EQ(second.wait_for(200ms), std::future_status::timeout) << "it waits for the lock";
  transaction->Commit();
  // Once the first commits, the second writer proceeds and counts 1, the row the first one
  // committed, then adds its own.
  EXPECT_EQ(second.get(), 1) << "it reads what the first writer committed";
  EXPECT_EQ(Count(first), 2);
}

TEST_F(Sqlite, ReadOnlyConnectionsRefuseWrites) {
  MakeFile({1});
  SqliteDb db = SqliteDb::OpenReadOnly(File());
  // The default wording puts the file path in parentheses before SQLite's own message.
  EXPECT_EQ(test::ErrorText([&] { db.Execute("INSERT INTO T VALUES (2)"); }),
            "Ошибка базы данных (" + File().string() + "): attempt to write a readonly database");
  EXPECT_EQ(Count(db), 1);
}

TEST_F(Sqlite, FailuresAreWordedAsTheOwnerAsks) {
  // The first pattern words failures to open and the second any other failure. In each, the first
  // %s takes the file path and the second takes SQLite's message, as the cases show.
  constexpr SqliteWording kOwn = {"Файл [%s] не открыт: %s"_w, "Сбой [%s]: %s"_w};
  const fs::path missing = Home() / "нет" / "x.sqlite";
  struct Case {
    const char* name;
    std::function<void()> action;
    std::string message;
  } cases[] = {
      {"missing file, read-only", [&] { SqliteDb::OpenReadOnly(missing); },
       "Не удалось открыть базу данных (" + missing.string() + "): unable to open database file"},
      {"missing folder, read-write", [&] { SqliteDb::OpenReadWrite(missing, kOwn); },
       "Файл [" + missing.string() + "] не открыт: unable to open database file"},
      {"bad statement", [&] { SqliteDb::OpenReadWrite(File(), kOwn).Prepare("SELEKT 1"); },
       "Сбой [" + File().string() + "]: near \"SELEKT\": syntax error"},
      {"failing step",
       [&] {
         // An in-memory database is named in messages by the name given here, where a file would
         // show its path.
         SqliteDb db = SqliteDb::InMemory(std::string("каталог"_w));
         // The absolute value of the smallest 64-bit integer does not fit in 64 bits, so the
         // failure comes from Step, not from Prepare.
         db.Prepare("SELECT abs(-9223372036854775808)").Step();
       },
       "Ошибка базы данных (каталог): integer overflow"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(test::ErrorText(c.action), c.message) << c.name;
}

TEST_F(Sqlite, AnInMemoryDatabaseGivesTheBytesOfItsFile) {
  SqliteDb db = SqliteDb::InMemory("test");
  db.Execute("CREATE TABLE T (N INTEGER); INSERT INTO T VALUES (7)");
  { std::ofstream(File(), std::ios::binary) << db.FileImage(); }
  SqliteDb file = SqliteDb::OpenReadOnly(File());
  SqliteStatement select = file.Prepare("SELECT N FROM T");
  ASSERT_TRUE(select.Step());
  EXPECT_EQ(select.Integer(0), 7);
}

}  // namespace
}  // namespace rxf
