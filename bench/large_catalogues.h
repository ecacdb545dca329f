// The generated catalogues the benchmarks open, made once per process in a temporary folder that
// is removed at exit: CSV folders of any scale, the scale-1 catalogue as the system's catalogue
// file, and each scale opened once.
#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "catalogue/data_module.h"

namespace rxf::bench {

class LargeCatalogues {
 public:
  LargeCatalogues();
  ~LargeCatalogues();
  LargeCatalogues(const LargeCatalogues&) = delete;
  LargeCatalogues& operator=(const LargeCatalogues&) = delete;

  std::filesystem::path CsvFolder(int scale) const;
  std::filesystem::path SqliteFile() const;
  const TDM& Opened(int scale);

 private:
  std::filesystem::path root_;
  std::map<int, std::unique_ptr<TDM>> opened_;
};

// The process's catalogues.
LargeCatalogues& Catalogues();

}  // namespace rxf::bench
