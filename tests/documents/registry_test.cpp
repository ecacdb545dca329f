// The order registry on a temporary configuration: rows from orders and order files, refreshing,
// deleting and archiving with their files, clearing, and two copies changing it at once.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "documents/order.h"
#include "documents/order_registry.h"
#include "fixture.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/temp_home.h"
#include "support/messages.h"

namespace rxf {
namespace {

namespace fs = std::filesystem;
using test::M;
using test::Messages;
using test::OrderOf;
using test::ReadBytes;
using test::W;
using test::WriteBytes;
using Kind = RecordingUi::Kind;

// Runs SQL on the registry database from outside, as another tool would.
void RunSql(const fs::path& file, const std::string& sql) {
  // Uses its own connection, separate from any TOrderRegistry, so the registry sees these changes
  // only through the database file.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  // sqlite3_exec fills error only on failure, and the message is then printed with the failed
  // expectation.
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// Lists "type name" for each schema object, sorted. Objects without SQL text, such as the indexes
// SQLite makes itself for keys, are left out, so only objects created explicitly are returned.
std::vector<std::string> SchemaNames(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT type || ' ' || name FROM sqlite_master WHERE sql IS NOT NULL "
                     "ORDER BY 1",
                     -1, &statement, nullptr);
  std::vector<std::string> names;
  while (sqlite3_step(statement) == SQLITE_ROW)
    names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return names;
}

// The first column of the first row a query gives.
std::string QueryText(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
  // Stays empty when the query gives no row.
  std::string text;
  if (sqlite3_step(statement) == SQLITE_ROW)
    text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return text;
}

// All four folders lie under Home()/server, but only the orders folder is made here. The registry,
// recycle and archive folders are created by the code under test when it needs them.
class Registry : public TempHome {
 protected:
  Registry() {
    const std::string server = PathText(Home() / "server");
    config_.OrdersDir = server + "/Orders";
    config_.RegistryDir = server + "/Registry";
    config_.RecycledDir = server + "/Recycled";
    config_.ArchiveDir = server + "/Archive";
    fs::create_directories(Orders());
  }

  fs::path Orders() const { return DiskPath(config_.OrdersDir); }
  fs::path Database() const { return DiskPath(config_.RegistryDir) / "OrderLst.sqlite"; }

  // Each call makes a fresh registry on the same configuration and the shared ui_, so the messages
  // and answers of every registry opened this way gather in ui_.
  TOrderRegistry Open() { return TOrderRegistry(config_, ui_, DesktopFormats()); }

  // An order of number no with one position of count 2 at 10, and the file it is saved in.
  fs::path SaveOrder(std::string_view no, const std::string& name) {
    auto order = OrderOf(no, {2}, "A-100", "10");
    order->Customer = W("Иванов");
    return SaveOrder(*order, name);
  }
  fs::path SaveOrder(TrxfOrder& order, const std::string& name) {
    const fs::path file = Orders() / name;
    EXPECT_TRUE(order.SaveToFile(file, ui_));
    return file;
  }

  // Numbers in primary order, converted to UTF-8 so they compare with the test's literals.
  std::vector<std::string> Numbers() {
    std::vector<std::string> numbers;
    for (const TRegistryRow& row : Open().List(TRegistryIndex::Primary))
      numbers.push_back(Cp1251ToUtf8(row.No));
    return numbers;
  }

