// The edge between the core's date-times (days since 30 December 1899) and Qt's dates.
#pragma once

#include <QDate>

#include "foundation/datetime.h"

namespace rxf::ui {

// The date part.
QDate ToQDate(TDateTime value);
// Midnight of the date.
TDateTime FromQDate(QDate date);

}  // namespace rxf::ui
