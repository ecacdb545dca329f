// Catalogue tables written as CSV files the way a spreadsheet saves them: UTF-8 text, a header
// line, lines ended by CR LF, a field holding a comma, a double quote or a line break enclosed in
// double quotes with its quotes doubled.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace rxf::test {

// Rows of UTF-8 text cells under column names; "" is a cell without value.
struct TextTable {
  std::string name;
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};

// One row as column = value; a column the row does not name has no value.
using CsvRow = std::map<std::string, std::string>;

// Writes "<folder>/<table.name>.csv", replacing a file of that name; raises std::runtime_error
// when it cannot.
void WriteCsvTable(const std::filesystem::path& folder, const TextTable& table);
// The same for rows given by column; the header is every column some row names, in name order.
void WriteCsvTable(const std::filesystem::path& folder, const std::string& name,
                   const std::vector<CsvRow>& rows);

}  // namespace rxf::test
