/*
 * Exercises the catalogue lookups against the shared SmallCatalogue fixture. It covers article,
 * name, unit and free-column reads, kit and side-handle data, systems and colours, the rebate,
 * backset, stulp and opening parameter lists, and the property rule. Most tests are tables of
 * cases run in a loop, and each failure is tagged with the case's inputs. Missing entries are
 * checked both ways: with the last flag false a lookup raises an error whose text ErrorText
 * captures, and with it true it returns an empty or zero result. Expected texts pass through W
 * because the lookups return Windows-1251 strings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "catalogue/catalog_lookups.h"
#include "catalogue/comp_lookups.h"
#include "catalogue/param_lookups.h"
#include "catalogue/property_check.h"
#include "catalogue/system_lookups.h"
#include "fixture.h"
#include "foundation/cp1251.h"
#include "support/messages.h"

namespace rxf {
namespace {

using test::SmallCatalogue;

// Converts a UTF-8 literal to the Windows-1251 bytes the lookups return, so expected texts can be
// written readably in the source.
std::string W(std::string_view utf8) {
  return Utf8ToCp1251(utf8);
}

using test::ErrorText;

// The which argument picks the article. With 0 it follows the entry's UseArticle: 2 gives the
// second article, while 1, 0 or no value give the first. 1 and 2 select an article directly, and
// any other number, such as 3 or -1, gives an empty text.
TEST(Lookup, ProdArticleFollowsWhichAndUseArticle) {
  struct Case {
    const char* code;
    int which;
    const char* article;
  } cases[] = {
      {"A-100", 0, "PB-100"},  // UseArticle 2
      {"A-200", 0, "PA-200"},  // UseArticle 1
      {"A-300", 0, "PA-300"},  // UseArticle 0
      {"A-400", 0, "PA-400"},  // UseArticle without value
      {"A-100", 1, "PA-100"}, {"A-100", 2, "PB-100"}, {"A-100", 3, ""}, {"A-100", -1, ""},
  };
  // The flag is false throughout, yet which 3 and -1 give an empty text without raising, because
  // the entry itself exists.
  for (const auto& c : cases)
    EXPECT_EQ(GetProdArticle(SmallCatalogue(), c.code, c.which, false), c.article)
        << c.code << " " << c.which;
}

// GetCatalogInfo returns both articles, the name and the unit of one entry together; the separate
// name and unit getters and IsVirtualArticle are checked beside it.
TEST(Lookup, CatalogEntryFields) {
  const TDM& dm = SmallCatalogue();
  const TCatalogInfo info = GetCatalogInfo(dm, "A-300", false);
  EXPECT_EQ(info.ProdArticle, "PA-300");
  EXPECT_EQ(info.ProdArticle2, "PB-300");
  EXPECT_EQ(info.Name, W("Накладка \"Люкс\""));
  EXPECT_EQ(info.Unit, W("шт"));
  EXPECT_EQ(GetCatalogName(dm, "A-600", false), W("Ножницы"));
  EXPECT_EQ(GetCatalogUnit(dm, "A-600"), W("м"));
  // IsVirtualArticle answers false rather than raising for an unknown or an empty code.
  EXPECT_TRUE(IsVirtualArticle(dm, "A-300"));
  EXPECT_FALSE(IsVirtualArticle(dm, "A-100"));
  EXPECT_FALSE(IsVirtualArticle(dm, "missing"));
  EXPECT_FALSE(IsVirtualArticle(dm, ""));
}

// Codes match case-sensitively, so a-100 counts as missing. Each getter names its own sought
// column in the message. GetProdArticle's text does not depend on which, GetCatalogInfo reuses
// GetProdArticle's text, and GetCatalogValue uses a shorter one.
TEST(Lookup, MissingCatalogCodeRaisesItsMessageOrGivesTheEmptyResult) {
  const TDM& dm = SmallCatalogue();
  const std::string code = "a-100";  // differs from A-100 in case only
  struct Case {
    const char* name;
    std::function<void()> lookup;
    std::string message;
  } cases[] = {
      {"GetProdArticle", [&] { GetProdArticle(dm, code, 1, false); },
       "В каталоге отсутствуют данные для [a-100]!\r\n(Поиск [Артикул производителя] через "
       "[Код])"},
      {"GetProdArticle with another which", [&] { GetProdArticle(dm, code, 5, false); },
       "В каталоге отсутствуют данные для [a-100]!\r\n(Поиск [Артикул производителя] через "
       "[Код])"},
      {"GetCatalogInfo", [&] { GetCatalogInfo(dm, code, false); },
       "В каталоге отсутствуют данные для [a-100]!\r\n(Поиск [Артикул производителя] через "
       "[Код])"},
      {"GetCatalogUnit", [&] { GetCatalogUnit(dm, code); },
       "В каталоге отсутствуют данные для [a-100]!\r\n(Поиск [Ед.изм] через [Код])"},
      {"GetCatalogName", [&] { GetCatalogName(dm, code, false); },
       "В каталоге отсутствуют данные для [a-100]!\r\n(Поиск [Наименование] через [Код])"},
      {"GetCatalogValue", [&] { GetCatalogValue(dm, code, "Name", false); },
       "В каталоге не найден материал с кодом [a-100]!"},
  };
  // ErrorText runs the lambda and returns the text of the error it raises, which is compared whole
  // here.
  for (const auto& c : cases)
    EXPECT_EQ(ErrorText(c.lookup), c.message) << c.name;

  // With the flag true the same misses give empty results. GetCatalogInfo's four fields are
  // concatenated so that one comparison shows all are empty, and GetCatalogValue gives a default
  // ExprValue.
  EXPECT_EQ(GetProdArticle(dm, code, 1, true), "");
  const TCatalogInfo info = GetCatalogInfo(dm, code, true);
  EXPECT_EQ(info.ProdArticle + info.ProdArticle2 + info.Name + info.Unit, "");
  EXPECT_EQ(GetCatalogName(dm, code, true), "");
  EXPECT_EQ(GetCatalogValue(dm, code, "Name", true), ExprValue{});
}

// GetCatalogValue reads any column by name, ignoring letter case, and returns an ExprValue typed
// by the column: text, a number, money as a double, or text for an extra column of the file. A
// cell without value, a column the catalogue lacks, an empty code, and an unknown code with an
// empty column name all give an empty ExprValue without raising, even with the flag false.
TEST(Lookup, CatalogValueByColumnName) {
  const TDM& dm = SmallCatalogue();
  struct Case {
    const char* name;
    std::string code;
    std::string column;
    ExprValue value;
  } cases[] = {
      {"text", "A-100", "Name", W("Петля верхняя")},
      {"letter case of the name ignored", "A-100", "pricegrp", 0.0},
      {"money", "A-300", "Price", 1.2345},
      {"extra column of the file", "A-100", W("ШТРИХКОД"), std::string("4600001")},
      {"cell without value", "A-200", W("Штрихкод"), ExprValue{}},
      {"column the catalogue lacks", "A-100", "Colour", ExprValue{}},
      {"empty code", "", "Name", ExprValue{}},
      {"empty column name", "missing", "", ExprValue{}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetCatalogValue(dm, c.code, c.column, false), c.value) << c.name;
}

// FindComp matches kit codes case-sensitively. GetCompName raises for an unknown kit, while
// FindCompName returns nullopt. In the case table, the unknown K9 yields zeros and no print name,
// except GetCompScrColor, which gives 0xFFFFFF. K2 exists but has empty or zero fields and is not
// printable.
TEST(Lookup, Kits) {
  const TDM& dm = SmallCatalogue();
  EXPECT_TRUE(FindComp(dm, "K1"));
  EXPECT_FALSE(FindComp(dm, "k1"));
  EXPECT_EQ(GetCompName(dm, "K1"), W("Комплект поворотно-откидной"));
  EXPECT_EQ(ErrorText([&] { GetCompName(dm, "K9"); }),
            "В БД комплектов фурнитур отсутствуют\r\nданные для комплекта [K9]");
  EXPECT_EQ(FindCompName(dm, "K2"), W("Комплект без печати"));
  EXPECT_EQ(FindCompName(dm, "K9"), std::nullopt);

  struct Case {
    const char* kit;
    std::int32_t group, image, scrColor;
    std::string printName;
    bool printable;
  } cases[] = {
      {"K1", 2, 3, 255, W("ПО комплект"), true},
      {"K2", 0, 0, 0, "", false},
      {"K9", 0, 0, 0xFFFFFF, "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetCompGroup(dm, c.kit), c.group) << c.kit;
    EXPECT_EQ(GetCompImage(dm, c.kit), c.image) << c.kit;
    EXPECT_EQ(GetCompScrColor(dm, c.kit), c.scrColor) << c.kit;
    const TCompPrintInfo print = GetCompPrintInfo(dm, c.kit);
    EXPECT_EQ(print.PrintName, c.printName) << c.kit;
    EXPECT_EQ(print.Printable, c.printable) << c.kit;
  }
}

// GetSideHandleDirect gives the direction stored for a numbered side of a kit. A side without a
// value (K1 side 2) or a kit without such data (K2) gives 0.
TEST(Lookup, SideHandleDirectBySideNumber) {
  struct Case {
    const char* kit;
    int side;
    std::int32_t direct;
  } cases[] = {{"K1", 1, 4}, {"K1", 3, 2}, {"K1", 2, 0}, {"K2", 1, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(GetSideHandleDirect(SmallCatalogue(), c.kit, c.side), c.direct)
        << c.kit << " " << c.side;
}

// GetSystemCommonGrp raises for an unknown system unless its flag is true, in which case it gives
// 0. The name, base colour, GetSchlSysName and colour-name getters give an empty text for an
// unknown or empty code instead of raising.
TEST(Lookup, SystemsAndColours) {
  const TDM& dm = SmallCatalogue();
  EXPECT_EQ(GetSystemCommonGrp(dm, "S1", false), 100);
  EXPECT_EQ(GetSystemCommonGrp(dm, "S2", false), 0);
  EXPECT_EQ(GetSystemCommonGrp(dm, "S9", true), 0);
  EXPECT_EQ(ErrorText([&] { GetSystemCommonGrp(dm, "S9", false); }),
            "В БД отсутствуют данные для системы [S9]!");
  EXPECT_EQ(GetSystemName(dm, "S1"), W("Система один"));
  EXPECT_EQ(GetSystemName(dm, "S9"), "");
  EXPECT_EQ(GetSystemBaseColor(dm, "S1"), "9016");
  EXPECT_EQ(GetSystemBaseColor(dm, "S2"), "");
  EXPECT_EQ(GetSchlSysName(dm, "P1"), W("Планки стандарт"));
  EXPECT_EQ(GetSchlSysName(dm, "S1"), "");
  EXPECT_EQ(GetColorName(dm, "8017"), W("Коричневый"));
  EXPECT_EQ(GetColorName(dm, "0000"), "");
  EXPECT_EQ(GetColorName(dm, ""), "");
}

// Sets every parameter field to 77, so a test can tell a field a lookup wrote or cleared from one
// it left alone.
TFlugelParams Filled() {
  TFlugelParams params;
  params.FalzLuft = params.FalzSize = params.FalzPos = 77;
  params.DornMass = 77;
  params.OpenType = 77;
  return params;
}

// Each parameter list is keyed by a numeric code. GetFalzParams writes three fields of params,
// GetDornMass and GetOpenType write one each, and GetStulpType returns its value instead of
// writing it. The name getters give an empty text for a code their list lacks.
TEST(Lookup, ParameterListsFillTheirFields) {
  const TDM& dm = SmallCatalogue();
  TFlugelParams params = Filled();
  GetFalzParams(dm, 150, params, false);
  EXPECT_EQ(params.FalzLuft, 12);
  EXPECT_EQ(params.FalzSize, 20);
  EXPECT_EQ(params.FalzPos, 9);
  GetDornMass(dm, 250, params, false);
  EXPECT_FLOAT_EQ(params.DornMass, 15.5f);
  GetOpenType(dm, 450, params, false);
  EXPECT_EQ(params.OpenType, 1);
  EXPECT_EQ(GetStulpType(dm, 350, false), 2);
  EXPECT_EQ(GetFalzName(dm, 150), W("Фальц 12/20-9"));
  EXPECT_EQ(GetDornName(dm, 250), W("Дорн 15"));
  EXPECT_EQ(GetStulpName(dm, 350), W("Штульп T"));
  EXPECT_EQ(GetOpenName(dm, 450), W("Поворотное"));
  // Each list sees only its own range.
  EXPECT_EQ(GetFalzName(dm, 250), "");
  EXPECT_EQ(GetOpenName(dm, 500), "");
}

// On a missing code the parameter lookups zero the fields they own. The output is therefore
// cleared whether they then raise (flag false) or return silently (flag true). The cleared checks
// also confirm that other fields keep their 77; for example, the backset lookup leaves FalzLuft
// alone.
TEST(Lookup, MissingParameterEntryClearsTheOutputThenRaises) {
  const TDM& dm = SmallCatalogue();
  struct Case {
    const char* name;
    std::function<void(TFlugelParams&, bool)> lookup;
    std::string message;
    std::function<bool(const TFlugelParams&)> cleared;
  } cases[] = {
      {"rebate", [&](TFlugelParams& p, bool quiet) { GetFalzParams(dm, 250, p, quiet); },
       "В БД параметров фальца отсутствуют данные для кода [250]!",
       [](const TFlugelParams& p) { return p.FalzLuft == 0 && p.FalzSize == 0 && p.FalzPos == 0; }},
      {"backset", [&](TFlugelParams& p, bool quiet) { GetDornMass(dm, 99, p, quiet); },
       "В БД параметров дорнмасса отсутствуют данные для кода [99]!",
       [](const TFlugelParams& p) { return p.DornMass == 0 && p.FalzLuft == 77; }},
      {"opening", [&](TFlugelParams& p, bool quiet) { GetOpenType(dm, 500, p, quiet); },
       "В БД типов открываний створок отсутствуют данные для кода [500]!",
       [](const TFlugelParams& p) { return p.OpenType == 0 && p.DornMass == 77; }},
  };
  for (const auto& c : cases) {
    TFlugelParams raised = Filled();
    EXPECT_EQ(ErrorText([&] { c.lookup(raised, false); }), c.message) << c.name;
    EXPECT_TRUE(c.cleared(raised)) << c.name;
    TFlugelParams quiet = Filled();
    // kNoError is what ErrorText gives when the call raised nothing.
    EXPECT_EQ(ErrorText([&] { c.lookup(quiet, true); }), test::kNoError) << c.name;
    EXPECT_TRUE(c.cleared(quiet)) << c.name;
  }
  // GetStulpType has no output struct, so its miss is checked separately: an error with the flag
  // false, 0 with it true.
  EXPECT_EQ(ErrorText([&] { GetStulpType(dm, 450, false); }),
            "В БД типов штульпа отсутствуют данные для кода [450]!");
  EXPECT_EQ(GetStulpType(dm, 450, true), 0);
}

// CheckProperties tests kind=value lines against the FrnProp rows of one key, and only lines of
// the requested kind count. A listed value is refused when the key has rows in its ten (1230 to
// 1239 for 1234) but none equal to it. It is admitted when the key has no row in that ten, as with
// key 8. One refused line refuses the whole list. A key without rows, an empty list, or lines only
// of other kinds (even malformed ones) are admitted.
TEST(Lookup, PropertyRuleAdmitsListedValuesAndSilentDecades) {
  const TDM& dm = SmallCatalogue();  // FrnProp: (key 7, 1231), (key 8, 1240)
  struct Case {
    const char* name;
    std::int32_t key;
    std::vector<std::string> list;
    int kind;
    bool admitted;
  } cases[] = {
      {"key without rows", 5, {"1=1234"}, 1, true},
      {"other value of the decade listed", 7, {"1=1234"}, 1, false},
      {"only another decade listed", 8, {"1=1234"}, 1, true},
      {"value listed", 7, {"1=1231"}, 1, true},
      {"one line refused", 7, {"1=1231", "1=1234"}, 1, false},
      {"lines of another kind", 7, {"2=1234", "0=1235"}, 1, true},
      {"malformed line of another kind", 7, {"2=x"}, 1, true},
      {"empty list", 7, {}, 1, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CheckProperties(dm, c.key, c.list, c.kind), c.admitted) << c.name;
  // A line of the requested kind must carry a whole number; 12x raises an error instead of being
  // refused.
  EXPECT_EQ(ErrorText([&] { CheckProperties(dm, 7, std::vector<std::string>{"1=12x"}, 1); }),
            "\"12x\" не является целым числом");
}

}  // namespace
}  // namespace rxf