  TConfiguration config_;
  RecordingUi ui_;
};

// Expects one table and three indexes, named like the non-primary TRegistryIndex values. Opening a
// second time must not fail on the objects that already exist.
TEST_F(Registry, OpeningCreatesTheDatabaseWithTheTableAndItsNamedOrders) {
  Open();
  EXPECT_EQ(SchemaNames(Database()), (std::vector<std::string>{"index CustName", "index Date",
                                                               "index ObjName", "table OrderLst"}));
  Open();  // an existing registry opens as it is
}

TEST_F(Registry, RegisteringFillsTheRowFromTheOrder) {
  TrxfOrder order;
  order.OrderNo = W("З-1");
  order.Customer = W("ООО Окна");
  order.ObjectName = "Object";
  order.Address = "Street 1";
  order.Phones = "555";
  order.RegDate = 43100.75;
  order.Currency = 2;
  order.NDSTax = 20;
  order.GetTotalNDS = true;
  order.Add(test::Position("1", 3, "10.0001"));
  const fs::path file = SaveOrder(order, "z1.rfo370");
  auto registry = Open();
  // With the last argument false the user is asked first, and declining returns false and writes
  // nothing. Later tests pass true and see no question.
  ui_.SetAnswer(false);
  EXPECT_FALSE(registry.RegisterOrder(order, file, "", false));
  EXPECT_TRUE(registry.List(TRegistryIndex::Primary).empty());
  ui_.SetAnswer(true);
  EXPECT_TRUE(registry.RegisterOrder(order, file, "", false));
  EXPECT_EQ(Messages(ui_, Kind::Question),
            std::vector<std::string>(2, "Зарегистрировать заказ / обновить данные в реестре?"));
  // Lower-case "з-1" finds the row of "З-1": numbers are matched ignoring case, Cyrillic letters
  // included.
  const auto row = registry.Find(W("з-1"));
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(row->No, W("З-1"));
  // The .75 fraction of the registration date is dropped.
  EXPECT_EQ(row->RegDate, 43100);
  EXPECT_EQ(row->Customer, W("ООО Окна"));
  EXPECT_EQ(row->Object, "Object");
  EXPECT_EQ(row->Address, "Street 1");
  EXPECT_EQ(row->Phone, "555");
  EXPECT_EQ(row->Cost, M("36.0004"));  // 30.0003 and 20 percent
  EXPECT_EQ(row->Currency, 2);
  // A file inside the orders folder is stored as "%" followed by its upper-case name relative to
  // that folder.
  EXPECT_EQ(row->OrderFile, "%Z1.RFO370");
}

TEST_F(Registry, FileOutsideTheOrdersFolderIsStoredWithItsFullUpperCasePath) {
  auto order = OrderOf("A", {1}, "A-100", "1");
  const fs::path file = Home() / "elsewhere" / "a.rfo370";
  fs::create_directories(file.parent_path());
  EXPECT_TRUE(Open().RegisterOrder(*order, file, "", true));
  // Outside the orders folder there is no "%" prefix; the whole path is stored in upper case.
  EXPECT_EQ(Open().Find("A")->OrderFile, AnsiUpperCase(PathText(file)));
}

TEST_F(Registry, NumbersAreMatchedIgnoringCaseAndLongTextsAreCut) {
  auto registry = Open();
  // Four numbers that differ only in case give two rows. Each later registration updates the row
  // of the earlier spelling instead of adding a row.
  for (const char* no : {"a-1", "A-1", "з-2", "З-2"}) {
    auto order = OrderOf(W(no), {1}, "A-100", "1");
    order->Customer = std::string(50, 'c');
    EXPECT_TRUE(registry.RegisterOrder(*order, Orders() / "x.rfo370", "", true)) << no;
  }
  // A 35-character number is cut to its first 30 characters, and registering it twice still gives
  // one row.
  const std::string longNo = std::string(30, 'n') + "12345";
  for (int i = 0; i < 2; ++i)
    EXPECT_TRUE(registry.RegisterOrder(*OrderOf(longNo, {1}, "A-100", "1"), Orders() / "l.rfo370",
                                       "", true));
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"A-1", std::string(30, 'n'), "З-2"}));
  // The 50-character customer is cut to 40 characters.
  EXPECT_EQ(registry.Find("a-1")->Customer, std::string(40, 'c'));
}

