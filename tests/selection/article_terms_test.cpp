// The terms the calculation evaluates must admit exactly the articles the filter text admits, for
// every calculation principle and item flag: checked on articles whose ranges sit around the
// queried values, with measures that round when the text writes them and cells left empty.
#include "selection/article_terms.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "foundation/error.h"
#include "selection/engine_fixture.h"

namespace rxf {
namespace {

using test::EngineFixture;
using test::Row;

class Draw {
 public:
  explicit Draw(unsigned seed) : rng_(seed) {}

  int Below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  // "" one time in ten, else one of the texts.
  std::string Cell(const std::vector<std::string>& texts) {
    return Below(10) == 0 ? ""
                          : texts[static_cast<std::size_t>(Below(static_cast<int>(texts.size())))];
  }
  // A bound within two units of center, in steps of one or of a half, or no value.
  std::string Bound(double center, bool whole) {
    if (Below(10) == 0)
      return "";
    if (whole)
      return std::to_string(static_cast<int>(center) + Below(5) - 2);
    return std::to_string(center + (Below(9) - 4) / 2.0);
  }

 private:
  std::mt19937 rng_;
};

struct Measure {
  const char* min;
  const char* max;
  double center;
  bool whole = true;  // a column of whole numbers
};

// The ranges of the articles and the values the queries ask for, side by side.
constexpr Measure kMeasures[] = {
    {"FFBMin", "FFBMax", 70},
    {"FFHMin", "FFHMax", 140},
    {"FFL1Min", "FFL1Max", 1400},
    {"FFL2Min", "FFL2Max", 600},
    {"FFAMin", "FFAMax", 90, false},
    {"FFR1Min", "FFR1Max", 500},
    {"FFR2Min", "FFR2Max", 250},
    {"HandleMin", "HandleMax", 700},
    {"WeightMin", "WeightMax", 0, false},
    {"DornMassMin", "DornMassMax", 7.5, false},
    {"ThicknessMin", "ThicknessMax", 70},
    {"ProfWidthMin", "ProfWidthMax", 100},
};

void AddArticles(EngineFixture& f, Draw& draw) {
  for (int i = 0; i < 400; ++i) {
    Row row;
    for (const Measure& m : kMeasures) {
      row[m.min] = draw.Bound(m.center, m.whole);
      row[m.max] = draw.Bound(m.center, m.whole);
    }
    row["FalzLuft"] = draw.Cell({"12", "13"});
    row["FalzSize"] = draw.Cell({"20", "22"});
    row["FalzPos"] = draw.Cell({"9", "13"});
    row["ProfSys"] = draw.Cell({"P58", "P70"});
    row["Color"] = draw.Cell({"9016", "8017"});
    row["StulpType"] = draw.Cell({"0", "2", "6"});
    row["Direct"] = draw.Cell({"1", "2", "3"});
    f.Article("EL", "A-" + std::to_string(i), row);
  }
}

// Measures half a unit off the articles' bounds round one way or the other when written.
TArticleQuery QueryOf(Draw& draw, int condition) {
  TArticleQuery q;
  q.Item = "EL";
  q.KitName = "KIT";
  q.Condition = static_cast<std::uint8_t>(condition);
  q.FFB = 68 + draw.Below(5);
  q.FFH = 138 + draw.Below(5);
  q.Length1 = 1398 + draw.Below(9) / 2.0 + 0.25 * draw.Below(2);
  q.Length2 = 598 + draw.Below(9) / 2.0;
  q.Angle = 89.995 + draw.Below(3) / 100.0;
  q.Radius1 = 498 + draw.Below(9) / 2.0;
  q.Radius2 = 248 + draw.Below(9) / 2.0;
  q.Handle = 698 + draw.Below(9) / 2.0;
  q.Weight = draw.Below(3) / 1000.0;
  q.Params.DornMass = 7.5f + static_cast<float>(draw.Below(3) - 1) / 200;
  q.Params.ProfThickness = 69.5f + static_cast<float>(draw.Below(3)) / 2;
  q.ProfWidth = 99.5 + draw.Below(3) / 2.0;
  q.Params.FalzLuft = 12 + draw.Below(2);
  q.Params.FalzSize = 20 + 2 * draw.Below(2);
  q.Params.FalzPos = 9 + 4 * draw.Below(2);
  q.ProfSys = draw.Below(2) == 0 ? "P58" : "P70";
  q.StulpType = static_cast<std::uint8_t>(2 * draw.Below(4));
  q.Direct = static_cast<std::uint8_t>(1 + draw.Below(2));
  q.Color = draw.Below(2) == 0 ? "9016" : "8017";
  return q;
}

TItemFlags FlagsOf(Draw& draw) {
  const auto flag = [&] { return draw.Below(2) == 0; };
  return {flag(), flag(), flag(), flag(), flag(), flag(), flag(), flag(), flag(), flag(), flag()};
}

TEST(ArticleTerms, AdmitTheRowsOfTheFilterText) {
  EngineFixture f;
  Draw draw(20240611);
  AddArticles(f, draw);
  f.Article("OTHER", "A-OTHER");
  const TableView& articles = f.Catalogue().T_FrnArt();
  const std::string noColor;
  for (int i = 0; i < 600; ++i) {
    const int condition = i % 16;
    const TArticleQuery q = QueryOf(draw, condition);
    const TItemFlags flags = FlagsOf(draw);
    const TArticleFilters filters = BuildArticleFilters(q, flags);
    const std::optional<TArticleTerms> terms = BuildArticleTerms(q, flags);
    ASSERT_TRUE(terms) << filters.Filter;
    EXPECT_EQ(MatchArticles(articles, *terms, flags.HasColor ? &q.Color : nullptr),
              articles.Query(filters.Filter))
        << filters.Filter;
    if (flags.HasColor) {
      EXPECT_EQ(MatchArticles(articles, *terms, &noColor), articles.Query(filters.Fallback))
          << filters.Fallback;
    }
    EXPECT_EQ(terms->PrimaryMeasure, filters.PrimaryMeasure) << filters.Filter;
  }
}

TEST(ArticleTerms, NoCounterPlateSystemFailsAsTheFilterDoes) {
  TArticleQuery q;
  q.Item = "EL";
  q.KitName = "KIT";
  TItemFlags flags{};
  flags.HasProfSys = true;
  std::string filterError, termsError;
  try {
    BuildArticleFilters(q, flags);
  } catch (const Error& e) {
    filterError = e.what();
  }
  try {
    BuildArticleTerms(q, flags);
  } catch (const Error& e) {
    termsError = e.what();
  }
  EXPECT_NE(filterError, "");
  EXPECT_EQ(termsError, filterError);
}

}  // namespace
}  // namespace rxf
