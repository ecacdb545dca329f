// The report data module on small documents: each data set's walk, each variable group under its
// condition, each user function with good and bad arguments, and the binding of sketch views.
#include <gtest/gtest.h>

#include <QImage>

#include "catalogue/currency_list.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "model/flugel.h"
#include "report_data_fixture.h"

namespace rxf::test {
namespace {

using Rows = std::vector<std::string>;

// An order of three positions, the second excluded; the first has a kit of two items, the third
// two sashes, both with kits.
std::unique_ptr<TrxfOrder> SampleOrder() {
  auto order = std::make_unique<TrxfOrder>();
  order->OrderNo = "A-17";
  order->Customer = W("Иванов");
  order->Currency = 1;
  order->FurnSys = "1204";
  order->FurnColor = "9016";
  order->NDSTax = 20;
  order->GetTotalNDS = true;
  auto first = Window("1");
  AddKit(*first->Flugel1, "1204-PO-L", {{"FT10201", 2, 0, 3}, {"FT10901", 1, 320, 3}});
  // These three entries come back as "1231;1241;1301" from _CFCS_PROPERTY, each key once, in the
  // order given.
  first->Flugel1->FurnComp->Properties = {"0=1231", "0=1241", "1=1301"};
  order->Add(std::move(first));
  auto second = Window("2");
  // Walks over the order's positions skip this one, so they yield only "1" and "3".
  second->Included = false;
  order->Add(std::move(second));
  auto third = Window("3", true);
  AddKit(*third->Flugel1, "1210-PO-L", {{"FT10115", 1}});
  AddKit(*third->Flugel2, "1210-PO-R", {{"FT10111", 1}});
  order->Add(std::move(third));
  // The currency list is filled before the loop because each recalculation below is handed a
  // pointer to it.
  LoadCurrencyList(DemoCatalogue(), order->Currencies);
  for (std::size_t i = 0; i < order->Count(); ++i)
    order->GetPosition(i).RecalcPrice(DemoCatalogue(), {1, &order->Currencies});
  return order;
}

TEST(ReportDatasets, OrderPositionsWalkTheIncludedOnes) {
  ReportDataFixture f;
  auto order = SampleOrder();
  f.Data.SetReportData({order.get(), nullptr});
  // Walk steps the named set from First to Eof and collects one text of the variable per row;
  // position 2 is excluded, so only 1 and 3 appear.
  EXPECT_EQ(f.Walk("frdOrderPosSpec", "_POS_NO"), (Rows{"1", "3"}));
  EXPECT_EQ(f.Walk("FRDORDERPOSSPEC", "_POS_NO"), (Rows{"1", "3"})) << "names ignore case";
}

TEST(ReportDatasets, OrderWithoutIncludedPositionsEndsAtFirst) {
  ReportDataFixture f;
  TrxfOrder order;
  auto position = Window("1");
  position->Included = false;
  order.Add(std::move(position));
  f.Data.SetReportData({&order, nullptr});
  TReportDataset* positions = f.Data.FindDataset("frdOrderPosSpec");
  // First on a set whose only position is excluded already reports Eof, so no position becomes
  // current.
  positions->First();
  EXPECT_TRUE(positions->Eof());
  EXPECT_EQ(f.Text("_POS_NO"), "<none>") << "position names are not answered";
}

// Kits are listed first sash, then second; when the first sash has no kit the walk yields no rows,
// even though the second sash has one.
TEST(ReportDatasets, KitsOfAPosition) {
  const struct {
    const char* name;
    bool twoSash;
    bool kit1;
    bool kit2;
    Rows kits;
  } cases[] = {
      {"one sash", false, true, false, {"1204-PO-L"}},
      {"two sashes", true, true, true, {"1204-PO-L", "1204-PO-R"}},
      {"first sash without kit", true, false, true, {}},
      {"second sash without kit", true, true, false, {"1204-PO-L"}},
  };
  for (const auto& c : cases) {
    ReportDataFixture f;
    TrxfOrder order;
    auto position = Window("1", c.twoSash);
    if (c.kit1)
      AddKit(*position->Flugel1, "1204-PO-L", {{"FT10201", 1}});
    if (c.kit2)
      AddKit(*position->Flugel2, "1204-PO-R", {{"FT10201", 1}});
    order.Add(std::move(position));
    f.Data.SetReportData({&order, nullptr});
    // The kit set reads the current position, so the position set is moved to its first row before
    // the kits are walked.
    f.Data.FindDataset("frdOrderPosSpec")->First();
    Rows kits;
    TReportDataset* set = f.Data.FindDataset("frdFrameFurnCompSpec");
    for (set->First(); !set->Eof(); set->Next())
      kits.push_back(f.Data.CurFurnComp()->ComplectID);
    EXPECT_EQ(kits, c.kits) << c.name;
  }
}

TEST(ReportDatasets, KitItemsWalkEveryItemAndStepBack) {
  ReportDataFixture f;
  auto order = SampleOrder();
  f.Data.SetReportData({order.get(), nullptr});
  f.Data.FindDataset("frdOrderPosSpec")->First();
  f.Data.FindDataset("frdFrameFurnCompSpec")->First();
  EXPECT_EQ(f.Walk("frdFurnCompItemSpec", "_FCIS_ID"), (Rows{"FT10201", "FT10901"}));
  TReportDataset* items = f.Data.FindDataset("frdFurnCompItemSpec");
  items->First();
  items->Next();
  // Next then Prior returns to the first item, whose index counts from 0.
  items->Prior();
  EXPECT_EQ(f.Text("_FCIS_INDEX"), "0");
  // A second Prior steps before the first row, where Eof holds and item variables go unanswered.
  items->Prior();
  EXPECT_TRUE(items->Eof()) << "before the first row nothing can be read";
  EXPECT_EQ(f.Text("_FCIS_ID"), "<none>");
}

TEST(ReportDatasets, MaterialListNeedsItsInitFunction) {
  ReportDataFixture f;
  auto order = SampleOrder();
  f.Data.SetReportData({order.get(), nullptr});
  TReportDataset* lines = f.Data.FindDataset("frdOrderMatList");
  lines->First();
  EXPECT_TRUE(lines->Eof()) << "no list before _INIT_ORDERMATLIST";
  f.Call("_INIT_ORDERMATLIST('')");
  // With an empty argument the list holds the articles of the included positions' kits in
  // ascending ID order: position 1 gives FT10201 and FT10901, position 3 gives FT10115 and
  // FT10111.
  EXPECT_EQ(f.Walk("frdOrderMatList", "_OMS_ID"),
            (Rows{"FT10111", "FT10115", "FT10201", "FT10901"}));
}

TEST(ReportDatasets, SelectionRowsReadTheirOrders) {
  ReportDataFixture f;
  auto order = SampleOrder();
  ASSERT_TRUE(order->SaveToFile(f.Folder / "A-17.rfo370", f.Ui));
  TrxfOrderSelection selection(f.Folder.Path().string());
  ASSERT_TRUE(selection.AddOrder(f.Folder / "A-17.rfo370", f.Ui));
  // Inclusion comes from the selection's items, not the positions: dropping item 0 removes
  // position 1, while position 2, excluded within the order, is walked.
  selection.GetItem(0).Included = false;
  f.Data.SetReportData({nullptr, &selection});
  EXPECT_EQ(f.Walk("frdSelPosSpec", "_POS_NO"), (Rows{"2", "3"}));
  EXPECT_EQ(f.Walk("frdSelPosSpec", "_POS_ORDERNO"), (Rows{"A-17", "A-17"}));
  // The sketches of prepared pages draw these positions until the run ends.
  f.Data.FindDataset("frdSelPosSpec")->First();
  // The position of the first row must stay readable after Next moves on, as the check on PosNo
  // shows; ClearReportData then leaves no current position.
  const TrxfConstruction* kept = f.Data.CurPosition();
  f.Data.FindDataset("frdSelPosSpec")->Next();
  EXPECT_EQ(kept->PosNo, "2");
  f.Data.ClearReportData();
  EXPECT_EQ(f.Data.CurPosition(), nullptr);
}

TEST(ReportDatasets, SelectionItemWhoseOrderIsMissing) {
  ReportDataFixture f;
  auto order = SampleOrder();
  ASSERT_TRUE(order->SaveToFile(f.Folder / "A-17.rfo370", f.Ui));
  TrxfOrderSelection selection(f.Folder.Path().string());
  ASSERT_TRUE(selection.AddOrder(f.Folder / "A-17.rfo370", f.Ui));
  // With the file gone the row still answers its order number, taken from the selection, but
  // position variables go unanswered and the kit set is empty.
  std::filesystem::remove(f.Folder / "A-17.rfo370");
  f.Data.SetReportData({nullptr, &selection});
  f.Data.FindDataset("frdSelPosSpec")->First();
  EXPECT_EQ(f.Text("_POS_ORDERNO"), "A-17");
  EXPECT_EQ(f.Text("_POS_NAME"), "<none>");
  TReportDataset* kits = f.Data.FindDataset("frdFrameFurnCompSpec");
  kits->First();
  EXPECT_TRUE(kits->Eof());
}

// Firm and configuration variables answer with nothing bound; order, position, kit, item, material
// and selection variables answer only while their document or current row exists.
TEST(ReportVariables, EachGroupAnswersUnderItsCondition) {
  ReportDataFixture f;
  f.Setup.Name = W("ООО \"Окна\"");
  f.Setup.ZipCode = "495";
  f.Setup.Phone1 = "111";
  f.Setup.Fax = "222";
  auto order = SampleOrder();
  EXPECT_EQ(f.Text("_RXF_FIRMNAME"), "ООО \"Окна\"") << "firm names are always answered";
  // Phones are built as zip code, a space, then Phone1 and Fax joined by a comma: "495" + " " +
  // "111,222".
  EXPECT_EQ(f.Text("_RXF_PHONES"), "495 111,222");
  EXPECT_EQ(f.Text("_RXF_CONFIGNAME"), "Demo");
  EXPECT_EQ(f.Text("_ORDER_NO"), "<none>") << "no order bound";
  f.Data.SetReportData({order.get(), nullptr});
  EXPECT_EQ(f.Text("_order_no"), "A-17") << "names ignore case";
  EXPECT_EQ(f.Text("_ORDER_CUSTOMER"), "Иванов");
  // Code fields of the order answer with their catalogue names: furniture system "1204" and
  // currency 1 become the names checked here.
  EXPECT_EQ(f.Text("_ORDER_FURNSYS"), "Поворотно-откидная фурнитура «Классик»");
  EXPECT_EQ(f.Text("_ORDER_CURRENCY"), "руб");
  EXPECT_EQ(f.Value("_ORDER_GETTOTALNDS")->Kind, TValueKind::Boolean);
  EXPECT_EQ(f.Value("_ORDER_DATE")->Kind, TValueKind::Date);
  EXPECT_EQ(f.Value("_ORDER_NDSTAX")->Kind, TValueKind::Real);
  EXPECT_EQ(f.Text("_POS_NO"), "<none>") << "no current position";
  EXPECT_EQ(f.Text("_CFCS_COMPLECTNAME"), "<none>") << "no current kit";
  f.Data.FindDataset("frdOrderPosSpec")->First();
  EXPECT_EQ(f.Text("_POS_NAME"), "Window 1");
  EXPECT_EQ(f.Text("_POS_WIDTH") + "x" + f.Text("_POS_HEIGHT"), "700x1400");
  EXPECT_EQ(f.Text("_POS_ORDERNO"), "<none>") << "an order's positions have no order number";
  f.Data.FindDataset("frdFrameFurnCompSpec")->First();
  EXPECT_EQ(f.Text("_CFCS_COMPLECTNAME"), "Поворотно-откидной комплект, левый");
  EXPECT_EQ(f.Text("_CFCS_PRINTABLE"), "Да");
  EXPECT_EQ(f.Text("_CFCS_FALZSIZE_WIDTH"), "700");
  // The kit's property entries are answered as their keys joined by semicolons.
  EXPECT_EQ(f.Text("_CFCS_PROPERTY"), "1231;1241;1301");
  f.Data.FindDataset("frdFurnCompItemSpec")->First();
  EXPECT_EQ(f.Text("_FCIS_NAME"), "Угловой переключатель 90°");
  EXPECT_EQ(f.Text("_FCIS_PARENTCOMPLECT_NAME"), "Поворотно-откидной комплект, левый");
  // A field the catalogue lacks yields a Null value, neither an error nor an unanswered variable.
  EXPECT_EQ(f.Value("_FCIS_PRODARTICLE1")->Kind, TValueKind::Null) << "a field the catalogue lacks";
  EXPECT_EQ(f.Text("_OMS_ID"), "<none>") << "no material list";
  f.Call("_INIT_ORDERMATLIST('')");
  f.Data.FindDataset("frdOrderMatList")->First();
  EXPECT_EQ(f.Text("_OMS_ID"), "FT10111");
  EXPECT_EQ(f.Value("_OMS_PRICE")->Kind, TValueKind::Money);
  EXPECT_EQ(f.Text("_SEL_NO"), "<none>") << "no selection bound";
  // Clearing the data drops both the bound order and the built material list.
  f.Data.ClearReportData();
  EXPECT_EQ(f.Text("_ORDER_NO"), "<none>");
  EXPECT_EQ(f.Text("_OMS_ID"), "<none>");
}

TEST(ReportVariables, KitWithoutSashLeavesItsSizesUnanswered) {
  ReportDataFixture f;
  TrxfOrder order;
  auto position = Window("1");
  AddKit(*position->Flugel1, "1204-PO-L", {});
  // Detaching the kit from its sash leaves the sash-bound sizes unanswered, while the furniture
  // system still comes from the order.
  position->Flugel1->FurnComp->Flugel = nullptr;
  order.Add(std::move(position));
  f.Data.SetReportData({&order, nullptr});
  f.Data.FindDataset("frdOrderPosSpec")->First();
  f.Data.FindDataset("frdFrameFurnCompSpec")->First();
  EXPECT_EQ(f.Text("_CFCS_FALZSIZE_WIDTH"), "<none>");
  EXPECT_EQ(f.Text("_CFCS_HANDLEHEIGHT"), "<none>");
  EXPECT_EQ(f.Text("_CFCS_FURNSYS"), "Поворотно-откидная фурнитура «Классик»");
}

TEST(ReportVariables, LookupsThatRaiseReachTheReport) {
  ReportDataFixture f;
  TrxfOrder order;
  auto position = Window("1");
  // The kit ID is absent from the catalogue, so looking up the item's parent kit name raises
  // Error, which Value lets through to the report.
  AddKit(*position->Flugel1, "NO-SUCH-KIT", {{"FT10201", 1}});
  order.Add(std::move(position));
  f.Data.SetReportData({&order, nullptr});
  f.Data.FindDataset("frdOrderPosSpec")->First();
  f.Data.FindDataset("frdFrameFurnCompSpec")->First();
  f.Data.FindDataset("frdFurnCompItemSpec")->First();
  EXPECT_THROW(f.Value("_FCIS_PARENTCOMPLECT_NAME"), Error);
}

TEST(ReportFunctions, TableOfCalls) {
  ReportDataFixture f;
  auto order = SampleOrder();
  f.Data.SetReportData({order.get(), nullptr});
  const struct {
    const char* call;
    const char* result;
  } cases[] = {
      {"_GETCATALOG_FIELDBYID('FT10201', 'Unit')", "шт"},
      {"_getcatalog_fieldbyid('FT10201', 'unit')", "шт"},
      {"_GETCATALOG_FIELDBYID('NOPE', 'Unit')", "???"},
      {"_GETCATALOG_FIELDBYID('FT10201', 'Colour')", "???"},
      {"_GETCATALOG_FIELDBYID('', 'Unit')", "???"},
      {"_GETCATALOG_FIELDLISTBYID('FT10201;FT10111', 'Unit', '/')", "шт/шт"},
      {"_GETCATALOG_FIELDLISTBYID('FT10201;FT10111', 'Unit', '')", "шт\r\nшт"},
      {"_GETCATALOG_FIELDLISTBYID('FT10201;NOPE;FT10111', 'Unit', '/')", "шт//шт"},
      {"_GETCATALOG_FIELDLISTBYID('FT10201', 'Unit; - ;Group', '/')", "шт - 209"},
      {"_GETCATALOG_FIELDLISTBYID('', 'Unit', '/')", "???"},
      {"_GETCATALOG_FIELDLISTBYID('FT10201', '', '/')", "???"},
      {"_GETSYSPROP_FIELDLISTBYID('1231;1232', 'GroupName', '/')", "Щелевое проветривание"},
      {"_GETSYSPROP_FIELDLISTBYID('1231;9999;1301', 'ValueName', ', ')", "Есть, Стандартная"},
      {"_GETSYSPROP_FIELDLISTBYID('', 'ValueName', '/')", "???"},
      {"_REPLACESTR('a-b-c', '-', '+')", "a+b+c"},
      {"_REPLACESTR('aaa', 'a', 'aa')", "aaaaaa"},
      {"_REPLACESTR('abc', 'b', 'b')", "abc"},
      {"_REPLACESTR('abc', 'abc', 'x')", "x"},
      {"_REPLACESTR('abc', '', 'x')", ""},
      {"_REPLACESTR('', 'a', 'x')", ""},
      {"_GETFURNITEM_FIELDBYID('GEAR', 'Name')", "Привод поворотно-откидной"},
      {"_GETFURNITEM_FIELDBYID('NOPE', 'Name')", "???"},
      {"_GETFURNITEM_FIELDBYID('GEAR', 'Colour')", "???"},
      {"_MONEYBYWORD_RUS(1234.5)", "Одна тысяча двести тридцать четыре рубля 50"},
      {"_MONEYBYWORD_RUS('12,3')", "Двенадцать рублей 30"},
      // A failing argument is swallowed: it stays empty.
      {"_GETCATALOG_FIELDBYID(1 / 0, 'Unit')", "???"},
      {"_REPLACESTR('abc', 1 / 0, 'x')", ""},
      {"_MONEYBYWORD_RUS(1 / 0)", "Ноль рублей 00"},
      {"_INIT_SOMETHING('SORT_BY_NAME')", ""},
  };
  // _GETSYSPROP_FIELDLISTBYID skips an unknown key without an empty slot; _REPLACESTR replaces
  // each match once without rescanning inserted text, so 'aaa' with 'a' to 'aa' gives six letters,
  // and an empty pattern or source gives an empty result; money in words accepts a comma decimal
  // and prints kopecks as two digits, 0.5 giving 50.
  for (const auto& c : cases)
    EXPECT_EQ(f.Call(c.call), c.result) << c.call;
}

TEST(ReportFunctions, MoneyInWordsNeedsAnOrder) {
  ReportDataFixture f;
  TrxfOrderSelection selection(f.Folder.Path().string());
  f.Data.SetReportData({nullptr, &selection});
  EXPECT_EQ(f.Call("_MONEYBYWORD_RUS(100)"), "");
}

// The sort mode is matched with its case: only 'SORT_BY_NAME' orders by catalogue name, putting
// FT10115 before FT10111, while lower case falls back to ID order like an empty mode, though the
// function name itself ignores case.
TEST(ReportFunctions, MaterialListSortModes) {
  const struct {
    const char* call;
    Rows ids;
  } cases[] = {
      {"_INIT_ORDERMATLIST('SORT_BY_NAME')", {"FT10115", "FT10111", "FT10201", "FT10901"}},
      {"_INIT_ORDERMATLIST('sort_by_name')", {"FT10111", "FT10115", "FT10201", "FT10901"}},
      {"_init_ordermatlist('')", {"FT10111", "FT10115", "FT10201", "FT10901"}},
  };
  for (const auto& c : cases) {
    ReportDataFixture f;
    auto order = SampleOrder();
    f.Data.SetReportData({order.get(), nullptr});
    f.Call(c.call);
    f.Call(c.call);  // a second call builds the list anew
    EXPECT_EQ(f.Walk("frdOrderMatList", "_OMS_ID"), c.ids) << c.call;
  }
}

TEST(ReportFunctions, MaterialListOfTheOtherDocumentIsEmpty) {
  ReportDataFixture f;
  TrxfOrderSelection selection(f.Folder.Path().string());
  f.Data.SetReportData({nullptr, &selection});
  f.Call("_INIT_ORDERMATLIST('')");
  // With a selection bound, the init function still builds a list, which stays empty.
  ASSERT_NE(f.Data.MatList(), nullptr);
  EXPECT_TRUE(f.Data.MatList()->empty());
}

TEST(ReportFunctions, SortingByNameShowsAMissingArticleAndGoesOn) {
  ReportDataFixture f;
  TrxfOrder order;
  auto position = Window("1");
  AddKit(*position->Flugel1, "1204-PO-L", {{"FT10201", 1}});
  auto line = std::make_unique<TrxfMatListItem>();
  line->ID = "NOPE";
  line->Number = 1;
  position->Flugel1->MatList.push_back(std::move(line));
  order.Add(std::move(position));
  f.Data.SetReportData({&order, nullptr});
  f.Call("_INIT_ORDERMATLIST('SORT_BY_NAME')");
  // Sorting by name reports the unknown article once through the UI, in CP1251, and still keeps
  // both lines: the kit's FT10201 and the sash's own NOPE.
  ASSERT_EQ(f.Ui.Entries().size(), 1u);
  EXPECT_NE(Cp1251ToUtf8(f.Ui.Entries()[0].text).find("NOPE"), std::string::npos);
  EXPECT_EQ(f.Data.MatList()->size(), 2u) << "the list keeps what it holds";
}

TEST(ReportFunctions, LoadLogoFillsThePictureNamedLogoPicture) {
  ReportDataFixture f;
  QImage logo(8, 4, QImage::Format_RGB32);
  logo.fill(Qt::red);
  ASSERT_TRUE(logo.save(QString::fromStdString((f.Folder / "Logo.png").string())));
  TReport report;
  TReportTemplate form;
  TBand header;
  TReportObject picture;
  picture.Kind = TObjectKind::Picture;
  // The view is named in lower case; FindObject and _LOADLOGO both find it as LogoPicture.
  picture.Name = "logopicture";
  header.Objects.push_back(picture);
  form.ReportHeader = header;
  report.SetTemplate(form);
  f.Data.AssignReport(report);
  f.Call("_LOADLOGO");
  EXPECT_TRUE(report.FindObject("LogoPicture")->Picture.isNull()) << "no logo set";
  // The setup names the file in upper case while it was saved as Logo.png.
  f.Setup.ReportLogo = "LOGO.PNG";
  f.Call("_LOADLOGO");
  EXPECT_EQ(report.FindObject("LogoPicture")->Picture.size(), QSize(8, 4))
      << "found ignoring letter case";
  // A view of that name that is not a picture makes _LOADLOGO raise Error, while a missing view is
  // passed over.
  report.FindObject("LogoPicture")->Kind = TObjectKind::Text;
  EXPECT_THROW(f.Call("_LOADLOGO"), Error) << "a view of another kind";
  report.FindObject("LogoPicture")->Name = "Other";
  EXPECT_NO_THROW(f.Call("_LOADLOGO")) << "no such view";
}

TEST(ReportSketch, BeforePrintBindsTheCurrentPosition) {
  ReportDataFixture f;
  auto order = SampleOrder();
  f.Data.SetReportData({order.get(), nullptr});
  TReportObject sketch;
  sketch.Kind = TObjectKind::Sketch;
  // BeforePrint marks a sketch as assigned even with no current position, binding nothing to it.
  f.Data.BeforePrint(sketch);
  EXPECT_TRUE(sketch.Sketch.DrawAssigned);
  EXPECT_EQ(sketch.Sketch.DrawObject, nullptr) << "where no position is current, nothing is drawn";
  f.Data.FindDataset("frdOrderPosSpec")->First();
  f.Data.BeforePrint(sketch);
  // Once the walk is on its first row, the sketch draws that very position of the order.
  EXPECT_EQ(sketch.Sketch.DrawObject, &order->GetPosition(0));
  TReportObject text;
  f.Data.BeforePrint(text);
  EXPECT_FALSE(text.Sketch.DrawAssigned) << "other views are left alone";
}

TEST(ReportSketch, PropertyListKeepsPrintableKnownKeysOnce) {
  ReportDataFixture f;
  const struct {
    const char* text;
    bool all;
    const char* keys;
  } cases[] = {
      {"0=1231\r\n0=1241", false, "1231;1241"},
      {"0=1231\r\n1=1231", false, "1231"},
      {"0=1231\r\n0=9999", true, "1231"},
      {"", false, ""},
  };
  // Keys come out in order, each once; with all false the second "1231" is dropped as a repeat,
  // and with all true the unknown key 9999 is left out.
  for (const auto& c : cases)
    EXPECT_EQ(f.Data.GetPropertyList(c.text, c.all), c.keys) << c.text;
}

}  // namespace
}  // namespace rxf::test