// A number and a customer holding each of the 256 byte values, 0x98 (no Windows-1251 character)
// included: what is read back is what the order holds, and the number read back finds its row.
TEST_F(Registry, EveryByteComesBackUnchangedAndFindsItsRowAgain) {
  auto registry = Open();
  // The decimal prefix keeps all 256 numbers apart, even where two bytes are the same letter in
  // different case, as with "65A" and "97a".
  const auto numberOf = [](int byte) { return std::to_string(byte) + static_cast<char>(byte); };
  const auto customerOf = [](int byte) {
    return "<" + std::string(1, static_cast<char>(byte)) + ">";
  };
  for (int byte = 0; byte < 256; ++byte) {
    auto order = OrderOf(numberOf(byte), {1}, "A-100", "1");
    order->Customer = customerOf(byte);
    ASSERT_TRUE(registry.RegisterOrder(*order, Orders() / "x.rfo370", "", true)) << byte;
  }
  const auto rows = registry.List(TRegistryIndex::Primary);
  ASSERT_EQ(rows.size(), 256u);
  std::set<std::string> listed;
  // Each listed number must find its own row again, so numbers returned by List can be passed to
  // Find unchanged.
  for (const TRegistryRow& row : rows) {
    listed.insert(row.No);
    const auto found = registry.Find(row.No);
    ASSERT_TRUE(found.has_value()) << "listed number " << Cp1251ToUtf8(row.No) << " not found";
    EXPECT_EQ(found->Customer, row.Customer) << Cp1251ToUtf8(row.No);
  }
  for (int byte = 0; byte < 256; ++byte) {
    EXPECT_EQ(listed.count(numberOf(byte)), 1u) << "byte " << byte;
    const auto found = registry.Find(numberOf(byte));
    ASSERT_TRUE(found.has_value()) << "byte " << byte;
    EXPECT_EQ(found->No, numberOf(byte)) << "byte " << byte;
    EXPECT_EQ(found->Customer, customerOf(byte)) << "byte " << byte;
  }
  // Other tools read the texts as characters: 0x98 as U+0098, the Cyrillic letters as themselves.
  EXPECT_EQ(QueryText(Database(), "SELECT hex(No) FROM OrderLst WHERE Customer = '<\u0098>'"),
            "313532C298");
  // The customer is searched with a UTF-8 literal and the number comes back as UTF-8 text, so the
  // row's texts are stored as characters, not as raw bytes.
  EXPECT_EQ(QueryText(Database(), "SELECT No FROM OrderLst WHERE Customer = '<Ж>'"), "198Ж");
}

TEST_F(Registry, ARenamedOrderTakesItsRowAlong) {
  auto registry = Open();
  auto order = OrderOf("A", {1}, "A-100", "1");
  ASSERT_TRUE(registry.RegisterOrder(*order, Orders() / "a.rfo370", "", true));
  // The note is written with plain SQL, as another tool would, so the test can see whether
  // registering under a new number keeps it.
  RunSql(Database(), "UPDATE OrderLst SET Note = 'typed' WHERE No = 'A'");
  order->OrderNo = "B";
  // The third argument is the order's previous number. The row of "A" is renamed to "B" rather
  // than a new row being added, and its note stays.
  ASSERT_TRUE(registry.RegisterOrder(*order, Orders() / "a.rfo370", "A", true));
  EXPECT_EQ(Numbers(), std::vector<std::string>{"B"});
  EXPECT_EQ(registry.Find("B")->Note, "typed");
  // The previous number's row is gone: the order's own row is updated or added.
  order->OrderNo = "C";
  // "A" no longer has a row, so "C" gets a new row and "B" stays.
  ASSERT_TRUE(registry.RegisterOrder(*order, Orders() / "a.rfo370", "A", true));
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"B", "C"}));
  // A number another row holds is refused, and nothing changes.
  order->OrderNo = "c";
  // "c" matches C's row ignoring case, and that row is not the row of the previous number B, so
  // the rename is refused with an error.
  EXPECT_FALSE(registry.RegisterOrder(*order, Orders() / "a.rfo370", "B", true));
  EXPECT_EQ(Messages(ui_, Kind::Error),
            std::vector<std::string>{"Заказ № c уже существует\r\nв реестре заказов!"});
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"B", "C"}));
}

