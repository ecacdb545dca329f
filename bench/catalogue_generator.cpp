/*
 * Writes a synthetic furniture catalogue as one CSV file per table into a folder, with the same
 * rows for the same seed, scale and block size. The scale is a count of blocks of equal size; each
 * per-block writer walks the blocks in turn and emits each block's kits, items, articles, keepers,
 * composites and rules. Shared reference tables (colours, currencies, systems, parameters) are
 * fixed and written once. Each random entity draws from its own generator, seeded from the
 * catalogue seed, a one-letter tag and the entity's number, so its rows do not depend on the
 * scale. GenerateCatalogue calls every writer in a fixed order and returns each table's name and
 * row count.
 */
#include "catalogue_generator.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "catalogue_layout.h"

namespace rxf {
namespace {

using namespace bench;

namespace fs = std::filesystem;

// Every kit in FrnSet gets exactly this many rows; for a main kit the gear row is one of them.
constexpr std::size_t kRowsPerKit = 20;
// Each item has this many articles, one per band of its kind; all band tables below are indexed by
// variant 0..4.
constexpr int kArticlesPerItem = 5;
// Written as the upper bound of any range that should pass every sash.
constexpr int kWide = 9999;  // the upper end of a range that does not matter

// ---------------------------------------------------------------- random numbers

// SplitMix64: small, fast and the same on every platform.
class Rng {
 public:
  // The whole sequence follows from the seed alone, so equal seeds give equal catalogues on every
  // platform.
  explicit Rng(std::uint64_t seed) : state_(seed) {}

  // Advances the state by a fixed odd increment, then scrambles the result with shifts and
  // multiplies; the state itself is never scrambled.
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Reduces a 64-bit draw to 0..n-1 by remainder; n must be at least 1, since 0 would divide by
  // zero.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  // True with the given percent: Chance(5) holds when a draw in 0..99 is 0..4.
  bool Chance(int percent) { return Below(100) < percent; }

 private:
  std::uint64_t state_;
};

// Returns one of the N entries with a single Below(N) draw, so each Pick advances the generator
// exactly once.
template <typename T, std::size_t N>
const T& Pick(Rng& rng, const std::array<T, N>& values) {
  return values[static_cast<std::size_t>(rng.Below(static_cast<int>(N)))];
}

// Every entity draws from a generator of its own, so that it does not depend on the scale.
Rng EntityRng(std::uint64_t seed, char tag, std::int64_t number) {
  // The tag goes into the top byte and the number into the low bits, so kit 7 ('K') and composite
  // 7 ('V') get different seeds; the extra Next() spreads neighbouring numbers apart before they
  // seed the entity's generator.
  const auto mixed = seed ^ (std::uint64_t{static_cast<unsigned char>(tag)} << 56) ^
                     static_cast<std::uint64_t>(number);
  return Rng(Rng(mixed).Next());
}

// ---------------------------------------------------------------- CSV output

// One table file: RFC 4180 fields, LF line ends, written through a buffer.
class CsvWriter {
 public:
  // header: the column names separated by commas.
  CsvWriter(const fs::path& folder, std::string_view table, std::string_view header)
      : path_(folder / (std::string(table) + ".csv")),
        table_(table),
        columns_(static_cast<std::size_t>(std::count(header.begin(), header.end(), ',')) + 1) {
    // Truncates any earlier file of the same table.
    out_.open(path_, std::ios::binary | std::ios::trunc);
    if (!out_)
      throw std::runtime_error("Cannot write " + path_.string());
    // The header becomes the first buffered line and is not counted as a row.
    buffer_.append(header).push_back('\n');
  }

  // Fields without comma, quote, CR or LF go out as they are; others are quoted with inner quotes
  // doubled, so a"b becomes "a""b".
  CsvWriter& Text(std::string_view value) {
    BeginField();
    if (value.find_first_of(",\"\r\n") == std::string_view::npos) {
      buffer_ += value;
      return *this;
    }
    buffer_ += '"';
    for (char c : value) {
      if (c == '"')
        buffer_ += '"';
      buffer_ += c;
    }
    buffer_ += '"';
    return *this;
  }

  // 24 characters hold any 64-bit integer with its sign.
  CsvWriter& Int(std::int64_t value) {
    BeginField();
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    buffer_.append(text, end);
    return *this;
  }

  // Writes exactly that many decimals: Fixed(92.5, 4) gives 92.5000.
  CsvWriter& Fixed(double value, int decimals) {
    BeginField();
    char text[48];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    buffer_.append(text, end);
    return *this;
  }

  // Throws when a row has more or fewer fields than the header names, so a writer that drifts out
  // of column order fails rather than shifting columns.
  void EndRow() {
    if (field_ != columns_)
      throw std::logic_error(table_ + ": a row with the wrong number of fields");
    buffer_ += '\n';
    field_ = 0;
    // Counts data rows only; Close reports this count.
    ++rows_;
    // The buffer goes to the file once it reaches 1 MiB, keeping memory bounded on large scales.
    if (buffer_.size() >= (1u << 20))
      Flush();
  }

  // Must be called after the last row; until then, rows may sit in the buffer unwritten.
  TableCount Close() {
    Flush();
    out_.close();
    if (!out_)
      throw std::runtime_error("Cannot write " + path_.string());
    return {table_, rows_};
  }

 private:
  // Puts a comma before every field but the first of a row; EndRow resets the count.
  void BeginField() {
    if (field_++ > 0)
      buffer_ += ',';
  }

  void Flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
    if (!out_)
      throw std::runtime_error("Cannot write " + path_.string());
  }

