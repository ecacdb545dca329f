/*
 * Builds a sash's fittings list from its kits. For each kit, its FrnSet composition rows are
 * tested against the sash's rebate size, side lengths, radii, angles, handle height, mullion type
 * and adjacent sash. A row that holds queries its article and adds it with a computed quantity and
 * cut length; it may also move the handle, and it expands a composite item. CalcFurnComp derives
 * the shared TKitRun once per sash, then walks the main kit, the handle, hinge, lock, cylinder,
 * drive and latch kits, and the additional kits, and ends with the follow-up passes.
 * CompFitsFlugel and CountScaleSteps stand apart: one tests a sash's shape against a kit, the
 * other counts scale thresholds.
 */
#include "selection/kit_assembly.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "catalogue/comp_lookups.h"
#include "catalogue/data_module.h"
#include "catalogue/param_lookups.h"
#include "catalogue/property_check.h"
#include "catalogue/schema.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/format.h"
#include "foundation/numbers.h"
#include "foundation/text.h"
#include "model/construction.h"
#include "model/furn_comp.h"
#include "selection/article_query.h"
#include "selection/composite.h"
#include "selection/row_codes.h"

namespace rxf {

namespace {

// Messages of the kit walk. Those about a composition row name the kit and the item; a condition
// or principle message is its prefix followed by the tail that says which measure is wrong.
constexpr std::string_view kKitNotFound = "Комплект фурнитуры [%s] не найден в документации!"_w;
constexpr std::string_view kKitNotForTSash =
    "Не допускается установка комплекта [%s] на T-образную створку!"_w;
constexpr std::string_view kKitHasEmptyItem =
    "В БД наборов фурнитуры в комплекте\r\n[%s] содержится пустой элемент!"_w;
constexpr std::string_view kAdjacentKitMissing =
    "В БД наборов фурнитуры в комплекте [%s]\r\nсодержится элемент фурнитуры [%s],\r\nдля "
    "которого определена ссылка на артикул смежной штульповой створки.\r\nКомплект для смежной "
    "створки еще не определен. Установите сначала комплект на соседнюю створку!"_w;
// Prefixes carry the two %s placeholders, kit name then item name, and tails carry none, so Fail
// fills both from the joined text.
constexpr std::string_view kConditionPrefix =
    "В БД наборов фурнитуры в комплекте [%s]\r\nсодержится элемент фурнитуры [%s],\r\nдля "
    "которого определены условия установки, зависящие от\r\n"_w;
constexpr std::string_view kPrinciplePrefix =
    "В БД наборов фурнитуры в комплекте [%s]\r\nсодержится элемент фурнитуры [%s],\r\nкоторый "
    "использует принцип расчета, зависящий от\r\n"_w;
constexpr std::string_view kBadLengthSide1 =
    "длины стороны, на которую он устанавливается.\r\nНомер 1-ой расчетной стороны в условиях "
    "определен неверно!"_w;
constexpr std::string_view kBadLengthSide2 =
    "длины стороны, на которую он устанавливается.\r\nНомер 2-ой расчетной стороны в условиях "
    "определен неверно!"_w;
constexpr std::string_view kBadRadiusSide1 =
    "радиуса стороны, на которую он устанавливается.\r\nНомер 1-ой расчетной стороны в условиях "
    "определен неверно!"_w;
constexpr std::string_view kBadRadiusSide2 =
    "радиуса стороны, на которую он устанавливается.\r\nНомер 2-ой расчетной стороны в условиях "
    "определен неверно!"_w;
constexpr std::string_view kBadConditionAngle =
    "параметров угла, на который он устанавливается.\r\nНомер расчетного угла в условиях "
    "определен неверно!"_w;
constexpr std::string_view kBadAdjacentSide =
    "длины стороны смежной створки.\r\nНомер стороны смежной створки в условиях определен "
    "неверно!"_w;
constexpr std::string_view kNoAdjacentSash =
    "длины стороны смежной створки.\r\nСмежная створка не установлена. Установите сначала "
    "створку."_w;
constexpr std::string_view kBadMeasureSide1 =
    "параметров стороны, на которую он устанавливается.\r\nНомер 1-ой расчетной стороны "
    "определен неверно!"_w;
constexpr std::string_view kBadMeasureSide2 =
    "параметров стороны, на которую он устанавливается.\r\nНомер 2-ой расчетной стороны "
    "определен неверно!"_w;
constexpr std::string_view kBadMeasureAngle =
    "угла, на котором он устанавливается.\r\nНомер расчетного угла определен неверно!"_w;
constexpr std::string_view kZeroScaleStep =
    "В БД наборов фурнитуры в комплекте [%s]\r\nсодержится элемент фурнитуры [%s],\r\nимеющий "
    "масштабирование и шаг равный нулю!"_w;
constexpr std::string_view kCutLengthTooShort =
    "В БД наборов фурнитуры в комплекте [%s]\r\nсодержится элемент фурнитуры [%s],\r\nимеющий "
    "недопустимое расчетное значение длины %.1f (Мин. допустимая длина = %d)!\r\n(Одна из "
    "возможных причин - установлена недопустимая высота ручки при расчете тяги)"_w;

// The opening type code of a T-shaped sash.
constexpr std::uint8_t kTSashOpenType = 2;
// The mullion type of a one-sash position.
constexpr std::uint8_t kSingleSashStulpType = 6;
// Profile width the article queries of kit rows use.
constexpr double kQueryProfWidth = 100;

// A skipped row's reason: the test and the values it compared.
using Skip = std::optional<std::string>;

// Calculation principles and the measures they pass to the article query.
bool UsesSide1(std::int64_t c) {
  // The combined codes make both side tests true, and the AndHandle codes also make UsesHandle
  // true. This lets MeasuresOf fill every measure a code names.
  return c == kBySide1Length || c == kByBothLengths || c == kBySide1Radius || c == kByBothRadii ||
         c == kBySide1LengthAndHandle || c == kByBothLengthsAndHandle;
}
bool UsesSide2(std::int64_t c) {
  return c == kBySide2Length || c == kByBothLengths || c == kBySide2Radius || c == kByBothRadii ||
         c == kBySide2LengthAndHandle || c == kByBothLengthsAndHandle;
}
bool UsesHandle(std::int64_t c) {
  return c == kByHandleHeight || c == kBySide1LengthAndHandle || c == kBySide2LengthAndHandle ||
         c == kByBothLengthsAndHandle;
}
bool UsesAngle(std::int64_t c) {
  return c == kByAngle;
}

std::int32_t WholeMM(double tenths) {
  // Divides by ten and rounds with RoundHalfAway: a radius of 1235 gives 124.
  return RoundHalfAway(tenths / 10);
}

// A column of the kit composition table, by position.
consteval int Set(std::string_view name) {
  return SchemaColumn(CatalogueTable::FrnSet, name);
}

consteval int ItemColumn(std::string_view name) {
  return SchemaColumn(CatalogueTable::FrnItem, name);
}

// One kit's walk over its composition rows.
class KitWalk {
 public:
  // userHeight and handleHeight carry the user's handle height for the main kit. CalcFurnComp
  // passes false and 0 for every other kit, which turns off the handle-range test and makes
  // PlaceHandle consult the kit's own fields.
  KitWalk(const TKitRun& run, std::string_view kitId, int kind, bool userHeight,
          std::int32_t handleHeight, bool mainKit)
      : run_(run),
        dm_(run.Context.Catalogue),
        kitId_(kitId),
        kind_(kind),
        userHeight_(userHeight),
        handleHeight_(handleHeight),
        mainKit_(mainKit) {}

