/*
 * Builds the table's case-insensitive name map and its value indexes once, then answers cell reads
 * and filter comparisons by column position. Name lookups go through the map with a hash and an
 * equality that both ignore case. Holds compares common text and number pairs in place and hands
 * the rest to CompareHolds. RowRef's by-name readers resolve the name on every call.
 */
#include "catalogue/memory_table.h"

#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/format.h"

namespace rxf {

MemoryTable::MemoryTable(const TableSchema& schema, std::vector<Column> columns)
    : schema_(&schema), columns_(std::move(columns)) {
  for (int index = 0; index < ColumnCount(); ++index)
    columnsByName_.emplace(columns_[index].Name(), index);
  for (const std::string_view name : schema.Indexed) {
    // ColumnIndex raises Error when a schema's indexed column is missing from the columns.
    const int index = ColumnIndex(name);
    indexes_.emplace_back(index, columns_[index]);
  }
}

// FNV-1a over the upper-case letters.
std::size_t MemoryTable::NameHash::operator()(std::string_view name) const {
  std::size_t hash = 14695981039346656037ull;
  for (const char c : name)
    hash = (hash ^ static_cast<unsigned char>(AnsiUpperChar(c))) * 1099511628211ull;
  return hash;
}

bool MemoryTable::SameName::operator()(std::string_view a, std::string_view b) const {
  return AnsiSameText(a, b);
}

RowIndex MemoryTable::RowCount() const {
  // A table without columns has no rows; otherwise all columns are taken to have the first one's
  // length.
  return columns_.empty() ? 0 : columns_.front().RowCount();
}

std::optional<int> MemoryTable::FindColumn(std::string_view name) const {
  const auto found = columnsByName_.find(name);
  if (found == columnsByName_.end())
    return std::nullopt;
  return found->second;
}

int MemoryTable::ColumnIndex(std::string_view name) const {
  if (const auto index = FindColumn(name))
    return *index;
  throw Error(MissingColumnMessage(Name(), name));
}

const KeyIndex* MemoryTable::IndexOn(int column) const {
  for (const KeyIndex& index : indexes_)
    if (index.ColumnIndex() == column)
      return &index;
  return nullptr;
}

namespace {

// The order as CompareValues gives it: -1, 0 or 1.
int OrderOf(auto a, auto b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

bool MemoryTable::Holds(RowIndex row, int column, ExprNode::Op op, const ExprValue& value) const {
  // Text against text and numbers against numbers, the common cases, without copying the cell.
  const bool textColumn = columns_[column].Type() == ColumnType::String;
  if (const auto* text = std::get_if<std::string>(&value); text && textColumn)
    return OrderHolds(op, OrderOf(Text(row, column).compare(*text), 0));
  if (const auto* number = std::get_if<double>(&value); number && !textColumn) {
    // A null number cell matches only "<>"; e.g. against 5, "=" and "<" are false and "<>" is
    // true.
    if (IsNull(row, column))
      return op == ExprNode::Op::Ne;
    return OrderHolds(op, OrderOf(Float(row, column), *number));
  }
  // Other pairings, such as text against a number column, go through a copied cell value.
  return CompareHolds(op, Value(row, column), value);
}

bool RowRef::IsNull(std::string_view column) const {
  // Each by-name reader looks the name up anew and raises Error through ColumnIndex when it is
  // missing.
  return table_->IsNull(index_, table_->ColumnIndex(column));
}

std::int64_t RowRef::Integer(std::string_view column) const {
  return table_->Integer(index_, table_->ColumnIndex(column));
}

double RowRef::Float(std::string_view column) const {
  return table_->Float(index_, table_->ColumnIndex(column));
}

Money RowRef::Currency(std::string_view column) const {
  return table_->Currency(index_, table_->ColumnIndex(column));
}

std::string RowRef::Text(std::string_view column) const {
  return std::string(table_->Text(index_, table_->ColumnIndex(column)));
}

ExprValue RowRef::Value(std::string_view column) const {
  return table_->Value(index_, table_->ColumnIndex(column));
}

std::string MissingColumnMessage(std::string_view table, std::string_view column) {
  return Format("В таблице %s нет поля [%s]"_w, table, column);
}

}  // namespace rxf
