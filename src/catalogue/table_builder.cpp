/*
 * Turns source rows into a memory table for one schema. The constructor makes one column per
 * schema column. SetSourceColumns then maps each source column by name, letter case ignored, to a
 * schema column, and appends a text column for each name the schema lacks. AddRow converts each
 * cell to its column's type, and a schema column with no source gets no value. Finish sorts the
 * rows into walk order and hands the columns to a MemoryTable. Calls go in that order: AddRow
 * checks the count SetSourceColumns stored, and Finish consumes the builder.
 */
#include "catalogue/table_builder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

#include "foundation/cp1251.h"
#include "foundation/datetime.h"
#include "foundation/format.h"
#include "foundation/text.h"

namespace rxf {

namespace {

struct WholeRange {
  std::int64_t min;
  std::int64_t max;
};

// Only whole-number types reach this. SmallInt gets the int16 bounds and Boolean 0..1; any other
// type gets the int32 bounds.
WholeRange RangeOf(ColumnType type) {
  switch (type) {
    case ColumnType::SmallInt:
      return {std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()};
    case ColumnType::Boolean:
      return {0, 1};
    default:
      return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
  }
}

// Blanks around a number are no part of it; a leading "+" is allowed.
std::optional<std::int64_t> ParseWhole(std::string_view text) {
  // std::from_chars rejects a leading "+", so it is cut off here; a "-" is left for from_chars to
  // read.
  const std::string trimmed = Trim(text);
  const std::string_view digits =
      trimmed.starts_with('+') ? std::string_view(trimmed).substr(1) : std::string_view(trimmed);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Empty digits (a blank text or a lone "+") are rejected, as is a value too large for int64 and
  // any trailing text, such as "12abc", that stops the parse before the end.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
    return std::nullopt;
  return value;
}

std::optional<double> ParseDecimal(std::string_view text) {
  const std::string trimmed = Trim(text);
  const std::string_view digits =
      trimmed.starts_with('+') ? std::string_view(trimmed).substr(1) : std::string_view(trimmed);
  double value = 0;
  // Fixed format stops at an exponent, so "1e5" fails the end check.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                            std::chars_format::fixed);
  // isfinite turns away "inf" and "nan", which from_chars accepts.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
      !std::isfinite(value))
    return std::nullopt;
  return value;
}

// yyyy-mm-dd
std::optional<TDateTime> ParseDate(std::string_view text) {
  const std::string trimmed = Trim(text);
  // Exactly ten characters with dashes at offsets 4 and 7; the three fields are then read as whole
  // numbers.
  if (trimmed.size() != 10 || trimmed[4] != '-' || trimmed[7] != '-')
    return std::nullopt;
  const auto year = ParseWhole(std::string_view(trimmed).substr(0, 4));
  const auto month = ParseWhole(std::string_view(trimmed).substr(5, 2));
  const auto day = ParseWhole(std::string_view(trimmed).substr(8, 2));
  if (!year || !month || !day)
    return std::nullopt;
  // An Error from EncodeDate, for a combination it refuses, becomes nullopt so the caller reports
  // the cell in its own words.
  try {
    return EncodeDate(static_cast<int>(*year), static_cast<int>(*month), static_cast<int>(*day));
  } catch (const Error&) {
    return std::nullopt;
  }
}

// The shortest text that reads back as the same double, e.g. 0.1 gives "0.1".
std::string NumberText(double value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

// Used for error messages and for non-text cells stored in text columns; a cell without value
// gives "".
std::string CellText(const SourceCell& cell) {
  if (const auto* text = std::get_if<std::string_view>(&cell))
    return std::string(*text);
  if (const auto* whole = std::get_if<std::int64_t>(&cell))
    return std::to_string(*whole);
  if (const auto* number = std::get_if<double>(&cell))
    return NumberText(*number);
  return {};
}

[[noreturn]] void Reject(int sourceColumn, NeutralFormat format, const SourceCell& cell) {
  throw CellError(sourceColumn, Format(format, CellText(cell)));
}

std::optional<std::int64_t> WholeOf(const SourceCell& cell) {
  if (const auto* whole = std::get_if<std::int64_t>(&cell))
    return *whole;
  if (const auto* number = std::get_if<double>(&cell)) {
    // A double counts as whole only without a fraction and within 1e18, which keeps the cast
    // inside int64. So 3.0 gives 3, while 3.5, NaN and infinity give nullopt.
    if (*number != std::trunc(*number) || std::abs(*number) > 1e18)
      return std::nullopt;
    return static_cast<std::int64_t>(*number);
  }
  // Callers deal with a cell without value first, so the remaining alternative is text.
  return ParseWhole(std::get<std::string_view>(cell));
}

std::optional<double> DecimalOf(const SourceCell& cell) {
  if (const auto* whole = std::get_if<std::int64_t>(&cell))
    return static_cast<double>(*whole);
  if (const auto* number = std::get_if<double>(&cell))
    return *number;
  return ParseDecimal(std::get<std::string_view>(cell));
}

std::optional<Money> MoneyOf(const SourceCell& cell) {
  // Largest whole amount whose value times kScale still fits int64; both signs are bounded alike.
  constexpr std::int64_t kLargestUnits = std::numeric_limits<std::int64_t>::max() / Money::kScale;
  if (const auto* whole = std::get_if<std::int64_t>(&cell)) {
    if (*whole > kLargestUnits || *whole < -kLargestUnits)
      return std::nullopt;
    return Money::FromUnits(*whole);
  }
  if (const auto* number = std::get_if<double>(&cell)) {
    try {
      return Money::FromDouble(*number);
    } catch (const Error&) {
      return std::nullopt;
    }
  }
  return Money::Parse(Trim(std::get<std::string_view>(cell)));
}

// A text must read yyyy-mm-dd; a number is taken as the day count itself.
std::optional<TDateTime> DateOf(const SourceCell& cell) {
  if (const auto* text = std::get_if<std::string_view>(&cell))
    return ParseDate(*text);
  return DecimalOf(cell);
}

// Compares two rows by the walk-order columns: texts byte by byte, numbers by value, a cell
// without value before every value.
bool WalksBefore(const std::vector<const Column*>& walk, RowIndex a, RowIndex b) {
  // Returns false when every walk column is equal, so stable_sort keeps such rows in the order
  // they were added.
  for (const Column* column : walk) {
    if (column->Type() == ColumnType::String) {
      const int order = column->Text(a).compare(column->Text(b));
      if (order != 0)
        return order < 0;
      continue;
    }
    if (column->IsNull(a) != column->IsNull(b))
      return column->IsNull(a);
    const double x = column->Float(a);
    const double y = column->Float(b);
    if (x != y)
      return x < y;
  }
  return false;
}

}  // namespace

// sourceColumns_ holds each column's source position, -1 while no source column feeds it.
TableBuilder::TableBuilder(const TableSchema& schema) : schema_(&schema) {
  for (const ColumnDef& def : schema.Columns)
    columns_.emplace_back(std::string(def.Name), def.Type, def.Size);
  sourceColumns_.assign(columns_.size(), -1);
}

// An unknown name becomes an extra text column after the schema's. A second name matching a column
// already fed raises Error, extra columns included. For schema (a, b) and names {"b", "x", "B"}: b
// takes source 0, x becomes extra column 2 with source 1, and "B" raises.
void TableBuilder::SetSourceColumns(std::span<const std::string> names) {
  sourceCount_ = names.size();
  for (int source = 0; source < static_cast<int>(names.size()); ++source) {
    const std::string& name = names[source];
    if (name.empty())
      throw CellError(source, std::string("Столбец без имени"_w));
    const auto same = [&name](const Column& column) { return AnsiSameText(column.Name(), name); };
    const auto found = std::find_if(columns_.begin(), columns_.end(), same);
    // Equals columns_.size() when nothing matched; then it is not used.
    const auto index = static_cast<std::size_t>(found - columns_.begin());
    if (found == columns_.end()) {
      columns_.emplace_back(name, ColumnType::String, 0);
      sourceColumns_.push_back(source);
    } else if (sourceColumns_[index] >= 0) {
      throw CellError(source, Format("Столбец [%s] повторяется"_w, name));
    } else {
      sourceColumns_[index] = source;
    }
  }
}

void TableBuilder::AddRow(std::span<const SourceCell> cells) {
  if (cells.size() != sourceCount_)
    throw Error(Format("Таблица %s: в строке %d значений вместо %d"_w, schema_->Name, cells.size(),
                       sourceCount_));
  // Checked before the increment, so the row counter cannot overflow.
  if (rows_ == std::numeric_limits<RowIndex>::max())
    throw Error(Format("Таблица %s: слишком много строк"_w, schema_->Name));
  // Counted first, so an AutoInc cell without value gets the row's 1-based number; the third row
  // gets 3.
  ++rows_;
  static const SourceCell kNoValue;
  for (std::size_t index = 0; index < columns_.size(); ++index) {
    Column& column = columns_[index];
    const int source = sourceColumns_[index];
    // A schema column with no source column reads the default cell for every row.
    const SourceCell& cell = source >= 0 ? cells[source] : kNoValue;
    if (column.Type() == ColumnType::AutoInc && std::holds_alternative<std::monostate>(cell))
      column.AppendWhole(rows_);
    else
      AppendCell(column, cell, source);
  }
}

// A cell without value becomes null for every type. Text columns take any cell as text, e.g. 42 as
// "42". Whole-number cells are read as whole and then range-checked. Currency is stored as Money
// ticks, dates as a floating day count, and the remaining types as a plain double.
void TableBuilder::AppendCell(Column& column, const SourceCell& cell, int sourceColumn) const {
  if (std::holds_alternative<std::monostate>(cell)) {
    column.AppendNull();
    return;
  }
  const ColumnType type = column.Type();
  if (type == ColumnType::String) {
    const auto* text = std::get_if<std::string_view>(&cell);
    column.AppendText(text ? *text : CellText(cell));
  } else if (IsWholeNumberType(type)) {
    // Whole numbers, the most common cells, are taken as they are.
    std::int64_t value = 0;
    if (const auto* whole = std::get_if<std::int64_t>(&cell))
      value = *whole;
    else if (const auto parsed = WholeOf(cell))
      value = *parsed;
    else
      Reject(sourceColumn, "\"%s\" не является целым числом"_w, cell);
    const WholeRange range = RangeOf(type);
    // The range check comes after parsing, so 40000 is rejected in a SmallInt column and 2 in a
    // Boolean.
    if (value < range.min || value > range.max)
      Reject(sourceColumn, "Число %s вне допустимого диапазона столбца"_w, cell);
    column.AppendWhole(value);
  } else if (type == ColumnType::Currency) {
    const auto value = MoneyOf(cell);
    if (!value)
      Reject(sourceColumn, "\"%s\" не является суммой (не более четырёх знаков после точки)"_w,
             cell);
    column.AppendWhole(value->Ticks());
  } else if (type == ColumnType::Date) {
    const auto value = DateOf(cell);
    if (!value)
      Reject(sourceColumn, "\"%s\" не является датой вида ГГГГ-ММ-ДД"_w, cell);
    column.AppendFloat(*value);
  } else {
    const auto value = DecimalOf(cell);
    if (!value)
      Reject(sourceColumn, "\"%s\" не является числом"_w, cell);
    column.AppendFloat(*value);
  }
}

// Walk columns are matched by exact name in WalkOrder's order; a name matching no column is
// skipped. With no walk columns the rows keep the order they were added in. Rvalue-qualified
// because the columns are moved into the result.
MemoryTable TableBuilder::Finish() && {
  std::vector<const Column*> walk;
  for (const std::string_view name : schema_->WalkOrder)
    for (const Column& column : columns_)
      if (column.Name() == name)
        walk.push_back(&column);
  if (!walk.empty()) {
    std::vector<RowIndex> order(rows_);
    std::iota(order.begin(), order.end(), RowIndex{0});
    std::stable_sort(order.begin(), order.end(),
                     [&walk](RowIndex a, RowIndex b) { return WalksBefore(walk, a, b); });
    // An order already ascending is the identity, so columns are reordered only when the sort
    // changed something.
    if (!std::is_sorted(order.begin(), order.end()))
      for (Column& column : columns_)
        column.Reorder(order);
  }
  return MemoryTable(*schema_, std::move(columns_));
}

}  // namespace rxf