  // The file's path, kept for error messages.
  fs::path path_;
  std::string table_;
  std::ofstream out_;
  std::string buffer_;
  // The header's field count, checked by each EndRow.
  std::size_t columns_;
  std::size_t field_ = 0;
  std::int64_t rows_ = 0;
};

// ---------------------------------------------------------------- items and their articles

enum class ItemKind {
  Width,
  Radius,
  Angle,
  Height,
  Side1,
  Side2,
  Colour,
  Backset,
  Thickness,
  Direct,
  Mullion
};

// A cycle of ten kinds; its second place alternates between radius and angle items from one cycle
// to the next.
constexpr std::array<ItemKind, 10> kKindCycle = {
    ItemKind::Width,  ItemKind::Radius,  ItemKind::Height,    ItemKind::Side1,  ItemKind::Side2,
    ItemKind::Colour, ItemKind::Backset, ItemKind::Thickness, ItemKind::Direct, ItemKind::Mullion};

// Kinds repeat every ten items; the radius place turns into an angle item in odd decades, so item
// 1 is Radius and item 11 is Angle.
ItemKind KindOf(int item) {
  const ItemKind kind = kKindCycle[static_cast<std::size_t>(item % 10)];
  return kind == ItemKind::Radius && item / 10 % 2 == 1 ? ItemKind::Angle : kind;
}

// An item whose articles are told apart without the sash's measures (usable in composites).
int PickMeasureFreeItem(const Block& block, Rng& rng) {
  // Picks a random decade and one of its places 5..9, which hold Colour, Backset, Thickness,
  // Direct and Mullion items; needs at least ten items per block.
  return 10 * rng.Below(block.size.items / 10) + 5 + rng.Below(5);
}

struct Band {
  int min;
  int max;
};
// Five bands that together cover 0..kWide without gaps, one per variant.
constexpr std::array<Band, kArticlesPerItem> kSizeBands = {
    {{0, 59}, {60, 89}, {90, 119}, {120, 159}, {160, kWide}}};
constexpr std::array<Band, kArticlesPerItem> kLengthBands = {
    {{0, 599}, {600, 999}, {1000, 1399}, {1400, 1799}, {1800, kWide}}};
// Radii in mm: straight sides, then arcs from tight to flat.
constexpr std::array<Band, kArticlesPerItem> kRadiusBands = {
    {{0, 0}, {1, 499}, {500, 999}, {1000, 1999}, {2000, kWide}}};
// Corner angles in degrees; a rectangle's corners fall in the middle one.
constexpr std::array<std::array<double, 2>, kArticlesPerItem> kAngleBands = {
    {{0, 59.99}, {60, 84.99}, {85, 95}, {95.01, 120}, {120.01, 360}}};
// Thickness bands, used by Thickness items' ThicknessMin and ThicknessMax.
constexpr std::array<Band, kArticlesPerItem> kThicknessBands = {
    {{0, 59}, {60, 69}, {70, 79}, {80, 89}, {90, kWide}}};
constexpr std::array<std::array<double, 2>, kArticlesPerItem> kBacksetBands = {
    {{0, 7.49}, {7.5, 12.49}, {12.5, 24.99}, {25, 39.99}, {40, kWide}}};
// The handle height each Height item's variant fixes, next to its FFH band.
constexpr std::array<int, kArticlesPerItem> kHandleHeights = {300, 450, 600, 800, 1000};
// Variant 0 has no colour; the other four name colours also listed in kColours.
constexpr std::array<std::string_view, kArticlesPerItem> kArticleColours = {"", "9016", "8017",
                                                                            "SR", "TI"};
// Mullion numbers of a Mullion item's five variants.
constexpr std::array<int, kArticlesPerItem> kMullionNumbers = {1, 2, 3, 4, 6};
// The mullion numbers for the counter-plates that are split by mullion.
constexpr std::array<int, kKeeperMullions> kKeeperMullionNumbers = {1, 2, 3, 6};
struct DirectColour {
  int direct;
  std::string_view colour;
};
// Direct items pair a direction with a colour, so each of their five articles differs in one or
// both.
constexpr std::array<DirectColour, kArticlesPerItem> kDirectColours = {
    {{1, ""}, {1, "9016"}, {2, ""}, {2, "9016"}, {2, "8017"}}};

// Per-item switches that become FrnItem's Has and Check columns; only the kinds handled in FlagsOf
// set any.
struct ItemFlags {
  int dornMass = 0, profSys = 0, weight = 0, color = 0, falzLuft = 0, thickness = 0, profWidth = 0,
      stulp = 0, direct = 0;
};

// Each kind switches on the one or two flags its articles' columns differ by; Width, Radius,
// Angle, Height, Side1 and Side2 switch on none.
ItemFlags FlagsOf(ItemKind kind) {
  ItemFlags flags;
  switch (kind) {
    case ItemKind::Colour:
      flags.color = flags.weight = 1;
      break;
    case ItemKind::Backset:
      flags.dornMass = flags.profWidth = 1;
      break;
    case ItemKind::Thickness:
      flags.thickness = flags.falzLuft = 1;
      break;
    case ItemKind::Direct:
      flags.direct = flags.color = 1;
      break;
    case ItemKind::Mullion:
      flags.stulp = 1;
      break;
    default:
      break;
  }
  return flags;
}

// Display names of the parts; Mullion and any other kind fall to the default name.
std::string_view PartName(ItemKind kind) {
  switch (kind) {
    case ItemKind::Width:
      return "Ножницы";
    case ItemKind::Radius:
      return "Ножницы арочные";
    case ItemKind::Angle:
      return "Угловой переключатель";
    case ItemKind::Height:
      return "Привод";
    case ItemKind::Side1:
      return "Средний запор";
    case ItemKind::Side2:
      return "Запор нижний";
    case ItemKind::Colour:
      return "Накладка декоративная";
    case ItemKind::Backset:
      return "Корпус запора";
    case ItemKind::Thickness:
      return "Петля на раме";
    case ItemKind::Direct:
      return "Петля на створке";
    default:
      return "Шпингалет";
  }
}

// One row of FrnArt; every range column not named here is 0..kWide.
struct ArticleRow {
  // Every field's default passes every sash, so a kind sets only the column its articles differ
  // by.
  std::string item{};
  std::string code{};
  int falzLuft = 0;
  double dornMin = 0;
  double dornMax = kWide;
  int handleHeight = 0;
  Band thickness{0, kWide};
  std::string profSys{};
  Band ffb{0, kWide};
  Band ffh{0, kWide};
  Band ffl1{0, kWide};
  Band ffl2{0, kWide};
  std::array<double, 2> ffa{0, kWide};
  Band ffr1{0, kWide};
  std::string_view color{};
  int stulp = 0;
  // The default direct code for articles that are not Direct items.
  int direct = 3;
};

// The article of item and variant (0..4): two neighbouring items share a code family (item / 2),
// and the variant picks the code in it and the band or value of the item's kind.
ArticleRow ItemArticle(const Block& block, int item, int variant) {
  const auto v = static_cast<std::size_t>(variant);
  ArticleRow row{.item = block.ItemId(item),
                 .code = block.CodeId(item / 2, variant % kCodesPerFamily)};
  switch (KindOf(item)) {
    case ItemKind::Width:
      row.ffb = kSizeBands[v];
      break;
    case ItemKind::Radius:
      row.ffr1 = kRadiusBands[v];
      break;
    case ItemKind::Angle:
      row.ffa = kAngleBands[v];
      break;
    case ItemKind::Height:
      row.ffh = kSizeBands[v];
      row.handleHeight = kHandleHeights[v];
      break;
    case ItemKind::Side1:
      row.ffl1 = kLengthBands[v];
      break;
    case ItemKind::Side2:
      row.ffl2 = kLengthBands[v];
      break;
    case ItemKind::Colour:
      row.color = kArticleColours[v];
      break;
    case ItemKind::Backset:
      row.dornMin = kBacksetBands[v][0];
      row.dornMax = kBacksetBands[v][1];
      break;
    case ItemKind::Thickness:
      row.thickness = kThicknessBands[v];
      // Thickness items also carry a rebate clearance, matching their falzLuft flag.
      row.falzLuft = 12;
      break;
    case ItemKind::Direct:
      row.direct = kDirectColours[v].direct;
      row.color = kDirectColours[v].colour;
      break;
    case ItemKind::Mullion:
      row.stulp = kMullionNumbers[v];
      break;
  }
  return row;
}

// Counter-plates: one article per counter-plate system, every fifth also per mullion number.
bool KeeperByMullion(int keeper) {
  // Keepers 0, 5, 10 and so on are split by mullion number.
  return keeper % 5 == 0;
}

// Splits keepers three ways: keeper % 3 == 0 gives group 0, 1 gives the system number rounded down
// to hundreds (345 gives 300), 2 gives the system number itself.
int KeeperGroup(const Block& block, int keeper) {
  const int system = SystemNumber(static_cast<int>(block.Keeper(keeper) % kSystems));
  switch (keeper % 3) {
    case 0:
      return 0;
    case 1:
      return system / 100 * 100;
    default:
      return system;
  }
}

// Calls visit once per counter-plate article, kProfileSystems rows for an ordinary keeper and
// kProfileSystems times kKeeperMullions for a mullion keeper; Catalog, FrnArt and FrnDop all walk
// it, so their codes match row for row.
template <typename Visit>
void ForEachKeeperArticle(const Block& block, int keeper, Visit&& visit) {
  const int mullions = KeeperByMullion(keeper) ? kKeeperMullions : 1;
  for (int p = 0; p < kProfileSystems; ++p) {
    for (int m = 0; m < mullions; ++m) {
      ArticleRow row{.item = block.KeeperId(keeper), .code = block.KeeperCode(keeper, p, m)};
      row.profSys = ProfileSystem(p);
      // Ordinary keepers leave the mullion number at 0.
      row.stulp = KeeperByMullion(keeper) ? kKeeperMullionNumbers[static_cast<std::size_t>(m)] : 0;
      visit(row);
    }
  }
}

// ---------------------------------------------------------------- shared tables

struct Named {
  std::string_view code;
  std::string_view name;
};
// Code and display name; the first six also get per-system colour articles in SysColor.
constexpr std::array<Named, 12> kColours = {{{"9016", "Белый (RAL 9016)"},
                                             {"8017", "Коричневый (RAL 8017)"},
                                             {"SR", "Серебристый"},
                                             {"TI", "Титан"},
                                             {"7016", "Антрацит (RAL 7016)"},
                                             {"9005", "Черный (RAL 9005)"},
                                             {"1015", "Слоновая кость"},
                                             {"3005", "Винный"},
                                             {"5011", "Стальной синий"},
                                             {"6005", "Зеленый мох"},
                                             {"ZD", "Золотой дуб"},
                                             {"OR", "Орех"}}};

// The colour list, one row per entry of kColours.
TableCount WriteColours(const fs::path& folder) {
  static constexpr std::string_view kColumns = "Color,Name";
  CsvWriter out(folder, "COLORSET", kColumns);
  for (const Named& colour : kColours) {
    out.Text(colour.code).Text(colour.name);
    out.EndRow();
  }
  return out.Close();
}

// Three currencies with the rate written to four decimals and two decimal places for each;
// currency 1 has rate 1.
TableCount WriteCurrencies(const fs::path& folder) {
  static constexpr std::string_view kColumns =
      "ID,Name,Value,Dec,Nominative,Genitive,GenitivePlural,Gender,DecNominative"
      ",DecGenitive,DecGenitivePlural,DecGender";
  struct Currency {
    int id;
    std::string_view name;
    double rate;
    std::array<std::string_view, 3> unit;
    int gender;
    std::array<std::string_view, 3> cents;
    int centGender;
  };
  // Each unit and cent name comes in three grammatical forms, with a gender code for each.
  static constexpr std::array<Currency, 3> kCurrencies = {
      {{1, "руб", 1.0, {"рубль", "рубля", "рублей"}, 0, {"копейка", "копейки", "копеек"}, 1},
       {2, "EUR", 92.5, {"евро", "евро", "евро"}, 2, {"цент", "цента", "центов"}, 0},
       {3, "USD", 85.0, {"доллар", "доллара", "долларов"}, 0, {"цент", "цента", "центов"}, 0}}};
  CsvWriter out(folder, "Currency", kColumns);
  for (const Currency& c : kCurrencies) {
    // The fourth field, Dec, is 2 for every currency.
    out.Int(c.id).Text(c.name).Fixed(c.rate, 4).Int(2);
    out.Text(c.unit[0]).Text(c.unit[1]).Text(c.unit[2]).Int(c.gender);
    out.Text(c.cents[0]).Text(c.cents[1]).Text(c.cents[2]).Int(c.centGender);
    out.EndRow();
  }
  return out.Close();
}

// Ten price groups, each with ten reductions.
TableCount WritePriceGroups(const fs::path& folder) {
  static constexpr std::string_view kColumns =
      "GroupID,Name,Reduce_1,Reduce_2,Reduce_3,Reduce_4,Reduce_5,Reduce_6,Reduce_7"
      ",Reduce_8,Reduce_9,Reduce_10";
  CsvWriter out(folder, "PriceGrp", kColumns);
  for (int group = 1; group <= 10; ++group) {
    out.Int(group).Text("Ценовая группа " + std::to_string(group));
    for (int column = 0; column < 10; ++column)
      out.Fixed(((group * 7 + column * 3) % 41) - 20, 2);
    out.EndRow();
  }
  return out.Close();
}

// One row per system; its CommonGrp repeats the system number and its base colour is the third
// entry of kColours.
TableCount WriteSystems(const fs::path& folder) {
  static constexpr std::string_view kColumns = "ID,Group,Name,ShortName,Use,CommonGrp,BaseColor";
  CsvWriter out(folder, "SysList", kColumns);
  for (int s = 0; s < kSystems; ++s) {
    const std::string id = std::to_string(SystemNumber(s));
    out.Text(id).Int(1).Text("Фурнитура поворотно-откидная, система " + id);
    out.Text("Система " + id).Int(1).Int(SystemNumber(s)).Text(kColours[2].code);
    out.EndRow();
  }
  return out.Close();
}

// Each system gets the first six colours, with article codes formed as system, dash, colour code.
TableCount WriteSystemColours(const fs::path& folder) {
  static constexpr std::string_view kColumns = "ID,System,Article";
  CsvWriter out(folder, "SysColor", kColumns);
  for (int s = 0; s < kSystems; ++s) {
    const std::string system = std::to_string(SystemNumber(s));
    for (std::size_t c = 0; c < 6; ++c) {
      out.Text(kColours[c].code).Text(system).Text(system + "-" + std::string(kColours[c].code));
      out.EndRow();
    }
  }
  return out.Close();
}

// Seven property decades 1230..1290 with values 1..3 each, so ids run 1231..1233 up to 1291..1293;
// FrnProp's rules refer to these ids.
TableCount WriteProperties(const fs::path& folder) {
  static constexpr std::string_view kColumns = "ID,GroupName,ValueName,Printable,Use,PrintName";
  CsvWriter out(folder, "SysProp", kColumns);
  for (int decade = 1230; decade <= 1290; decade += 10) {
    for (int value = 1; value <= 3; ++value) {
      const std::string group = "Свойство " + std::to_string(decade / 10);
      out.Int(decade + value).Text(group).Text("Вариант " + std::to_string(value));
      out.Int(1).Int(1).Text(group + ", вариант " + std::to_string(value));
      out.EndRow();
    }
  }
  return out.Close();
}

// Profile system p maps to the furniture system at index p * 2, wrapped by kSystems.
TableCount WriteProfileSystems(const fs::path& folder) {
  static constexpr std::string_view kColumns = "SchlSysID,FurnSysID,Name";
  CsvWriter out(folder, "SysProf", kColumns);
  for (int p = 0; p < kProfileSystems; ++p) {
    out.Text(ProfileSystem(p)).Text(std::to_string(SystemNumber(p * 2 % kSystems)));
    out.Text("Ответные планки, профиль " + ProfileSystem(p));
    out.EndRow();
  }
  return out.Close();
}

// Four materials with ids 0..3.
TableCount WriteMaterials(const fs::path& folder) {
  static constexpr std::string_view kColumns = "ID,Name";
  static constexpr std::array<std::string_view, 4> kNames = {"Не указан", "ПВХ", "Алюминий",
                                                             "Дерево"};
  CsvWriter out(folder, "Material", kColumns);
  for (std::size_t id = 0; id < kNames.size(); ++id) {
    out.Int(static_cast<std::int64_t>(id)).Text(kNames[id]);
    out.EndRow();
  }
  return out.Close();
}

// Fixed parameter list; the group is the hundreds of the id, so 203 falls in group 2.
TableCount WriteParameters(const fs::path& folder) {
  static constexpr std::string_view kColumns =
      "ID,Group,Name,FalzLuft,FalzSize,FalzPos,DornMass,OpenType,StulpType";
  struct Parameter {
    int id;
    std::string_view name;
    int luft, size, pos;
    double dornMass;
    int openType, stulpType;
  };
  static constexpr std::array<Parameter, 15> kParameters = {
      {{101, "Фальц 12/20-9", 12, 20, 9, 0, 0, 0},
       {102, "Фальц 12/20-13", 12, 20, 13, 0, 0, 0},
       {103, "Фальц 12/18-9", 12, 18, 9, 0, 0, 0},
       {104, "Фальц 12/22-13", 12, 22, 13, 0, 0, 0},
       {201, "Дорнмасс 15", 0, 0, 0, 15, 0, 0},
       {202, "Дорнмасс 7.5", 0, 0, 0, 7.5, 0, 0},
       {203, "Дорнмасс 9", 0, 0, 0, 9, 0, 0},
       {204, "Дорнмасс 25", 0, 0, 0, 25, 0, 0},
       {205, "Дорнмасс 35", 0, 0, 0, 35, 0, 0},
       {301, "Импост", 0, 0, 0, 0, 0, 1},
       {302, "Штульп", 0, 0, 0, 0, 0, 2},
       {303, "Штульп с накладкой", 0, 0, 0, 0, 0, 3},
       {401, "Открывание внутрь", 0, 0, 0, 0, 0, 0},
       {402, "Открывание наружу", 0, 0, 0, 0, 1, 0},
       {403, "Т-образная створка", 0, 0, 0, 0, 2, 0}}};
  CsvWriter out(folder, "ParamList", kColumns);
  for (const Parameter& p : kParameters) {
    out.Int(p.id).Int(p.id / 100).Text(p.name).Int(p.luft).Int(p.size).Int(p.pos);
    out.Fixed(p.dornMass, 1).Int(p.openType).Int(p.stulpType);
    out.EndRow();
  }
  return out.Close();
}

// ---------------------------------------------------------------- Catalog

constexpr std::string_view kCatalogColumns =
    "ID,Group,System,FrontColor,Article,ProdArticle,ProdArticle2,ProdArticle3"
    ",UseArticle,GOST,Name,ShortName,Unit,AltUnit_1,AltUnit_2,Coef,AltCoef_1"
    ",AltCoef_2,Integer,AltInteger_1,AltInteger_2,RoundedTotal,MinLength,MinWidth"
    ",MinHeight,MaxLength,MaxWidth,MaxHeight,Thickness,Weight,Volume,MinTrade"
    ",CutAvailable,CalcPrinciple,DustGrp,Price,PriceList,PriceMethod,PriceGrp"
    ",CustomGrp,Currency,GetCustom,GetNDS,Use,ScreenColor,CommonUse,Virtual"
    ",SizeToSquare,ArcPriceCoef,NotStdPriceCoef,CombinePriceCoef,IncludeToComp"
    ",GarantGrp,Laminating,Reserve1,Reserve2,Mark,PrintGroup,SingleLam,Export"
    ",SubSetID,LamSqExt,LamSqInn,LamSqFull,AutoChange,LenToSquare,SinkDeltaW"
    ",SinkDeltaL";

// The rng is the entity's own generator; WriteCatalogRow draws its currency, price and price group
// from it in that order.
struct CatalogEntry {
  std::string code;
  int group;
  std::string name;
  Rng rng;
};

// entry is taken by value so its generator can advance without affecting the caller.
void WriteCatalogRow(CsvWriter& out, CatalogEntry entry) {
  // Currency 1 or 2; currency 3 is listed but never priced.
  const int currency = 1 + entry.rng.Below(2);
  // Prices in hundredths: 20.00..2019.99 in currency 1, 0.50..50.49 in currency 2.
  const int cents = currency == 1 ? 2000 + entry.rng.Below(200000) : 50 + entry.rng.Below(5000);
  // The article drops the code's first character and prefixes RX-.
  const std::string article = "RX-" + entry.code.substr(1);
  // The 68 fields in column order, five to a line.
  out.Text(entry.code).Int(entry.group).Text("").Text("").Text(article);
  out.Text(article).Text("").Text("").Int(1).Text("");
  out.Text(entry.name).Text(entry.name).Text("шт").Text("").Text("");
  out.Fixed(1, 6).Fixed(0, 6).Fixed(0, 6).Int(1).Int(0);
  out.Int(0).Int(0).Int(0).Int(0).Int(0);
  out.Int(0).Int(0).Int(0).Int(0).Fixed(0, 2);
  out.Fixed(0, 2).Fixed(1, 2).Int(0).Int(0).Int(0);
  // The price group comes from 0..10.
  out.Fixed(cents / 100.0, 4).Int(0).Int(0).Int(entry.rng.Below(11)).Int(0);
  out.Int(currency).Int(0).Int(1).Int(1).Int(0);
  out.Int(1).Int(0).Int(0).Fixed(1, 2).Fixed(1, 2);
  out.Fixed(1, 2).Int(1).Int(0).Int(0).Text("");
  out.Text("").Text("").Text("Фурнитура").Int(0).Text("");
  out.Int(0).Fixed(0, 8).Fixed(0, 8).Fixed(0, 8).Int(0);
  out.Int(0).Int(0).Int(0);
  // EndRow throws unless exactly 68 fields were written.
  out.EndRow();
}

// Writes per block the item codes of each family, then every counter-plate article, then the
// accessories, all with the same row layout.
void WriteBlockCatalog(CsvWriter& out, const Block& block, std::uint64_t seed) {
  for (int f = 0; f < block.Families(); ++f) {
    // A family is named after its even item, since items 2f and 2f+1 share family f.
    const std::string_view part = PartName(KindOf(f * 2));
    for (int v = 0; v < kCodesPerFamily; ++v) {
      std::string code = block.CodeId(f, v);
      std::string name =
          std::string(part) + ", исполнение " + std::to_string(v + 1) + " (" + code + ")";
      // Groups 201..226 cycle with the family.
      WriteCatalogRow(out, {std::move(code), 201 + f % 26, std::move(name),
                            EntityRng(seed, 'A', block.Family(f) * kCodesPerFamily + v)});
    }
  }
  for (int k = 0; k < block.size.keepers; ++k) {
    int variant = 0;
    ForEachKeeperArticle(block, k, [&](const ArticleRow& row) {
      // variant counts this keeper's articles, giving each its own seed; distinct seeds hold while
      // a keeper has fewer than 64 articles.
      WriteCatalogRow(out, {row.code, 215, "Ответная планка " + row.profSys + " (" + row.code + ")",
                            EntityRng(seed, 'B', block.Keeper(k) * 64 + variant++)});
    });
  }
  for (int a = 0; a < block.size.accessories; ++a) {
    const std::string code = block.AccessoryCode(a);
    WriteCatalogRow(out, {code, 1000, "Саморез для фурнитуры (" + code + ")",
                          EntityRng(seed, 'Z', block.Accessory(a))});
  }
}

// Catalog lists every block's codes in block order in one file.
TableCount WriteCatalog(const fs::path& folder, int scale, const BlockSize& size,
                        std::uint64_t seed) {
  CsvWriter out(folder, "Catalog", kCatalogColumns);
  for (int b = 0; b < scale; ++b)
    WriteBlockCatalog(out, Block{b, size}, seed);
  return out.Close();
}

// ---------------------------------------------------------------- FrnItem, FrnArt

void WriteItemRow(CsvWriter& out, const std::string& id, std::string_view name, const ItemFlags& f,
                  int isVirtual, int group) {
  // The column order here must match the header in WriteItems: the two FalzSize and FalzPos flags
  // are always 0.
  out.Text(id).Text(name).Int(f.dornMass).Int(f.profSys).Int(f.weight).Int(f.color);
  out.Int(f.falzLuft).Int(0).Int(0).Int(f.thickness).Int(f.profWidth).Int(f.stulp).Int(f.direct);
  out.Int(isVirtual).Int(group);
  out.EndRow();
}

// Per block: the items, then the composites as virtual items with no flags, then the keepers.
TableCount WriteItems(const fs::path& folder, int scale, const BlockSize& size) {
  static constexpr std::string_view kColumns =
      "ID,Name,HasDornMass,HasProfSys,CheckWeight,HasColor,HasFalzLuft,HasFalzSize"
      ",HasFalzPos,CheckThickness,CheckProfWidth,CheckStulpType,CheckDirect,Virtual"
      ",CommonGrp";
  CsvWriter out(folder, "FrnItem", kColumns);
  for (int b = 0; b < scale; ++b) {
    const Block block{b, size};
    for (int i = 0; i < block.size.items; ++i) {
      const std::string name =
          std::string(PartName(KindOf(i))) + " №" + std::to_string(block.Item(i));
      WriteItemRow(out, block.ItemId(i), name, FlagsOf(KindOf(i)), 0, 0);
    }
    for (int c = 0; c < block.size.composites; ++c)
      WriteItemRow(out, block.CompositeId(c),
                   "Узел составной №" + std::to_string(block.Composite(c)), {}, 1, 0);
    for (int k = 0; k < block.size.keepers; ++k) {
      ItemFlags flags;
      flags.profSys = 1;
      // Only mullion-split keepers check the mullion type, matching their per-mullion articles.
      flags.stulp = KeeperByMullion(k) ? 1 : 0;
      WriteItemRow(out, block.KeeperId(k), "Ответная планка №" + std::to_string(block.Keeper(k)),
                   flags, 0, KeeperGroup(block, k));
    }
  }
  return out.Close();
}

// The fixed 0..kWide pairs are the ranges no article here narrows; the written order follows
// WriteArticles' header.
void WriteArticleRow(CsvWriter& out, const ArticleRow& a, std::int64_t key) {
  out.Text(a.item).Text(a.code).Int(key).Int(a.falzLuft).Int(0).Int(0);
  out.Fixed(a.dornMin, 2).Fixed(a.dornMax, 2).Int(0).Int(kWide).Int(a.handleHeight);
  out.Fixed(0, 2).Fixed(kWide, 2).Int(a.thickness.min).Int(a.thickness.max).Int(0).Int(kWide);
  out.Text(a.profSys).Int(a.ffb.min).Int(a.ffb.max).Int(a.ffh.min).Int(a.ffh.max);
  out.Int(a.ffl1.min).Int(a.ffl1.max).Int(a.ffl2.min).Int(a.ffl2.max);
  out.Fixed(a.ffa[0], 2).Fixed(a.ffa[1], 2).Int(a.ffr1.min).Int(a.ffr1.max).Int(0).Int(kWide);
  out.Text(a.color).Int(a.stulp).Int(a.direct);
  out.EndRow();
}

// Keys run from 1 across all blocks; each block adds five articles per item, then its keeper
// articles in ForEachKeeperArticle's order.
TableCount WriteArticles(const fs::path& folder, int scale, const BlockSize& size) {
  static constexpr std::string_view kColumns =
      "ID,CatalogID,Key,FalzLuft,FalzSize,FalzPos,DornMassMin,DornMassMax,HandleMin"
      ",HandleMax,HandleHeight,WeightMin,WeightMax,ThicknessMin,ThicknessMax"
      ",ProfWidthMin,ProfWidthMax,ProfSys,FFBMin,FFBMax,FFHMin,FFHMax,FFL1Min,FFL1Max"
      ",FFL2Min,FFL2Max,FFAMin,FFAMax,FFR1Min,FFR1Max,FFR2Min,FFR2Max,Color,StulpType"
      ",Direct";
  CsvWriter out(folder, "FrnArt", kColumns);
  std::int64_t key = 0;
  for (int b = 0; b < scale; ++b) {
    const Block block{b, size};
    for (int i = 0; i < block.size.items; ++i) {
      for (int v = 0; v < kArticlesPerItem; ++v)
        WriteArticleRow(out, ItemArticle(block, i, v), ++key);
    }
    for (int k = 0; k < block.size.keepers; ++k)
      ForEachKeeperArticle(block, k,
                           [&](const ArticleRow& row) { WriteArticleRow(out, row, ++key); });
  }
  return out.Close();
}

// ---------------------------------------------------------------- kits

int KitGroup(int kit) {
  // Kits of the other kinds take one of these four groups by their decade, kit / 10 % 4.
  static constexpr std::array<int, 4> kOtherGroups = {41, 45, 50, 46};
  switch (KindOfKit(kit)) {
    case KitKind::Main:
      return 10;
    case KitKind::Handle:
      return 30;
    case KitKind::Hinge:
      return 20;
    case KitKind::Additional:
      return 70;
    default:
      return kOtherGroups[static_cast<std::size_t>(kit / 10 % 4)];
  }
}

// A main kit's name depends on its direct value: 1 names the left kit, any other value the right
// one.
std::string_view KitName(int kit) {
  switch (KindOfKit(kit)) {
    case KitKind::Main:
      return KitDirect(kit) == 1 ? "Комплект поворотно-откидной, левый"
                                 : "Комплект поворотно-откидной, правый";
    case KitKind::Handle:
      return "Ручка оконная";
    case KitKind::Hinge:
      return "Комплект петель";
    case KitKind::Additional:
      return "Дополнительный комплект";
    default:
      return "Комплект прочий";
  }
}

// The image value goes into both Image and CompectImage.
void WriteKitRow(CsvWriter& out, const Block& block, int kit) {
  const std::string name = std::string(KitName(kit)) + " №" + std::to_string(block.Kit(kit));
  const int image = KindOfKit(kit) == KitKind::Handle  ? 10
                    : KindOfKit(kit) == KitKind::Hinge ? 20
                                                       : 0;
  out.Text(block.KitId(kit)).Int(KitGroup(kit)).Int(0).Int(0).Text(name).Text("").Text("");
  out.Int(image).Int(100).Int(0xC0C0C0).Int(1).Int(1);
  // The kit's system is chosen by its number modulo kSystems.
  out.Int(SystemNumber(static_cast<int>(block.Kit(kit) % kSystems))).Int(KitDirect(kit));
  out.Text("").Text("").Text("").Text("").Int(1).Text(name).Text("");
  out.Int(0).Int(0).Int(image).Int(0);
  out.EndRow();
}

// Every kit of every block, in block then kit order.
TableCount WriteKits(const fs::path& folder, int scale, const BlockSize& size) {
  static constexpr std::string_view kColumns =
      "ID,Group,SubGroup,Kipp,Name,SymmetricID,MultiSysID,Image,MaxWeight,ScrColor"
      ",TFlugelAvailable,Use,CommonGrp,Direct,HingeT,HingeB,HingeC,Note,Printable"
      ",PrintName,Alert,PropKey,DispHingeNum,CompectImage,Material";
  CsvWriter out(folder, "FrnComp", kColumns);
  for (int b = 0; b < scale; ++b) {
    const Block block{b, size};
    for (int k = 0; k < block.size.kits; ++k)
      WriteKitRow(out, block, k);
  }
  return out.Close();
}

// The side table of a rectangular main kit: hinges on one upright, the handle on the other.
void WriteSideRows(CsvWriter& out, const std::string& kit, int direct) {
  // Direct 2 puts the hinges on side 3, any other value on side 1.
  const int hingeSide = direct == 2 ? 3 : 1;
  const int handleSide = HandleSide(direct);
  for (int side = 1; side <= 4; ++side) {
    // Sides 1 and 3 are the uprights and get the longer size range.
    const bool upright = side % 2 == 1;
    out.Text(kit).Int(side).Int(upright ? 400 : 300).Int(upright ? 2409 : 1609);
    out.Fixed(80, 2).Fixed(100, 2).Int(0).Int(0).Int(0).Int(0).Int(0);
    // Side 4 is the tilt side whenever the hinges are not on it.
    const bool tilts = side == 4 && side != hingeSide;
    // OpenMode is 1 on the hinge and tilt sides; RotSide gives the handle side on the hinge side
    // and 2 on the tilt side.
    out.Int(side == hingeSide || tilts ? 1 : 0).Int(side == hingeSide ? handleSide : tilts ? 2 : 0);
    // Handle heights are measured from the bottom corner of the handle side.
    out.Int(side == handleSide ? 1 : 0).Int(side == handleSide && side == 3 ? 1 : 0);
    // Banded marks the hinge side, Drived the handle side.
    out.Int(side == hingeSide ? 1 : 0).Int(side == handleSide ? 1 : 0);
    out.EndRow();
  }
}

// Only main kits get side rows, four each.
TableCount WriteSides(const fs::path& folder, int scale, const BlockSize& size) {
  static constexpr std::string_view kColumns =
      "ID,Side,MinSize,MaxSize,MinAngle,MaxAngle,MinRadius,MaxRadius,FullRadius"
      ",HalfRadius,EllipseRadius,OpenMode,RotSide,Handled,HandleDirect,Banded,Drived";
  CsvWriter out(folder, "FrnSide", kColumns);
  for (int b = 0; b < scale; ++b) {
    const Block block{b, size};
    for (int k = 0; k < block.size.kits; ++k) {
      if (KindOfKit(k) == KitKind::Main)
        WriteSideRows(out, block.KitId(k), KitDirect(k));
    }
  }
  return out.Close();
}

// ---------------------------------------------------------------- FrnSet

// One kit row; ranges that do not matter pass every sash (0..kWide, side numbers 1). Rules about
// the adjacent sash (its side lengths, its articles) are off except in additional kits.
struct KitRow {
  // Empty until MakeKitRow or MakeGearRow sets an item or composite id.
  std::string item{};
  // 0 means no property rule; otherwise the number of a rule in FrnProp.
  int propKey = 0;
  int number = 1;
  int side1 = 1;
  int side2 = 1;
  int angle = 1;
  Band ffb{0, kWide};
  Band ffh{0, kWide};
  int ffl1No = 1;
  Band ffl1{0, kWide};
  int adjacentNo = 1;
  // Written as FFL21 with adjacentNo; SetAdjacentRules replaces it on additional kits.
  Band adjacent{0, 0};
  int ffaNo = 1;
  std::array<double, 2> ffa{0, kWide};
  // Written as FFR1Type; 0 unless SetSashGuards picks an arc kind.
  int ffr1Type = 0;
  Band handle{0, kWide};
  std::string useIfArt{};
  int condition = 0;
  int scaleCondition = 0;
  int scaleStep = 0;
  int scaleStart = 0;
  int scaleNum = 0;
  std::string_view scaleScheme{};
  int colorCondition = 0;
  int defineHandle = 0;
  int stulpMask = 0;
  // 1 for required rows; MakeKitRow makes 15% optional.
  int required = 1;
  std::string_view note{};
  int handleSide = 0;
  std::string_view formula{};
  int minLen = 0;
  // Picked from 0..4 by MakeKitRow; the gear row uses its handle side.
  int itemSide = 0;
};

// A cut-to-length formula with its minimum length and the smallest FFB and FFH it needs.
struct CutRule {
  std::string_view formula;
  int minLen;
  int ffbMin;
  int ffhMin;
};
// Each formula stays above its minimum on every sash that passes its guard (FFB or FFH in cm).
constexpr std::array<CutRule, 3> kCutRules = {
    {{"FB-300", 50, 40, 0}, {"FН/2-150", 20, 0, 40}, {"FFL(2)-250", 50, 40, 0}}};
constexpr std::array<int, 5> kStulpMasks = {66, 4, 64, 70, 1};
constexpr std::array<std::string_view, 4> kNotes = {"верхний", "нижний", "на стороне ручки",
                                                    "дополнительно"};

// Sets the condition code and, for side and angle items, a side or corner number 1..4; Colour and
// Direct rows draw a colour condition 0..3, and the other kinds set nothing and draw nothing.
void SetMeasures(KitRow& row, int item, Rng& rng) {
  switch (KindOf(item)) {
    case ItemKind::Width:
      row.condition = 1;
      break;
    case ItemKind::Radius:
      row.condition = 8;
      row.side1 = 1 + rng.Below(4);
      break;
    case ItemKind::Angle:
      row.condition = 7;
      row.angle = 1 + rng.Below(4);
      break;
    case ItemKind::Height:
      row.condition = 2;
      break;
    case ItemKind::Side1:
      row.condition = 4;
      row.side1 = 1 + rng.Below(4);
      break;
    case ItemKind::Side2:
      row.condition = 5;
      row.side2 = 1 + rng.Below(4);
      break;
    case ItemKind::Colour:
    case ItemKind::Direct:
      row.colorCondition = rng.Below(4);
      break;
    default:
      break;
  }
}

// The quantity either follows a fixed scheme or starts at 60 and steps by 40; half the rows take
// each.
void SetQuantity(KitRow& row, Rng& rng) {
  row.scaleCondition = 1 + rng.Below(2);
  row.scaleNum = 1;
  if (rng.Chance(50)) {
    row.scaleScheme = "60;90;120";
    return;
  }
  row.scaleStart = 60;
  row.scaleStep = 40;
}

// Raises the row's FFB and FFH minimums to the rule's guard but never lowers them, so a row
// already at FFB 50 keeps 50 under a guard of 40.
void SetCutToLength(KitRow& row, Rng& rng) {
  const CutRule& rule = Pick(rng, kCutRules);
  row.formula = rule.formula;
  row.minLen = rule.minLen;
  row.ffb.min = std::max(row.ffb.min, rule.ffbMin);
  row.ffh.min = std::max(row.ffh.min, rule.ffhMin);
}

// Conditions on the sash itself: a side's length, a corner's angle, an arc kind, the handle
// height the user typed. Some hold on every rectangle, some on none.
void SetSashGuards(KitRow& row, Rng& rng) {
  // Each of the four guards is drawn separately with a 5% chance.
  if (rng.Chance(5)) {
    row.ffl1No = 1 + rng.Below(4);
    row.ffl1 = rng.Chance(50) ? Band{0, 1500} : Band{800, kWide};
  }
  if (rng.Chance(5)) {
    row.ffaNo = 1 + rng.Below(4);
    row.ffa = rng.Chance(50) ? std::array<double, 2>{80, 100} : std::array<double, 2>{0, 60};
  }
  if (rng.Chance(5))
    row.ffr1Type = rng.Chance(50) ? 3 : 2;  // any side or full arcs only
  if (rng.Chance(5))
    row.handle = {300, 1200};
}

// Conditions on the adjacent sash: the length of one of its sides, an article it holds (the
// accessory every counter-plate brings, or a code it seldom has).
void SetAdjacentRules(const Block& block, KitRow& row, Rng& rng) {
  // 30% of additional-kit rows check one side of the adjacent sash, half of them against 0..1000.
  if (rng.Chance(30)) {
    row.adjacentNo = 1 + rng.Below(4);
    row.adjacent = rng.Chance(50) ? Band{0, kWide} : Band{0, 1000};
  }
  // 15% require an article on the adjacent sash: half accessory 0, half the first code of a random
  // family.
  if (rng.Chance(15))
    row.useIfArt =
        rng.Chance(50) ? block.AccessoryCode(0) : block.CodeId(rng.Below(block.Families()), 0);
}

// The draws happen in a fixed order, and later draws depend on which branches earlier ones took,
// so reordering them changes every generated kit.
KitRow MakeKitRow(const Block& block, Rng& rng) {
  KitRow row;
  row.number = 1 + rng.Below(3);
  row.itemSide = rng.Below(5);
  row.required = rng.Chance(85) ? 1 : 0;
  // 5% of rows name a composite and return before any measure or guard, so composite rows carry
  // only number, side and required.
  if (rng.Chance(5)) {
    row.item = block.CompositeId(rng.Below(block.size.composites));
    return row;
  }
  const int item = rng.Below(block.size.items);
  row.item = block.ItemId(item);
  SetMeasures(row, item, rng);
  // The property rule, mullion mask, FFB band, quantity, cut and note each come with their own
  // chance.
  if (rng.Chance(10))
    row.propKey = block.Rule(rng.Below(block.size.rules));
  if (rng.Chance(10))
    row.stulpMask = Pick(rng, kStulpMasks);
  if (rng.Chance(10))
    row.ffb = rng.Chance(50) ? Band{50, kWide} : Band{0, 120};
  if (rng.Chance(10))
    SetQuantity(row, rng);
  if (rng.Chance(5))
    SetCutToLength(row, rng);
  if (rng.Chance(10))
    row.note = Pick(rng, kNotes);
  SetSashGuards(row, rng);
  return row;
}

// The first row of a main kit is its gear: an item chosen by FFH whose article fixes the handle.
KitRow MakeGearRow(const Block& block, Rng& rng, int direct) {
  KitRow row;
  // Place 2 of a decade is always a Height item, which suits condition 2 and fixes the handle
  // height.
  row.item = block.ItemId(10 * rng.Below(block.size.items / 10) + 2);
  row.condition = 2;
  row.defineHandle = 1;
  row.handleSide = HandleSide(direct);
  row.itemSide = row.handleSide;
  return row;
}

// A main kit starts with its gear row and fills up with random rows to kRowsPerKit; additional
// kits also get adjacent-sash rules on each random row.
std::vector<KitRow> MakeKitRows(const Block& block, int kit, std::uint64_t seed) {
  Rng rng = EntityRng(seed, 'K', block.Kit(kit));
  std::vector<KitRow> rows;
  rows.reserve(kRowsPerKit);
  if (KindOfKit(kit) == KitKind::Main)
    rows.push_back(MakeGearRow(block, rng, KitDirect(kit)));
  while (rows.size() < kRowsPerKit) {
    rows.push_back(MakeKitRow(block, rng));
    if (KindOfKit(kit) == KitKind::Additional)
      SetAdjacentRules(block, rows.back(), rng);
  }
  // Keys follow the walk order (ID, Item, Key).
  std::stable_sort(rows.begin(), rows.end(),
                   [](const KitRow& a, const KitRow& b) { return a.item < b.item; });
  // The sort is stable, so rows of the same item, the gear row among them, keep their generation
  // order.
  return rows;
}

// Field order follows WriteKitComposition's header; the constant groups fill FFL2, FFL22, FFR1's
// side and range, and FFR2, which no row narrows.
void WriteSetRow(CsvWriter& out, const std::string& kit, const KitRow& r, std::int64_t key) {
  out.Text(kit).Text(r.item).Int(key).Int(r.propKey).Int(r.number).Int(r.side1).Int(r.side2);
  out.Int(r.angle).Int(r.ffb.min).Int(r.ffb.max).Int(r.ffh.min).Int(r.ffh.max);
  out.Int(r.ffl1No).Int(r.ffl1.min).Int(r.ffl1.max).Int(1).Int(0).Int(kWide);          // FFL1, FFL2
  out.Int(r.adjacentNo).Int(r.adjacent.min).Int(r.adjacent.max).Int(1).Int(0).Int(0);  // FFL21, 22
  out.Int(r.ffaNo).Fixed(r.ffa[0], 2).Fixed(r.ffa[1], 2);                              // FFA
  out.Int(1).Int(0).Int(kWide).Int(r.ffr1Type).Int(1).Int(0).Int(kWide).Int(0);        // FFR1, 2
  out.Int(r.condition).Int(r.scaleCondition).Int(r.scaleStep).Int(r.scaleStart).Int(r.scaleNum);
  out.Text(r.scaleScheme).Int(r.colorCondition).Int(r.defineHandle).Int(r.stulpMask);
  // AlertIfNoArt and AlertIfIgnore are always empty.
  out.Int(r.required).Text(r.note).Text("").Text("").Text(r.useIfArt).Int(r.handleSide);
  // UseLen is 1 exactly when the row has a formula.
  out.Int(r.formula.empty() ? 0 : 1).Text(r.formula).Int(r.minLen).Int(r.itemSide);
  out.Int(r.handle.min).Int(r.handle.max);
  out.EndRow();
}

// Keys run from 1 across all kits of all blocks in the order the rows are written.
TableCount WriteKitComposition(const fs::path& folder, int scale, const BlockSize& size,
                               std::uint64_t seed) {
  static constexpr std::string_view kColumns =
      "ID,Item,Key,PropKey,Number,Side1No,Side2No,AngleNo,FFBMin,FFBMax,FFHMin,FFHMax"
      ",FFL1No,FFL1Min,FFL1Max,FFL2No,FFL2Min,FFL2Max,FFL21No,FFL21Min,FFL21Max"
      ",FFL22No,FFL22Min,FFL22Max,FFANo,FFAMin,FFAMax,FFR1No,FFR1Min,FFR1Max,FFR1Type"
      ",FFR2No,FFR2Min,FFR2Max,FFR2Type,Condition,ScaleCondition,ScaleStep,ScaleStart"
      ",ScaleNum,ScaleScheme,ColorCondition,DefineHandleHeight,StulpType,Required"
      ",Note,AlertIfNoArt,AlertIfIgnore,UseIfArt,HandleSideNo,UseLen,LenFormula"
      ",MinLen,ItemSideNo,HandleMin,HandleMax";
  CsvWriter out(folder, "FrnSet", kColumns);
  std::int64_t key = 0;
  for (int b = 0; b < scale; ++b) {
    const Block block{b, size};
    for (int k = 0; k < block.size.kits; ++k) {
      const std::string kit = block.KitId(k);
      for (const KitRow& row : MakeKitRows(block, k, seed))
        WriteSetRow(out, kit, row, ++key);
    }
  }
  return out.Close();
}

// ---------------------------------------------------------------- composites, rules

TableCount WriteComposites(const fs::path& folder, int scale, const BlockSize& size,
                           std::uint64_t seed) {
  static constexpr std::string_view kColumns =
      "ID,Item,PropKey,Number,StulpType,ColorCondition,Required,AlertIfNoArt"
      ",AlertIfIgnore,Note,ItemSideNo";
  CsvWriter out(folder, "FrnItoI", kColumns);
  for (int b = 0; b < scale; ++b) {
    const Block block{b, size};
    for (int c = 0; c < block.size.composites; ++c) {
      // Each composite has three parts, all measure-free items, so a composite needs no sash
      // measures.
      Rng rng = EntityRng(seed, 'V', block.Composite(c));
      for (int part = 0; part < 3; ++part) {
        const int item = PickMeasureFreeItem(block, rng);
        out.Text(block.CompositeId(c)).Text(block.ItemId(item)).Int(0).Int(1 + rng.Below(2));
        // StulpType 4 on 10% of parts, a colour condition 0..3 and always required.
        out.Int(rng.Chance(10) ? 4 : 0).Int(rng.Below(4)).Int(1).Text("").Text("").Text("");
        out.Int(0);
        out.EndRow();
      }
    }
  }
  return out.Close();
}

// Rule r belongs to decade 1230 + 10 * (r % 7), one of SysProp's seven decades; every rule lists
// value 1 as default, odd rules also value 2 as non-default, and value 3 is never listed: rule 3
// gives 1261 default and 1262 not.
TableCount WriteRules(const fs::path& folder, int scale, const BlockSize& size) {
  static constexpr std::string_view kColumns = "ID,PropKey,Default";
  CsvWriter out(folder, "FrnProp", kColumns);
  for (int b = 0; b < scale; ++b) {
    const Block block{b, size};
    for (int r = 0; r < block.size.rules; ++r) {
      const int decade = 1230 + 10 * (r % 7);
      out.Int(decade + 1).Int(block.Rule(r)).Int(1);
      out.EndRow();
      if (r % 2 == 1) {
        out.Int(decade + 2).Int(block.Rule(r)).Int(0);
        out.EndRow();
      }
    }
  }
  return out.Close();
}

// ---------------------------------------------------------------- follow-up articles

// Rows of FrnSchl and FrnDop share a layout apart from the order of their middle columns.
struct FollowUp {
  // The article that brings the follow-up.
  std::string code{};
  // The keeper or accessory it brings.
  std::string target{};
  int number = 1;
  int stulp = 0;
  int propKey = 0;
  int side = 0;
  // Empty unless the follow-up is tied to one kit.
  std::string kit{};
};

// One counter-plate link per family, from its first code to a random keeper, with optional
// mullion, rule, side and kit.
FollowUp MakeCounterPlate(const Block& block, int family, std::uint64_t seed) {
  Rng rng = EntityRng(seed, 'S', block.Family(family));
  static constexpr std::array<int, 3> kMullions = {1, 2, 6};
  FollowUp row{.code = block.CodeId(family, 0),
               .target = block.KeeperId(rng.Below(block.size.keepers))};
  row.number = 1 + rng.Below(2);
  if (rng.Chance(30))
    row.stulp = Pick(rng, kMullions);
  if (rng.Chance(10))
    row.propKey = block.Rule(rng.Below(block.size.rules));
  if (rng.Chance(20))
    row.side = 1 + rng.Below(4);
  if (rng.Chance(5))
    row.kit = block.KitId(rng.Below(block.size.kits));
  return row;
}

// FrnSchl writes StulpType before PropKey; FrnDop has the reverse order.
TableCount WriteCounterPlates(const fs::path& folder, int scale, const BlockSize& size,
                              std::uint64_t seed) {
  static constexpr std::string_view kColumns =
      "CatalogID,Item,Key,Number,StulpType,PropKey,ItemSideNo,ItemComplectID";
  CsvWriter out(folder, "FrnSchl", kColumns);
  std::int64_t key = 0;
  for (int b = 0; b < scale; ++b) {
    const Block block{b, size};
    for (int f = 0; f < block.Families(); ++f) {
      const FollowUp row = MakeCounterPlate(block, f, seed);
      out.Text(row.code).Text(row.target).Int(++key).Int(row.number).Int(row.stulp);
      out.Int(row.propKey).Int(row.side).Text(row.kit);
      out.EndRow();
    }
  }
  return out.Close();
}

// Every fifth family's second code gets covers in two colours and without colour.
TableCount WriteCovers(const fs::path& folder, int scale, const BlockSize& size) {
  static constexpr std::string_view kColumns =
      "CatalogID,Color,AccessoryID,Number,ItemSideNo,ItemComplectID";
  static constexpr std::array<std::string_view, 3> kCoverColours = {"9016", "8017", ""};
  CsvWriter out(folder, "FrnAbd", kColumns);
  for (int b = 0; b < scale; ++b) {
    const Block block{b, size};
    for (int f = 0; f < block.Families(); f += 5) {
      for (std::size_t c = 0; c < kCoverColours.size(); ++c) {
        // The three covers of a family take consecutive accessories: family 10 takes 6, 7 and 8,
        // wrapped by the accessory count.
        const int accessory = static_cast<int>((f / 5 * 3 + c) % block.size.accessories);
        out.Text(block.CodeId(f, 1)).Text(kCoverColours[c]).Text(block.AccessoryCode(accessory));
        out.Int(1).Int(0).Text("");
        out.EndRow();
      }
    }
  }
  return out.Close();
}

void WriteAccessoryRow(CsvWriter& out, const FollowUp& row, std::int64_t key) {
  out.Text(row.code).Text(row.target).Int(key).Int(row.number).Int(row.propKey).Int(row.stulp);
  out.Int(row.side).Text(row.kit);
  out.EndRow();
}

// Per block: every third family's third code brings one accessory, then each counter-plate article
// brings two of accessory 0.
TableCount WriteAccessories(const fs::path& folder, int scale, const BlockSize& size) {
  static constexpr std::string_view kColumns =
      "CatalogID,AccessoryID,Key,Number,PropKey,StulpType,ItemSideNo,ItemComplectID";
  CsvWriter out(folder, "FrnDop", kColumns);
  std::int64_t key = 0;
  for (int b = 0; b < scale; ++b) {
    const Block block{b, size};
    for (int f = 0; f < block.Families(); f += 3) {
      FollowUp row{.code = block.CodeId(f, 2),
                   .target = block.AccessoryCode(f % block.size.accessories)};
      // The quantity cycles 1..4 with the family.
      row.number = 1 + f % 4;
      WriteAccessoryRow(out, row, ++key);
    }
    for (int k = 0; k < block.size.keepers; ++k) {
      ForEachKeeperArticle(block, k, [&](const ArticleRow& article) {
        FollowUp row{.code = article.code, .target = block.AccessoryCode(0)};
        row.number = 2;
        WriteAccessoryRow(out, row, ++key);
      });
    }
  }
  return out.Close();
}

}  // namespace

