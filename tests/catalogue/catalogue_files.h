// Files of the catalogue tests written and read as bytes, for files that are no CSV tables: a
// Paradox or SQLite file made unreadable on purpose, a file that only has to exist.
#pragma once

#include <filesystem>
#include <string>

namespace rxf::test {

void WriteFile(const std::filesystem::path& path, const std::string& content);
std::string ReadFile(const std::filesystem::path& path);

}  // namespace rxf::test
