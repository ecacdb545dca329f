// One field value of a catalogue row as the editing dialogs, the record clipboard and the
// catalogue file exchange it: no value, a whole number, a decimal number, a money amount or a
// Windows-1251 text, after the kind of its column.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "catalogue/memory_table.h"
#include "foundation/money.h"

namespace rxf {

using TFieldValue = std::variant<std::monostate, std::int64_t, double, Money, std::string>;

// The cell as its column's kind holds it: texts for string columns, whole numbers for smallint,
// integer, autoinc and boolean columns, money for currency columns, decimals for bcd and dates.
TFieldValue CellValue(const MemoryTable& table, RowIndex row, int column);

}  // namespace rxf
