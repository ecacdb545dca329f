/*
 * Tests the article lookup of the selection engine. BuildArticleFilters turns a query and its item
 * flags into filter text, plus a fallback with an empty colour, and QueryArticle runs that filter
 * against the fixture catalogue. The first test pins the exact text, spacing and clause order,
 * because the text itself is compared and shown in errors. The fixture tests cover the colour
 * fallback, the chooser called when several rows match, the handle height, and each way a lookup
 * can fail. EngineFixture supplies the catalogue rows and the context that QueryArticle reads.
 */
#include "selection/article_query.h"

#include <gtest/gtest.h>

#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/format.h"
#include "selection/engine_fixture.h"
#include "support/messages.h"

namespace rxf {
namespace {

using test::EngineFixture;
using test::ErrorText;

// Every entry is discarded, so installing this only switches tracing on for the query.
class RecordedTrace : public TKitTrace {
 public:
  void Record(const TrxfFlugel&, TTraceEntry) override {}
};

// Value-initialised flags leave every check off, so only the ID clause remains unless a case sets
// a flag.
TItemFlags NoFlags() {
  return TItemFlags{};
}

// Condition 4 ranges on Length1, so 1400 yields the FFL1 clause and becomes PrimaryMeasure. The
// fallback is the same text with the colour emptied.
TEST(ArticleFilter, ClausesInTheirOrderAndForms) {
  TArticleQuery example;
  example.Item = "EL1";
  example.Condition = 4;
  example.Length1 = 1400;
  example.Params.FalzLuft = 12;
  example.Color = "9016";
  TItemFlags luftAndColor = NoFlags();
  luftAndColor.HasFalzLuft = luftAndColor.HasColor = true;
  const TArticleFilters filters = BuildArticleFilters(example, luftAndColor);
  EXPECT_EQ(filters.Filter,
            "FFL1Min <= 1400 and FFL1Max >= 1400 and FalzLuft = 12 and ID='EL1' and "
            "Color = '9016' ");
  EXPECT_EQ(filters.Fallback,
            "FFL1Min <= 1400 and FFL1Max >= 1400 and FalzLuft = 12 and ID='EL1' and Color = '' ");
  EXPECT_DOUBLE_EQ(filters.PrimaryMeasure, 1400);

  // Each case starts from a query holding only Item EL1 and cleared flags, and compares the whole
  // filter text, doubled blanks included.
  struct Case {
    const char* name;
    std::function<void(TArticleQuery&, TItemFlags&)> setup;
    const char* filter;
  } cases[] = {
      {"item alone", [](TArticleQuery&, TItemFlags&) {}, "ID='EL1' "},
      {"weight first, two blanks", [](TArticleQuery&, TItemFlags& f) { f.CheckWeight = true; },
       "WeightMin <= 0.00 and  WeightMax >= 0.00 and ID='EL1' "},
      {"thickness and width after a clause start with a blank",
       [](TArticleQuery& q, TItemFlags& f) {
         q.Params.FalzSize = 20;
         q.Params.ProfThickness = 70;
         q.ProfWidth = 100;
         f.HasFalzSize = f.CheckThickness = f.CheckProfWidth = true;
       },
       "FalzSize = 20  and ThicknessMin <= 70 and ThicknessMax >= 70  and ProfWidthMin <= 100 "
       "and ProfWidthMax >= 100 and ID='EL1' "},
      {"backset with two decimals, direction, mullion",
       [](TArticleQuery& q, TItemFlags& f) {
         // DornMass is printed with two decimals. Direction 2 also admits articles with Direct =
         // 3.
         q.Params.DornMass = 7.5f;
         q.Direct = 2;
         q.StulpType = 6;
         f.HasDornMass = f.CheckDirect = f.CheckStulpType = true;
       },
       "DornMassMin <= 7.50 and DornMassMax >= 7.50 and StulpType = 6 and (Direct = 3 or Direct "
       "= 2) and ID='EL1' "},
      {"width and height in centimetres",
       [](TArticleQuery& q, TItemFlags&) {
         q.Condition = 3;
         q.FFB = 70;
         q.FFH = 140;
       },
       "FFBMin <= 70 and FFBMax >= 70 and FFHMin <= 140 and FFHMax >= 140 and ID='EL1' "},
      {"angle and handle",
       [](TArticleQuery& q, TItemFlags&) {
         // Condition 7 ranges on the angle, written with two decimals, so 45.125 appears as 45.13.
         q.Condition = 7;
         q.Angle = 45.125;
       },
       "FFAMin <= 45.13 and FFAMax >= 45.13 and ID='EL1' "},
      {"quotes are doubled",
       [](TArticleQuery& q, TItemFlags& f) {
         // Single quotes inside item and system names are doubled in the quoted literals.
         q.Item = "It's";
         q.ProfSys = "P'58";
         f.HasProfSys = true;
       },
       "ProfSys = 'P''58' and ID='It''s' "},
      {"colour with an empty rule colour", [](TArticleQuery&, TItemFlags& f) { f.HasColor = true; },
       "ID='EL1' and Color = '' "},
  };
  for (const auto& c : cases) {
    TArticleQuery query;
    query.Item = "EL1";
    TItemFlags flags = NoFlags();
    c.setup(query, flags);
    EXPECT_EQ(BuildArticleFilters(query, flags).Filter, c.filter) << c.name;
  }

  // HasProfSys with an empty ProfSys raises an error naming KitName instead of producing a clause.
  TItemFlags profSys = NoFlags();
  profSys.HasProfSys = true;
  TArticleQuery noProfSys;
  noProfSys.KitName = "K";
  EXPECT_EQ(ErrorText([&] { BuildArticleFilters(noProfSys, profSys); }),
            "Для комплекта фурнитуры [K]\r\nне указана система ответных планок!");
}

class ArticleQueryTest : public ::testing::Test {
 protected:
  // Every query uses condition 2, which ranges on FFH, with DefineHandle on so the result carries
  // a handle height. Required defaults to true, so a miss raises.
  TArticleResult Query(const std::string& item, bool required = true,
                       const std::string& color = "9016") {
    TArticleQuery query;
    query.Item = item;
    query.Required = required;
    query.Color = color;
    query.Condition = 2;
    query.FFH = 141;
    query.DefineHandle = true;
    return QueryArticle(f.Context(), query);
  }
  EngineFixture f;
};

TEST_F(ArticleQueryTest, ColourFallbackChooserAndHandleHeight) {
  // PLAIN's articles keep the default empty colour, so the 9016 query finds nothing and falls back
  // to the colourless filter seen in plain.Filter. A-PLAIN from Item and A-PLAIN-2 make the two
  // rows offered.
  f.Item("PLAIN", {{"HasColor", "1"}});
  f.Article("PLAIN", "A-PLAIN-2");
  f.Item("WHITE", {{"HasColor", "1"}}, {{"Color", "9016"}, {"HandleHeight", "1050"}});
  f.Article("WHITE", "A-WHITE-X");
  std::vector<std::string> offered;
  // The chooser records what it was shown and always returns index 1, the second row.
  f.Chooser = [&](const TArticleChoice& choice) {
    offered.push_back(Cp1251ToUtf8(choice.Caption) + "|" + choice.Column1 + "|" + choice.Column2 +
                      "|" + std::to_string(choice.Rows.size()));
    return std::size_t{1};
  };
  RecordedTrace trace;  // the filter used is written out for traces
  f.Trace = &trace;
  const TArticleResult plain = Query("PLAIN");
  EXPECT_TRUE(plain.Found);
  EXPECT_EQ(plain.Article, "A-PLAIN-2");  // both colourless articles offered, the second chosen
  EXPECT_EQ(plain.HandleHeight, 71);      // half of FFH, rounded half away from zero
  EXPECT_EQ(plain.Filter, "FFHMin <= 141 and FFHMax >= 141 and ID='PLAIN' and Color = '' ");
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0], "Список артикулов|CatalogID|CatalogNameLookup|2");

