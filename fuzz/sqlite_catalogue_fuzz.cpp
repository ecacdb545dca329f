// Reads a catalogue file of the system made of arbitrary bytes, as a damaged file or one made by
// another tool gives it. Loading may fail only with rxf::Error.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "catalogue/data_module.h"
#include "catalogue/sqlite_catalogue.h"
#include "foundation/error.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const rxf::fuzz::ScratchFolder scratch;
  const std::filesystem::path file = scratch.Emptied() / "catalogue.sqlite";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    rxf::SqliteCatalogueReader reader(file);
    const rxf::TDM dm(reader);
  } catch (const rxf::Error&) {
  }
  return 0;
}
