/*
 * Reads the cells of a catalogue table row by row for a data band, and finds the table a band
 * names.
 */
#include "reports/table_dataset.h"

#include "catalogue/data_module.h"
#include "foundation/cp1251.h"

namespace rxf {

std::optional<TReportValue> TTableDataset::Field(std::string_view column) const {
  const auto index = table_.FindColumn(column);
  if (!index || Eof())
    return std::nullopt;
  return TReportValue::Stored(table_.Value(static_cast<RowIndex>(row_), *index));
}

const MemoryTable* FindCatalogueTable(const TDM& dm, std::string_view name) {
  // The first matching table in dm.Tables() wins: "orders" and "t_orders" both find a table named
  // Orders.
  for (const MemoryTable& table : dm.Tables())
    if (AnsiSameText(name, table.Name()) || AnsiSameText(name, "T_" + std::string(table.Name())))
      return &table;
  return nullptr;
}

}  // namespace rxf
