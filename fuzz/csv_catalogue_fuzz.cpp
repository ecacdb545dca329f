// Reads a CSV catalogue folder made of arbitrary files, as a damaged or foreign folder gives them.
// Input: the folder's files one after another, separated by a form feed; each is a line with the
// file's name ("Catalog.csv", any letter case) and then its content. A file whose name is no plain
// file name is left out. Loading may fail only with rxf::Error.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string_view>

#include "catalogue/csv_reader.h"
#include "catalogue/data_module.h"
#include "foundation/error.h"
#include "scratch_folder.h"

namespace {

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name.size() <= 64 && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

void WriteFiles(const std::filesystem::path& folder, std::string_view input) {
  while (!input.empty()) {
    const std::string_view file = input.substr(0, input.find('\f'));
    input.remove_prefix(std::min(input.size(), file.size() + 1));
    const std::size_t nameEnd = std::min(file.find('\n'), file.size());
    const std::string_view name = file.substr(0, nameEnd);
    if (IsPlainFileName(name))
      std::ofstream(folder / name, std::ios::binary)
          << file.substr(std::min(file.size(), nameEnd + 1));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const rxf::fuzz::ScratchFolder scratch;
  const std::filesystem::path& folder = scratch.Emptied();
  WriteFiles(folder, std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    rxf::CsvCatalogueReader reader(folder);
    const rxf::TDM dm(reader);
  } catch (const rxf::Error&) {
  }
  return 0;
}
