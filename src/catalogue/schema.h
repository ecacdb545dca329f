// The tables of the fittings catalogue: their columns, keys, walk orders and the columns that
// carry a value index. The schema is fixed; every reader fills tables of this shape.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "catalogue/column.h"

namespace rxf {

// The catalogue tables in the order the data module opens them.
enum class CatalogueTable {
  // Each enumerator's value is its row in kSchema: COLORSET is 0 and FrnItoI is 19, and SchemaOf
  // indexes by that value, so adding or reordering a table means moving its kSchema row and
  // changing kCatalogueTableCount in step.
  COLORSET,
  Currency,
  PriceGrp,
  SysList,
  SysColor,
  SysProp,
  SysProf,
  Catalog,
  Material,
  ParamList,
  FrnComp,
  FrnSide,
  FrnItem,
  FrnSet,
  FrnArt,
  FrnSchl,
  FrnDop,
  FrnAbd,
  // CheckProperties reads this table through T_FrnProp, finding PropKey by schema position and
  // PropKey;ID pairs by name.
  FrnProp,
  FrnItoI,
};

// Must equal the number of enumerators and of kSchema rows; more rows than this fail to compile,
// and fewer leave the trailing entries value-initialized with an empty name and empty spans.
inline constexpr std::size_t kCatalogueTableCount = 20;

// All members are views into the constexpr arrays below, which have static storage for the whole
// program; a TableSchema owns nothing.
struct TableSchema {
  // The SQLite reader looks this name up in the file without regard to letter case and puts it in
  // its error messages.
  std::string_view Name;
  // Column order here fixes the positions that SchemaColumn returns.
  std::span<const ColumnDef> Columns;
  // The primary key; empty when the table has none. Keys are not enforced on reading.
  std::span<const std::string_view> PrimaryKey;
  // Rows walk ordered by these columns, ties in file order; empty: file order.
  std::span<const std::string_view> WalkOrder;
  // Columns with a value index, so that an equality on them costs what its matches cost.
  std::span<const std::string_view> Indexed;
};

// The definitions, kept in the header so that column positions are known when compiling.
namespace schema_tables {

using T = ColumnType;

// Str and Bcd put their int in ColumnDef's third member, a text size here and a decimal count in
// Bcd; the other helpers give only name and type.
constexpr ColumnDef Str(std::string_view name, int size) {
  return {name, T::String, size};
}
constexpr ColumnDef Small(std::string_view name) {
  return {name, T::SmallInt};
}
constexpr ColumnDef Int(std::string_view name) {
  return {name, T::Integer};
}
// AutoInc marks the Key columns of FrnSet, FrnArt, FrnSchl and FrnDop, each the last column of its
// table's key or walk order.
constexpr ColumnDef AutoInc(std::string_view name) {
  return {name, T::AutoInc};
}
constexpr ColumnDef Bcd(std::string_view name, int decimals) {
  return {name, T::Bcd, decimals};
}
constexpr ColumnDef Cur(std::string_view name) {
  return {name, T::Currency};
}

// COLORSET's key column Color is also its only indexed column, through the same array in kSchema.
inline constexpr ColumnDef kColorSet[] = {Str("Color", 10), Str("Name", 30)};
inline constexpr std::string_view kColorSetKey[] = {"Color"};

// Currency has no primary key, but its ID column is indexed through kIdOnly.
inline constexpr ColumnDef kCurrency[] = {Small("ID"),
                                          Str("Name", 5),
                                          Bcd("Value", 4),
                                          Small("Dec"),
                                          Str("Nominative", 35),
                                          Str("Genitive", 35),
                                          Str("GenitivePlural", 35),
                                          Small("Gender"),
                                          Str("DecNominative", 35),
                                          Str("DecGenitive", 35),
                                          Str("DecGenitivePlural", 35),
                                          Small("DecGender")};
// Shared by many kSchema rows: it is the key of SysList, Catalog, ParamList and FrnComp and the
// indexed column of eleven tables, so changing it changes all of them.
inline constexpr std::string_view kIdOnly[] = {"ID"};

// PriceGrp has no key; GroupID is its indexed column.
inline constexpr ColumnDef kPriceGrp[] = {
    Small("GroupID"),   Str("Name", 20),    Bcd("Reduce_1", 2), Bcd("Reduce_2", 2),
    Bcd("Reduce_3", 2), Bcd("Reduce_4", 2), Bcd("Reduce_5", 2), Bcd("Reduce_6", 2),
    Bcd("Reduce_7", 2), Bcd("Reduce_8", 2), Bcd("Reduce_9", 2), Bcd("Reduce_10", 2)};
inline constexpr std::string_view kGroupId[] = {"GroupID"};

// SysList's ID is a 10-character text column, unlike the integer ID of SysProp, Material,
// ParamList and FrnProp.
inline constexpr ColumnDef kSysList[] = {Str("ID", 10),        Small("Group"), Str("Name", 50),
                                         Str("ShortName", 30), Small("Use"),   Int("CommonGrp"),
                                         Str("BaseColor", 10)};

// SysColor is keyed and indexed on the pair ID, System through kSysColorKey.
inline constexpr ColumnDef kSysColor[] = {Str("ID", 10), Str("System", 10), Str("Article", 20)};
inline constexpr std::string_view kSysColorKey[] = {"ID", "System"};

inline constexpr ColumnDef kSysProp[] = {
    Int("ID"),          Str("GroupName", 30), Str("ValueName", 50),
    Small("Printable"), Small("Use"),         Str("PrintName", 100)};

// SysProf has no ID column; it is indexed on SchlSysID and has no key.
inline constexpr ColumnDef kSysProf[] = {Str("SchlSysID", 10), Str("FurnSysID", 10),
                                         Str("Name", 50)};
inline constexpr std::string_view kSchlSysId[] = {"SchlSysID"};

// Catalog rows are keyed and indexed by a 30-character text ID, the same width as the ID or
// CatalogID columns of the Frn tables.
inline constexpr ColumnDef kCatalog[] = {Str("ID", 30),
                                         Small("Group"),
                                         Str("System", 10),
                                         Str("FrontColor", 10),
                                         Str("Article", 20),
                                         Str("ProdArticle", 20),
                                         Str("ProdArticle2", 20),
                                         Str("ProdArticle3", 20),
                                         Small("UseArticle"),
                                         Str("GOST", 40),
                                         Str("Name", 100),
                                         Str("ShortName", 50),
                                         Str("Unit", 10),
                                         Str("AltUnit_1", 10),
                                         Str("AltUnit_2", 10),
                                         Bcd("Coef", 6),
                                         Bcd("AltCoef_1", 6),
                                         Bcd("AltCoef_2", 6),
                                         Small("Integer"),
                                         Small("AltInteger_1"),
                                         Small("AltInteger_2"),
                                         Small("RoundedTotal"),
                                         Int("MinLength"),
                                         Int("MinWidth"),
                                         Int("MinHeight"),
                                         Int("MaxLength"),
                                         Int("MaxWidth"),
                                         Int("MaxHeight"),
                                         Small("Thickness"),
                                         Bcd("Weight", 2),
                                         Bcd("Volume", 2),
                                         Bcd("MinTrade", 2),
                                         Small("CutAvailable"),
                                         Small("CalcPrinciple"),
                                         Small("DustGrp"),
                                         Cur("Price"),
                                         Int("PriceList"),
                                         Small("PriceMethod"),
                                         Small("PriceGrp"),
                                         Small("CustomGrp"),
                                         Small("Currency"),
                                         Small("GetCustom"),
                                         Small("GetNDS"),
                                         Small("Use"),
                                         Int("ScreenColor"),
                                         Small("CommonUse"),
                                         Small("Virtual"),
                                         Small("SizeToSquare"),
                                         Bcd("ArcPriceCoef", 2),
                                         Bcd("NotStdPriceCoef", 2),
                                         Bcd("CombinePriceCoef", 2),
                                         Small("IncludeToComp"),
                                         Small("GarantGrp"),
                                         Small("Laminating"),
                                         Str("Reserve1", 30),
                                         Str("Reserve2", 30),
                                         Str("Mark", 10),
                                         Str("PrintGroup", 20),
                                         Small("SingleLam"),
                                         Str("Export", 255),
                                         Int("SubSetID"),
                                         Bcd("LamSqExt", 8),
                                         Bcd("LamSqInn", 8),
                                         Bcd("LamSqFull", 8),
                                         Small("AutoChange"),
                                         Small("LenToSquare"),
                                         Int("SinkDeltaW"),
                                         Int("SinkDeltaL")};

// Material is indexed on its integer ID with no key; FrnComp's Material column is an integer too.
inline constexpr ColumnDef kMaterial[] = {Int("ID"), Str("Name", 50)};

// FalzLuft, FalzSize, FalzPos, DornMass, OpenType and StulpType carry the names that
// GetFalzParams, GetDornMass, GetOpenType and GetStulpType read; DornMass keeps one decimal, and
// GetDornMass narrows it to float.
inline constexpr ColumnDef kParamList[] = {
    Int("ID"),        Small("Group"),     Str("Name", 30),   Small("FalzLuft"), Small("FalzSize"),
    Small("FalzPos"), Bcd("DornMass", 1), Small("OpenType"), Small("StulpType")};

// PropKey is an integer column here, as in FrnSet, FrnSchl, FrnDop, FrnProp and FrnItoI.
inline constexpr ColumnDef kFrnComp[] = {
    Str("ID", 30),      Small("Group"),         Small("SubGroup"),         Small("Kipp"),
    Str("Name", 100),   Str("SymmetricID", 30), Str("MultiSysID", 30),     Small("Image"),
    Small("MaxWeight"), Int("ScrColor"),        Small("TFlugelAvailable"), Small("Use"),
    Int("CommonGrp"),   Small("Direct"),        Str("HingeT", 30),         Str("HingeB", 30),
    Str("HingeC", 30),  Str("Note", 100),       Small("Printable"),        Str("PrintName", 100),
    Str("Alert", 255),  Int("PropKey"),         Int("DispHingeNum"),       Small("CompectImage"),
    Int("Material")};

// Key and walk order are both (ID, Side), so the rows of one ID come together, ordered by Side.
inline constexpr ColumnDef kFrnSide[] = {
    Str("ID", 30),       Small("Side"),       Small("MinSize"),       Small("MaxSize"),
    Bcd("MinAngle", 2),  Bcd("MaxAngle", 2),  Small("MinRadius"),     Small("MaxRadius"),
    Small("FullRadius"), Small("HalfRadius"), Small("EllipseRadius"), Small("OpenMode"),
    Small("RotSide"),    Small("Handled"),    Small("HandleDirect"),  Small("Banded"),
    Small("Drived")};
inline constexpr std::string_view kFrnSideKey[] = {"ID", "Side"};

// FrnItem has no key and is indexed on ID only.
inline constexpr ColumnDef kFrnItem[] = {
    Str("ID", 30),        Str("Name", 70),         Small("HasDornMass"),    Small("HasProfSys"),
    Small("CheckWeight"), Small("HasColor"),       Small("HasFalzLuft"),    Small("HasFalzSize"),
    Small("HasFalzPos"),  Small("CheckThickness"), Small("CheckProfWidth"), Small("CheckStulpType"),
    Small("CheckDirect"), Small("Virtual"),        Int("CommonGrp")};

// Walks by (ID, Item, Key); Key is auto-incremented, so within one ID and Item the rows come in
// Key order.
inline constexpr ColumnDef kFrnSet[] = {Str("ID", 30),
                                        Str("Item", 30),
                                        AutoInc("Key"),
                                        Int("PropKey"),
                                        Small("Number"),
                                        Small("Side1No"),
                                        Small("Side2No"),
                                        Small("AngleNo"),
                                        Small("FFBMin"),
                                        Small("FFBMax"),
                                        Small("FFHMin"),
                                        Small("FFHMax"),
                                        Small("FFL1No"),
                                        Small("FFL1Min"),
                                        Small("FFL1Max"),
                                        Small("FFL2No"),
                                        Small("FFL2Min"),
                                        Small("FFL2Max"),
                                        Small("FFL21No"),
                                        Small("FFL21Min"),
                                        Small("FFL21Max"),
                                        Small("FFL22No"),
                                        Small("FFL22Min"),
                                        Small("FFL22Max"),
                                        Small("FFANo"),
                                        Bcd("FFAMin", 2),
                                        Bcd("FFAMax", 2),
                                        Small("FFR1No"),
                                        Small("FFR1Min"),
                                        Small("FFR1Max"),
                                        Small("FFR1Type"),
                                        Small("FFR2No"),
                                        Small("FFR2Min"),
                                        Small("FFR2Max"),
                                        Small("FFR2Type"),
                                        Small("Condition"),
                                        Small("ScaleCondition"),
                                        Small("ScaleStep"),
                                        Small("ScaleStart"),
                                        Small("ScaleNum"),
                                        Str("ScaleScheme", 50),
                                        Small("ColorCondition"),
                                        Small("DefineHandleHeight"),
                                        Small("StulpType"),
                                        Small("Required"),
                                        Str("Note", 100),
                                        Str("AlertIfNoArt", 100),
                                        Str("AlertIfIgnore", 100),
                                        Str("UseIfArt", 30),
                                        Int("HandleSideNo"),
                                        Int("UseLen"),
                                        Str("LenFormula", 100),
                                        Int("MinLen"),
                                        Int("ItemSideNo"),
                                        Int("HandleMin"),
                                        Int("HandleMax")};
inline constexpr std::string_view kFrnSetKey[] = {"ID", "Item", "Key"};

// ID and CatalogID are listed separately in kFrnArtIndexed, while the key and walk order add the
// auto-incremented Key.
inline constexpr ColumnDef kFrnArt[] = {
    Str("ID", 30),         Str("CatalogID", 30),  AutoInc("Key"),        Small("FalzLuft"),
    Small("FalzSize"),     Small("FalzPos"),      Bcd("DornMassMin", 2), Bcd("DornMassMax", 2),
    Small("HandleMin"),    Small("HandleMax"),    Small("HandleHeight"), Bcd("WeightMin", 2),
    Bcd("WeightMax", 2),   Small("ThicknessMin"), Small("ThicknessMax"), Small("ProfWidthMin"),
    Small("ProfWidthMax"), Str("ProfSys", 10),    Small("FFBMin"),       Small("FFBMax"),
    Small("FFHMin"),       Small("FFHMax"),       Small("FFL1Min"),      Small("FFL1Max"),
    Small("FFL2Min"),      Small("FFL2Max"),      Bcd("FFAMin", 2),      Bcd("FFAMax", 2),
    Small("FFR1Min"),      Small("FFR1Max"),      Small("FFR2Min"),      Small("FFR2Max"),
    Str("Color", 10),      Small("StulpType"),    Small("Direct")};
inline constexpr std::string_view kFrnArtKey[] = {"ID", "CatalogID", "Key"};
inline constexpr std::string_view kFrnArtIndexed[] = {"ID", "CatalogID"};

// No primary key, but rows walk by CatalogID, then Key; StulpType is column 4 and PropKey column 5
// here, the reverse of FrnDop, so positions must come from SchemaColumn for each table.
inline constexpr ColumnDef kFrnSchl[] = {
    Str("CatalogID", 30), Str("Item", 30), AutoInc("Key"),    Small("Number"),
    Small("StulpType"),   Int("PropKey"),  Int("ItemSideNo"), Str("ItemComplectID", 30)};
// Serves only as a walk order, for FrnSchl and FrnDop.
inline constexpr std::string_view kCatalogIdKey[] = {"CatalogID", "Key"};
// The walk order of FrnAbd and the indexed column of FrnSchl, FrnDop and FrnAbd.
inline constexpr std::string_view kCatalogId[] = {"CatalogID"};

// Same column types as FrnSchl, with AccessoryID in place of Item, but PropKey is column 4 and
// StulpType column 5.
inline constexpr ColumnDef kFrnDop[] = {
    Str("CatalogID", 30), Str("AccessoryID", 30), AutoInc("Key"),    Small("Number"),
    Int("PropKey"),       Small("StulpType"),     Int("ItemSideNo"), Str("ItemComplectID", 30)};

// FrnAbd has no Key column, so rows with the same CatalogID keep file order.
inline constexpr ColumnDef kFrnAbd[] = {Str("CatalogID", 30),   Str("Color", 10),
                                        Str("AccessoryID", 30), Small("Number"),
                                        Int("ItemSideNo"),      Str("ItemComplectID", 30)};

// SchemaColumn(FrnProp, "PropKey") is 1; only PropKey is indexed, the column that CheckProperties
// compares by equality in both of its lookups.
inline constexpr ColumnDef kFrnProp[] = {Int("ID"), Int("PropKey"), Small("Default")};
inline constexpr std::string_view kPropKey[] = {"PropKey"};

// FrnItoI has no key and is indexed on ID.
inline constexpr ColumnDef kFrnItoI[] = {
    Str("ID", 30),     Str("Item", 30),          Int("PropKey"),
    Small("Number"),   Small("StulpType"),       Small("ColorCondition"),
    Small("Required"), Str("AlertIfNoArt", 100), Str("AlertIfIgnore", 100),
    Str("Note", 100),  Int("ItemSideNo")};

// An empty span, read as no key, file walk order or no index, depending on the slot it fills.
inline constexpr std::span<const std::string_view> kNone;

// Indexed by CatalogueTable.
inline constexpr std::array<TableSchema, kCatalogueTableCount> kSchema = {{
    {"COLORSET", kColorSet, kColorSetKey, kNone, kColorSetKey},
    {"Currency", kCurrency, kNone, kNone, kIdOnly},
    {"PriceGrp", kPriceGrp, kNone, kNone, kGroupId},
    {"SysList", kSysList, kIdOnly, kNone, kIdOnly},
    {"SysColor", kSysColor, kSysColorKey, kNone, kSysColorKey},
    {"SysProp", kSysProp, kNone, kNone, kIdOnly},
    {"SysProf", kSysProf, kNone, kNone, kSchlSysId},
    {"Catalog", kCatalog, kIdOnly, kNone, kIdOnly},
    {"Material", kMaterial, kNone, kNone, kIdOnly},
    {"ParamList", kParamList, kIdOnly, kNone, kIdOnly},
    {"FrnComp", kFrnComp, kIdOnly, kNone, kIdOnly},
    {"FrnSide", kFrnSide, kFrnSideKey, kFrnSideKey, kIdOnly},
    {"FrnItem", kFrnItem, kNone, kNone, kIdOnly},
    {"FrnSet", kFrnSet, kFrnSetKey, kFrnSetKey, kIdOnly},
    {"FrnArt", kFrnArt, kFrnArtKey, kFrnArtKey, kFrnArtIndexed},
    {"FrnSchl", kFrnSchl, kNone, kCatalogIdKey, kCatalogId},
    {"FrnDop", kFrnDop, kNone, kCatalogIdKey, kCatalogId},
    {"FrnAbd", kFrnAbd, kNone, kCatalogId, kCatalogId},
    {"FrnProp", kFrnProp, kNone, kNone, kPropKey},
    {"FrnItoI", kFrnItoI, kNone, kNone, kIdOnly},
}};

}  // namespace schema_tables

// Every catalogue table, indexed by CatalogueTable.
constexpr std::span<const TableSchema> CatalogueSchema() {
  // All twenty rows, in enumerator order.
  return schema_tables::kSchema;
}
constexpr const TableSchema& SchemaOf(CatalogueTable table) {
  // Indexes kSchema directly by the enumerator's value, so kSchema rows must stay in enum order.
  return schema_tables::kSchema[static_cast<std::size_t>(table)];
}

// The position of a schema column in every table read for that schema: the schema's columns come
// first, in schema order. Hot loops read cells by position; a name the schema lacks does not
// compile.
consteval int SchemaColumn(CatalogueTable table, std::string_view name) {
  const std::span<const ColumnDef> columns = SchemaOf(table).Columns;
  // Names compare byte for byte, letter case included: "propkey" is not found in FrnProp, though
  // the record clipboard's name matching ignores case.
  for (std::size_t index = 0; index < columns.size(); ++index)
    if (columns[index].Name == name)
      return static_cast<int>(index);
  // A throw cannot complete a constant evaluation, and that is what turns a missing name into a
  // compile error.
  throw "no such column in the schema";
}

}  // namespace rxf
