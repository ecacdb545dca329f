/*
 * Checks how the export fields are loaded from and saved to the user store for the TBM, Vorne and
 * XML formats, and how the export file name is built. The fixture gives each test a temporary
 * home, a configuration whose export folder the expected file names are built on, an empty user
 * store and a firm setup whose name and INN supply the defaults. LoadParams fills a TExportFields
 * and returns a TParamsLoad with a message and the fields it could not fill. SaveParams returns an
 * empty string on success and a message otherwise.
 */
#include "exports/export_params.h"

#include <gtest/gtest.h>

#include <limits>

#include "documents/moment.h"
#include "foundation/configuration.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/recording_ui.h"
#include "foundation/temp_home.h"

namespace rxf {
namespace {

using Field = TExportField;

// The members are declared in the order their initialisers need: setup_ takes references to
// config_, store_ and ui_, so it must come after them.
class ExportParamsTest : public TempHome {
 protected:
  ExportParamsTest() {
    // ExportFile builds its expected paths on config_.ExportDir, which this call fills from the
    // two folders under the temporary home.
    DeriveFolders(config_, "Test",
                  {PathText(Home() / "catalogue"), PathText(Home() / "server"), "", ""});
    // The firm name is held in CP1251, so the tests turn it back with Cp1251ToUtf8 before
    // comparing with UTF-8 text.
    setup_.Name = Utf8ToCp1251("ООО «Окна»");
    // The INN becomes the XML format's default FirmID. The text formats use "0000" instead.
    setup_.INN = "7701234567";
  }

  // Every load passes "A-17" as the document's order number. The XML format puts it in OrderList
  // and the text formats put it in OrderName.
  TParamsLoad Load(TExportFormat format, TExportFields& fields) const {
    return LoadParams(format, store_, setup_, config_.ExportDir, "A-17", fields);
  }

  // Writes values straight into the format's own key, as an earlier export would have left them.
  void Remember(TExportFormat format, const std::function<void(StoreKey&)>& write) {
    store_.Update([&](StoreKey& root) { write(root.CreateKey(ExportParamsKey(format))); });
  }

  std::string ExportFile(std::string_view name) const {
    return config_.ExportDir + "/" + std::string(name);
  }

