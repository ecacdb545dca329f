/*
 * Implements EngineFixture. Tests add rows table by table into an in-memory map, and the catalogue
 * is built lazily: every table is written as CSV into the temporary folder and read back into a
 * TDM. Each Add drops the built catalogue, so the next Catalogue, Context, Apply or query rebuilds
 * from all rows so far. A reference from an earlier Catalogue call must not be used after a later
 * Add. Item, Article, Kit and KitRow merge a test's overrides over default rows. Window and Apply
 * build a position and run the fittings engine on it.
 */
#include "selection/engine_fixture.h"

#include <cstdio>

#include "catalogue/csv_reader.h"
#include "catalogue/currency_list.h"
#include "model/furn_comp.h"
#include "selection/kit_assembly.h"

namespace rxf::test {

namespace {

// Wide ranges (0 to 9999, angles 0 to 360), an empty colour and Direct 3 let an article match any
// measured query unless a test narrows a column.
const Row kArticleDefaults = {
    {"FalzLuft", "12"},    {"FalzSize", "20"},       {"FalzPos", "9"},
    {"DornMassMin", "0"},  {"DornMassMax", "100"},   {"HandleMin", "0"},
    {"HandleMax", "9999"}, {"HandleHeight", "0"},    {"WeightMin", "0"},
    {"WeightMax", "9999"}, {"ThicknessMin", "0"},    {"ThicknessMax", "9999"},
    {"ProfWidthMin", "0"}, {"ProfWidthMax", "9999"}, {"ProfSys", "P58"},
    {"FFBMin", "0"},       {"FFBMax", "9999"},       {"FFHMin", "0"},
    {"FFHMax", "9999"},    {"FFL1Min", "0"},         {"FFL1Max", "9999"},
    {"FFL2Min", "0"},      {"FFL2Max", "9999"},      {"FFAMin", "0"},
    {"FFAMax", "360"},     {"FFR1Min", "0"},         {"FFR1Max", "9999"},
    {"FFR2Min", "0"},      {"FFR2Max", "9999"},      {"Color", ""},
    {"StulpType", "0"},    {"Direct", "3"},
};

// Overrides win column by column, and base is taken by value so the defaults stay untouched. For
// example, Merged(defaults, {{"Color","9016"}}) changes only Color.
Row Merged(Row base, const Row& overrides) {
  for (const auto& [column, value] : overrides)
    base[column] = value;
  return base;
}

}  // namespace

EngineFixture::EngineFixture() {
  // Window uses rebate 101 (sizes 12/20/9), backset 201 (DornMass 15), mullion 301 (type 2) and
  // opening type 401. Rows 102 and 202 carry no sizes.
  for (const Row& row : std::vector<Row>{
           {{"ID", "101"},
            {"Name", "Фальц 12/20-9"},
            {"FalzLuft", "12"},
            {"FalzSize", "20"},
            {"FalzPos", "9"}},
           {{"ID", "102"}, {"Name", "Фальц без размеров"}},
           {{"ID", "201"}, {"Name", "Дорнмасс 15"}, {"DornMass", "15"}},
           {{"ID", "202"}, {"Name", "Дорнмасс не задан"}},
           {{"ID", "301"}, {"Name", "Штульп"}, {"StulpType", "2"}},
           {{"ID", "401"}, {"Name", "Поворотно-откидная"}, {"OpenType", "1"}},
           {{"ID", "402"}, {"Name", "Т-образная"}, {"OpenType", "2"}},
       })
    Add("ParamList", row);
  // Currency 1 at value 1 matches the Currency column of every Catalog row that Article writes.
  Add("Currency", {{"ID", "1"}, {"Name", "руб"}, {"Value", "1"}});
}

void EngineFixture::Add(const std::string& table, const Row& row) {
  // Follow-up rows hold for every mullion type and side unless a test says otherwise.
  const bool followUp = table == "FrnSchl" || table == "FrnDop" || table == "FrnAbd";
  tables_[table].push_back(followUp ? Merged({{"StulpType", "0"}, {"ItemSideNo", "0"}}, row) : row);
  // Dropping the built catalogue makes the next Catalogue call rewrite and reread every table.
  catalogue_.reset();
}

void EngineFixture::Item(const std::string& id, const Row& flags, const Row& article) {
  Add("FrnItem", Merged({{"ID", id}, {"Name", "Элемент " + id}}, flags));
  // An item flagged Virtual gets no article row. Any other item gets article A-<id>, priced 1.5 in
  // currency 1.
  if (flags.count("Virtual") == 0)
    Article(id, "A-" + id, article);
}

void EngineFixture::Article(const std::string& item, const std::string& catalogId,
                            const Row& overrides) {
  Add("FrnArt",
      Merged(Merged(kArticleDefaults, {{"ID", item}, {"CatalogID", catalogId}}), overrides));
  Add("Catalog",
      {{"ID", catalogId}, {"Name", "Артикул " + catalogId}, {"Price", "1.5"}, {"Currency", "1"}});
}

// Kits default to Direct 1 and TFlugelAvailable 0 unless overridden.
void EngineFixture::Kit(const std::string& id, const Row& overrides) {
  Add("FrnComp",
      Merged({{"ID", id}, {"Name", "Комплект " + id}, {"Direct", "1"}, {"TFlugelAvailable", "0"}},
             overrides));
}

void EngineFixture::KitRow(const std::string& kit, const std::string& item, const Row& overrides) {
  Add("FrnSet",
      Merged({{"ID", kit}, {"Item", item}, {"Number", "1"}, {"Required", "1"}}, overrides));
}

void EngineFixture::WriteTables() const {
  // Existing files are removed first, so the folder holds exactly the current tables.
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
    std::filesystem::remove(entry.path());
  for (const auto& [table, rows] : tables_)
    WriteCsvTable(folder_.Path(), table, rows);
}

// The catalogue is built once per set of rows, from the CSV files written just before.
const TDM& EngineFixture::Catalogue() {
  if (!catalogue_) {
    WriteTables();
    CsvCatalogueReader reader(folder_.Path());
    catalogue_ = std::make_unique<TDM>(reader);
  }
  return *catalogue_;
}

TSelectionContext EngineFixture::Context() {
  // The context bundles the catalogue with the current Formats, Chooser, DebugMode, Outer, Inner
  // and Trace settings, so these must be set before calling.
  return {Catalogue(), Formats, Chooser, DebugMode, Outer, Inner, Trace};
}

std::unique_ptr<TrxfConstruction> EngineFixture::Window(int width, int height, int sizeX,
                                                        std::uint8_t shape, float radius) {
  auto position = std::make_unique<TrxfConstruction>();
  // A positive sizeX gives two sashes with the left one leading, with SizeX as the first width.
  // Otherwise there is one sash with SizeX at half the width and SizeY equal to the full width.
  // For example, Window(1300, 1400, 650) gives 650 and 650.
  position->FlugelMode = sizeX > 0 ? kLeftSashLeading : kOneSash;
  position->SetShape({.Width = width,
                      .Height = height,
                      .Shape = shape,
                      .SizeX = sizeX > 0 ? sizeX : width / 2,
                      .SizeY = width - sizeX,
                      .Radius = radius,
                      .Radius2 = radius},
                     201);
  position->FalzType = 101;
  position->StulpFalzType = 301;
  position->FlugelType = 401;
  return position;
}

void EngineFixture::Apply(TrxfConstruction& position, const TKitChoice& first,
                          const TKitChoice& second, const std::string& furnSys) {
  ApplyIn(Context(), position, first, second, furnSys);
}

void EngineFixture::ApplyIn(const TSelectionContext& context, TrxfConstruction& position,
                            const TKitChoice& first, const TKitChoice& second,
                            const std::string& furnSys) const {
  const TDM& dm = context.Catalogue;
  // Only currency 1 at rate 1.0 is known to the model context built here alongside the engine.
  const TCurrencyList rates = {{1, 1.0f}};
  const TFittingsEngine engine(context);
  const TModelContext model{dm, {1, &rates}, engine};
  TKitChoice one = first, two = second;
  // Each choice's DornType is overwritten from its sash, so tests control the backset through the
  // position, not through the choice.
  one.DornType = position.Flugel1->DornType;  // the backset SetShape gave, or a test's
  two.DornType = position.Flugel2->DornType;
  position.ApplyFurn(model, {.FurnSys = furnSys,
                             .ProfSys = "P58",
                             .FurnColor = "9016",
                             .FalzType = position.FalzType,
                             .StulpFalzType = position.StulpFalzType,
                             .FlugelType = position.FlugelType,
                             .Flugel1 = one,
                             .Flugel2 = two});
}

// Lengths print with %g, so 120.5 gives L120.5 and 0 gives L0. A sash without a kit yields no
// lines.
std::vector<std::string> ItemLines(const TrxfFlugel& flugel) {
  std::vector<std::string> lines;
  if (!flugel.FurnComp)
    return lines;
  for (const auto& item : flugel.FurnComp->Items) {
    char length[32];
    std::snprintf(length, sizeof length, "%g", static_cast<double>(item->Length));
    lines.push_back(item->Article + " x" + std::to_string(item->Count) + " L" + length + " S" +
                    std::to_string(item->SideNo));
  }
  return lines;
}

TKitChoice Main(const std::string& kit) {
  TKitChoice choice;
  choice.ComplectID = kit;
  return choice;
}

}  // namespace rxf::test
