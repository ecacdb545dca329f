/*
 * Looks up fittings kits by their ID text in FrnComp, and the per-side handle direction in
 * FrnSide. Every function finds a row through Locate on the data module's views and reads one
 * field from it.
 */
#include "catalogue/comp_lookups.h"

#include "catalogue/schema.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/format.h"

namespace rxf {

namespace {

// Shared by the integer getters: it returns missing when no row has the kit ID, so callers get a
// default instead of an Error. ScrColor passes 0xFFFFFF here where the others pass 0.
std::int32_t CompInteger(const TDM& dm, std::string_view kitId, int column, std::int32_t missing) {
  const auto row = FindComp(dm, kitId);
  return row ? static_cast<std::int32_t>(row->Integer(column)) : missing;
}

}  // namespace

std::optional<RowRef> FindComp(const TDM& dm, std::string_view kitId) {
  return dm.T_FrnComp().Locate(SchemaColumn(CatalogueTable::FrnComp, "ID"), std::string(kitId));
}

std::string GetCompName(const TDM& dm, std::string_view kitId) {
  const auto row = FindComp(dm, kitId);
  if (!row)
    throw Error(
        Format("В БД комплектов фурнитур отсутствуют\r\nданные для комплекта [%s]"_w, kitId));
  return row->Text("Name");
}

std::optional<std::string> FindCompName(const TDM& dm, std::string_view kitId) {
  const auto row = FindComp(dm, kitId);
  if (!row)
    return std::nullopt;
  return row->Text("Name");
}

std::int32_t GetCompGroup(const TDM& dm, std::string_view kitId) {
  return CompInteger(dm, kitId, SchemaColumn(CatalogueTable::FrnComp, "Group"), 0);
}

std::int32_t GetCompImage(const TDM& dm, std::string_view kitId) {
  return CompInteger(dm, kitId, SchemaColumn(CatalogueTable::FrnComp, "Image"), 0);
}

std::int32_t GetCompScrColor(const TDM& dm, std::string_view kitId) {
  return CompInteger(dm, kitId, SchemaColumn(CatalogueTable::FrnComp, "ScrColor"), 0xFFFFFF);
}

// An unknown kit gives a default-constructed TCompPrintInfo, and Printable counts only when it
// equals exactly 1.
TCompPrintInfo GetCompPrintInfo(const TDM& dm, std::string_view kitId) {
  const auto row = FindComp(dm, kitId);
  if (!row)
    return {};
  return {row->Text("PrintName"), row->Integer("Printable") == 1};
}

// Locates on the two-column key ID and Side, with the side number passed as a double; a kit or
// side that is not found gives 0.
std::int32_t GetSideHandleDirect(const TDM& dm, std::string_view kitId, int sideNo) {
  const auto row =
      dm.T_FrnSide().Locate("ID;Side", {std::string(kitId), static_cast<double>(sideNo)});
  return row ? static_cast<std::int32_t>(
                   row->Integer(SchemaColumn(CatalogueTable::FrnSide, "HandleDirect")))
             : 0;
}

}  // namespace rxf
