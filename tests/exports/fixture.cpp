/*
 * Supplies the export tests' catalogue, built once from CSV test data, and material lists made
 * from line specifications.
 */
#include "fixture.h"

#include "catalogue/csv_reader.h"
#include "documents/fixture.h"

namespace rxf::test {

const TDM& ExportCatalogue() {
  // The reader is declared first, so it is built before dm and destroyed after it.
  static CsvCatalogueReader reader(RXF_TEST_DATA "/exports/catalogue");
  static const TDM dm(reader);
  return dm;
}

TMatList Lines(const std::vector<LineSpec>& specs) {
  TMatList list;
  for (const LineSpec& spec : specs)
    list.push_back(Line(spec.id, spec.number, spec.price));
  return list;
}

}  // namespace rxf::test
