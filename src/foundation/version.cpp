/*
 * Compares version texts by an integer key. The fixed ten-character form is keyed by
 * UsualVersionKey without parsing. Any other form is split at dots, each field is trimmed and
 * parsed, and a field that is missing or not an integer raises Error.
 */
#include "foundation/version.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/cp1251.h"
#include "foundation/error.h"

namespace rxf {

namespace {

// The index-th "."-separated field, trimmed. Documents compare versions once per record, so
// this takes no allocation.
std::string_view Field(std::string_view version, int index) {
  std::size_t start = 0;
  // The loop skips index-1 dots; with too few dots the field is missing and comes back empty. The
  // last field runs to the end because find gives npos there and substr clamps the count.
  for (int i = 1; i < index; ++i) {
    const std::size_t dot = version.find('.', start);
    if (dot == std::string_view::npos)
      return {};
    start = dot + 1;
  }
  std::string_view field = version.substr(start, version.find('.', start) - start);
  // Bytes up to and including space, control characters among them, are trimmed from both ends.
  while (!field.empty() && static_cast<unsigned char>(field.front()) <= ' ')
    field.remove_prefix(1);
  while (!field.empty() && static_cast<unsigned char>(field.back()) <= ' ')
    field.remove_suffix(1);
  return field;
}

std::int64_t FieldValue(std::string_view version, int index) {
  const std::string_view field = Field(version, index);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (field.empty() || error != std::errc() || end != field.data() + field.size())
    throw Error("\"" + std::string(field) +
                std::string("\" не является целым числом (версия \""_w) + std::string(version) +
                "\")");
  return value;
}

}  // namespace

// The usual form is read without parsing: records compare versions once each.
std::int64_t VersionKey(std::string_view version) {
  if (const std::optional<std::int64_t> key = UsualVersionKey(version))
    return *key;
  // Example: " 5. 3.2021" fails the usual form at its spaces, so it is parsed: 5 + 31*3 + 365*2021
  // = 737763.
  return FieldValue(version, 1) + 31 * FieldValue(version, 2) + 365 * FieldValue(version, 3);
}

bool VersionOlder(std::string_view a, std::string_view b) {
  return VersionKey(a) < VersionKey(b);
}

bool VersionNotOlder(std::string_view a, std::string_view b) {
  // True when a's key is equal to or greater than b's.
  return !VersionOlder(a, b);
}

}  // namespace rxf

namespace rxf {

std::string_view GetExeVersion() {
  return RAMULEX_VERSION;
}

}  // namespace rxf