// Writes all twenty tables and returns their counts in the same order; throws when scale is below
// 1.
std::vector<TableCount> GenerateCatalogue(const fs::path& folder, int scale, std::uint64_t seed,
                                          const BlockSize& size) {
  if (scale < 1)
    throw std::invalid_argument("The scale of a synthetic catalogue must be at least 1");
  // Creates the folder and any missing parents; existing table files in it are overwritten.
  fs::create_directories(folder);
  // Elements of a braced list are evaluated left to right, so the files are written in this order;
  // a throw stops the rest and leaves the earlier files in place.
  return {WriteColours(folder),
          WriteCurrencies(folder),
          WritePriceGroups(folder),
          WriteSystems(folder),
          WriteSystemColours(folder),
          WriteProperties(folder),
          WriteProfileSystems(folder),
          WriteCatalog(folder, scale, size, seed),
          WriteMaterials(folder),
          WriteParameters(folder),
          WriteKits(folder, scale, size),
          WriteSides(folder, scale, size),
          WriteItems(folder, scale, size),
          WriteKitComposition(folder, scale, size, seed),
          WriteArticles(folder, scale, size),
          WriteCounterPlates(folder, scale, size, seed),
          WriteAccessories(folder, scale, size),
          WriteCovers(folder, scale, size),
          WriteRules(folder, scale, size),
          WriteComposites(folder, scale, size, seed)};
}

}  // namespace rxf
