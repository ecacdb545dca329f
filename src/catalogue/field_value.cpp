/*
 * Turns one table cell into a field value, choosing text, whole number, money or decimal by the
 * column's type; a null cell gives no value.
 */
#include "catalogue/field_value.h"

namespace rxf {

TFieldValue CellValue(const MemoryTable& table, RowIndex row, int column) {
  if (table.IsNull(row, column))
    return std::monostate{};
  const ColumnType type = table.ColumnAt(column).Type();
  if (type == ColumnType::String)
    return std::string(table.Text(row, column));
  if (IsWholeNumberType(type))
    return table.Integer(row, column);
  if (type == ColumnType::Currency)
    return table.Currency(row, column);
  // Each remaining type, bcd and dates among them, is read as a decimal.
  return table.Float(row, column);
}

}  // namespace rxf
