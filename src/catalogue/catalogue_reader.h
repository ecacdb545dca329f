// Where a catalogue comes from. A reader (CSV folder, SQLite file, Paradox folder) fills one
// TableBuilder per catalogue table; the data module asks it for every table, in turn or, when the
// reader can give readers of the same source for other threads, several at once.
#pragma once

#include <memory>

#include "catalogue/table_builder.h"

namespace rxf {

class CatalogueReader {
 public:
  virtual ~CatalogueReader() = default;
  // Gives builder the columns (SetSourceColumns) and rows (AddRow) of the table that
  // builder.Schema() names. A table the source does not hold is left without rows. Raises Error,
  // naming where in the source, for anything it cannot read.
  virtual void ReadTable(TableBuilder& builder) = 0;
  // A reader of the same source for a thread of its own, so that tables are read on several
  // threads at once; null when the source must be read by one thread. Safe to call on any thread.
  virtual std::unique_ptr<CatalogueReader> Another() const { return nullptr; }
};

}  // namespace rxf
