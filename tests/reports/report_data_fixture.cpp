/*
 * Builds in code the documents the report data tests read. W turns UTF-8 test text into CP1251,
 * DemoCatalogue loads the demo catalogue once into statics shared by every test, and Window and
 * AddKit make positions whose kit items are also material lines priced from that catalogue.
 * ReportDataFixture binds configuration, user store, setup and report data module, and its Text,
 * Call and Walk read what the module answers as display text in UTF-8.
 */
#include "report_data_fixture.h"

#include "catalogue/catalog_lookups.h"
#include "catalogue/csv_reader.h"
#include "foundation/cp1251.h"
#include "model/flugel.h"
#include "model/mat_list_item.h"
#include "reports/report_names.h"

namespace rxf::test {

std::string W(std::string_view utf8) {
  return Utf8ToCp1251(utf8);
}

const TDM& DemoCatalogue() {
  // Function statics are built once, on the first call; reader is declared first, so it exists
  // before dm is built from it.
  static CsvCatalogueReader reader(RXF_DEMO_CATALOGUE);
  static const TDM dm(reader);
  return dm;
}

std::unique_ptr<TrxfConstruction> Window(const std::string& posNo, bool twoSash) {
  auto position = std::make_unique<TrxfConstruction>();
  position->PosNo = posNo;
  position->PosName = "Window " + posNo;
  position->Number = 1;
  position->FlugelMode = twoSash ? kLeftSashLeading : kOneSash;
  const TShapeParams shape =
      twoSash ? TShapeParams{.Width = 1200, .Height = 1400, .SizeX = 600, .SizeY = 600}
              : TShapeParams{.Width = 700, .Height = 1400};
  position->SetShape(shape, 201);
  return position;
}

TrxfFurnComp& AddKit(TrxfFlugel& sash, const std::string& complectId,
                     const std::vector<ItemSpec>& items) {
  // Assigning a new kit destroys any kit the sash held before.
  sash.FurnComp = std::make_unique<TrxfFurnComp>(&sash);
  TrxfFurnComp& kit = *sash.FurnComp;
  kit.ComplectID = complectId;
  kit.FurnSys = "1204";
  kit.FurnColor = "9016";
  for (const ItemSpec& spec : items) {
    auto item = std::make_unique<TrxfFurnItem>(&kit);
    item->SetValues(spec.article, complectId, "", spec.length, "", spec.count, spec.side);
    kit.Items.push_back(std::move(item));
    auto line = std::make_unique<TrxfMatListItem>();
    line->ID = spec.article;
    line->Number = static_cast<float>(spec.count);
    // std::get throws std::bad_variant_access if the catalogue price is not a double.
    const ExprValue price = GetCatalogValue(DemoCatalogue(), spec.article, "Price", true);
    line->Price = Money::FromDouble(std::get<double>(price));
    line->Cost = ExactAmount(line->Price).Times(static_cast<std::int64_t>(spec.count)).Round();
    sash.MatList.push_back(std::move(line));
  }
  return kit;
}

// Members are built in declaration order, so Folder and Config exist before Store, Setup and Data
// use them.
ReportDataFixture::ReportDataFixture()
    : Store(Folder / "store.json"),
      Setup(Config, Store, Ui, DesktopFormats()),
      Data(DemoCatalogue(), Setup, Config, Ui, DesktopFormats()) {
  Config.ConfigName = "Demo";
  Config.CatalogDir = Folder.Path().string();
}

std::string ReportDataFixture::Text(const std::string& name) {
  const auto value = Value(name);
  if (!value)
    return "<none>";
  return Cp1251ToUtf8(DisplayText(*value, TDisplayFormat::Auto, DesktopFormats()));
}

std::string ReportDataFixture::Call(const std::string& expression) {
  const TLayoutState state;
  const TReportResolver resolver(&Data, state);
  const Expression parsed = Expression::Parse(W(expression));
  // A bare name is performed for its effect and gives an empty text; anything else is evaluated
  // and shown in the Auto format.
  if (parsed.Root().kind == ExprNode::Kind::Identifier) {
    resolver.Perform(parsed);
    return {};
  }
  return Cp1251ToUtf8(
      DisplayText(resolver.Evaluate(parsed), TDisplayFormat::Auto, DesktopFormats()));
}

std::vector<std::string> ReportDataFixture::Walk(const std::string& dataset,
                                                 const std::string& name) {
  TReportDataset* set = Data.FindDataset(dataset);
  std::vector<std::string> rows;
  // Never more than 100 rows, so a set that never reaches Eof still ends the walk.
  for (set->First(); !set->Eof() && rows.size() < 100; set->Next())
    rows.push_back(Text(name));
  return rows;
}

}  // namespace rxf::test
