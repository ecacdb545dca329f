// The terminal edge of the command line: the system's Windows-1251 texts are printed as UTF-8.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "foundation/format.h"

namespace rxf::app {

// The formats every command shows numbers, money and dates in: the desktop's (decimal comma,
// blank thousands separator, "dd.mm.yyyy"), so that messages read the same in both.
const FormatSettings& CommandFormats();

// A text formatted under CommandFormats().
template <typename... Args>
std::string FormatForUser(std::string_view format, const Args&... args) {
  return FormatWith(CommandFormats(), format, {FormatArg(args)...});
}

// Prints Windows-1251 text as UTF-8 lines (CR LF line breaks become LF).
void PrintLine(std::ostream& out, std::string_view cp1251_text);

}  // namespace rxf::app
