/*
 * Turns tables into CSV text and writes each table to a file named after it. Rows given as column
 * maps are first gathered into a TextTable. Its header is the sorted set of every column name any
 * row uses, and a row gets an empty cell for each column it lacks. Each line is then built from
 * fields quoted as needed and ended by CR LF. The whole text goes out in one binary write.
 */
#include "support/csv_table.h"

#include <fstream>
#include <set>
#include <stdexcept>

namespace rxf::test {

namespace {

// A field is quoted only when it holds a comma, a double quote, a CR or an LF; for example a"b
// becomes "a""b".
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos)
    return text;
  std::string quoted = "\"";
  for (const char c : text)
    quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + '"';
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t index = 0; index < fields.size(); ++index)
    line += (index ? "," : "") + CsvField(fields[index]);
  return line + "\r\n";
}

TextTable TableOfRows(const std::string& name, const std::vector<CsvRow>& rows) {
  // The std::set both drops duplicate names and sorts them, which gives the header its name order.
  std::set<std::string> columns;
  for (const CsvRow& row : rows)
    for (const auto& [column, value] : row)
      columns.insert(column);
  TextTable table{name, {columns.begin(), columns.end()}, {}};
  for (const CsvRow& row : rows) {
    std::vector<std::string>& cells = table.rows.emplace_back();
    for (const std::string& column : table.columns) {
      const auto cell = row.find(column);
      cells.push_back(cell == row.end() ? std::string() : cell->second);
    }
  }
  return table;
}

}  // namespace

void WriteCsvTable(const std::filesystem::path& folder, const TextTable& table) {
  std::string content = CsvLine(table.columns);
  for (const auto& row : table.rows)
    content += CsvLine(row);
  const std::filesystem::path path = folder / (table.name + ".csv");
  // Binary mode stops the stream from translating the CR LF line ends on platforms that convert
  // newlines.
  std::ofstream out(path, std::ios::binary);
  out << content;
  // Closing before the check flushes the content, so a failed write raises as well as a failed
  // open.
  out.close();
  if (!out)
    throw std::runtime_error("cannot write " + path.string());
}

void WriteCsvTable(const std::filesystem::path& folder, const std::string& name,
                   const std::vector<CsvRow>& rows) {
  WriteCsvTable(folder, TableOfRows(name, rows));
}

}  // namespace rxf::test