  void Run() {
    // The kit must exist before any row is read. The T-sash test rejects a kit whose
    // TFlugelAvailable is 0 when the opening type code is 2.
    const auto kit = FindComp(dm_, kitId_);
    if (!kit)
      throw Error(Format(kKitNotFound, kitId_));
    kitName_ = kit->Text("Name");
    if (run_.Params.OpenType == kTSashOpenType && kit->Integer("TFlugelAvailable") == 0)
      throw Error(Format(kKitNotForTSash, kitId_));
    const MemoryTable& table = dm_.T_FrnSet().Table();
    // An error from any row stops the walk, and the items that earlier rows added stay in the kit.
    for (const RowIndex index : dm_.T_FrnSet().RowsWhere(Set("ID"), kitId_))
      WalkRow(RowRef(table, index));
  }

 private:
  void WalkRow(const RowRef& row) {
    // item_ is per-row state that ItemName, Fail, Trace and UseRow read, so it is set before any
    // test of the row.
    item_ = row.Text(Set("Item"));
    if (item_.empty())
      throw Error(Format(kKitHasEmptyItem, kitName_));
    // A row that fails a test is traced with its reason and adds nothing. A row that holds is
    // traced with what UseRow added.
    const Skip skip = SkipReason(row);
    if (skip) {
      Trace(row, false, *skip);
      return;
    }
    Trace(row, true, UseRow(row));
  }

