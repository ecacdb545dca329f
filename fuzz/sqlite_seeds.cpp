// Writes the first inputs of sqlite_catalogue_fuzz into the folder given: the catalogue folders
// given after it, each imported into a catalogue file of the system.
#include <cstdio>
#include <filesystem>

#include "catalogue/catalogue_import.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: sqlite_seeds FOLDER CATALOGUE...\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (int i = 2; i < argc; ++i) {
    const std::filesystem::path source = argv[i];
    rxf::ImportCatalogue(source, folder / (source.filename().string() + ".sqlite"),
                         [](const rxf::MemoryTable&) {});
  }
  return 0;
}
