#include "support/temp_dir.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

namespace rxf::test {

namespace fs = std::filesystem;

TempDir::TempDir(const fs::path& base) {
  std::string pattern = (base / "rxf-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a temporary folder in " + base.string());
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;  // a destructor cannot raise; a leftover folder harms no other test
  fs::remove_all(path_, ignored);
}

}  // namespace rxf::test
