/*
 * Keeps the list of report templates in an SQLite table beside the templates. The constructor
 * opens the database, creating the folder and file when needed, and builds the table with demo
 * rows only when the table is missing. List runs the query that QueryLines spells out and maps
 * each result column by name into a TReportRow, converting its texts from UTF-8 to Windows-1251.
 * TemplatePathText and FindTemplateFile turn a row's file name into a path and check that the path
 * names an existing regular file.
 */
#include "reports/report_list.h"

#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/format.h"
#include "foundation/paths.h"

namespace rxf {

namespace {

// The wordings given to the database for a failure to open it and for any later failure.
constexpr SqliteWording kReportListWording = {
    "Не удалось открыть список отчетов (%s): %s"_w,
    "Ошибка списка отчетов (%s): %s"_w,
};

// SubGroup, USE, Default and Copies have defaults, so the demo rows leave SubGroup at 0.
constexpr const char* kCreateTable = R"(CREATE TABLE Report (
  "Group" INTEGER NOT NULL,
  "SubGroup" INTEGER NOT NULL DEFAULT 0,
  "USE" INTEGER NOT NULL DEFAULT 1,
  "Name" TEXT NOT NULL,
  "FileName" TEXT NOT NULL,
  "Default" INTEGER NOT NULL DEFAULT 0,
  "Copies" INTEGER NOT NULL DEFAULT 1
))";

// The templates of data/demo/reports: order form and kit specification printed as the order's
// group, the material lists, and the catalogue list.
constexpr const char* kDemoRows = R"(INSERT INTO Report
  ("Group", "USE", "Name", "FileName", "Default", "Copies") VALUES
  (11, 1, 'Бланк заказа', '%order-form.xml', 1, 2),
  (11, 1, 'Спецификация комплектов фурнитуры', '%kit-spec.xml', 1, 1),
  (11, 1, 'Ведомость материалов заказа (по наименованию)', '%order-matlist.xml', 0, 1),
  (11, 0, 'Ведомость материалов заказа (по коду)', '%order-matlist-by-code.xml', 0, 1),
  (12, 1, 'Ведомость материалов выборки', '%selection-matlist.xml', 1, 1),
  (13, 1, 'Каталог артикулов', '%catalogue-list.xml', 0, 1))";

std::filesystem::path DatabaseFile(const std::filesystem::path& reportDir) {
  // The folder is created first, so opening works in a report folder that does not exist yet.
  std::filesystem::create_directories(reportDir);
  return reportDir / std::string(kReportListFileName);
}

bool TableExists(SqliteDb& db) {
  auto statement =
      db.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'Report'");
  // Step yields a row only when the table exists.
  return statement.Step();
}

int IntegerOr(const SqliteStatement& row, int column, int fallback) {
  // A NULL cell gives the fallback; any other value is narrowed to int.
  return row.Kind(column) == SqlValueKind::Null ? fallback : static_cast<int>(row.Integer(column));
}

}  // namespace

TReportListTable::TReportListTable(const std::filesystem::path& reportDir)
    : db_(SqliteDb::OpenReadWrite(DatabaseFile(reportDir), kReportListWording)) {
  // An existing table is left as it is, even when empty: demo rows come only with a newly created
  // table.
  if (TableExists(db_))
    return;
  // The table and its demo rows are committed together.
  SqliteTransaction transaction(db_);
  db_.Execute(kCreateTable);
  db_.Execute(kDemoRows);
  transaction.Commit();
}

std::vector<std::string> TReportListTable::QueryLines(int group, bool showAll) {
  std::vector<std::string> lines = {"SELECT *", "FROM \"Report\" T", "WHERE",
                                    Format("T.\"Group\" = %d", group)};
  if (!showAll) {
    lines.emplace_back("AND");
    lines.emplace_back("USE = 1");
  }
  return lines;
}

std::vector<TReportRow> TReportListTable::List(int group, bool showAll) {
  std::string sql;
  for (const std::string& line : QueryLines(group, showAll))
    sql += line + "\n";
  auto statement = db_.Prepare(sql);
  std::vector<TReportRow> rows;
  while (statement.Step()) {
    TReportRow row;
    // Columns are matched by name, so their order does not matter: unknown ones such as SubGroup
    // are skipped, and missing ones keep the row's defaults.
    for (int column = 0; column < statement.ColumnCount(); ++column) {
      const std::string_view name = statement.ColumnName(column);
      if (name == "Group")
        row.Group = IntegerOr(statement, column, 0);
      else if (name == "USE")
        row.Use = IntegerOr(statement, column, 0);
      else if (name == "Name")
        row.Name = Utf8ToCp1251(statement.Text(column));
      else if (name == "FileName")
        row.FileName = Utf8ToCp1251(statement.Text(column));
      else if (name == "Default")
        row.Default = IntegerOr(statement, column, 0);
      else if (name == "Copies")
        row.Copies = IntegerOr(statement, column, 1);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string TemplatePathText(std::string_view reportDir, std::string_view fileName) {
  return ExpandPath(reportDir, fileName);
}

std::optional<std::filesystem::path> FindTemplateFile(std::string_view reportDir,
                                                      std::string_view fileName) {
  const auto found = LocateFile(TemplatePathText(reportDir, fileName));
  std::error_code error;
  // The error_code overload makes a failed status check count as no file instead of throwing.
  if (!found || !std::filesystem::is_regular_file(*found, error))
    return std::nullopt;
  return found;
}

}  // namespace rxf