TEST_F(Registry, CheckOrderNo) {
  auto registry = Open();
  auto registered = OrderOf("A-1", {1}, "A-100", "1");
  registered->RegDate = 43831;  // 01.01.2020
  ASSERT_TRUE(registry.RegisterOrder(*registered, Orders() / "a.rfo370", "", true));
  // An empty number always fails. A taken number fails for a new order, with its registration date
  // in the message. For an order that is not new, the same number is its own row and passes. A
  // free number passes. Each case has its own RecordingUi, so its messages are checked alone.
  struct Case {
    const char* no;
    bool isNew;
    bool passes;
    const char* message;
  } cases[] = {
      {"", false, false, "Не указан номер заказа!"},
      {"a-1", true, false,
       "Заказ с номером a-1 был зарегистрирован 01.01.2020!\r\nУкажите другой номер заказа."},
      {"a-1", false, true, nullptr},
      {"B-1", true, true, nullptr},
  };
  for (const auto& c : cases) {
    RecordingUi ui;
    TOrderRegistry checker(config_, ui, DesktopFormats());
    EXPECT_EQ(checker.CheckOrderNo(*OrderOf(c.no, {}, "", "0"), c.isNew), c.passes) << c.no;
    EXPECT_EQ(Messages(ui),
              c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
        << c.no;
  }
}

TEST_F(Registry, RegisteringOrderFiles) {
  // Of the five files, two register. The unnumbered one, "g-1" (which clashes with G-1 registered
  // earlier in the same call) and the file cut to 200 bytes each give one error.
  const fs::path good = SaveOrder("G-1", "g.rfo370");
  const fs::path unnumbered = SaveOrder("", "u.rfo370");
  const fs::path again = SaveOrder("g-1", "again.rfo370");
  const fs::path damaged = SaveOrder("D-1", "d.rfo370");
  WriteBytes(damaged, ReadBytes(damaged).substr(0, 200));
  const fs::path other = SaveOrder("O-1", "o.rfo370");
  RecordingUi ui;
  TOrderRegistry registry(config_, ui, DesktopFormats());
  // The run goes on past each failure, since O-1 comes after three errors, and it returns false
  // because some files failed.
  EXPECT_FALSE(registry.RegisterOrderFiles({good, unnumbered, again, damaged, other}));
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"G-1", "O-1"}));
  const auto errors = Messages(ui, Kind::Error);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0],
            "Загружаемый заказ не имеет номера!\r\nДля учета заказа необходимо наличие номера.");
  EXPECT_EQ(errors[1],
            "Загружаемый заказ № g-1 уже существует\r\nв реестре заказов, Вы можете "
            "только\r\nобновить данные!");
  // Only the start of the load error is fixed; the rest carries the failure's own text.
  EXPECT_EQ(errors[2].rfind("Ошибка загрузки заказа!", 0), 0u);
  EXPECT_EQ(registry.Find("G-1")->OrderFile, "%G.RFO370");
  EXPECT_EQ(registry.Find("G-1")->Cost, M("20"));
  EXPECT_EQ(ui.Cursor(), ScreenCursor::Default);
}