  TConfiguration config_;
  UserStore store_{UserStore::DefaultFile()};
  RecordingUi ui_;
  TrxfSetup setup_{config_, store_, ui_, DesktopFormats()};
};

// Loops over this array run every case once per format.
constexpr TExportFormat kAllFormats[] = {TExportFormat::TBM, TExportFormat::Vorne,
                                         TExportFormat::XML};

// Labels each assertion with the format it failed for.
const char* NameOf(TExportFormat format) {
  return format == TExportFormat::TBM ? "TBM" : format == TExportFormat::Vorne ? "Vorne" : "XML";
}

// With nothing stored, the file name is the firm code followed by the order number padded to four
// digits. For example, "0000" and 1 give Z00000001.txt, and the XML INN "7701234567" and 1 give
// Z77012345670001.xml.
TEST_F(ExportParamsTest, AFirstExportTakesTheDefaultsAndProposesTheFileName) {
  struct Case {
    TExportFormat format;
    std::string firmID;
    const char* fileName;
  };
  for (const Case& c : {Case{TExportFormat::TBM, "0000", "Z00000001.txt"},
                        Case{TExportFormat::Vorne, "0000", "Z00000001.txt"},
                        Case{TExportFormat::XML, "7701234567", "Z77012345670001.xml"}}) {
    TExportFields fields;
    // The order date defaults to the current moment, so it is bracketed by the times taken just
    // before and after the load.
    const TDateTime before = CurrentMoment();
    const TParamsLoad load = Load(c.format, fields);
    const TDateTime after = CurrentMoment();
    const char* name = NameOf(c.format);
    EXPECT_TRUE(load.Message.empty()) << name;
    EXPECT_TRUE(load.Unfilled.empty()) << name;
    EXPECT_EQ(fields.FirmID, c.firmID) << name;
    EXPECT_EQ(Cp1251ToUtf8(fields.FirmName), "ООО «Окна»") << name;
    EXPECT_EQ(fields.OrderNo, 1) << name;
    EXPECT_EQ(c.format == TExportFormat::XML ? fields.OrderList : fields.OrderName, "A-17") << name;
    EXPECT_TRUE(fields.OrderDate >= before && fields.OrderDate <= after) << name;
    EXPECT_EQ(fields.FileName, ExportFile(c.fileName)) << name;
  }
}

// The remembered number is increased by one: a stored 33 loads as 34. The name is then built from
// "12" and 0034, giving Z120034.
TEST_F(ExportParamsTest, ALaterExportTakesTheRememberedValuesAndTheNextNumber) {
  // The half-day fraction puts a time of day into the stored value, so the check covers more than
  // the date.
  const TDateTime stored = EncodeDate(2020, 1, 15) + 0.5;
  for (const TExportFormat format : kAllFormats) {
    Remember(format, [&](StoreKey& key) {
      key.WriteText("FirmID", "12");
      key.WriteText("FirmName", "Supplier");
      key.WriteInteger("OrderNo", 33);
      key.WriteDate("OrderDate", stored);
    });
    TExportFields fields;
    const TParamsLoad load = Load(format, fields);
    const char* name = NameOf(format);
    EXPECT_TRUE(load.Message.empty()) << name;
    EXPECT_EQ(fields.FirmID, "12") << name;
    EXPECT_EQ(fields.FirmName, "Supplier") << name;
    EXPECT_EQ(fields.OrderNo, 34) << name;
    EXPECT_EQ(fields.OrderDate, stored) << name;
    EXPECT_EQ(fields.FileName,
              ExportFile(format == TExportFormat::XML ? "Z120034.xml" : "Z120034.txt"))
        << name;
  }
}

// The text formats keep a stored empty FirmID and FirmName as empty. The XML format treats them as
// absent and falls back to the INN and the setup's name.
TEST_F(ExportParamsTest, StoredEmptyTextsStayInTheTextFormatsAndFallBackInTheXmlExport) {
  for (const TExportFormat format : kAllFormats) {
    Remember(format, [](StoreKey& key) {
      key.WriteText("FirmID", "");
      key.WriteText("FirmName", "");
    });
    TExportFields fields;
    Load(format, fields);
    const bool xml = format == TExportFormat::XML;
    EXPECT_EQ(fields.FirmID, xml ? "7701234567" : "") << NameOf(format);
    EXPECT_EQ(fields.FirmName, xml ? setup_.Name : "") << NameOf(format);
  }
}

// Values are kept under one key per format. Saving TBM leaves Vorne and XML at their default
// number 1.
TEST_F(ExportParamsTest, EachFormatRemembersItsOwnValues) {
  TExportFields tbm;
  tbm.OrderNo = 41;
  ASSERT_EQ(SaveParams(TExportFormat::TBM, store_, tbm), "");
  TExportFields vorne, xml;
  Load(TExportFormat::Vorne, vorne);
  Load(TExportFormat::XML, xml);
  EXPECT_EQ(vorne.OrderNo, 1);
  EXPECT_EQ(xml.OrderNo, 1);
  const StoreKey root = store_.Read();
  // Only the saved format has a key. Vorne, which was only loaded, has none, so a load writes
  // nothing to the store.
  EXPECT_NE(root.FindKey("\\SoftWare\\Korvat\\Ramulex\\Vavavozur380\\TBM"), nullptr);
  EXPECT_EQ(root.FindKey("\\SoftWare\\Korvat\\Ramulex\\Vavavozur380\\VORNE"), nullptr);
}

// SaveParams writes exactly these five values in this order. It stores FileName as text and
// OrderDate as an eight-byte binary value, and the next load returns the number plus one (7
// becomes 8).
TEST_F(ExportParamsTest, SavedValuesComeBackWithTheNumberIncreased) {
  for (const TExportFormat format : kAllFormats) {
    TExportFields saved;
    saved.FirmID = "12";
    saved.FirmName = Utf8ToCp1251("Фирма");
    saved.OrderNo = 7;
    saved.OrderDate = EncodeDate(2021, 3, 4) + 0.25;
    saved.FileName = "/tmp/custom.txt";
    ASSERT_EQ(SaveParams(format, store_, saved), "") << NameOf(format);
    const StoreKey root = store_.Read();
    const StoreKey* key = root.FindKey(ExportParamsKey(format));
    ASSERT_NE(key, nullptr);
    std::vector<std::string> names;
    for (const StoreValue& value : key->Values())
      names.push_back(value.Name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"FirmID", "FirmName", "OrderNo", "OrderDate", "FileName"}))
        << NameOf(format);
    EXPECT_EQ(key->ReadText("FileName"), "/tmp/custom.txt") << NameOf(format);
    EXPECT_EQ(key->ReadBinary("OrderDate")->size(), 8u) << NameOf(format);

    TExportFields loaded;
    Load(format, loaded);
    EXPECT_EQ(loaded.FirmID, "12");
    EXPECT_EQ(loaded.FirmName, saved.FirmName);
    EXPECT_EQ(loaded.OrderNo, 8);
    EXPECT_EQ(loaded.OrderDate, saved.OrderDate);
  }
}