  std::string ItemName() const {
    // An item missing from FrnItem gives an empty name in messages, not an error.
    const auto item = dm_.T_FrnItem().Locate(ItemColumn("ID"), item_);
    return item ? item->Text(ItemColumn("Name")) : std::string();
  }

  [[noreturn]] void Fail(std::string_view prefix, std::string_view tail) const {
    throw Error(FormatWith(run_.Context.Formats, std::string(prefix) + std::string(tail),
                           {kitName_, ItemName()}));
  }

  // A skipped row's reason when a trace records it; without a trace the skip alone, as the
  // reason would cost more than the test.
  template <typename... Args>
  Skip Reason(std::string_view format, const Args&... args) const {
    // Without a trace this returns an engaged but empty string. Callers test only whether a reason
    // is present, so the row is still skipped; only nullopt means the row holds.
    if (!run_.Context.Trace)
      return std::string();
    return FormatWith(InvariantFormats(), format, {FormatArg(args)...});
  }

  const TrxfLine& CheckedSide(const TrxfFlugel& flugel, std::int64_t number,
                              std::string_view prefix, std::string_view tail) const {
    // Side numbers are 1-based: on a sash with 4 sides, 1 to 4 are accepted, and 0 or 5 raise
    // through Fail, which does not return.
    if (number < 1 || number > static_cast<std::int64_t>(flugel.Lines.size()))
      Fail(prefix, tail);
    return *flugel.Lines[static_cast<std::size_t>(number - 1)];
  }

  // Tests a measure against a row's Min and Max (a Max of 0 or less is no upper limit).
  Skip OutOfRange(const RowRef& row, int min, int max, std::string_view measure,
                  double value) const {
    const double high = row.Float(max);
    const double low = row.Float(min);
    // Both bounds are inclusive: with Min 500 and Max 1200, the value 1200 holds and 1201 skips. A
    // Max of 0 admits 5000, and a Min of 0 admits any value not below 0.
    if (high > 0 && high < value)
      return Reason("%s %.2f < %s %.2f", ColumnName(row, max), high, std::string(measure), value);
    if (low > value)
      return Reason("%s %.2f > %s %.2f", ColumnName(row, min), low, std::string(measure), value);
    return std::nullopt;
  }

  static std::string_view ColumnName(const RowRef& row, int column) {
    return row.Table().ColumnAt(column).Name();
  }

  static bool Active(const RowRef& row, int min, int max) {
    // A range whose Min and Max are both 0 is unset: its test is skipped, and its side number is
    // never checked.
    return row.Float(min) != 0 || row.Float(max) != 0;
  }

  Skip SideLength(const RowRef& row, const TrxfFlugel& flugel, std::string_view prefix, int n,
                  int min, int max, std::string_view tail) const {
    // The flugel parameter lets the same test serve both the own sash and the adjacent one.
    if (!Active(row, min, max))
      return std::nullopt;
    const TrxfLine& side = CheckedSide(flugel, row.Integer(n), prefix, tail);
    return OutOfRange(row, min, max, "L", side.Length());
  }

  Skip SideRadius(const RowRef& row, int n, int min, int max, int type,
                  std::string_view tail) const {
    const std::int64_t kinds = row.Integer(type);
    // The type column also turns the test on. Kinds of 2 or more check the side even with no
    // radius range set, while kinds 1 with no range leaves the row untested.
    if (!Active(row, min, max) && kinds < 2)
      return std::nullopt;
    const TrxfLine& side = CheckedSide(run_.Flugel, row.Integer(n), kConditionPrefix, tail);
    // The radius is compared in whole units from WholeMM, whereas lengths are compared as Length()
    // returns them.
    if (Skip out = OutOfRange(row, min, max, "R", WholeMM(side.Radius)))
      return out;
    // Kinds 0, or any odd value, skip the shape test.
    if (kinds == 0 || (kinds & 1) != 0)
      return std::nullopt;
    // Bit 2 admits a full-radius arc, bit 4 a half-radius arc and bit 8 an ellipse. Kinds 6 admits
    // full and half radius sides and skips the row for an ellipse or a straight side.
    const bool fits = (side.IsFullRadius() && (kinds & 2)) ||
                      (side.IsHalfRadius() && (kinds & 4)) || (side.IsEllipse() && (kinds & 8));
    if (fits)
      return std::nullopt;
    return Reason("%s %d: side %d is not an arc of that kind", ColumnName(row, type), kinds,
                  row.Integer(n));
  }

