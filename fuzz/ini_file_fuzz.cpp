// Reads a settings file made of arbitrary bytes as the settings do, then changes it as saving the
// settings does. The file must come back byte for byte when nothing changed, and a value written
// must read back as written; anything else aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/decimal_text.h"
#include "foundation/hex_text.h"
#include "foundation/ini_file.h"

namespace {

struct Entry {
  std::string_view section;
  std::string_view key;
};

// A sample of the settings' entries, of every section and form.
constexpr Entry kEntries[] = {
    {"Firm", "Name"},           {"Money", "CurCurrency"}, {"Tax", "NDSTax"},
    {"Tax", "TotalNDS"},        {"PriceGroupNames", "1"}, {"Defaults", "DefProfWidth"},
    {"Defaults", "DefFurnSys"}, {"Report", "Logo"},       {"FTP", "ftpUserName"},
    {"FTP", "ftpPort"},
};

void Check(bool holds) {
  if (!holds)
    std::abort();
}

void ReadAsTheSettingsDo(const rxf::IniFile& ini, const Entry& entry) {
  const std::string text = ini.ReadString(entry.section, entry.key, "");
  rxf::ParseDecimal(text, ',');
  rxf::BytesOfHex(text);
  ini.ReadInteger(entry.section, entry.key, 0);
  ini.ReadBool(entry.section, entry.key, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  rxf::IniFile ini(content);
  Check(ini.Content() == content);
  for (const Entry& entry : kEntries)
    ReadAsTheSettingsDo(ini, entry);
  for (const Entry& entry : kEntries) {
    const std::string value = "v " + std::string(entry.key) + " 1,5";
    ini.WriteString(entry.section, entry.key, value);
    Check(ini.ReadString(entry.section, entry.key, "") == value);
  }
  return 0;
}
