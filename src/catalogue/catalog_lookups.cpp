/*
 * Looks up catalogue entries by code in the catalogue table's ID column and reads their articles,
 * name, unit or any named column. Each getter goes through LocateOrRaise, which returns the found
 * row or, unless quiet, raises Error with a message naming the code and the field sought. Quiet
 * callers get an empty string, empty info or monostate instead.
 */
#include "catalogue/catalog_lookups.h"

#include "catalogue/schema.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/format.h"

namespace rxf {

namespace {

std::string MissingProdArticleMessage(std::string_view code) {
  return Format(
      "В каталоге отсутствуют данные для [%s]!\r\n(Поиск [Артикул производителя] через [Код])"_w,
      code);
}

// The entry, or Error(message) unless quiet.
template <typename Message>
std::optional<RowRef> LocateOrRaise(const TDM& dm, std::string_view code, bool quiet,
                                    Message message) {
  auto row = LocateCatalog(dm, code);
  if (!row && !quiet)
    throw Error(message(code));
  return row;
}

}  // namespace

std::optional<RowRef> LocateCatalog(const TDM& dm, std::string_view code) {
  return dm.T_Catalog().Locate(SchemaColumn(CatalogueTable::Catalog, "ID"), std::string(code));
}

std::string GetProdArticle(const TDM& dm, std::string_view code, int which, bool quiet) {
  const auto row = LocateOrRaise(dm, code, quiet, MissingProdArticleMessage);
  if (!row)
    return {};
  switch (which) {
    case 0:
      // With which 0, the row's own choice decides: a UseArticle of 2 gives ProdArticle2, and any
      // other value gives ProdArticle. With 1 or 2 one column is picked directly, and any other
      // which gives an empty string.
      return row->Text(row->Integer("UseArticle") == 2 ? "ProdArticle2" : "ProdArticle");
    case 1:
      return row->Text("ProdArticle");
    case 2:
      return row->Text("ProdArticle2");
    default:
      return {};
  }
}

TCatalogInfo GetCatalogInfo(const TDM& dm, std::string_view code, bool quiet) {
  const auto row = LocateOrRaise(dm, code, quiet, MissingProdArticleMessage);
  if (!row)
    return {};
  return {row->Text("ProdArticle"), row->Text("ProdArticle2"), row->Text("Name"),
          row->Text("Unit")};
}

std::string GetCatalogUnit(const TDM& dm, std::string_view code) {
  // quiet is false here, so a missing code always raises and row is present when it is
  // dereferenced below.
  const auto row = LocateOrRaise(dm, code, false, [](std::string_view missing) {
    return Format("В каталоге отсутствуют данные для [%s]!\r\n(Поиск [Ед.изм] через [Код])"_w,
                  missing);
  });
  return row->Text("Unit");
}

std::string GetCatalogName(const TDM& dm, std::string_view code, bool quiet) {
  const auto row = LocateOrRaise(dm, code, quiet, MissingCatalogNameMessage);
  return row ? row->Text("Name") : std::string();
}

ExprValue GetCatalogValue(const TDM& dm, std::string_view code, std::string_view columnName,
                          bool quiet) {
  // An empty code or column name gives no value without a lookup, so even a non-quiet call does
  // not raise for them.
  if (code.empty() || columnName.empty())
    return std::monostate{};
  const auto row = LocateOrRaise(dm, code, quiet, [](std::string_view missing) {
    return Format("В каталоге не найден материал с кодом [%s]!"_w, missing);
  });
  if (!row)
    return std::monostate{};
  // A column name the catalogue table does not have gives monostate rather than an error.
  const auto column = row->Table().FindColumn(columnName);
  if (!column)
    return std::monostate{};
  return row->Table().Value(row->Index(), *column);
}

bool IsVirtualArticle(const TDM& dm, std::string_view code) {
  if (code.empty())
    return false;
  const auto row = LocateCatalog(dm, code);
  // Only a Virtual value of exactly 1 marks the article; a missing code is not virtual and never
  // raises.
  return row && row->Integer(SchemaColumn(CatalogueTable::Catalog, "Virtual")) == 1;
}

std::string MissingCatalogNameMessage(std::string_view code) {
  return Format("В каталоге отсутствуют данные для [%s]!\r\n(Поиск [Наименование] через [Код])"_w,
                code);
}

}  // namespace rxf
