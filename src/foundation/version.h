// Version texts "dd.mm.yyyy" of the document files, compared by the key
// day + 31 * month + 365 * year (so 02.01.2020 and 26.12.2019 are equal).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rxf {

inline constexpr std::string_view kOrderFileVersion = "26.12.2019";
inline constexpr std::string_view kSelectionFileVersion = "06.10.2015";

// Raise Error when a field is not a decimal integer.
bool VersionOlder(std::string_view a, std::string_view b);
bool VersionNotOlder(std::string_view a, std::string_view b);

// The key of a version text; Error when a field is not a decimal integer. A reader that compares
// one version with several takes its key once.
std::int64_t VersionKey(std::string_view version);

// The key of a version text of the usual form "dd.mm.yyyy"; nullopt for any other form.
constexpr std::optional<std::int64_t> UsualVersionKey(std::string_view version) {
  if (version.size() != 10 || version[2] != '.' || version[5] != '.')
    return std::nullopt;
  std::int64_t digits[8] = {};
  std::size_t n = 0;
  for (const std::size_t at : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u}) {
    if (version[at] < '0' || version[at] > '9')
      return std::nullopt;
    digits[n++] = version[at] - '0';
  }
  const std::int64_t day = 10 * digits[0] + digits[1];
  const std::int64_t month = 10 * digits[2] + digits[3];
  const std::int64_t year = 1000 * digits[4] + 100 * digits[5] + 10 * digits[6] + digits[7];
  return day + 31 * month + 365 * year;
}

}  // namespace rxf

namespace rxf {

// The version of this program ("0.1.0"), shown by the about box and --version.
std::string_view GetExeVersion();

}  // namespace rxf