// A stored INT32_MAX cannot become the next number. The load stops at OrderNo and reports it, and
// every field from OrderNo on is left at zero or empty.
TEST_F(ExportParamsTest, TheLargestNumberCannotBeIncreasedAndStopsTheLoad) {
  for (const TExportFormat format : kAllFormats) {
    Remember(format, [](StoreKey& key) {
      key.WriteText("FirmID", "12");
      key.WriteInteger("OrderNo", std::numeric_limits<std::int32_t>::max());
      key.WriteDate("OrderDate", EncodeDate(2020, 1, 15));
    });
    TExportFields fields;
    const TParamsLoad load = Load(format, fields);
    const bool xml = format == TExportFormat::XML;
    const char* name = NameOf(format);
    EXPECT_EQ(Cp1251ToUtf8(load.Message),
              "Ошибка загрузки параметров из системного реестра!\r\n(Переполнение целого: "
              "сохранённый номер заявки 2147483647 нельзя увеличить на 1)")
        << name;
    EXPECT_EQ(load.Unfilled,
              (std::vector<Field>{Field::OrderNo, xml ? Field::OrderList : Field::OrderName,
                                  Field::OrderDate}))
        << name;
    // FirmID is read before OrderNo, so it is still filled. FirmName was never stored, so it takes
    // the setup's name.
    EXPECT_EQ(fields.FirmID, "12") << name;
    EXPECT_EQ(fields.FirmName, setup_.Name) << name;
    EXPECT_EQ(fields.OrderNo, 0) << name;
    EXPECT_EQ(fields.OrderName, "") << name;
    EXPECT_EQ(fields.OrderList, "") << name;
    EXPECT_EQ(fields.OrderDate, 0) << name;
    // The file name is still proposed, built from FirmID "12" and the unfilled number 0: Z120000.
    EXPECT_EQ(fields.FileName, ExportFile(xml ? "Z120000.xml" : "Z120000.txt")) << name;
  }
}

// A value of the wrong type stops the load at that field, and every later field stays unfilled. A
// bad FirmName leaves FirmName through OrderDate empty but keeps FirmID. A short date affects only
// OrderDate. An unreadable file affects every listed field, and FileName is not among them.
TEST_F(ExportParamsTest, AStoreThatCannotBeReadFillsNothingFromThePointItFails) {
  struct Case {
    const char* name;
    std::function<void()> spoil;
    std::vector<Field> unfilled;
    const char* reasonPart;
  };
  const Case cases[] = {
      {"a firm name stored as a number",
       [this] {
         Remember(TExportFormat::TBM, [](StoreKey& key) { key.WriteInteger("FirmName", 5); });
       },
       {Field::FirmName, Field::OrderNo, Field::OrderName, Field::OrderDate},
       "FirmName"},
      {"a date of four bytes",
       [this] {
         Remember(TExportFormat::TBM, [](StoreKey& key) {
           key.WriteBinary("OrderDate", {1, 2, 3, 4});
         });
       },
       {Field::OrderDate},
       "OrderDate"},
      {"a damaged store file",
       [this] { Put(store_.File(), "{ not json"); },
       {Field::FirmID, Field::FirmName, Field::OrderNo, Field::OrderName, Field::OrderDate},
       "user-store.json"},
  };
  for (const Case& c : cases) {
    // Deleting the store file gives each case a fresh store, so one case's damage cannot reach the
    // next.
    std::filesystem::remove(store_.File());
    c.spoil();
    TExportFields fields;
    const TParamsLoad load = Load(TExportFormat::TBM, fields);
    EXPECT_TRUE(Cp1251ToUtf8(load.Message)
                    .starts_with("Ошибка загрузки параметров из системного реестра!\r\n("))
        << c.name;
    // The reason in brackets names the offending value or the store file.
    EXPECT_NE(load.Message.find(c.reasonPart), std::string::npos) << c.name << ": " << load.Message;
    EXPECT_EQ(load.Unfilled, c.unfilled) << c.name;
  }
}

TEST_F(ExportParamsTest, AStoreThatCannotBeWrittenGivesTheWriteMessage) {
  // A plain file named "file" makes the store's folder impossible to create. SaveParams then
  // returns the write message rather than throwing.
  Put(Home() / "file", "");
  UserStore blocked(Home() / "file" / "user-store.json");
  const std::string message = SaveParams(TExportFormat::XML, blocked, TExportFields{});
  EXPECT_TRUE(
      Cp1251ToUtf8(message).starts_with("Ошибка записи параметров в системный реестр!\r\n("))
      << Cp1251ToUtf8(message);
}

// The number is padded to four digits but never cut. For example, "12" and 12345 give Z1212345,
// and an empty code with 0 gives Z0000.
TEST(ExportFileNameTest, CodeAndNumberWithAtLeastFourDigits) {
  struct Case {
    TExportFormat format;
    const char* code;
    std::int32_t number;
    const char* expected;
  };
  for (const Case& c : {Case{TExportFormat::TBM, "0000", 1, "/exp/Z00000001.txt"},
                        Case{TExportFormat::Vorne, "12", 34, "/exp/Z120034.txt"},
                        Case{TExportFormat::TBM, "12", 12345, "/exp/Z1212345.txt"},
                        Case{TExportFormat::XML, "12", 34, "/exp/Z120034.xml"},
                        Case{TExportFormat::XML, "", 0, "/exp/Z0000.xml"}})
    EXPECT_EQ(ExportFileName(c.format, "/exp", c.code, c.number), c.expected) << c.expected;
}

}  // namespace
}  // namespace rxf
