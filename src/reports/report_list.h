// The report list: which templates apply to orders and to selections, offered by default or only on
// request, which of them a group print takes and how many copies. It is the table "Report" of the
// database "Report.sqlite" in the report folder, created with the demo configuration's rows when
// missing; the program never writes to it otherwise. Texts are Windows-1251 here, UTF-8 there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/sqlite.h"

namespace rxf {

inline constexpr std::string_view kReportListFileName = "Report.sqlite";

// Values of "Group": the document kind a template is for.
inline constexpr int kOrderReports = 11;
inline constexpr int kSelectionReports = 12;
// The catalogue list of the catalogue browser, never listed for a document.
inline constexpr int kCatalogueReports = 13;

struct TReportRow {
  int Group = 0;
  int Use = 0;           // 1: offered by default
  std::string Name;      // shown to the user
  std::string FileName;  // "%" + a name in the report folder, or a full path
  int Default = 0;       // 1: printed by the group print
  int Copies = 1;
};

class TReportListTable {
 public:
  // Opens the list in reportDir, creating the folder, the database, the table and the demo rows
  // when missing. Raises Error with the database's reason.
  explicit TReportListTable(const std::filesystem::path& reportDir);

  // The rows of the group in the order the database returns them; only those offered by default
  // unless showAll.
  std::vector<TReportRow> List(int group, bool showAll);

  // The query's text, line by line.
  static std::vector<std::string> QueryLines(int group, bool showAll);

 private:
  SqliteDb db_;
};

// The path text of a template as the list names it: a "%" name joined to the report folder, any
// other name as it stands, upper-cased.
std::string TemplatePathText(std::string_view reportDir, std::string_view fileName);

// Where that path is on this disk, letter case ignored in every component; nullopt when no file.
std::optional<std::filesystem::path> FindTemplateFile(std::string_view reportDir,
                                                      std::string_view fileName);

}  // namespace rxf