  // The installation conditions of a row, in the order the catalogue's makers rely on: properties,
  // adjacent article, rebate sizes, side lengths, handle height, radii, angle, mullion type,
  // adjacent sash. Raises where the documentation is inconsistent.
  Skip SkipReason(const RowRef& row) const {
    const TrxfFurnComp& kit = run_.Kit;
    const auto propKey = static_cast<std::int32_t>(row.Integer(Set("PropKey")));
    // The first failing test returns. So a row that an earlier test skips never reaches a later
    // test that would raise on a bad side number: a PropKey that rejects the properties skips the
    // row even if its FFR1No is out of range.
    if (!CheckProperties(dm_, propKey, kit.Properties, kind_))
      return Reason("PropKey %d does not admit the chosen properties", propKey);
    if (Skip skip = AdjacentArticle(row))
      return skip;
    // Rebate limits follow the OutOfRange rule: a Max counts only when positive, and both bounds
    // are inclusive.
    if (row.Integer(Set("FFBMax")) > 0 && row.Integer(Set("FFBMax")) < run_.FFB)
      return Reason("FFBMax %d < FFB %d", row.Integer(Set("FFBMax")), run_.FFB);
    if (row.Integer(Set("FFBMin")) > run_.FFB)
      return Reason("FFBMin %d > FFB %d", row.Integer(Set("FFBMin")), run_.FFB);
    if (row.Integer(Set("FFHMax")) > 0 && row.Integer(Set("FFHMax")) < run_.FFH)
      return Reason("FFHMax %d < FFH %d", row.Integer(Set("FFHMax")), run_.FFH);
    if (row.Integer(Set("FFHMin")) > run_.FFH)
      return Reason("FFHMin %d > FFH %d", row.Integer(Set("FFHMin")), run_.FFH);
    if (Skip skip = SideLength(row, run_.Flugel, kConditionPrefix, Set("FFL1No"), Set("FFL1Min"),
                               Set("FFL1Max"), kBadLengthSide1))
      return skip;
    if (Skip skip = SideLength(row, run_.Flugel, kConditionPrefix, Set("FFL2No"), Set("FFL2Min"),
                               Set("FFL2Max"), kBadLengthSide2))
      return skip;
    if (Skip skip = UserHandle(row))
      return skip;
    if (Skip skip = SideRadius(row, Set("FFR1No"), Set("FFR1Min"), Set("FFR1Max"), Set("FFR1Type"),
                               kBadRadiusSide1))
      return skip;
    if (Skip skip = SideRadius(row, Set("FFR2No"), Set("FFR2Min"), Set("FFR2Max"), Set("FFR2Type"),
                               kBadRadiusSide2))
      return skip;
    if (Skip skip = VertexAngleRange(row))
      return skip;
    if (!StulpTypeAdmits(row.Integer(Set("StulpType")), run_.StulpType))
      return Reason("StulpType mask %d excludes mullion type %d", row.Integer(Set("StulpType")),
                    run_.StulpType);
    if (Skip skip = AdjacentLength(row, Set("FFL21No"), Set("FFL21Min"), Set("FFL21Max")))
      return skip;
    return AdjacentLength(row, Set("FFL22No"), Set("FFL22Min"), Set("FFL22Max"));
  }

  Skip AdjacentArticle(const RowRef& row) const {
    // A row that names UseIfArt needs the adjacent sash's kit already assembled; without it the
    // walk raises instead of skipping. The row holds when FindArticle finds that article there (a
    // non-negative index).
    const std::string article = row.Text(Set("UseIfArt"));
    if (article.empty())
      return std::nullopt;
    const TrxfFlugel* adjacent = run_.Adjacent;
    if (!adjacent || !adjacent->FurnComp)
      Fail(kAdjacentKitMissing, "");
    if (adjacent->FurnComp->FindArticle(article) >= 0)
      return std::nullopt;
    return Reason("UseIfArt %s is not on the adjacent sash", article);
  }

  Skip UserHandle(const RowRef& row) const {
    // Tested only when the user typed a nonzero height. Kits walked with userHeight false never
    // test HandleMin and HandleMax.
    if (!Active(row, Set("HandleMin"), Set("HandleMax")) || !userHeight_ || handleHeight_ == 0)
      return std::nullopt;
    return OutOfRange(row, Set("HandleMin"), Set("HandleMax"), "HandleHeight", handleHeight_);
  }

