// The item list of a position as the fittings dialog shows it: the items of Flugel1's kit,
// then, when Flugel2 has a kit, a separating empty line and that kit's items; each with its
// catalogue codes and name, its price in the active currency with the price-group surcharge and
// its cost.
#pragma once

#include <vector>

#include "catalogue/catalog_lookups.h"
#include "catalogue/currency_list.h"
#include "foundation/money.h"

namespace rxf {

class TrxfConstruction;
class TrxfFurnItem;

struct TSpecLine {
  TrxfFurnItem* Item = nullptr;  // null for the line between the two sashes
  int No = 0;                    // from 1 in each kit
  TCatalogInfo Info;
  Money Price;
  Money Cost;  // Count x Price
};

struct TSpecListing {
  std::vector<TSpecLine> Lines;
  Money Total;
};

// Raises the price lookup's message for an article missing from the catalogue.
TSpecListing ListSpecification(const TDM& dm, const TActiveCurrency& currency,
                               const TrxfConstruction& position);

}  // namespace rxf
