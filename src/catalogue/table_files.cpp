/*
 * Scans a folder's regular files, either to find a file by name with letter case ignored (an
 * exact-case match preferred) or to tell whether any file name ends with an extension. Both go
 * through ForEachFile, which stops at the first true from visit and raises Error when the folder
 * cannot be read.
 */
#include "catalogue/table_files.h"

#include <string>

#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "foundation/format.h"

namespace rxf {

namespace fs = std::filesystem;

namespace {

// Calls visit(entry path, file name) for every regular file of folder until visit returns true.
template <typename Visit>
void ForEachFile(const fs::path& folder, Visit&& visit) {
  std::error_code error;
  // The error_code overloads report failure in error instead of throwing; error is checked once
  // the loop ends.
  for (fs::directory_iterator it(folder, error), end; it != end; it.increment(error)) {
    // A separate code, so an entry whose kind cannot be read is skipped instead of counting as a
    // folder failure.
    std::error_code kindError;
    if (it->is_regular_file(kindError) && visit(it->path(), it->path().filename().string()))
      return;
  }
  if (error)
    throw Error(Format("Не удалось прочитать папку %s: %s"_w, PathForMessage(folder),
                       Utf8ForMessage(error.message())));
}

}  // namespace

std::optional<fs::path> FindTableFile(const fs::path& folder, std::string_view fileName) {
  std::optional<fs::path> found;
  // A case-insensitive match is kept only if none was found yet, and an exact match replaces it
  // and ends the scan. So "data.db" is found exactly even if "DATA.DB" comes first; nullopt when
  // neither exists.
  ForEachFile(folder, [&](const fs::path& path, const std::string& name) {
    if (!AnsiSameText(name, fileName))
      return false;
    const bool exact = name == fileName;
    if (exact || !found)
      found = path;
    return exact;
  });
  return found;
}

bool HasFileWithExtension(const fs::path& folder, std::string_view extension) {
  bool found = false;
  ForEachFile(folder, [&](const fs::path&, const std::string& name) {
    // The name must be longer than the extension, so a file named just the extension does not
    // count.
    found = name.size() > extension.size() &&
            AnsiSameText(std::string_view(name).substr(name.size() - extension.size()), extension);
    return found;
  });
  return found;
}

}  // namespace rxf
