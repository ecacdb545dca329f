// A folder of a test's own: a fresh name that no other test, process or build running at the
// same time can share, removed with everything in it when the object goes.
#pragma once

#include <filesystem>
#include <string>

namespace rxf::test {

class TempDir {
 public:
  // Made inside base; raises std::runtime_error when it cannot be made.
  explicit TempDir(const std::filesystem::path& base = std::filesystem::temp_directory_path());
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace rxf::test
