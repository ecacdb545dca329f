/*
 * Writes and reads whole files as bytes, in binary mode so line endings pass through untranslated.
 */
#include "catalogue_files.h"

#include <fstream>
#include <sstream>

namespace rxf::test {

void WriteFile(const std::filesystem::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace rxf::test
