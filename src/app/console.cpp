/*
 * Holds the formats every command uses, built once from the desktop's, and prints the system's
 * Windows-1251 text as UTF-8 lines.
 */
#include "app/console.h"

#include <string>

#include "foundation/cp1251.h"
#include "foundation/text.h"

namespace rxf::app {

const FormatSettings& CommandFormats() {
  // The function-local static is built on the first call only, even if several batch threads call
  // at once.
  static const FormatSettings formats = DesktopFormats();
  return formats;
}

void PrintLine(std::ostream& out, std::string_view cp1251_text) {
  out << Cp1251ToUtf8(ReplaceText(cp1251_text, "\r\n", "\n", false, false)) << '\n';
}

}  // namespace rxf::app
