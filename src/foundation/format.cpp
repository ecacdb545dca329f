/*
 * Implements the system's printf-like formatting. FormatWith scans a format text and copies plain
 * characters. For each % directive it reads alignment, width, precision and a type letter, then
 * converts the next argument and pads it. Real and money arguments become a Decimal, a digit
 * string with a decimal point position; RoundedParts rounds it half away from zero, and FixedText
 * joins the parts with the separators of a FormatSettings. Integers print through IntegerText and
 * HexText. A directive that does not match its argument, a missing argument or a cut-off directive
 * raises one Error naming the format.
 */
#include "foundation/format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/cp1251.h"
#include "foundation/error.h"

namespace rxf {

namespace {

// A non-negative decimal number: digits with the decimal point after `integer_digits` of them
// (which may be negative or beyond the digits: zeros fill in).
struct Decimal {
  bool negative = false;
  std::string digits;
  int integer_digits = 0;
};

// The 18 significant digits of a double, as the system's numbers are printed.
Decimal DecimalOf(double value) {
  Decimal result;
  result.negative = std::signbit(value);
  // "d.ddddddddddddddddde[+-]xx": the digits printf's "%.17e" gives, found without its cost.
  char buffer[40] = {};
  std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value), std::chars_format::scientific,
                17);
  // Keeps the digit before the point and the 17 after it, skipping the point. For 1234.5 the
  // buffer starts 1.23450000000000000e+03, so digits become 123450000000000000 and integer_digits
  // is 3 + 1 = 4.
  result.digits = std::string(1, buffer[0]) + std::string(buffer + 2, 17);
  result.integer_digits = std::atoi(buffer + 20) + 1;
  return result;
}

// Strips the sign and the point from Money's text, and relies on that text having a point. A text
// such as 12.3400 gives digits 123400 and integer_digits 2.
Decimal DecimalOf(Money value) {
  Decimal result;
  result.negative = value.Ticks() < 0;
  std::string text = value.ToText();
  if (result.negative)
    text.erase(0, 1);
  const std::size_t point = text.find('.');
  result.digits = text.substr(0, point) + text.substr(point + 1);
  result.integer_digits = static_cast<int>(point);
  return result;
}

// Rounds half away from zero to `decimals` decimals; returns the integer and fraction digits.
std::pair<std::string, std::string> RoundedParts(const Decimal& number, int decimals) {
  // kept is the number of digits that survive, and the digit after them decides rounding. For
  // 0.125 at 2 decimals, digits are 125…, integer_digits is 0 and kept is 2. That gives "12", and
  // the next digit 5 rounds it up to "13".
  const int kept = number.integer_digits + decimals;
  std::string digits;
  if (kept > 0) {
    digits = number.digits.substr(0, static_cast<std::size_t>(kept));
    digits.append(static_cast<std::size_t>(kept) - digits.size(), '0');
  }
  // A negative kept means the value is below half a unit of the last decimal, so it rounds to
  // zero. When kept is 0, no digit is kept but the first one still decides: 0.005 at 2 decimals
  // rounds up to 0.01.
  const bool round_up = kept >= 0 && static_cast<std::size_t>(kept) < number.digits.size() &&
                        number.digits[static_cast<std::size_t>(kept)] >= '5';
  if (round_up) {
    // Carries through trailing nines and grows a digit when all of them are nines. 9.996 at 2
    // decimals turns "999" into "1000", which gives 10.00.
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i)
      digits[static_cast<std::size_t>(i)] = '0';
    if (i >= 0)
      ++digits[static_cast<std::size_t>(i)];
    else
      digits.insert(0, "1");
  }
  // Pads with leading zeros so that at least one integer digit sits before the fraction. "13" with
  // 2 decimals becomes "013", giving 0 and 13.
  if (static_cast<int>(digits.size()) < decimals + 1)
    digits.insert(0, static_cast<std::size_t>(decimals + 1) - digits.size(), '0');
  const std::size_t split = digits.size() - static_cast<std::size_t>(decimals);
  std::string integer = digits.substr(0, split);
  const std::size_t first = integer.find_first_not_of('0');
  // Drops leading zeros but keeps a single 0.
  integer = first == std::string::npos ? "0" : integer.substr(first);
  return {integer, digits.substr(split)};
}

