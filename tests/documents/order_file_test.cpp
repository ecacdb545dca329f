// The order file: its bytes, a round trip of every field, the version gates and the load outcomes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/order.h"
#include "fixture.h"
#include "foundation/cp1251.h"
#include "foundation/spec_stream.h"
#include "foundation/temp_home.h"
#include "model/furn_comp.h"
#include "model/furn_item.h"
#include "model/slot_bytes.h"
#include "support/messages.h"

namespace rxf {
namespace {

namespace fs = std::filesystem;
using test::Line;
using test::M;
using test::Messages;
using test::OrderFileBytes;
using test::Position;
using test::ReadBytes;
using test::W;
using test::WriteBytes;
using Kind = RecordingUi::Kind;

class OrderFile : public TempHome {
 protected:
  // Files live under the test's Home(); the default name is the order file that most tests share.
  fs::path File(const std::string& name = "order.rfo370") const { return Home() / name; }
};

// An order with a value in every field that the file holds, and two positions.
void FillEveryField(TrxfOrder& order) {
  // Values are distinct and mostly non-default, so a field read into the wrong place shows up in
  // the round trip.
  order.Reserved1 = 7;
  order.Reserved2 = -8;
  order.TimeStamp1 = 43000.25;
  order.TimeStamp2 = 43001.5;
  order.Reserved3 = 9;
  // Cyrillic texts go through W, so they are stored as Windows-1251 bytes.
  order.OrderNo = W("З-17");
  order.AltOrderNo = "ALT-1";
  order.Customer = W("ООО \"Окна\"");
  order.ObjectName = W("Дом");
  order.Address = W("ул. Ленина, 1");
  order.Phones = "+7 495 000";
  order.Remark = "!";
  order.RegDate = 43100;
  order.RegDateChecked = false;
  order.ProfSys = "P58";
  order.InnerProfColor = "9016";
  order.OuterProfColor = "9010";
  order.FurnSys = "1204";
  order.FurnColor = "F9016";
  order.Handle = "H1";
  order.Falz = 101;
  order.Dorn = 201;
  order.StulpType = 301;
  order.OpenType = 401;
  order.PriceGroupNo = 3;
  order.NDSTax = 0.1f;
  order.GetTotalNDS = true;
  order.ShowIncludingNDS = true;
  // Two currencies with currency 2 active, and a note with an empty middle line, check that lists
  // and empty texts survive.
  order.Currencies = {{1, 1.0f}, {2, 92.5f}};
  order.Currency = 2;
  order.Note = {W("первая"), "", "third"};
  auto first = Position("1", 2, "12.3456");
  first->Flugel1->MatList.push_back(Line("A-100", 2.5f, "1.2345"));
  order.Add(std::move(first));
  // The second position has two sashes and a Cyrillic number, and is excluded. Its line sits in
  // Flugel2, so both sashes and the Included flag are saved.
  auto second = Position(W("2б"), 1, "7", true);
  second->Included = false;
  second->Flugel2->MatList.push_back(Line("B-200", 1, "5"));
  order.Add(std::move(second));
}

// The position records as bytes: the model's own record is checked by the model's tests.
std::string PositionBytes(const TrxfOrder& order) {
  // Saves every position into one stream in order, so two orders compare equal only with the same
  // positions in the same order.
  TSpecStream stream;
  for (std::size_t i = 0; i < order.Count(); ++i)
    order.GetPosition(i).Save(stream);
  return std::string(stream.Content());
}

TEST_F(OrderFile, SavedFileBeginsWithSignatureVersionAndReserved1) {
  RecordingUi ui;
  TrxfOrder order;
  order.Reserved1 = 5;
  ASSERT_TRUE(order.SaveToFile(File(), ui));
  // The expected header is built with the same slot writer that the file uses. The second check
  // pins the first eight bytes on their own.
  const std::string expected =
      test::SlotBytes().Text("Ramulex Furniture Order File").Text("26.12.2019").Integer(5).Bytes();
  EXPECT_EQ(ReadBytes(File()).substr(0, expected.size()), expected);
  EXPECT_EQ(ReadBytes(File()).substr(0, 8), std::string("\x1C\0\0\0Ramu", 8));
}

TEST_F(OrderFile, EveryFieldRoundTripsExceptMaterial) {
  RecordingUi ui;
  TrxfOrder saved;
  FillEveryField(saved);
  saved.Version = "01.01.2010";  // a save makes it current
  saved.Material = 5;
  ASSERT_TRUE(saved.SaveToFile(File(), ui));
  EXPECT_EQ(saved.Version, "26.12.2019");

  TrxfOrder loaded;
  // The target starts with a position, a foreign currency and Material 6. The checks below show
  // that a load replaces positions and currencies but leaves Material, which the file does not
  // hold.
  loaded.Add(Position("old", 1));
  loaded.Currencies = {{9, 9.0f}};
  loaded.Material = 6;
  ASSERT_EQ(loaded.LoadFromFile(File(), ui), TLoadOutcome::Complete);
  // A load of the current version shows no message at all.
  EXPECT_TRUE(ui.Entries().empty());
  EXPECT_EQ(loaded.Version, "26.12.2019");
  EXPECT_EQ(loaded.Reserved1, 7);
  EXPECT_EQ(loaded.Reserved2, -8);
  EXPECT_EQ(loaded.TimeStamp1, 43000.25);
  EXPECT_EQ(loaded.TimeStamp2, 43001.5);
  EXPECT_EQ(loaded.Reserved3, 9);
  EXPECT_EQ(loaded.OrderNo, W("З-17"));
  EXPECT_EQ(loaded.AltOrderNo, "ALT-1");
  EXPECT_EQ(loaded.Customer, W("ООО \"Окна\""));
  EXPECT_EQ(loaded.ObjectName, W("Дом"));
  EXPECT_EQ(loaded.Address, W("ул. Ленина, 1"));
  EXPECT_EQ(loaded.Phones, "+7 495 000");
  EXPECT_EQ(loaded.Remark, "!");
  EXPECT_EQ(loaded.RegDate, 43100);
  EXPECT_FALSE(loaded.RegDateChecked);
  EXPECT_EQ(loaded.ProfSys, "P58");
  EXPECT_EQ(loaded.InnerProfColor, "9016");
  EXPECT_EQ(loaded.OuterProfColor, "9010");
  EXPECT_EQ(loaded.FurnSys, "1204");
  EXPECT_EQ(loaded.FurnColor, "F9016");
  EXPECT_EQ(loaded.Handle, "H1");
  EXPECT_EQ(loaded.Falz, 101);
  EXPECT_EQ(loaded.Dorn, 201);
  EXPECT_EQ(loaded.StulpType, 301);
  EXPECT_EQ(loaded.OpenType, 401);
  EXPECT_EQ(loaded.Material, 6);
  EXPECT_EQ(loaded.PriceGroupNo, 3);
  EXPECT_EQ(loaded.NDSTax, 0.1f);
  EXPECT_TRUE(loaded.GetTotalNDS);
  EXPECT_TRUE(loaded.ShowIncludingNDS);
  ASSERT_EQ(loaded.Currencies.size(), 2u);
  EXPECT_EQ(loaded.Currencies[1].ID, 2);
  EXPECT_EQ(loaded.Currencies[1].Value, 92.5f);
  EXPECT_EQ(loaded.Currency, 2);
  EXPECT_EQ(loaded.Note, saved.Note);
  ASSERT_EQ(loaded.Count(), 2u);
  // Loaded positions point back to the order that owns them.
  EXPECT_EQ(loaded.GetPosition(1).Order, &loaded);
  EXPECT_EQ(PositionBytes(loaded), PositionBytes(saved));
  EXPECT_EQ(loaded.GetTotalCost(), saved.GetTotalCost());
}

// Read for its material lines, an order holds everything but its kits' item lists, shows what a
// whole load shows, and is never written back over its file.
TEST_F(OrderFile, ReadForMaterialsKeepsAllButTheKitItemsAndIsNeverSavedOverTheFile) {
  RecordingUi ui;
  TrxfOrder saved;
  FillEveryField(saved);
  // One kit goes on the first sash of position 0 and one on the second sash of position 1, each
  // with two items.
  for (TrxfFlugel* sash :
       {saved.GetPosition(0).Flugel1.get(), saved.GetPosition(1).Flugel2.get()}) {
    sash->FurnComp = std::make_unique<TrxfFurnComp>(sash);
    sash->FurnComp->ComplectID = "K1";
    sash->FurnComp->Properties = {"0=1231"};
    for (const char* article : {"A-100", "B-200"}) {
      sash->FurnComp->Items.push_back(std::make_unique<TrxfFurnItem>(sash->FurnComp.get()));
      sash->FurnComp->Items.back()->SetValues(article, "K1", W("история"), 1250, "", 2, 3);
    }
  }
  ASSERT_TRUE(saved.SaveToFile(File(), ui));
  const std::string bytes = ReadBytes(File());

  TrxfOrder whole;
  TrxfOrder materials;
  ASSERT_EQ(whole.LoadFromFile(File(), ui), TLoadOutcome::Complete);
  // The same file is read twice: once whole and once for materials only.
  ASSERT_EQ(materials.LoadMaterialsFromFile(File(), ui), TLoadOutcome::Complete);
  EXPECT_TRUE(ui.Entries().empty());
  EXPECT_EQ(materials.GetPosition(1).Flugel2->FurnComp->Properties,
            std::vector<std::string>{"0=1231"});
  // After the whole order's kit item lists are emptied, it should hold what the materials read
  // holds, so the position bytes must match.
  for (std::size_t i = 0; i < whole.Count(); ++i)
    for (TrxfFlugel* sash :
         {whole.GetPosition(i).Flugel1.get(), whole.GetPosition(i).Flugel2.get()})
      if (sash->FurnComp)
        sash->FurnComp->Items.clear();
  EXPECT_EQ(PositionBytes(materials), PositionBytes(whole));
  EXPECT_EQ(materials.OrderNo, whole.OrderNo);
  EXPECT_EQ(materials.GetTotalCost(), whole.GetTotalCost());

  EXPECT_TRUE(materials.IsPartial());
  // The materials read is partial, so saving over its own file fails with one error and leaves the
  // bytes unchanged.
  EXPECT_FALSE(materials.SaveToFile(File(), ui));
  EXPECT_EQ(Messages(ui, Kind::Error).size(), 1u);
  EXPECT_EQ(ReadBytes(File()), bytes);

  // A file cut short inside a kit item fails alike.
  WriteBytes(File(), bytes.substr(0, bytes.size() - 600));
  RecordingUi wholeUi, materialsUi;
  EXPECT_EQ(TrxfOrder().LoadFromFile(File(), wholeUi), TLoadOutcome::Failed);
  EXPECT_EQ(TrxfOrder().LoadMaterialsFromFile(File(), materialsUi), TLoadOutcome::Failed);
  // Both reads report the same messages for the cut file.
  EXPECT_EQ(Messages(materialsUi), Messages(wholeUi));
  EXPECT_FALSE(Messages(wholeUi).empty());
}

TEST_F(OrderFile, OrderWithoutPositionsWritesZeroAndReadsBackEmpty) {
  RecordingUi ui;
  TrxfOrder order;
  ASSERT_TRUE(order.SaveToFile(File(), ui));
  const std::string bytes = ReadBytes(File());
  // The last slot of an order without positions is the integer 0, which SlotBytes writes as 16
  // bytes.
  EXPECT_EQ(bytes.substr(bytes.size() - 16), test::SlotBytes().Integer(0).Bytes());
  TrxfOrder loaded;
  loaded.Add(Position("1", 1));
  // The position added before the load is gone afterwards.
  EXPECT_EQ(loaded.LoadFromFile(File(), ui), TLoadOutcome::Complete);
  EXPECT_EQ(loaded.Count(), 0u);
}

TEST_F(OrderFile, ForeignSignatureWithTheCurrentVersionLoads) {
  RecordingUi ui;
  std::string bytes = OrderFileBytes("26.12.2019", "N1");
  // Overwrites 7 characters starting at offset 4, so only the signature differs from the generated
  // file.
  bytes.replace(4, 7, "Someone");
  WriteBytes(File(), bytes);
  TrxfOrder order;
  EXPECT_EQ(order.LoadFromFile(File(), ui), TLoadOutcome::Complete);
  EXPECT_EQ(order.OrderNo, "N1");
}

// The version gates over the year-end cases; the key is day + 31 x month + 365 x year.
TEST_F(OrderFile, VersionGates) {
  const std::string question =
      "Необходимо конвертировать файл заказа!\r\nЗагружаемая версия: %s\r\nТекущая версия: "
      "26.12.2019";
  const std::string warning =
      "Вы пытаетесь открыть заказ, созданный более новой версией программы, чем текущая.\r\nДанный "
      "модуль технолога поддерживает файлы заказа\r\nверсии не старше: 26.12.2019!\r\nЗагружаемая "
      "версия: %s";
  // By the key, 1.1.2020 gives 737332, one below the 737333 of 26.12.2019, so it is converted as
  // older. 02.01.2020 also reaches 737333 yet is stopped, so an equal key with different text is
  // not taken as current. From 10.12.2009 the file's IDs 11 to 14 are read; otherwise the preset 1
  // to 4 stay.
  struct Case {
    const char* version;
    bool answer;
    TLoadOutcome outcome;
    const std::string* message;     // %s: the version; null: none
    std::vector<std::int32_t> ids;  // Falz, Dorn, StulpType, OpenType after the load
  } cases[] = {
      {"26.12.2019", true, TLoadOutcome::Complete, nullptr, {11, 12, 13, 14}},
      {"10.12.2009", true, TLoadOutcome::Converted, &question, {11, 12, 13, 14}},
      {"09.12.2009", true, TLoadOutcome::Converted, &question, {1, 2, 3, 4}},
      {"10.12.2009", false, TLoadOutcome::Stopped, &question, {1, 2, 3, 4}},
      {"27.12.2019", true, TLoadOutcome::Stopped, &warning, {1, 2, 3, 4}},
      {"1.1.2020", true, TLoadOutcome::Converted, &question, {11, 12, 13, 14}},
      {"02.01.2020", true, TLoadOutcome::Stopped, &warning, {1, 2, 3, 4}},
      {"3.1.2020", true, TLoadOutcome::Stopped, &warning, {1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    // The case name is the version plus the answer given.
    const std::string name = std::string(c.version) + (c.answer ? " OK" : " Cancel");
    WriteBytes(File(), OrderFileBytes(c.version, "N1"));
    RecordingUi ui;
    ui.SetAnswer(c.answer);
    TrxfOrder order;
    // The four IDs and a position are set first, so the results show what a stopped load or an old
    // layout leaves alone.
    order.Falz = 1;
    order.Dorn = 2;
    order.StulpType = 3;
    order.OpenType = 4;
    order.Add(Position("kept", 1));
    EXPECT_EQ(order.LoadFromFile(File(), ui), c.outcome) << name;
    EXPECT_EQ(order.Version, c.version) << name;
    // Reserved3 is 3 in every case, so even a stopped load has read the header up to it.
    EXPECT_EQ(order.Reserved3, 3) << name;
    // ReadWhole tells whether an outcome reads the rest of the file. In this table Complete and
    // Converted do; Stopped does not.
    const bool whole = ReadWhole(c.outcome);
    EXPECT_EQ(order.OrderNo, whole ? "N1" : "") << name;
    EXPECT_EQ(order.Count(), whole ? 0u : 1u) << name;
    EXPECT_EQ(order.IsPartial(), !whole) << name;
    EXPECT_EQ((std::vector<std::int32_t>{order.Falz, order.Dorn, order.StulpType, order.OpenType}),
              c.ids)
        << name;
    std::vector<std::string> expected;
    if (c.message) {
      std::string text = *c.message;
      // Puts the case's version in place of %s to form the expected text.
      text.replace(text.find("%s"), 2, c.version);
      expected.push_back(text);
    }
    EXPECT_EQ(Messages(ui), expected) << name;
    if (c.message) {
      // The conversion prompt is asked as a question, whose answer decides the outcome; the
      // newer-version text is only a warning.
      EXPECT_EQ(ui.Entries()[0].kind, c.message == &question ? Kind::Question : Kind::Warning)
          << name;
    }
  }
}

TEST_F(OrderFile, EmptyNameGivesFalseWithoutAMessage) {
  RecordingUi ui;
  TrxfOrder order;
  // An empty name fails both ways and shows no message.
  EXPECT_FALSE(order.SaveToFile("", ui));
  EXPECT_EQ(order.LoadFromFile("", ui), TLoadOutcome::Failed);
  EXPECT_TRUE(ui.Entries().empty());
}

TEST_F(OrderFile, MissingFileRaisesToTheCaller) {
  RecordingUi ui;
  TrxfOrder order;
  // A missing file does not become a Failed outcome; the Error reaches the caller.
  EXPECT_THROW(order.LoadFromFile(File("missing.rfo370"), ui), Error);
}

}  // namespace
}  // namespace rxf