  Skip VertexAngleRange(const RowRef& row) const {
    if (!Active(row, Set("FFAMin"), Set("FFAMax")))
      return std::nullopt;
    const std::int64_t vertex = row.Integer(Set("FFANo"));
    // The vertex number is checked against the count of Lines, and the returned side is not used.
    CheckedSide(run_.Flugel, vertex, kConditionPrefix, kBadConditionAngle);
    return OutOfRange(row, Set("FFAMin"), Set("FFAMax"), "angle",
                      run_.Flugel.GetAngle(static_cast<std::size_t>(vertex - 1)));
  }

  Skip AdjacentLength(const RowRef& row, int n, int min, int max) const {
    if (!Active(row, min, max))
      return std::nullopt;
    // On a one-sash position run_.Adjacent is null, so any active adjacent-length range raises.
    if (!run_.Adjacent)
      Fail(kConditionPrefix, kNoAdjacentSash);
    return SideLength(row, *run_.Adjacent, kConditionPrefix, n, min, max, kBadAdjacentSide);
  }

  struct Measures {
    // Measures a principle does not use stay 0 in the article query.
    double Length1 = 0, Length2 = 0, Radius1 = 0, Radius2 = 0, Handle = 0, Angle = 0;
  };

  Measures MeasuresOf(const RowRef& row, std::int64_t condition) const {
    Measures m;
    // Side numbers are checked only for the measures the principle uses. A bad one raises with the
    // principle prefix, not the condition prefix.
    if (UsesSide1(condition)) {
      const TrxfLine& side =
          CheckedSide(run_.Flugel, row.Integer(Set("Side1No")), kPrinciplePrefix, kBadMeasureSide1);
      m.Length1 = side.Length();
      m.Radius1 = WholeMM(side.Radius);
    }
    if (UsesSide2(condition)) {
      const TrxfLine& side =
          CheckedSide(run_.Flugel, row.Integer(Set("Side2No")), kPrinciplePrefix, kBadMeasureSide2);
      m.Length2 = side.Length();
      m.Radius2 = WholeMM(side.Radius);
    }
    // handleHeight_ is 0 for every kit but the main one.
    if (UsesHandle(condition))
      m.Handle = handleHeight_;
    if (UsesAngle(condition)) {
      const std::int64_t vertex = row.Integer(Set("AngleNo"));
      CheckedSide(run_.Flugel, vertex, kPrinciplePrefix, kBadMeasureAngle);
      m.Angle = run_.Flugel.GetAngle(static_cast<std::size_t>(vertex - 1));
    }
    return m;
  }

  std::int32_t Quantity(const RowRef& row) const {
    const std::int64_t number = row.Integer(Set("Number"));
    const std::int64_t scaleCondition = row.Integer(Set("ScaleCondition"));
    double value = 0;
    switch (scaleCondition) {
      case kScaleByRebateWidth:
        value = run_.FFB;
        break;
      case kScaleByRebateHeight:
        value = run_.FFH;
        break;
      case kScaleBySide1:
        value = CheckedSide(run_.Flugel, row.Integer(Set("Side1No")), kPrinciplePrefix,
                            kBadMeasureSide1)
                    .Length();
        break;
      case kScaleBySide2:
        value = CheckedSide(run_.Flugel, row.Integer(Set("Side2No")), kPrinciplePrefix,
                            kBadMeasureSide2)
                    .Length();
        break;
      // Any ScaleCondition other than the four scaling codes returns Number unchanged.
      default:
        return static_cast<std::int32_t>(number);
    }
    const std::int64_t scaleNum = row.Integer(Set("ScaleNum"));
    const std::string scheme = row.Text(Set("ScaleScheme"));
    // With a scheme, Number is added after scaling. For "500;1000;1500", value 1200, ScaleNum 1
    // and Number 2, the steps are 2 and the result is 4.
    if (!scheme.empty())
      return static_cast<std::int32_t>(CountScaleSteps(scheme, value) * scaleNum + number);
    const std::int64_t step = row.Integer(Set("ScaleStep"));
    const std::int64_t start = row.Integer(Set("ScaleStart"));
    // A zero or negative step raises even when the value is below ScaleStart, because this check
    // comes first.
    if (step < 1)
      throw Error(Format(kZeroScaleStep, kitName_, ItemName()));
    if (value < static_cast<double>(start))
      return static_cast<std::int32_t>(number);
    const std::int64_t over = RoundHalfAway(value - static_cast<double>(start));
    // Value 1450, ScaleStart 400, ScaleStep 500, Number 1, ScaleNum 2: over is 1050, and 1050 /
    // 500 is 2 in integer division, so the result is (2 + 1 + 1) * 2 = 8. Value 400 gives 4.
    // ScaleNum 0 gives 0, and AddFollowUps later drops such an item.
    return static_cast<std::int32_t>((over / step + number + 1) * scaleNum);
  }