// Puts the separator before each group of three, counted from the right, so 1234567 with a blank
// becomes 1 234 567.
std::string GroupThousands(const std::string& integer, const std::string& separator) {
  if (separator.empty())
    return integer;
  std::string out;
  for (std::size_t i = 0; i < integer.size(); ++i) {
    if (i > 0 && (integer.size() - i) % 3 == 0)
      out += separator;
    out += integer[i];
  }
  return out;
}

std::string FixedText(const Decimal& number, int decimals, const FormatSettings& settings,
                      bool grouped) {
  const auto [integer, fraction] = RoundedParts(number, decimals);
  // A value that rounds to all zeros loses its minus sign. This covers -0.001 at 2 decimals and
  // -0.0, which signbit marks as negative; both print 0.00.
  const bool zero = integer == "0" && fraction.find_first_not_of('0') == std::string::npos;
  std::string text = (number.negative && !zero) ? "-" : "";
  text += grouped ? GroupThousands(integer, settings.ThousandSeparator) : integer;
  if (decimals > 0)
    text += settings.DecimalSeparator + fraction;
  return text;
}

std::string MoneyText(const Decimal& number, int decimals, const FormatSettings& settings) {
  // The amount is grouped and followed by a blank and the currency string. With DesktopFormats and
  // 2 decimals, 1234.5 gives 1 234,50 and then the currency string.
  return FixedText(number, decimals, settings, true) + " " + settings.CurrencyString;
}

// width and precision stay -1 when absent. That means no padding, and each conversion picks its
// own default precision.
struct Directive {
  bool left_align = false;
  int width = -1;
  int precision = -1;
  char type = 0;
};

[[noreturn]] void ThrowBadFormat(std::string_view format) {
  throw Error(std::string("Формат \""_w) + std::string(format) +
              std::string("\" неверен или не соответствует аргументу"_w));
}

// Stops adding digits once the value reaches 100000, so a long run of digits cannot overflow int.
// The next digit is then read as the type letter, which no conversion accepts, so the format is
// refused.
int ReadNumber(std::string_view format, std::size_t& pos) {
  int value = 0;
  while (pos < format.size() && format[pos] >= '0' && format[pos] <= '9' && value < 100000)
    value = value * 10 + (format[pos++] - '0');
  return value;
}

// The grammar after % is an optional -, an optional width, an optional .precision, then one type
// letter in either case. %-8.2f gives left_align, width 8, precision 2 and type F.
Directive ParseDirective(std::string_view format, std::size_t& pos) {
  Directive directive;
  if (pos < format.size() && format[pos] == '-') {
    directive.left_align = true;
    ++pos;
  }
  if (pos < format.size() && format[pos] >= '0' && format[pos] <= '9')
    directive.width = ReadNumber(format, pos);
  if (pos < format.size() && format[pos] == '.') {
    ++pos;
    directive.precision = ReadNumber(format, pos);
  }
  if (pos >= format.size())
    ThrowBadFormat(format);
  directive.type = static_cast<char>(AnsiUpperChar(format[pos++]));
  return directive;
}

// Negation is done in unsigned arithmetic, so INT64_MIN, whose magnitude has no int64 form, still
// prints. least_digits pads with zeros after the sign, so -5 with 3 gives -005.
std::string IntegerText(std::int64_t value, int least_digits) {
  const bool negative = value < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  if (least_digits > static_cast<int>(digits.size()))
    digits.insert(0, static_cast<std::size_t>(least_digits) - digits.size(), '0');
  return (negative ? "-" : "") + digits;
}

// For example, -1 prints FFFFFFFF, while a value below INT32_MIN prints all 16 hex digits of its
// 64-bit form.
std::string HexText(std::int64_t value, int least_digits) {
  // Negative 32-bit values print as their two's complement, as a 32-bit integer would.
  const std::uint64_t bits = (value < 0 && value >= INT32_MIN) ? static_cast<std::uint32_t>(value)
                                                               : static_cast<std::uint64_t>(value);
  char buffer[20];
  std::snprintf(buffer, sizeof buffer, "%llX", static_cast<unsigned long long>(bits));
  std::string digits = buffer;
  if (least_digits > static_cast<int>(digits.size()))
    digits.insert(0, static_cast<std::size_t>(least_digits) - digits.size(), '0');
  return digits;
}

