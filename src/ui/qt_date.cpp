/*
 * Converts between the core's TDateTime and QDate through the civil year, month and day, so the
 * time of day is dropped.
 */
#include "ui/qt_date.h"

namespace rxf::ui {

QDate ToQDate(TDateTime value) {
  const CivilDate date = DecodeDate(value);
  return {date.Year, date.Month, date.Day};
}

TDateTime FromQDate(QDate date) {
  return EncodeDate(date.year(), date.month(), date.day());
}

}  // namespace rxf::ui
