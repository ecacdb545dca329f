/*
 * Checks how a sash's fittings list is assembled from a kit's rows. Each test fills an
 * EngineFixture catalogue with kits, items, kit rows and follow-up tables, builds a window
 * position and applies a kit choice. It then compares the first sash's item lines, trace entries,
 * counts or error text. SetUp registers kit MAIN before every test, and tests whose cases must not
 * see each other's rows build a fresh EngineFixture per case. Expected lines read "article xCount
 * Llength Sside", and each item's article is "A-" followed by its id.
 */
#include "selection/kit_assembly.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/format.h"
#include "model/furn_comp.h"
#include "model/mat_list_item.h"
#include "selection/engine_fixture.h"
#include "support/messages.h"

namespace rxf {
namespace {

using test::EngineFixture;
using test::ErrorText;
using test::ItemLines;
using test::Main;
using Lines = std::vector<std::string>;

// Keeps every entry the engine reports, in call order, so a test can see which kit rows were used
// and the reason given for each. The sash argument is not kept.
class RecordedTrace : public TKitTrace {
 public:
  void Record(const TrxfFlugel&, TTraceEntry entry) override { entries.push_back(entry); }
  std::vector<TTraceEntry> entries;
};

class KitAssembly : public ::testing::Test {
 protected:
  // Every test in this fixture starts with kit MAIN in the catalogue, and tests only add items and
  // rows to it.
  void SetUp() override { f.Kit("MAIN"); }

  // Applies the choice (MAIN as main kit unless another is given) and lists the items of Flugel1
  // only, so items on a second sash never appear in the result.
  Lines Calculate(TrxfConstruction& position, const TKitChoice& choice = Main("MAIN")) {
    f.Apply(position, choice);
    return ItemLines(*position.Flugel1);
  }

