// Field values of the catalogue grids as text: shown with the formats' decimal separator, and
// read back from what the user typed or pasted.
#pragma once

#include <QString>

#include "catalogue/column.h"
#include "catalogue/field_value.h"
#include "foundation/format.h"

namespace rxf::ui {

// Money with two decimals at least and four at most (a price may carry four); decimals of a bcd
// column with the column's decimals; no value as an empty text. No thousands separators, so that
// a shown number can be typed back.
QString FieldText(const Column& column, const TFieldValue& value, const FormatSettings& formats);

// The value of the column's kind that text holds; an empty text is no value. Raises Error
// "\"...\" не является числом" for a number that cannot be read.
TFieldValue ParseFieldText(const Column& column, const QString& text,
                           const FormatSettings& formats);

}  // namespace rxf::ui
