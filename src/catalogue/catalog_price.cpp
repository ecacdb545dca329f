/*
 * Prices catalogue entries in the document's active currency. The entry's price is converted from
 * its own currency through the document's rate list. When the entry belongs to a price group, the
 * result is then raised by the group's first Reduce percentage. Both steps work on ExactAmount and
 * round only at their end.
 */
#include "catalogue/catalog_price.h"

#include "catalogue/catalog_lookups.h"
#include "catalogue/schema.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/format.h"

namespace rxf {

namespace {

// A whole percent is 10000 ticks; the result is c × (1 + d / 100%) with d in ticks.
constexpr std::int64_t kHundredPercent = 100 * Money::kScale;

void RequireRate(const TCurrencyList* rates, std::int32_t currencyId) {
  // A null rate list skips this check; otherwise the currency must be in the list.
  if (rates && IndexOfCurrency(rates, currencyId) < 0)
    throw Error(Format("В списке курсов валют документа отсутствует валюта [%d]!"_w, currencyId));
}

consteval int CatalogColumn(std::string_view name) {
  return SchemaColumn(CatalogueTable::Catalog, name);
}

Money RaisedByPercent(Money amount, Money percent) {
  return ExactAmount(amount)
      .Times(kHundredPercent + percent.Ticks())
      .DividedBy(kHundredPercent)
      .Round();
}

}  // namespace

Money ConvertPrice(const TCurrencyList* rates, std::int32_t currencyId, Money currentRate,
                   Money price) {
  RequireRate(rates, currencyId);
  const float rate = GetCurrencyRate(rates, currencyId);
  if (currentRate.Ticks() == 0)
    throw Error(std::string("Значение текущей валюты = 0!"_w));
  // The result is price × rate / currentRate. Multiplying by kScale before dividing by
  // currentRate's ticks cancels currentRate's scale. E.g. price 100, rate 2 and current rate 4
  // give 100·2·kScale / (4·kScale) = 50.
  return ExactAmount(price)
      .Times(static_cast<double>(rate))
      .Times(Money::kScale)
      .DividedBy(currentRate.Ticks())
      .Round();
}

double GetPriceGroupReduce(const TDM& dm, std::int32_t groupId, int index) {
  const auto row = dm.T_PriceGrp().Locate("GroupID", {static_cast<double>(groupId)});
  if (!row)
    throw Error(Format("В каталоге ценовых групп отсутствуют данные для группы [%d]!"_w, groupId));
  // index is zero-based and the columns are one-based, so index 0 reads Reduce_1.
  return row->Float("Reduce_" + std::to_string(index + 1));
}

Money GetCatalogPrice(const TDM& dm, const TActiveCurrency& active, std::string_view code,
                      bool quiet) {
  RequireRate(active.List, active.ID);
  const Money currentRate =
      Money::FromDouble(static_cast<double>(GetCurrencyRate(active.List, active.ID)));
  const auto entry = LocateCatalog(dm, code);
  if (!entry) {
    if (!quiet)
      throw Error(MissingCatalogNameMessage(code));
    return Money();
  }
  const Money converted = ConvertPrice(
      active.List, static_cast<std::int32_t>(entry->Integer(CatalogColumn("Currency"))),
      currentRate, entry->Currency(CatalogColumn("Price")));
  const std::int64_t group = entry->Integer(CatalogColumn("PriceGrp"));
  // A price group of 0 means no group, so no percentage is added.
  if (group == 0)
    return converted;
  const Money reduce =
      Money::FromDouble(GetPriceGroupReduce(dm, static_cast<std::int32_t>(group), 0));
  return RaisedByPercent(converted, reduce);
}

}  // namespace rxf