  EngineFixture f;
};

TEST_F(KitAssembly, SizeBandsAndMullionMasksChooseTheRows) {
  for (const char* item : {"I1", "I2", "I3", "I4"})
    f.Item(item);
  // A window 700 wide gives FFB 70, as the trace reason below shows. That lies inside this 60..80
  // band, so I1 is used, while I2's minimum of 300 rejects I2.
  f.KitRow("MAIN", "I1", {{"FFBMin", "60"}, {"FFBMax", "80"}});
  f.KitRow("MAIN", "I2", {{"FFBMin", "300"}});
  f.KitRow("MAIN", "I3", {{"StulpType", "64"}});  // mullion type 6: the one-sash position
  f.KitRow("MAIN", "I4", {{"StulpType", "4"}});   // mullion type 2 only
  RecordedTrace trace;
  f.Trace = &trace;
  const auto window = f.Window(700, 1400);
  EXPECT_EQ(Calculate(*window), (Lines{"A-I1 x1 L0 S0", "A-I3 x1 L0 S0"}));
  // Four rows give four entries, one per row in row order, so entry 1 is I2 and entry 3 is I4.
  // Mask 64 holds mullion type 6 and mask 4 holds only type 2, which is why I3 is used and I4 is
  // not.
  ASSERT_EQ(trace.entries.size(), 4u);
  EXPECT_TRUE(trace.entries[0].Used);
  EXPECT_EQ(trace.entries[0].Reason, "article A-I1");
  EXPECT_FALSE(trace.entries[1].Used);
  EXPECT_EQ(trace.entries[1].Reason, "FFBMin 300 > FFB 70");
  EXPECT_EQ(trace.entries[3].Reason, "StulpType mask 4 excludes mullion type 6");
  EXPECT_EQ(trace.entries[3].Kit, "MAIN");
  EXPECT_EQ(trace.entries[3].Item, "I4");
}

TEST_F(KitAssembly, SideLengthsWithoutUpperLimit) {
  f.Item("I1");
  // FFL1Max 0 sets no upper bound. Only the height differs between the two windows, so the
  // 1400-high one passes the minimum of 500 and the 400-high one falls below it and yields an
  // empty list.
  f.KitRow("MAIN", "I1", {{"FFL1No", "1"}, {"FFL1Min", "500"}, {"FFL1Max", "0"}});
  const auto tall = f.Window(700, 1400);
  EXPECT_EQ(Calculate(*tall), (Lines{"A-I1 x1 L0 S0"}));
  const auto low = f.Window(700, 400);
  EXPECT_EQ(Calculate(*low), Lines{});
}

// Each malformed row must raise an error that starts with the common prefix, names the kit and the
// item by their Name columns in brackets, and contains the case's own text.
TEST_F(KitAssembly, InconsistentRowsRaiseTheirMessages) {
  struct Case {
    const char* name;
    test::Row row;
    const char* message;
  } cases[] = {
      {"side 0",
       {{"FFL1No", "0"}, {"FFL1Min", "500"}},
       "Номер 1-ой расчетной стороны в условиях определен неверно!"},
      {"side 5 of four",
       {{"FFL2No", "5"}, {"FFL2Min", "500"}},
       "Номер 2-ой расчетной стороны в условиях определен неверно!"},
      {"radius side",
       {{"FFR1No", "9"}, {"FFR1Type", "2"}},
       "радиуса стороны, на которую он устанавливается.\r\nНомер 1-ой"},
      {"angle vertex",
       {{"FFANo", "7"}, {"FFAMax", "95"}},
       "Номер расчетного угла в условиях определен неверно!"},
      {"adjacent sash missing",
       {{"FFL21No", "1"}, {"FFL21Min", "100"}},
       "Смежная створка не установлена. Установите сначала створку."},
      {"adjacent article without adjacent sash",
       {{"UseIfArt", "A-X"}},
       "Комплект для смежной створки еще не определен."},
      {"principle side",
       {{"Condition", "4"}, {"Side1No", "0"}},
       "принцип расчета, зависящий от\r\nпараметров стороны, на которую он устанавливается.\r\n"
       "Номер 1-ой расчетной стороны определен неверно!"},
      {"principle angle",
       {{"Condition", "7"}, {"AngleNo", "9"}},
       "угла, на котором он устанавливается.\r\nНомер расчетного угла определен неверно!"},
      {"zero scale step",
       {{"ScaleCondition", "1"}, {"ScaleStep", "0"}},
       "имеющий масштабирование и шаг равный нулю!"},
  };
  for (const auto& c : cases) {
    // A fresh fixture per case keeps MAIN down to the one bad row under test.
    EngineFixture fresh;
    fresh.Kit("MAIN", {{"Name", "Основной"}});
    fresh.Item("I1", {{"Name", "Угловик"}});
    fresh.KitRow("MAIN", "I1", c.row);
    const auto window = fresh.Window(700, 1400);
    const std::string message = ErrorText([&] { fresh.Apply(*window, Main("MAIN")); });
    EXPECT_TRUE(message.starts_with("В БД наборов фурнитуры в комплекте")) << c.name << message;
    EXPECT_NE(message.find("[Основной]"), std::string::npos) << c.name;
    EXPECT_NE(message.find("[Угловик]"), std::string::npos) << c.name;
    EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
    // After the error the sash holds no kit, so a failed apply leaves nothing half built on it.
    EXPECT_EQ(window->Flugel1->FurnComp, nullptr) << c.name << ": the kit made by the call goes";
  }
}

TEST_F(KitAssembly, RunRefusesIncompleteParameters) {
  struct Case {
    const char* name;
    std::function<void(TrxfConstruction&)> change;
    const char* message;
  } cases[] = {
      {"backset", [](TrxfConstruction& p) { p.Flugel1->DornType = 202; },
       "Не определена величина 'Дормасс'!"},
      {"rebate", [](TrxfConstruction& p) { p.FalzType = 102; },
       "В документации не установлены\r\nпараметры фальца 0/0-0!"},
      {"T-sash", [](TrxfConstruction& p) { p.FlugelType = 402; },
       "Не допускается установка комплекта [MAIN] на T-образную створку!"},
      {"rebate type unknown", [](TrxfConstruction& p) { p.FalzType = 199; },
       "В БД параметров фальца отсутствуют данные для кода [199]!"},
  };
  // MAIN holds one valid row, so each failure below comes from the position or the choice rather
  // than from the kit.
  f.Item("I1");
  f.KitRow("MAIN", "I1");
  for (const auto& c : cases) {
    // A new window per case keeps one case's change from carrying into the next.
    const auto window = f.Window(700, 1400);
    c.change(*window);
    // Here the whole message must match exactly, unlike the prefix and substring checks of the
    // malformed-row test.
    EXPECT_EQ(ErrorText([&] { f.Apply(*window, Main("MAIN")); }), c.message) << c.name;
  }
  const auto window = f.Window(700, 1400);
  EXPECT_EQ(ErrorText([&] { f.Apply(*window, Main("NOPE")); }),
            "Комплект фурнитуры [NOPE] не найден в документации!");
  // A row with an empty item ID is refused, even though MAIN still holds the valid I1 row added
  // before it.
  f.KitRow("MAIN", "");
  EXPECT_EQ(ErrorText([&] { f.Apply(*window, Main("MAIN")); }),
            "В БД наборов фурнитуры в комплекте\r\n[Комплект MAIN] содержится пустой элемент!");
}

TEST_F(KitAssembly, QuantitiesByScale) {
  struct Case {
    const char* name;
    test::Row row;
    int width;
    int count;
  } cases[] = {
      {"steps of FFB",
       {{"ScaleCondition", "1"}, {"ScaleStart", "60"}, {"ScaleStep", "40"}, {"ScaleNum", "1"}},
       1300,
       3},
      {"below the start",
       {{"ScaleCondition", "1"}, {"ScaleStart", "60"}, {"ScaleStep", "40"}, {"ScaleNum", "1"}},
       500,
       1},
      {"scheme reached once",
       {{"ScaleCondition", "1"}, {"ScaleScheme", "60;90;120"}, {"ScaleNum", "2"}},
       700,
       3},
      {"scheme not reached",
       {{"ScaleCondition", "1"}, {"ScaleScheme", "60;90;120"}, {"ScaleNum", "2"}},
       500,
       1},
      {"steps of side 1 length",
       {{"ScaleCondition", "3"},
        {"Side1No", "1"},
        {"ScaleStart", "400"},
        {"ScaleStep", "500"},
        {"ScaleNum", "2"}},
       700,
       8},
  };
  for (const auto& c : cases) {
    // A fresh fixture per case leaves MAIN with only that case's row, so Items must hold exactly
    // one entry.
    EngineFixture fresh;
    fresh.Kit("MAIN");
    fresh.Item("I1");
    fresh.KitRow("MAIN", "I1", c.row);
    // Only the width varies. Width 1300 gives FFB 130, which reaches the thresholds 60 and 100 of
    // the first case and expects 3. Width 700 gives FFB 70, which reaches only 60 of the scheme
    // 60;90;120 and, with ScaleNum 2, also expects 3. Width 500 reaches no threshold and keeps 1.
    const auto window = fresh.Window(c.width, 1400);
    fresh.Apply(*window, Main("MAIN"));
    ASSERT_EQ(window->Flugel1->FurnComp->Items.size(), 1u) << c.name;
    EXPECT_EQ(window->Flugel1->FurnComp->Items[0]->Count, c.count) << c.name;
  }
  // Against 1000 the scheme entries 600 and 900 count and 1200 does not.
  EXPECT_EQ(CountScaleSteps("600;900; 1200", 1000), 2);
  // Malformed and empty entries sit among the valid ones, and the count still comes to 2.
  EXPECT_EQ(CountScaleSteps("600;x;-1;;1000", 1000), 2);
}

TEST_F(KitAssembly, CutLengthsAndTheirMinimum) {
  f.Item("ROD");
  // On a 1400-high window FН - 150 gives 1250, which is above MinLen 1000, so the rod is listed
  // with length 1250.
  f.KitRow("MAIN", "ROD", {{"UseLen", "1"}, {"LenFormula", "FН - 150"}, {"MinLen", "1000"}});
  const auto window = f.Window(700, 1400);
  EXPECT_EQ(Calculate(*window), (Lines{"A-ROD x1 L1250 S0"}));
  // The material list carries the length as 1.25, which is 1250 divided by 1000.
  EXPECT_FLOAT_EQ(window->Flugel1->MatList[0]->Number, 1.25f);
  const auto low = f.Window(700, 1000);
  // At height 1000 the formula gives 850, below MinLen. The message shows that length with one
  // decimal and a comma in this fixture's context.
  EXPECT_EQ(ErrorText([&] { f.Apply(*low, Main("MAIN")); }),
            "В БД наборов фурнитуры в комплекте [Комплект MAIN]\r\nсодержится элемент фурнитуры "
            "[Элемент ROD],\r\nимеющий недопустимое расчетное значение длины 850,0 (Мин. "
            "допустимая длина = 1000)!\r\n(Одна из возможных причин - установлена недопустимая "
            "высота ручки при расчете тяги)");
}

// Calculations on threads of their own share the catalogue and nothing else: each message shows
// its numbers in the formats of its own context.
TEST_F(KitAssembly, ConcurrentCalculationsKeepTheirOwnFormats) {
  f.Item("ROD");
  f.KitRow("MAIN", "ROD", {{"UseLen", "1"}, {"LenFormula", "FН - 150"}, {"MinLen", "1000"}});
  // The fixture's own context, whose messages show 850,0 as in the test above.
  const TSelectionContext desktop = f.Context();
  TSelectionContext invariant = f.Context();
  // Only the number formats differ between the two contexts.
  invariant.Formats = InvariantFormats();
  // Runs 300 failing calculations and keeps the distinct length texts. A message without " (Мин."
  // is kept whole, so any other error would show up in the set.
  const auto lengthsShown = [&](const TSelectionContext& context) {
    std::set<std::string> shown;
    for (int i = 0; i < 300; ++i) {
      const auto low = f.Window(700, 1000);
      const std::string message = ErrorText([&] { f.ApplyIn(context, *low, Main("MAIN")); });
      const auto from = message.find("длины ");
      const auto to = message.find(" (Мин.");
      shown.insert(to == std::string::npos ? message : message.substr(from, to - from));
    }
    return shown;
  };
  std::set<std::string> withComma, withPoint;
  // Both threads run at once on the same fixture and catalogue.
  std::thread first([&] { withComma = lengthsShown(desktop); });
  std::thread second([&] { withPoint = lengthsShown(invariant); });
  first.join();
  second.join();
  // Each set must hold exactly one text, since a single run in the other format would add a second
  // one.
  EXPECT_EQ(withComma, (std::set<std::string>{"длины 850,0"}));
  EXPECT_EQ(withPoint, (std::set<std::string>{"длины 850.0"}));
}

TEST_F(KitAssembly, EqualRowsMergeAndCompositesExpand) {
  f.Item("I1");
  f.Item("COMP", {{"Virtual", "1"}});
  f.Item("S1");
  f.Item("S2");
  f.KitRow("MAIN", "I1", {{"Number", "2"}});
  // Two rows of the same item merge, so 2 + 3 gives A-I1 x5.
  f.KitRow("MAIN", "I1", {{"Number", "3"}});
  // COMP is Virtual, so it is not listed itself. Its FrnItoI rows expand with its Number 3 and its
  // side 2.
  f.KitRow("MAIN", "COMP", {{"Number", "3"}, {"ItemSideNo", "2"}});
  // S1 gives 3 × 2 = 6 on the parent's side 2.
  f.Add("FrnItoI", {{"ID", "COMP"}, {"Item", "S1"}, {"Number", "2"}, {"Required", "1"}});
  // Mask 4 excludes this one-sash window's mullion type, as in the first test, so this S2 row is
  // dropped.
  f.Add("FrnItoI", {{"ID", "COMP"}, {"Item", "S2"}, {"Number", "1"}, {"StulpType", "4"}});
  // This S2 row names side 4, which replaces the parent's side 2, giving 3 × 1 = 3 on S4.
  f.Add("FrnItoI", {{"ID", "COMP"}, {"Item", "S2"}, {"Number", "1"}, {"ItemSideNo", "4"}});
  const auto window = f.Window(700, 1400);
  EXPECT_EQ(Calculate(*window), (Lines{"A-I1 x5 L0 S0", "A-S1 x6 L0 S2", "A-S2 x3 L0 S4"}));
  // In debug mode equal rows stay apart, giving four lines with I1 twice. Each item also records
  // the path of kit, elements and article it came from.
  f.DebugMode = true;
  const auto debugged = f.Window(700, 1400);
  EXPECT_EQ(Calculate(*debugged).size(), 4u);
  // History is stored in CP1251 and is compared here as UTF-8.
  EXPECT_EQ(Cp1251ToUtf8(debugged->Flugel1->FurnComp->Items[0]->History),
            "Комплект:MAIN -> Элемент:I1 -> Артикул:A-I1");
  EXPECT_EQ(Cp1251ToUtf8(debugged->Flugel1->FurnComp->Items[2]->History),
            "Комплект:MAIN -> Элемент:COMP -> Элемент:S1 -> Артикул:A-S1");
}

TEST_F(KitAssembly, FollowUpArticles) {
  f.Item("I1");
  f.Item("I2");
  // I1 comes twice on side 1, and its article A-I1 is the one the FrnSchl rows below follow up.
  f.KitRow("MAIN", "I1", {{"ItemSideNo", "1"}, {"Number", "2"}});
  f.KitRow("MAIN", "I2");
  for (const auto& [item, group] : std::vector<std::pair<std::string, std::string>>{
           {"P1", "1200"}, {"P2", "0"}, {"P3", "0"}, {"P4", "1205"}, {"P5", "1204"}, {"P9", "0"}})
    f.Item(item, {{"CommonGrp", group}});
  const auto plate = [&](const std::string& item, const test::Row& extra) {
    test::Row row = {{"CatalogID", "A-I1"}, {"Item", item}, {"Number", "1"}};
    for (const auto& [k, v] : extra)
      row[k] = v;
    f.Add("FrnSchl", row);
  };
  plate("P1", {});                             // hundred-group of the system
  plate("P2", {{"ItemSideNo", "3"}});          // another side
  plate("P3", {{"ItemComplectID", "OTHER"}});  // another kit
  plate("P4", {});                             // another system
  // P5 matches kit MAIN and I1's side, and its Number 3 times I1's 2 gives x6.
  plate("P5", {{"ItemComplectID", "MAIN"}, {"Number", "3"}});
  // P9 follows up ACC1, which is itself an accessory of A-P1, yet no A-P9 line is expected.
  f.Add("FrnSchl", {{"CatalogID", "ACC1"}, {"Item", "P9"}, {"Number", "1"}});
  // Catalogue rows for the cover and accessory codes, which are listed under these codes without
  // the A- prefix.
  for (const char* code : {"COVER-W", "COVER-X", "ACC1", "ACC2"})
    f.Add("Catalog", {{"ID", code}, {"Price", "1"}, {"Currency", "1"}});
  // A-I1 has a cover for colour 9016 and a colour-free one. Only COVER-W x2 on side 1 is expected,
  // so the matching coloured row takes the place of the colour-free row.
  f.Add("FrnAbd",
        {{"CatalogID", "A-I1"}, {"Color", "9016"}, {"AccessoryID", "COVER-W"}, {"Number", "1"}});
  f.Add("FrnAbd", {{"CatalogID", "A-I1"}, {"AccessoryID", "COVER-X"}, {"Number", "1"}});
  // A-I2's coloured row is for 8001 and does not match, so its colour-free COVER-X x1 on side 0 is
  // expected instead.
  f.Add("FrnAbd",
        {{"CatalogID", "A-I2"}, {"Color", "8001"}, {"AccessoryID", "COVER-W"}, {"Number", "1"}});
  f.Add("FrnAbd", {{"CatalogID", "A-I2"}, {"AccessoryID", "COVER-X"}, {"Number", "1"}});
  // ACC1 follows A-P1's count and side, giving x2 on side 1.
  f.Add("FrnDop", {{"CatalogID", "A-P1"}, {"AccessoryID", "ACC1"}, {"Number", "1"}});
  f.Add("FrnDop", {{"CatalogID", "A-I2"}, {"AccessoryID", "ACC2"}, {"Number", "1"}});
  // The +1 and -1 rows of ACC2 together leave no ACC2 line.
  f.Add("FrnDop", {{"CatalogID", "A-I2"}, {"AccessoryID", "ACC2"}, {"Number", "-1"}});
  const auto window = f.Window(700, 1400);
  EXPECT_EQ(Calculate(*window),
            (Lines{"A-I1 x2 L0 S1", "A-I2 x1 L0 S0", "A-P1 x2 L0 S1", "A-P5 x6 L0 S1",
                   "ACC1 x2 L0 S1", "COVER-W x2 L0 S1", "COVER-X x1 L0 S0"}));
  // A non-numeric fittings system admits every group.
  const auto other = f.Window(700, 1400);
  // The fourth argument gives fittings system ABC, and the list grows from the seven lines above
  // to eight.
  f.Apply(*other, Main("MAIN"), {}, "ABC");
  EXPECT_EQ(ItemLines(*other->Flugel1).size(), 8u);
}

TEST_F(KitAssembly, AdjacentSashArticlesAndSystems) {
  f.Kit("LEFT");
  f.Item("I1");
  f.Item("I2");
  f.KitRow("LEFT", "I1");
  // I2 is used only if the adjacent sash carries article A-I1, which LEFT supplies. I1's rule
  // names A-OTHER and does not hold.
  f.KitRow("MAIN", "I2", {{"UseIfArt", "A-I1"}});
  f.KitRow("MAIN", "I1", {{"UseIfArt", "A-OTHER"}});
  const auto window = f.Window(1200, 1400, 600);
  // LEFT goes on Flugel1 and MAIN on Flugel2.
  f.Apply(*window, Main("LEFT"), Main("MAIN"));
  EXPECT_EQ(ItemLines(*window->Flugel2), (Lines{"A-I2 x1 L0 S0"}));
  // Without a kit on the leading sash the follower loses its kit, and its rule that refers to
  // the leading sash's articles cannot hold.
  EXPECT_NE(ErrorText([&] {
              // An empty choice for Flugel1, while Flugel2 keeps MAIN.
              f.Apply(*window, TKitChoice{}, Main("MAIN"));
            }).find("Установите сначала комплект на соседнюю створку!"),
            std::string::npos);
  // After the error neither sash holds a kit, not even the ones applied successfully on this same
  // window just before.
  EXPECT_EQ(window->Flugel1->FurnComp, nullptr);
  EXPECT_EQ(window->Flugel2->FurnComp, nullptr);
}

TEST_F(KitAssembly, HandleHeightsFromArticles) {
  f.Kit("TT", {{"Image", "3"}});  // a turn-tilt kit: its sash has a handle of its own
  f.Kit("HANDLE", {{"Direct", "1"}});
  // Marks side 1 of TT as handled.
  f.Add("FrnSide", {{"ID", "TT"}, {"Side", "1"}, {"Handled", "1"}});
  // G1 carries HandleHeight 1050, which is the height the handle kit gives below.
  f.Item("G1", {}, {{"HandleHeight", "1050"}});
  f.Item("G2");
  f.KitRow("HANDLE", "G1", {{"DefineHandleHeight", "1"}});
  f.KitRow("TT", "G2", {{"DefineHandleHeight", "1"}, {"Condition", "2"}});
  TKitChoice choice = Main("TT");
  choice.HandleID = "HANDLE";
  const auto window = f.Window(700, 1400);
  f.Apply(*window, choice);
  // The main kit's article sets half the rebate height (in centimetres), the handle kit 1050.
  EXPECT_EQ(window->Flugel1->GetHandleHeight(), 1050);
  // A height typed by the user, 900, overrides what both kits give.
  choice.UserDefineHeight = true;
  choice.HandleHeight = 900;
  const auto typed = f.Window(700, 1400);
  f.Apply(*typed, choice);
  EXPECT_EQ(typed->Flugel1->GetHandleHeight(), 900);
  // HandleHeight keeps 900, but with UserDefineHeight off it is ignored, and only TT's row sets
  // the 70 expected below.
  choice.HandleID.clear();
  choice.UserDefineHeight = false;
  const auto mainOnly = f.Window(700, 1400);
  f.Apply(*mainOnly, choice);
  EXPECT_EQ(mainOnly->Flugel1->GetHandleHeight(), 70);
}

TEST_F(KitAssembly, KitFitsSashBySideTable) {
  // Bounds are wide except for angles, which are fixed at exactly 90 for every side.
  const test::Row wide = {{"ID", "RECT"},       {"MinSize", "0"},   {"MaxSize", "9999"},
                          {"MinAngle", "90"},   {"MaxAngle", "90"}, {"MinRadius", "0"},
                          {"MaxRadius", "9999"}};
  for (int side = 1; side <= 4; ++side) {
    // The row is copied afresh for each side, so the MaxSize 0 set on SMALL's side 3 does not
    // carry into side 4.
    test::Row row = wide;
    row["Side"] = std::to_string(side);
    if (side == 2)
      row["ID"] = "RECT", row["MaxSize"] = "9999";
    f.Add("FrnSide", row);
    row["ID"] = "SMALL";
    // SMALL's side 3 allows no length, and the window below is refused for SMALL.
    if (side == 3)
      row["MaxSize"] = "0";
    f.Add("FrnSide", row);
  }
  const TDM& dm = f.Catalogue();
  const auto window = f.Window(700, 1400);
  EXPECT_TRUE(CompFitsFlugel(dm, window->Flugel1.get(), "RECT"));
  EXPECT_FALSE(CompFitsFlugel(dm, window->Flugel1.get(), "SMALL"));
  // A kit with no side rows fits nothing, and a null sash fits no kit.
  EXPECT_FALSE(CompFitsFlugel(dm, window->Flugel1.get(), "NONE"));
  EXPECT_FALSE(CompFitsFlugel(dm, nullptr, "RECT"));
  const auto triangle = f.Window(1000, 1000, 0, 5);
  // The triangle does not fit RECT's four sides with their 90-degree angles.
  EXPECT_FALSE(CompFitsFlugel(dm, triangle->Flugel1.get(), "RECT"));
  const auto arched = f.Window(700, 1400, 0, 0, 350);
  EXPECT_FALSE(CompFitsFlugel(dm, arched->Flugel1.get(), "RECT"));  // no semicircle allowed
}

}  // namespace
}  // namespace rxf
