/*
 * Tells a catalogue's form from what is on disk and hands back the matching reader, which
 * OpenCatalogue then drains into a data module on every core. DetectCatalogueForm decides the
 * form, CatalogueFileOf maps a folder to the file inside it, and OpenCatalogueReader joins the
 * two, so a SQLite reader gets a file path even when it is given a folder.
 */
#include "catalogue/catalogue_opener.h"

#include <string>

#include "catalogue/csv_reader.h"
#include "catalogue/paradox_reader.h"
#include "catalogue/sqlite_catalogue.h"
#include "catalogue/table_files.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "foundation/format.h"
#include "foundation/parallel.h"

namespace rxf {

namespace fs = std::filesystem;

CatalogueForm DetectCatalogueForm(const fs::path& path) {
  std::error_code error;
  // The error_code overload keeps a missing path from throwing; a failed status is neither file
  // nor folder and falls through to the not-found Error.
  const fs::file_status status = fs::status(path, error);
  if (fs::is_regular_file(status))
    return CatalogueForm::SqliteFile;
  if (!fs::is_directory(status))
    throw Error(Format("Каталог не найден: %s"_w, PathForMessage(path)));
  // The catalogue file wins over any CSV or .db files beside it, so a folder that has been
  // imported is read from its file.
  if (fs::is_regular_file(path / kCatalogueFileName, error))
    return CatalogueForm::SqliteFile;
  if (HasFileWithExtension(path, ".csv"))
    return CatalogueForm::CsvFolder;
  if (HasFileWithExtension(path, ".db"))
    return CatalogueForm::ParadoxFolder;
  throw Error(
      Format("В папке %s нет таблиц каталога: ни файлов CSV (*.csv), ни "
             "таблиц Paradox (*.db)"_w,
             PathForMessage(path)));
}

fs::path CatalogueFileOf(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error) ? path / kCatalogueFileName : path;
}

std::unique_ptr<CatalogueReader> OpenCatalogueReader(const fs::path& path) {
  switch (DetectCatalogueForm(path)) {
    case CatalogueForm::SqliteFile:
      return std::make_unique<SqliteCatalogueReader>(CatalogueFileOf(path));
    case CatalogueForm::CsvFolder:
      return std::make_unique<CsvCatalogueReader>(path);
    case CatalogueForm::ParadoxFolder:
      return std::make_unique<ParadoxCatalogueReader>(path);
  }
  return nullptr;
}

std::unique_ptr<TDM> OpenCatalogue(const fs::path& path) {
  const auto reader = OpenCatalogueReader(path);
  return std::make_unique<TDM>(*reader, CoreCount());
}

}  // namespace rxf
