/*
 * Makes the benchmark catalogues lazily under one temporary root owned by a LargeCatalogues
 * object. CsvFolder generates a scale's CSV folder on first request, SqliteFile imports the
 * scale-1 folder into a catalogue file on first request, and Opened opens a scale's folder once
 * and keeps it in a map. Catalogues() builds the object on first use, so its folder is removed at
 * exit.
 */
#include "large_catalogues.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

#include "catalogue/catalogue_import.h"
#include "catalogue/catalogue_opener.h"
#include "catalogue_generator.h"

namespace rxf::bench {

namespace fs = std::filesystem;

LargeCatalogues::LargeCatalogues() {
  std::string pattern = (fs::temp_directory_path() / "rxf-bench-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX inside the string's own buffer, so afterwards pattern
  // holds the real folder name.
  if (!::mkdtemp(pattern.data()))
    throw std::runtime_error("cannot make a temporary folder");
  root_ = pattern;
}

LargeCatalogues::~LargeCatalogues() {
  // The error_code overload of remove_all reports failure instead of throwing, which keeps the
  // destructor from throwing at exit.
  std::error_code error;
  fs::remove_all(root_, error);
}

fs::path LargeCatalogues::CsvFolder(int scale) const {
  const fs::path folder = root_ / ("csv-" + std::to_string(scale));
  if (!fs::exists(folder))
    GenerateCatalogue(folder, scale);
  return folder;
}

fs::path LargeCatalogues::SqliteFile() const {
  const fs::path file = root_ / "catalogue.sqlite";
  if (!fs::exists(file))
    ImportCatalogue(CsvFolder(1), file, [](const MemoryTable&) {});
  return file;
}

const TDM& LargeCatalogues::Opened(int scale) {
  // operator[] inserts an empty pointer for an unseen scale, which the null test below then fills.
  auto& dm = opened_[scale];
  if (!dm)
    dm = OpenCatalogue(CsvFolder(scale));
  return *dm;
}

LargeCatalogues& Catalogues() {
  static LargeCatalogues catalogues;
  return catalogues;
}

}  // namespace rxf::bench