// Each type letter takes only certain argument kinds: S text, D and X integers, F, N and M reals
// or money. Any other pairing falls out of the switch into ThrowBadFormat. Precision cuts S text,
// sets a minimum digit count for D and X, and defaults to 2 for F and N and to CurrencyDecimals
// for M. N differs from F only in grouping thousands.
std::string ConvertArgument(const Directive& d, const FormatArg& arg,
                            const FormatSettings& settings, std::string_view format) {
  const auto& value = arg.Value();
  const auto* integer = std::get_if<std::int64_t>(&value);
  const auto* real = std::get_if<double>(&value);
  const auto* money = std::get_if<Money>(&value);
  switch (d.type) {
    case 'S':
      if (const auto* text = std::get_if<std::string_view>(&value))
        return std::string(d.precision >= 0 ? text->substr(0, static_cast<std::size_t>(d.precision))
                                            : *text);
      break;
    case 'D':
      if (integer)
        return IntegerText(*integer, d.precision);
      break;
    case 'X':
      if (integer)
        return HexText(*integer, d.precision);
      break;
    case 'F':
    case 'N': {
      const int decimals = d.precision >= 0 ? d.precision : 2;
      if (real)
        return FixedText(DecimalOf(*real), decimals, settings, d.type == 'N');
      if (money)
        return FixedText(DecimalOf(*money), decimals, settings, d.type == 'N');
      break;
    }
    case 'M': {
      const int decimals = d.precision >= 0 ? d.precision : settings.CurrencyDecimals;
      if (real)
        return MoneyText(DecimalOf(*real), decimals, settings);
      if (money)
        return MoneyText(DecimalOf(*money), decimals, settings);
      break;
    }
  }
  ThrowBadFormat(format);
}

// Pads with blanks on the left, or on the right after a -. A width smaller than the text never
// truncates it.
std::string Padded(std::string text, const Directive& d) {
  if (d.width > static_cast<int>(text.size())) {
    const std::string fill(static_cast<std::size_t>(d.width) - text.size(), ' ');
    text = d.left_align ? text + fill : fill + text;
  }
  return text;
}

}  // namespace

FormatSettings InvariantFormats() {
  return FormatSettings{};
}

// Uses a comma for decimals and a blank between thousands; everything else keeps the
// FormatSettings defaults.
FormatSettings DesktopFormats() {
  FormatSettings settings;
  settings.DecimalSeparator = ',';
  settings.ThousandSeparator = " ";
  return settings;
}

// %% writes one percent sign and uses no argument. Arguments are taken in order; extra ones are
// ignored, while too few raise.
std::string FormatWith(const FormatSettings& settings, std::string_view format,
                       std::initializer_list<FormatArg> args) {
  std::string out;
  auto next_arg = args.begin();
  for (std::size_t pos = 0; pos < format.size();) {
    const char c = format[pos++];
    if (c != '%') {
      out += c;
      continue;
    }
    if (pos < format.size() && format[pos] == '%') {
      out += '%';
      ++pos;
      continue;
    }
    const Directive directive = ParseDirective(format, pos);
    if (next_arg == args.end())
      ThrowBadFormat(format);
    out += Padded(ConvertArgument(directive, *next_arg++, settings, format), directive);
  }
  return out;
}

std::string FormatNeutral(std::string_view format, std::initializer_list<FormatArg> args) {
  // A function-local static, built once on first use, which the language makes thread-safe.
  static const FormatSettings invariant = InvariantFormats();
  return FormatWith(invariant, format, args);
}

std::string FormatMoney(const FormatSettings& settings, Money amount) {
  return MoneyText(DecimalOf(amount), settings.CurrencyDecimals, settings);
}

std::string FormatShortDate(const FormatSettings& settings, TDateTime value) {
  return FormatDate(settings.ShortDateFormat, value);
}

}  // namespace rxf
