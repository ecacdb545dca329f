#include "catalogue/data_module.h"

namespace rxf {

namespace {

std::vector<MemoryTable> ReadTables(CatalogueReader& reader) {
  std::vector<MemoryTable> tables;
  tables.reserve(kCatalogueTableCount);
  for (const TableSchema& schema : CatalogueSchema()) {
    TableBuilder builder(schema);
    reader.ReadTable(builder);
    tables.push_back(std::move(builder).Finish());
  }
  return tables;
}

std::unique_ptr<TableView> FixedView(const char* name, const MemoryTable& table,
                                     const char* filter) {
  return std::make_unique<TableView>(name, table, filter);
}

}  // namespace

TDM::TDM(CatalogueReader& reader) : tables_(ReadTables(reader)), views_(kCatalogueTableCount) {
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
