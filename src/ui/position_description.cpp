/*
 * Turns a position into display lines. AppendLines looks up the catalogue names of the position's
 * coded fields in a fixed order, then adds its note lines. DescribePosition keeps whatever was
 * added before a lookup raised Error.
 */
#include "ui/position_description.h"

#include "catalogue/param_lookups.h"
#include "catalogue/system_lookups.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/format.h"
#include "model/construction.h"

namespace rxf::ui {

namespace {

// Each line is pushed as soon as it is formatted, so an Error leaves the earlier lines in place.
void AppendLines(const TDM& dm, const TrxfConstruction& p, std::vector<std::string>& lines) {
  lines.push_back(Format("Фурнитура: %s"_w, GetSystemName(dm, p.FurnSys)));
  lines.push_back(Format("Профиль: %s"_w, GetSchlSysName(dm, p.ProfSys)));
  lines.push_back(Format("Цвет: %s"_w, GetColorName(dm, p.FurnColor)));
  lines.push_back(Format("Фальц: %s"_w, GetFalzName(dm, p.FalzType)));
  lines.push_back(Format("Дорнмасс (ств 1 / ств 2): %s / %s"_w,
                         GetDornName(dm, p.Flugel1->DornType),
                         GetDornName(dm, p.Flugel2->DornType)));
  lines.push_back(Format("Тип штульпа: %s"_w, GetStulpName(dm, p.StulpFalzType)));
  lines.push_back(Format("Тип створки: %s"_w, GetOpenName(dm, p.FlugelType)));
  lines.insert(lines.end(), p.Note.begin(), p.Note.end());
}

}  // namespace

std::vector<std::string> DescribePosition(const TDM& dm, const TrxfConstruction& position) {
  std::vector<std::string> lines;
  try {
    AppendLines(dm, position, lines);
  } catch (const Error&) {
    // The lines composed so far are shown; the description is a convenience, not a check.
  }
  return lines;
}

}  // namespace rxf::ui