// A row whose adding fails is not left half added; the user chooses to go on or stop.
TEST_F(Registry, AFailedAddLeavesNoRowAndAsksWhetherToGoOn) {
  const fs::path first = SaveOrder("F-1", "f1.rfo370");
  const fs::path bad = SaveOrder("BAD", "bad.rfo370");
  const fs::path missing = Orders() / "missing.rfo370";
  const fs::path last = SaveOrder("F-2", "f2.rfo370");
  // Opening first creates the database, so the trigger can be added to its table.
  Open();
  // The trigger aborts any insert of number BAD with the text "disk full", so adding that row
  // fails.
  RunSql(Database(),
         "CREATE TRIGGER refuse AFTER INSERT ON OrderLst WHEN NEW.No = 'BAD' "
         "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
  // Each pass starts from an empty table. With goOn, the run asks again at the missing file and
  // registers F-2. Without it, the run stops after the first question and keeps only F-1. BAD
  // leaves no row in either pass.
  for (const bool goOn : {true, false}) {
    RunSql(Database(), "DELETE FROM OrderLst");
    RecordingUi ui;
    ui.SetAnswer(goOn);
    TOrderRegistry registry(config_, ui, DesktopFormats());
    EXPECT_FALSE(registry.RegisterOrderFiles({first, bad, missing, last}));
    const auto questions = Messages(ui, Kind::Question);
    ASSERT_EQ(questions.size(), goOn ? 2u : 1u);
    EXPECT_EQ(questions[0].rfind("Ошибка добавления заказа в реестр!\r\n(", 0), 0u);
    EXPECT_NE(questions[0].find("disk full"), std::string::npos) << questions[0];
    EXPECT_NE(questions[0].find(")\r\n\r\nПродолжать регистрацию?"), std::string::npos);
    EXPECT_EQ(Numbers(),
              goOn ? (std::vector<std::string>{"F-1", "F-2"}) : std::vector<std::string>{"F-1"});
  }
}

TEST_F(Registry, RefreshingARowFromItsFile) {
  auto order = OrderOf("A-1", {2}, "A-100", "10");
  const fs::path file = SaveOrder(*order, "a.rfo370");
  auto registry = Open();
  ASSERT_TRUE(registry.RegisterOrder(*order, file, "", true));
  // The note is written from outside, so the test can see that the refresh keeps it.
  RunSql(Database(), "UPDATE OrderLst SET Note = 'typed'");
  order->Customer = "New customer";
  order->Add(test::Position("2", 1, "5"));
  // The file now has a new customer and a second position of one at 5, so the refreshed cost is 2
  // × 10 + 5 = 25.
  SaveOrder(*order, "a.rfo370");
  ui_.SetAnswer(true);
  // "a-1" finds the row ignoring case, and the row's order columns are re-read from its stored
  // file.
  ASSERT_TRUE(registry.RefreshEntry("a-1"));
  const auto row = registry.Find("A-1");
  EXPECT_EQ(row->Customer, "New customer");
  EXPECT_EQ(row->Cost, M("25"));
  EXPECT_EQ(row->Note, "typed");
  EXPECT_EQ(row->OrderFile, "%A.RFO370");

  // The cases run in order on the same row and file: first the number saved with a change of case,
  // then the removed file, then a number with no row. Every failure leaves the customer from the
  // earlier refresh.
  struct Case {
    const char* name;
    std::function<void()> change;
    const char* ask;
    std::string message;
  } cases[] = {
      {"number changed in case",
       [&] {
         // Only the case of the number changes, yet the refresh refuses it, so the number in the
         // file must match the row's number exactly.
         order->OrderNo = "a-1";
         SaveOrder(*order, "a.rfo370");
       },
       "A-1", "Изменился номер заказ, обновить данные невозможно!\r\nПеререгистрируйте заказ."},
      {"file missing", [&] { fs::remove(file); }, "A-1",
       "Невозможно найти файл заказа № A-1!\r\nФайл: " + (Orders() / "A.RFO370").string() + "."},
      {"not registered", [] {}, "Z-9", "Заказ № Z-9 не найден в реестре заказов!"},
  };
  // The missing-file message shows the path rebuilt from the orders folder and the stored
  // upper-case name A.RFO370.
  for (const auto& c : cases) {
    c.change();
    RecordingUi ui;
    ui.SetAnswer(true);
    TOrderRegistry refresher(config_, ui, DesktopFormats());
    EXPECT_FALSE(refresher.RefreshEntry(c.ask)) << c.name;
    EXPECT_EQ(Messages(ui, Kind::Error), std::vector<std::string>{c.message}) << c.name;
    EXPECT_EQ(refresher.Find("A-1")->Customer, "New customer") << c.name;
  }
}

TEST_F(Registry, DeletingMovesFilesIntoTheRecycleFolderWhenAsked) {
  auto registry = Open();
  ui_.SetAnswer(true);
  // The rows are registered before any of their files exist, so registering does not need the
  // file.
  for (const auto& [no, name] : {std::pair{"X-1", "X.RFO370"},
                                 {"X-2", "sub/x.rfo370"},
                                 {"AB", "A.B.RFO370"},
                                 {"GONE", "gone.rfo370"}})
    ASSERT_TRUE(registry.RegisterOrder(*OrderOf(no, {1}, "A-100", "1"), Orders() / name, "", true));
  fs::create_directories(Orders() / "sub");
  for (const char* name : {"X.RFO370", "sub/x.rfo370", "A.B.RFO370"})
    WriteBytes(Orders() / name, name);

  // NONE has no row, so the whole call fails and X-1 is kept as well.
  EXPECT_FALSE(registry.DeleteEntries({"X-1", "NONE"}, true, true));  // nothing goes
  EXPECT_EQ(Messages(ui_, Kind::Error).back(),
            "Ошибка удаления из реестра!\r\n(Заказ № NONE не найден в реестре заказов!)");
  EXPECT_EQ(Numbers().size(), 4u);

  // "x-1" matches ignoring case. The stored names are upper case, yet the lower-case sub/x.rfo370
  // on disk is found and moved.
  EXPECT_TRUE(registry.DeleteEntries({"x-1", "X-2", "AB", "GONE"}, true, true));
  EXPECT_TRUE(Numbers().empty());
  const fs::path recycled = DiskPath(config_.RecycledDir);
  // Recycled names follow the MoveOrderFile rules, and x.rfo lands directly in the recycle folder,
  // without the sub folder.
  EXPECT_EQ(ReadBytes(recycled / "X.rfo"), "X.RFO370");
  EXPECT_EQ(ReadBytes(recycled / "x.rfo"), "sub/x.rfo370");
  EXPECT_EQ(ReadBytes(recycled / "A_B.rfo"), "A.B.RFO370");
  // GONE has no file, so its row is still deleted and a warning names the path built from its
  // stored name.
  EXPECT_EQ(Messages(ui_, Kind::Warning),
            std::vector<std::string>{"Заказ не был помещен в мусорку,\r\nт.к. не найден "
                                     "соответствующий ему файл:\r\n" +
                                     (Orders() / "GONE.RFO370").string() + "."});
  // One question is asked per call, not per row.
  EXPECT_EQ(Messages(ui_, Kind::Question), std::vector<std::string>(2, "Удалить заказ?"));
}

TEST_F(Registry, DeletingWithoutRecyclingLeavesTheFileAndArchivingMovesIt) {
  auto registry = Open();
  for (const char* no : {"A", "B", "C"}) {
    const fs::path file = SaveOrder(no, std::string(no) + ".rfo370");
    ASSERT_TRUE(registry.RegisterOrder(*OrderOf(no, {1}, "A-100", "1"), file, "", true));
  }
  // No question and no recycling: the file stays and the recycle folder is never made.
  EXPECT_TRUE(registry.DeleteEntries({"A"}, false, false));
  EXPECT_TRUE(fs::exists(Orders() / "A.rfo370"));
  EXPECT_FALSE(fs::exists(DiskPath(config_.RecycledDir)));
  ui_.SetAnswer(false);
  // Declining the question archives nothing and returns false. The next call passes false and is
  // not asked.
  EXPECT_FALSE(registry.ArchiveEntries({"B"}, true));
  EXPECT_EQ(Messages(ui_, Kind::Question),
            std::vector<std::string>{"Поместить заказ в архив и удалить его из реестра?"});
  EXPECT_TRUE(registry.ArchiveEntries({"B", "C"}, false));
  EXPECT_EQ(Numbers(), std::vector<std::string>{});
  // Archived files take ".rfo" names by the move rules and leave the orders folder.
  EXPECT_TRUE(fs::exists(DiskPath(config_.ArchiveDir) / "B.rfo"));
  EXPECT_TRUE(fs::exists(DiskPath(config_.ArchiveDir) / "C.rfo"));
  EXPECT_FALSE(fs::exists(Orders() / "B.rfo370"));
}

TEST_F(Registry, ClearingRemovesEveryRowAfterAskingAndKeepsTheFiles) {
  auto registry = Open();
  // An empty registry gives false and asks nothing; both questions checked below come from the
  // later calls.
  EXPECT_FALSE(registry.ClearRegistry());  // nothing to clear, nothing asked
  const fs::path file = SaveOrder("A", "a.rfo370");
  ASSERT_TRUE(registry.RegisterOrder(*OrderOf("A", {1}, "A-100", "1"), file, "", true));
  ui_.SetAnswer(false);
  // Declining keeps the row.
  EXPECT_FALSE(registry.ClearRegistry());
  EXPECT_EQ(Numbers().size(), 1u);
  ui_.SetAnswer(true);
  EXPECT_TRUE(registry.ClearRegistry());
  EXPECT_TRUE(Numbers().empty());
  // Clearing removes rows only; the order's file stays.
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(Messages(ui_, Kind::Question),
            std::vector<std::string>(2, "Очистить реестр заказов не удаляя файлы заказов?"));
}

// The file and note typed in the registry window reach the row; the order's columns stay, and
// registering the order again keeps the note.
TEST_F(Registry, UserFieldsAreWrittenIntoTheRowAndKeptByRegistering) {
  auto registry = Open();
  const fs::path file = SaveOrder("A", "a.rfo370");
  auto order = OrderOf("A", {2}, "A-100", "10");
  order->Customer = W("Иванов");
  ASSERT_TRUE(registry.RegisterOrder(*order, file, "", true));
  // "a" finds A's row. Only the file and note change; the columns taken from the order stay as
  // they were.
  EXPECT_TRUE(registry.WriteUserFields("a", "%B.RFO370", W("звонить после 18")));
  auto row = registry.Find("A");
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(row->OrderFile, "%B.RFO370");
  EXPECT_EQ(row->Note, W("звонить после 18"));
  EXPECT_EQ(row->Customer, W("Иванов"));
  EXPECT_EQ(row->Cost, M("20"));
  // Registering the order again rewrites the order's own columns but keeps the note.
  ASSERT_TRUE(registry.RegisterOrder(*order, file, "", true));
  EXPECT_EQ(registry.Find("A")->Note, W("звонить после 18"));
  // None of the calls so far asks or reports anything.
  EXPECT_TRUE(Messages(ui_).empty());
  // An unknown number writes nothing and reports an error.
  EXPECT_FALSE(registry.WriteUserFields("gone", "%X.RFO370", ""));
  EXPECT_EQ(
      Messages(ui_, Kind::Error),
      std::vector<std::string>{
          "Ошибка обновления заказа в реестр!\r\n(Заказ № gone не найден в реестре заказов!)"});
}

TEST_F(Registry, NamedOrdersListTheRows) {
  auto registry = Open();
  // Dates, customers and objects each run in a different order than the numbers. By date the order
  // is 2,1,3; customers a,b,c give 3,1,2; objects x,y,z give 2,3,1.
  struct Row {
    const char* no;
    double date;
    const char* customer;
    const char* object;
  } rows[] = {{"1", 43002, "b", "z"}, {"2", 43001, "c", "x"}, {"3", 43003, "a", "y"}};
  for (const auto& row : rows) {
    auto order = OrderOf(row.no, {1}, "A-100", "1");
    order->RegDate = row.date;
    order->Customer = row.customer;
    order->ObjectName = row.object;
    ASSERT_TRUE(registry.RegisterOrder(*order, Orders() / "x.rfo370", "", true));
  }
  const auto numbers = [&](TRegistryIndex index) {
    std::string text;
    for (const auto& row : registry.List(index))
      text += row.No;
    return text;
  };
  EXPECT_EQ(numbers(TRegistryIndex::Primary), "123");
  EXPECT_EQ(numbers(TRegistryIndex::Date), "213");
  EXPECT_EQ(numbers(TRegistryIndex::CustName), "312");
  EXPECT_EQ(numbers(TRegistryIndex::ObjName), "231");
}

// Two running copies register orders at the same time, some of them with the same numbers: every
// number ends up in exactly one whole row.
TEST_F(Registry, TwoCopiesRegisteringAtOnceLoseAndDuplicateNothing) {
  // Each copy registers 40 numbers of its own and, in each round, one of 20 shared files, going
  // through the shared files twice, so every shared number is tried four times in all.
  constexpr int kOwn = 40;
  constexpr int kShared = 20;
  std::vector<fs::path> shared;
  for (int i = 0; i < kShared; ++i)
    shared.push_back(SaveOrder("S-" + std::to_string(i), "s" + std::to_string(i) + ".rfo370"));
  // Opening once before forking creates the database, so the two copies do not both create it.
  Open();
  const auto run = [&](const std::string& copy) {
    const pid_t pid = ::fork();
    // The parent only receives the child's id; the child does the work below and never returns
    // from the lambda.
    if (pid != 0)
      return pid;
    int status = 0;
    try {
      RecordingUi ui;
      TOrderRegistry registry(config_, ui, DesktopFormats());
      for (int i = 0; i < kOwn; ++i) {
        auto order = OrderOf(copy + std::to_string(i), {i + 1}, "A-100", "1");
        // A failed registration of the copy's own number gives status 1, and an exception gives
        // status 2.
        if (!registry.RegisterOrder(*order, Orders() / "x.rfo370", "", true))
          status = 1;
        // The result is ignored, because a shared number that either copy has already registered
        // is refused.
        registry.RegisterOrderFiles({shared[i % kShared]});
      }
    } catch (...) {
      status = 2;
    }
    ::_exit(status);
  };
  const pid_t first = run("P-");
  const pid_t second = run("Q-");
  // Both children must exit normally with status 0.
  for (const pid_t pid : {first, second}) {
    int status = -1;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  const auto rows = Open().List(TRegistryIndex::Primary);
  std::set<std::string> numbers;
  for (const auto& row : rows) {
    numbers.insert(row.No);
    EXPECT_FALSE(row.OrderFile.empty()) << row.No;
  }
  // 2 × 40 own numbers plus 20 shared ones make 100 rows, and 100 distinct numbers mean none is
  // duplicated.
  EXPECT_EQ(rows.size(), 2u * kOwn + kShared);
  EXPECT_EQ(numbers.size(), rows.size());
  // P-39 has one position of count 40 at 1, so a cost of 40 shows that its row was written whole.
  EXPECT_EQ(Open().Find("P-39")->Cost, M("40"));
}

}  // namespace
}  // namespace rxf
