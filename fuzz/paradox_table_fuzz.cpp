// Reads a delivered Paradox table made of arbitrary bytes, as a damaged or foreign table gives it.
// Input: one byte choosing the catalogue table, then the bytes of its ".DB" file. Loading may fail
// only with rxf::Error.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "catalogue/data_module.h"
#include "catalogue/paradox_reader.h"
#include "catalogue/schema.h"
#include "foundation/error.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const rxf::fuzz::ScratchFolder scratch;
  if (size == 0)
    return 0;
  const auto table = static_cast<rxf::CatalogueTable>(data[0] % rxf::kCatalogueTableCount);
  const std::filesystem::path& folder = scratch.Emptied();
  std::ofstream(folder / (std::string(rxf::SchemaOf(table).Name) + ".DB"), std::ios::binary)
      .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  try {
    rxf::ParadoxCatalogueReader reader(folder);
    const rxf::TDM dm(reader);
  } catch (const rxf::Error&) {
  }
  return 0;
}
