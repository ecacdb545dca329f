/*
 * Builds one line per fittings item, and for each line looks up the catalogue info and price in
 * the active currency. Cost is the price times the count, and every cost is added to Total.
 * Flugel2's kit follows an empty separating line.
 */
#include "model/spec_listing.h"

#include "catalogue/catalog_price.h"
#include "model/construction.h"
#include "model/furn_comp.h"

namespace rxf {

namespace {

void ListKit(const TDM& dm, const TActiveCurrency& currency, const TrxfFurnComp& kit,
             TSpecListing& listing) {
  // Numbering restarts at 1 for each kit.
  int no = 0;
  for (const auto& item : kit.Items) {
    TSpecLine line;
    line.Item = item.get();
    line.No = ++no;
    line.Info = GetCatalogInfo(dm, item->Article, true);
    line.Price = GetCatalogPrice(dm, currency, item->Article, false);
    // Each line is rounded once, and Total sums these rounded costs.
    line.Cost = ExactAmount(line.Price).Times(std::int64_t{item->Count}).Round();
    listing.Total += line.Cost;
    listing.Lines.push_back(std::move(line));
  }
}

}  // namespace

TSpecListing ListSpecification(const TDM& dm, const TActiveCurrency& currency,
                               const TrxfConstruction& position) {
  TSpecListing listing;
  if (position.Flugel1->FurnComp)
    ListKit(dm, currency, *position.Flugel1->FurnComp, listing);
  if (position.Flugel2->FurnComp) {
    // The empty line has no Item, a No of 0 and a zero cost, so Total is unchanged. It is added
    // whenever Flugel2 has a kit, also when Flugel1 has none.
    listing.Lines.emplace_back();
    ListKit(dm, currency, *position.Flugel2->FurnComp, listing);
  }
  return listing;
}

}  // namespace rxf
