/*
 * Builds the catalogue in memory. A fresh TableBuilder reads each table from the reader, on one
 * thread or, when the reader can hand out further readers, spread over several; then views are
 * built over each table. ReplaceTable swaps one table and rebuilds only its views, so the views
 * always refer to the current table.
 */
#include "catalogue/data_module.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>

#include "foundation/parallel.h"

namespace rxf {

namespace {

MemoryTable ReadTable(CatalogueReader& reader, const TableSchema& schema) {
  TableBuilder builder(schema);
  reader.ReadTable(builder);
  return std::move(builder).Finish();
}

// The tables that are largest in a catalogue come first, so that threads end close together.
constexpr std::array<CatalogueTable, 3> kLargestTables = {
    CatalogueTable::FrnSet, CatalogueTable::FrnArt, CatalogueTable::Catalog};

// Lists each table index once: the three largest tables first, then the remaining indexes in
// ascending order, e.g. FrnSet, FrnArt and Catalog followed by all the others.
std::vector<std::size_t> ReadingOrder() {
  std::vector<std::size_t> order;
  for (const CatalogueTable table : kLargestTables)
    order.push_back(static_cast<std::size_t>(table));
  for (std::size_t index = 0; index < kCatalogueTableCount; ++index)
    if (std::find(order.begin(), order.end(), index) == order.end())
      order.push_back(index);
  return order;
}

std::vector<MemoryTable> ReadTablesAtOnce(const CatalogueReader& reader, int jobs) {
  const std::span<const TableSchema> schemas = CatalogueSchema();
  const std::vector<std::size_t> order = ReadingOrder();
  // Results go into slots by table index, not by reading step, so the returned vector is in
  // CatalogueTable order whichever thread finished first.
  std::vector<std::optional<MemoryTable>> read(schemas.size());
  std::vector<std::exception_ptr> failures(schemas.size());
  ParallelFor(order.size(), jobs, [&](std::size_t step) {
    const std::size_t index = order[step];
    try {
      // Each step asks for its own reader, so no reader is shared between threads.
      read[index].emplace(ReadTable(*reader.Another(), schemas[index]));
    } catch (...) {
      failures[index] = std::current_exception();
    }
  });
  // Failures are raised again only after every table has been tried, and the one with the lowest
  // table index is raised, not the earliest failure in time.
  for (const std::exception_ptr& failure : failures)
    if (failure)
      std::rethrow_exception(failure);
  std::vector<MemoryTable> tables;
  tables.reserve(schemas.size());
  for (std::optional<MemoryTable>& table : read)
    tables.push_back(std::move(*table));
  return tables;
}

std::vector<MemoryTable> ReadTables(CatalogueReader& reader, int jobs) {
  // Another is called here only to test for support; the reader it returns is discarded.
  if (jobs > 1 && reader.Another())
    return ReadTablesAtOnce(reader, jobs);
  std::vector<MemoryTable> tables;
  tables.reserve(kCatalogueTableCount);
  for (const TableSchema& schema : CatalogueSchema())
    tables.push_back(ReadTable(reader, schema));
  return tables;
}

std::unique_ptr<TableView> FixedView(const char* name, const MemoryTable& table,
                                     const char* filter) {
  return std::make_unique<TableView>(name, table, filter);
}

}  // namespace

TDM::TDM(CatalogueReader& reader, int jobs)
    : tables_(ReadTables(reader, jobs)), views_(kCatalogueTableCount) {
  for (std::size_t index = 0; index < tables_.size(); ++index)
    BuildViews(static_cast<CatalogueTable>(index));
}

void TDM::ReplaceTable(CatalogueTable table, MemoryTable contents) {
  tables_[static_cast<std::size_t>(table)] = std::move(contents);
  BuildViews(table);
}

void TDM::BuildViews(CatalogueTable table) {
  const MemoryTable& rows = Table(table);
  auto& view = views_[static_cast<std::size_t>(table)];
  // ParamList keeps an unfiltered view plus four ID-range views, and rebuilding it replaces all
  // five.
  if (table == CatalogueTable::Material) {
    view = FixedView("T_Material", rows, "ID <> 0");
  } else if (table == CatalogueTable::ParamList) {
    view = std::make_unique<TableView>(rows);
    falzList_ = FixedView("T_FalzList", rows, "ID >= 100 and ID <= 199");
    dornList_ = FixedView("T_DornList", rows, "ID >= 200 and ID <= 299");
    stulpList_ = FixedView("T_StulpList", rows, "ID >= 300 and ID <= 399");
    openList_ = FixedView("T_OpenList", rows, "ID >= 400 and ID <= 499");
  } else {
    view = std::make_unique<TableView>(rows);
  }
}

const MemoryTable& TDM::Table(CatalogueTable table) const {
  return tables_[static_cast<std::size_t>(table)];
}

const TableView& TDM::View(CatalogueTable table) const {
  return *views_[static_cast<std::size_t>(table)];
}

}  // namespace rxf