  // WHITE's own article has colour 9016 and a HandleHeight of 1050, so it matches directly and the
  // handle height comes from the article, not from FFH. The unchanged offered count shows the
  // chooser was not called again.
  const TArticleResult white = Query("WHITE");
  EXPECT_EQ(white.Article, "A-WHITE");  // the coloured one matches: no fallback, no chooser
  EXPECT_EQ(white.HandleHeight, 1050);
  EXPECT_EQ(offered.size(), 1u);
}

TEST_F(ArticleQueryTest, MissingArticles) {
  // NARROW's article allows FFH only up to 100, so the query for 141 misses. The error quotes the
  // item's Name and a filter with no colour clause, since HasColor is not set.
  f.Item("NARROW", {{"Name", "Угловик"}}, {{"FFHMax", "100"}});
  f.Item("ALERT", {}, {{"FFHMax", "100"}});
  f.Item("EMPTY", {}, {{"CatalogID", ""}});
  f.Add("FrnItem", {{"ID", "NOARTS"}, {"Name", "Без артикулов"}});
  f.Article("GHOST", "A-GHOST");  // articles of an item the documentation lacks
  EXPECT_EQ(ErrorText([&] { Query("NARROW"); }),
            "В БД артикулов фурнитуры не найден подходящий\r\nартикул для элемента фурнитуры "
            "[Угловик]!\r\n\r\nИскомый запрос:\r\nFFHMin <= 141 and FFHMax >= 141 and "
            "ID='NARROW' ");
  // The same miss with Required false returns Found false instead of raising.
  EXPECT_FALSE(Query("NARROW", false).Found);
  EXPECT_FALSE(Query("NOARTS").Found);  // no article rows at all: quietly nothing
  // GHOST has articles but no FrnItem row, so the lookup fails on the item itself.
  EXPECT_EQ(ErrorText([&] { Query("GHOST"); }),
            "Элемент фурнитуры [GHOST] не найден в документации!");
  // An article row with an empty CatalogID is reported as its own error, distinct from a miss,
  // using the default item name.
  EXPECT_EQ(ErrorText([&] { Query("EMPTY"); }),
            "В БД артикулов фурнитуры найден пустой\r\nартикул для элемента фурнитуры [Элемент "
            "EMPTY]!");
  // With AlertText set, the miss is reported with exactly that text in place of the standard
  // missing-article message.
  TArticleQuery alert;
  alert.Item = "ALERT";
  alert.Required = true;
  alert.Condition = 2;
  alert.FFH = 141;
  alert.AlertText = Utf8ToCp1251("Нет петли для такой высоты");
  EXPECT_EQ(ErrorText([&] { QueryArticle(f.Context(), alert); }), "Нет петли для такой высоты");
}

}  // namespace
}  // namespace rxf