  float CutLength(const RowRef& row) const {
    const std::string formula = row.Text(Set("LenFormula"));
    // A row without UseLen 1, or without a formula, gets length 0.
    if (row.Integer(Set("UseLen")) != 1 || formula.empty())
      return 0;
    const auto length = static_cast<float>(run_.Flugel.CalcLength(formula));
    const std::int64_t minLength = row.Integer(Set("MinLen"));
    // The check uses the float length that is also stored, and MinLen 0 admits any non-negative
    // length.
    if (static_cast<double>(minLength) > length)
      throw Error(FormatWith(run_.Context.Formats, kCutLengthTooShort,
                             {kitName_, ItemName(), static_cast<double>(length), minLength}));
    return length;
  }

  // A row that holds: its measures, colour, quantity and cut length, the article query, the handle
  // placement and the composite expansion. Returns what the row gave, for traces.
  std::string UseRow(const RowRef& row) {
    const std::int64_t condition = row.Integer(Set("Condition"));
    // Measures, quantity and cut length come before the article query. A bad side number or a zero
    // step therefore raises even for a virtual item or when no article would be found.
    const Measures m = MeasuresOf(row, condition);
    const std::string& color = run_.ColorFor(row.Integer(Set("ColorCondition")));
    const std::int32_t quantity = Quantity(row);
    const float length = CutLength(row);
    const auto itemRow = dm_.T_FrnItem().Locate(ItemColumn("ID"), item_);
    // An item absent from FrnItem counts as not virtual.
    const bool isVirtual = itemRow && itemRow->Integer(ItemColumn("Virtual")) == 1;
    const auto sideNo = static_cast<std::int32_t>(row.Integer(Set("ItemSideNo")));
    std::string outcome = "virtual item";
    // A virtual item queries no article and adds nothing itself, but it still reaches
    // ExpandComposite below.
    if (!isVirtual) {
      TArticleQuery query;
      query.Item = item_;
      query.KitName = kitName_;
      query.ProfSys = run_.Kit.ProfSys;
      query.AlertText = row.Text(Set("AlertIfNoArt"));
      query.Required = row.Integer(Set("Required")) == 1;
      query.Direct = run_.Direct;
      query.StulpType = run_.StulpType;
      query.DefineHandle = row.Integer(Set("DefineHandleHeight")) == 1;
      // The query's ProfWidth is the fixed kQueryProfWidth, while Params still carries the
      // position's profile width.
      query.ProfWidth = kQueryProfWidth;
      query.Color = color;
      query.Params = run_.Params;
      query.Handle = m.Handle;
      query.Angle = m.Angle;
      query.Radius1 = m.Radius1;
      query.Radius2 = m.Radius2;
      query.Length1 = m.Length1;
      query.Length2 = m.Length2;
      query.FFB = run_.FFB;
      query.FFH = run_.FFH;
      query.Condition = static_cast<std::uint8_t>(condition);
      const TArticleResult found = QueryArticle(run_.Context, query);
      if (found.Found) {
        // The handle moves only for a found article, and only to the height that the query
        // returned.
        PlaceHandle(row, found.HandleHeight);
        const std::string history = ItemHistory(run_, "Комплект:%s -> Элемент:%s -> Артикул:%s"_w,
                                                kitId_, item_, found.Article);
        const std::string note = row.Text(Set("Note"));
        run_.Kit.AddItem(dm_,
                         {.Article = found.Article,
                          .ParentComplect = kitId_,
                          .History = history,
                          .Length = length,
                          .Comment = note,
                          .Count = quantity,
                          .SideNo = sideNo},
                         run_.Context.DebugMode);
        outcome = "article " + found.Article;
      } else {
        // The filter text is kept only for the trace.
        outcome = "no matching article: " + found.Filter;
      }
    }
    // Runs whether or not an article was found, and for virtual items too. It passes the row's
    // quantity as the multiplier and weight 0, and it returns at once for an item with no FrnItoI
    // rows.
    ExpandComposite(run_, item_, kitId_, quantity, kQueryProfWidth, 0, kind_, sideNo);
    return outcome;
  }

