// A catalogue table walked by a data band: every row in the table's order, its cells readable by
// column name while the band prints the row.
#pragma once

#include <optional>
#include <string_view>

#include "catalogue/memory_table.h"
#include "reports/report_events.h"

namespace rxf {

class TDM;

class TTableDataset : public TReportDataset {
 public:
  explicit TTableDataset(const MemoryTable& table) : table_(table) {}

  void First() override { row_ = 0; }
  void Next() override { ++row_; }
  void Prior() override { --row_; }
  bool Eof() const override { return row_ < 0 || row_ >= static_cast<long>(table_.RowCount()); }

  // The cell of the current row in the column of that name (letter case ignored); nullopt when
  // the table has no such column or the walk is not on a row.
  std::optional<TReportValue> Field(std::string_view column) const;

 private:
  const MemoryTable& table_;
  long row_ = -1;
};

// The catalogue table a data band names: its table name or "T_" and its name, letter case ignored;
// null when there is none.
const MemoryTable* FindCatalogueTable(const TDM& dm, std::string_view name);

}  // namespace rxf
