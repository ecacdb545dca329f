/*
 * Tests currency lists, price conversion and catalogue prices. A TCurrencyList is a sequence of id
 * and rate items, and lookups by id take a pointer to it, treating null as no list. ConvertPrice
 * turns a price from its currency into the current one with exact Money arithmetic.
 * GetCatalogPrice gives a catalogue entry's price in an active currency with the entry's price
 * group applied, and it reports the same currency and rate errors as ConvertPrice.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalog_price.h"
#include "catalogue/currency_list.h"
#include "fixture.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "support/messages.h"

namespace rxf {
namespace {

using test::SmallCatalogue;

std::string W(std::string_view utf8) {
  return Utf8ToCp1251(utf8);
}

// Parses a decimal text into Money; every text the tests pass is valid, so the optional is
// dereferenced unchecked.
Money M(std::string_view text) {
  return *Money::Parse(text);
}

// Roubles at 1, euros at 92.5; no item for currency 3.
const TCurrencyList kRates = {{1, 1.0f}, {2, 92.5f}};

// LoadCurrencyList discards what the list held (the item for 9) and appends one item per currency
// row, in table order.
TEST(LookupCurrency, LoadCurrencyListReplacesTheItemsInTableOrder) {
  TCurrencyList list = {{9, 9.0f}};
  LoadCurrencyList(SmallCatalogue(), list);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].ID, 1);
  EXPECT_EQ(list[1].ID, 2);
  EXPECT_EQ(list[1].Value, 92.5f);
  EXPECT_EQ(list[2].ID, 3);
  EXPECT_EQ(list[2].Value, 0.36f);
}

// GetCurrencyRate gives -1 for an id absent from a list but 0 when there is no list, while
// IndexOfCurrency gives -1 in both cases. With a duplicated id, both use the first item.
TEST(LookupCurrency, RatesAndPositions) {
  const TCurrencyList twice = {{2, 92.5f}, {2, 90.0f}};
  struct Case {
    const char* name;
    const TCurrencyList* list;
    std::int32_t id;
    float rate;
    int index;
  } cases[] = {
      {"found", &kRates, 2, 92.5f, 1},
      {"not in the list", &kRates, 3, -1.0f, -1},
      {"no list", nullptr, 1, 0.0f, -1},
      {"first of two", &twice, 2, 92.5f, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetCurrencyRate(c.list, c.id), c.rate) << c.name;
    EXPECT_EQ(IndexOfCurrency(c.list, c.id), c.index) << c.name;
  }
}

// For an unknown currency, GetCurrencyName gives an empty text and GetCurrencyDec gives 2.
// GetCurrencyWords fills the word forms, gender and decimals from currency 3's row, yet
// DecNominative keeps the caller's value. For an unknown currency it leaves the struct unchanged.
TEST(LookupCurrency, NamesDecimalsAndWords) {
  const TDM& dm = SmallCatalogue();
  EXPECT_EQ(GetCurrencyName(dm, 2), W("евр"));
  EXPECT_EQ(GetCurrencyName(dm, 9), "");
  EXPECT_EQ(GetCurrencyDec(dm, 1), 2);
  EXPECT_EQ(GetCurrencyDec(dm, 3), 0);  // Dec without value reads 0
  EXPECT_EQ(GetCurrencyDec(dm, 9), 2);

  TMoneyWord words;
  words.DecNominative = W("копейка");
  GetCurrencyWords(dm, 3, words);
  EXPECT_EQ(words.Nominative, W("гривна"));
  EXPECT_EQ(words.Genitive, W("гривны"));
  EXPECT_EQ(words.GenitivePlural, W("гривен"));
  EXPECT_EQ(words.Gender, 1);
  EXPECT_EQ(words.Dec, 0);
  EXPECT_EQ(words.DecNominative, W("копейка"));

  const TMoneyWord before = words;
  GetCurrencyWords(dm, 9, words);
  EXPECT_EQ(words.Nominative, before.Nominative);
  EXPECT_EQ(words.Gender, before.Gender);
}

// The price is multiplied by its currency's rate and divided by the current rate, with ties
// rounded to even at four decimals. For example, 1.2345 euros × 92.5 = 114.19125 is a tie and
// becomes the even 114.1912. 100 roubles ÷ 92.5 = 1.081081… gives 1.0811.
TEST(LookupPrice, ConvertPriceIsExactWithTiesToEven) {
  struct Case {
    const char* name;
    std::int32_t currency;
    Money currentRate;
    Money price;
    Money result;
  } cases[] = {
      {"tie rounds to even", 2, M("1"), M("1.2345"), M("114.1912")},
      {"same currency", 1, M("1"), M("12.34"), M("12.34")},
      {"into euros", 1, M("92.5"), M("100"), M("1.0811")},
      {"negative price", 2, M("1"), M("-1.2345"), M("-114.1912")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ConvertPrice(&kRates, c.currency, c.currentRate, c.price), c.result) << c.name;
  // Without a rate list every rate is 0.
  EXPECT_EQ(ConvertPrice(nullptr, 1, M("1"), M("5")), Money());
}

// The currency is checked before the current rate, so a missing currency is reported even when the
// rate is also zero. Without a list no currency is looked up, so only a zero rate is reported.
TEST(LookupPrice, ConvertPriceRefusesAMissingCurrencyThenAZeroRate) {
  struct Case {
    const char* name;
    const TCurrencyList* list;
    std::int32_t currency;
    Money currentRate;
    std::string message;
  } cases[] = {
      {"currency not in the list", &kRates, 3, M("1"),
       "В списке курсов валют документа отсутствует валюта [3]!"},
      {"missing currency comes first", &kRates, 3, Money(),
       "В списке курсов валют документа отсутствует валюта [3]!"},
      {"zero current rate", &kRates, 1, Money(), "Значение текущей валюты = 0!"},
      {"zero current rate without a list", nullptr, 3, Money(), "Значение текущей валюты = 0!"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(test::ErrorText([&] { ConvertPrice(c.list, c.currency, c.currentRate, M("1")); }),
              c.message)
        << c.name;
}

// The entry's price is converted from its currency into the active one, with the price group's
// percentage applied. Group 1 takes 10 % off 12.34 to give 11.106. Converting 12.34 roubles at
// rate 2 into euros gives 12.34 × 2 / 92.5 = 0.26681…, which rounds to 0.2668. An unknown code
// with the flag true gives zero.
TEST(LookupPrice, CatalogPriceInTheActiveCurrencyWithThePriceGroup) {
  const TCurrencyList roublesAt2 = {{1, 2.0f}, {2, 92.5f}};
  struct Case {
    const char* code;
    TActiveCurrency active;
    Money price;
  } cases[] = {
      {"A-100", {1, &kRates}, M("12.34")},     // no price group, current currency
      {"A-200", {1, &kRates}, M("11.106")},    // group 1: -10 %
      {"A-600", {1, &kRates}, M("11.25")},     // group 2: +12.5 %
      {"A-300", {1, &kRates}, M("114.1912")},  // euros
      {"A-300", {2, &kRates}, M("1.2345")},     {"A-100", {1, &roublesAt2}, M("12.34")},
      {"A-100", {2, &roublesAt2}, M("0.2668")},  // 12.34 × 2 / 92.5
      {"missing", {1, &kRates}, Money()},        // quiet
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetCatalogPrice(SmallCatalogue(), c.active, c.code, true), c.price)
        << c.code << " in " << c.active.ID;
}

// The flag silences only a missing code. The active currency is checked before the code, and a
// missing article currency (7 for A-400), a missing rate list or a missing price group still raise
// with the flag true.
TEST(LookupPrice, CatalogPriceMessages) {
  struct Case {
    const char* name;
    const char* code;
    TActiveCurrency active;
    bool quiet;
    std::string message;
  } cases[] = {
      {"missing code",
       "missing",
       {1, &kRates},
       false,
       "В каталоге отсутствуют данные для [missing]!\r\n(Поиск [Наименование] через [Код])"},
      {"active currency not in the list, before the code",
       "missing",
       {3, &kRates},
       true,
       "В списке курсов валют документа отсутствует валюта [3]!"},
      {"article's currency not in the list",
       "A-400",
       {1, &kRates},
       true,
       "В списке курсов валют документа отсутствует валюта [7]!"},
      {"no rate list", "A-100", {1, nullptr}, true, "Значение текущей валюты = 0!"},
      {"price group missing",
       "A-500",
       {1, &kRates},
       true,
       "В каталоге ценовых групп отсутствуют данные для группы [9]!"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(
        test::ErrorText([&] { GetCatalogPrice(SmallCatalogue(), c.active, c.code, c.quiet); }),
        c.message)
        << c.name;
}

// The index picks a Reduce_ column counted from 0, so index 0 reads Reduce_1. A cell without value
// gives 0, and an index past the last such column raises an Error.
TEST(LookupPrice, PriceGroupReduceByIndex) {
  const TDM& dm = SmallCatalogue();
  EXPECT_DOUBLE_EQ(GetPriceGroupReduce(dm, 1, 0), -10);
  EXPECT_DOUBLE_EQ(GetPriceGroupReduce(dm, 1, 1), 3);
  EXPECT_DOUBLE_EQ(GetPriceGroupReduce(dm, 2, 1), 0);   // Reduce_2 without value
  EXPECT_THROW(GetPriceGroupReduce(dm, 1, 10), Error);  // there is no Reduce_11
}

}  // namespace
}  // namespace rxf