  // An article that fixes the handle height moves the handle, unless the user typed a height.
  void PlaceHandle(const RowRef& row, std::int32_t height) const {
    const TrxfFurnComp& kit = run_.Kit;
    // The main kit relies on its own userHeight_ flag. Other kits look at the kit's
    // UserDefineHeight and a nonzero HandleHeight, so a typed height is never overwritten by a
    // kit's article.
    const bool userTyped = mainKit_ ? userHeight_ : (kit.UserDefineHeight && kit.HandleHeight != 0);
    if (userTyped || height == 0)
      return;
    TrxfFlugel& flugel = run_.Flugel;
    // HandleSideNo is 1-based. A value of 0, or one beyond the sides, falls back to the sash's
    // handle side, and a negative fallback sets nothing.
    std::int64_t index = row.Integer(Set("HandleSideNo")) - 1;
    if (index < 0 || index >= static_cast<std::int64_t>(flugel.Lines.size()))
      index = flugel.HandleLineIndex();
    if (index < 0)
      return;
    flugel.Lines[static_cast<std::size_t>(index)]->SetHandle(
        height, GetSideHandleDirect(dm_, kitId_, static_cast<int>(index) + 1));
  }

  void Trace(const RowRef& row, bool used, std::string reason) const {
    if (!run_.Context.Trace)
      return;
    // The record names the row by its Key column.
    run_.Context.Trace->Record(run_.Flugel, {std::string(kitId_), item_, row.Integer(Set("Key")),
                                             used, std::move(reason)});
  }

  // The walk writes items into run_.Kit and moves the handle on run_.Flugel through this
  // reference, so the TKitRun must outlive the walk.
  const TKitRun& run_;
  const TDM& dm_;
  const std::string kitId_;
  const int kind_;
  const bool userHeight_;
  const std::int32_t handleHeight_;
  const bool mainKit_;
  // Set by Run; item_ is set by WalkRow for each row.
  std::string kitName_;
  std::string item_;
};

TFlugelParams RunParams(const TDM& dm, const TrxfConstruction& position, const TrxfFlugel& sash) {
  TFlugelParams params;
  params.ProfWidth = position.ProfWidth;
  params.ProfThickness = position.ProfThickness;
  GetFalzParams(dm, position.FalzType, params, false);
  GetDornMass(dm, sash.DornType, params, false);
  GetOpenType(dm, position.FlugelType, params, false);
  // Written as !(x > 0) so that a NaN mass raises as well.
  if (!(params.DornMass > 0))
    throw Error(std::string("Не определена величина 'Дормасс'!"_w));
  // Each rebate value must be at least 1, and the message shows all three.
  if (params.FalzLuft < 1 || params.FalzSize < 1 || params.FalzPos < 1)
    throw Error(Format("В документации не установлены\r\nпараметры фальца %d/%d-%d!"_w,
                       params.FalzLuft, params.FalzSize, params.FalzPos));
  return params;
}

}  // namespace

void AssembleKit(const TKitRun& run, std::string_view kitId, int kind, bool userHeight,
                 std::int32_t handleHeight, bool mainKit) {
  KitWalk(run, kitId, kind, userHeight, handleHeight, mainKit).Run();
}

void CalcFurnComp(const TSelectionContext& context, TrxfFurnComp& kit) {
  const TDM& dm = context.Catalogue;
  TrxfFlugel& sash = *kit.Flugel;
  const TrxfConstruction& position = *sash.Construction;
  const TFlugelParams params = RunParams(dm, position, sash);
  // The main kit is read here for its Direct value.
  const auto mainKit = FindComp(dm, kit.ComplectID);
  if (!mainKit)
    throw Error(Format(kKitNotFound, kit.ComplectID));
  // A one-sash position has no adjacent sash and uses mullion type 6; otherwise the mullion type
  // comes from StulpFalzType.
  const bool oneSash = !position.HasTwoSashes();
  // Divided by ten and rounded below: a width of 12345 gives an FFB of 1235.
  std::int32_t width = 0, height = 0;
  sash.GetSize(width, height);
  const TKitRun run{
      context,
      sash,
      kit,
      oneSash ? nullptr : &sash.OtherFlugel(),
      params,
      oneSash ? kSingleSashStulpType : GetStulpType(dm, position.StulpFalzType, false),
      static_cast<std::uint8_t>(mainKit->Integer("Direct")),
      RoundHalfAway(width / 10.0),
      RoundHalfAway(height / 10.0),
      context.OuterProfColor,
      context.InnerProfColor,
      kit.FurnColor,
  };

  // The main kit goes first and is the only one to receive the user's handle height. Kits walked
  // later can see its items, and the follow-up passes run only after every kit.
  AssembleKit(run, kit.ComplectID, kMainKit, kit.UserDefineHeight, kit.HandleHeight, true);
  // Each non-empty ID is walked with its own kind, in this fixed order, with no user height.
  const std::pair<const std::string*, int> others[] = {
      {&kit.HandleID, kHandleKit},     {&kit.HingeID, kHingeKit}, {&kit.LockID, kLockKit},
      {&kit.CylinderID, kCylinderKit}, {&kit.DriveID, kDriveKit}, {&kit.LatchID, kLatchKit}};
  for (const auto& [id, kind] : others)
    if (!id->empty())
      AssembleKit(run, *id, kind, false, 0, false);
  // Iterates over a copy, so the loop is unaffected if assembling changes AddComplects. Additional
  // kits are walked with the main kind.
  for (const std::string& additional : std::vector<std::string>(kit.AddComplects))
    if (!additional.empty())
      AssembleKit(run, additional, kMainKit, false, 0, false);
  AddFollowUps(run);
}

bool CompFitsFlugel(const TDM& dm, const TrxfFlugel* flugel, std::string_view kitId) {
  if (!flugel)
    return false;
  const TableView& sides = dm.T_FrnSide();
  const std::vector<RowIndex> rows =
      sides.RowsWhere(SchemaColumn(CatalogueTable::FrnSide, "ID"), std::string(kitId));
  // The count of FrnSide rows must equal the count of sides: a kit with 3 rows never fits a
  // 4-sided sash.
  if (rows.size() != flugel->Lines.size())
    return false;
  for (const RowIndex index : rows) {
    const RowRef row(sides.Table(), index);
    const std::int64_t i = row.Integer("Side") - 1;
    if (i < 0 || i >= static_cast<std::int64_t>(flugel->Lines.size()))
      return false;
    const TrxfLine& side = *flugel->Lines[static_cast<std::size_t>(i)];
    // Uses the chord, not Length(), divided by ten and rounded.
    const std::int32_t length = RoundHalfAway(side.ChordLength() / 10);
    const std::int32_t radius = WholeMM(side.Radius);
    const double angle = flugel->GetAngle(static_cast<std::size_t>(i));
    // Unlike OutOfRange, every bound is hard here: a MaxSize or MaxRadius of 0 rejects any
    // positive value.
    if (row.Integer("MinSize") > length || row.Integer("MaxSize") < length ||
        row.Float("MinAngle") > angle || row.Float("MaxAngle") < angle ||
        row.Integer("MinRadius") > radius || row.Integer("MaxRadius") < radius)
      return false;
    // An arc side whose kind flag is 0 rejects the kit, while a straight side takes no flag test.
    if ((side.IsFullRadius() && row.Integer("FullRadius") == 0) ||
        (side.IsHalfRadius() && row.Integer("HalfRadius") == 0) ||
        (side.IsEllipse() && row.Integer("EllipseRadius") == 0))
      return false;
  }
  return true;
}

int CountScaleSteps(std::string_view scheme, double value) {
  int steps = 0;
  // Fields are split on ';' and fetched 1-based.
  const int fields = CountTokens(scheme, ";");
  for (int i = 1; i <= fields; ++i) {
    const std::string field = GetToken(scheme, i, ";", true);
    std::int32_t threshold = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), threshold);
    // A field must be an integer throughout; empty or malformed fields are ignored.
    if (field.empty() || error != std::errc() || end != field.data() + field.size())
      continue;
    // A threshold of -1 is ignored. The rest are counted, not compared in order: for
    // "500;1000;-1;1500" and value 1200, 500 and 1000 count, giving 2.
    if (threshold != -1 && threshold <= value)
      ++steps;
  }
  return steps;
}

void TFittingsEngine::CalcFurnComp(TrxfFurnComp& kit) const {
  // Delegates with the engine's context_.
  rxf::CalcFurnComp(context_, kit);
}

}  // namespace rxf
