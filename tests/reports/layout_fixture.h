// Report templates of the layout tests, written as template files, laid out over data sets of
// counted rows and measured by a simple rule, so that every height is known in advance.
#pragma once

#include <QStringList>
#include <map>
#include <string>
#include <vector>

#include "reports/report.h"
#include "reports/report_events.h"
#include "reports/text_measure.h"
#include "support/temp_dir.h"

namespace rxf::test {

// Every character 2 mm wide, every line 4 mm high.
class FixedMeasurer : public TTextMeasurer {
 public:
  double TextWidth(const QString& text, const TFontSpec&) const override {
    return 2.0 * text.size();
  }
  double LineHeight(const TFontSpec&) const override { return 4.0; }
};

// A data set of rows counted from 1; ROW_<name> answers its current row.
class CountedRows : public TReportDataset {
 public:
  explicit CountedRows(int rows) : rows_(rows) {}
  void First() override { row_ = 1; }
  void Next() override { ++row_; }
  void Prior() override { --row_; }
  bool Eof() const override { return row_ < 1 || row_ > rows_; }
  int Row() const { return row_; }

 private:
  int rows_;
  int row_ = 0;
};

// Data sets by name, each answering "ROW_" + its name; TEXT answers a text of the test's choice.
class CountedData : public TReportEvents {
 public:
  void Add(const std::string& name, int rows) { sets_.emplace(name, CountedRows(rows)); }
  std::string Text;

  TReportDataset* FindDataset(std::string_view name) override {
    const auto found = sets_.find(std::string(name));
    return found == sets_.end() ? nullptr : &found->second;
  }
  std::optional<TReportValue> GetValue(std::string_view name) override {
    if (name == "TEXT")
      return TReportValue::Text(Text);
    for (const auto& [set, rows] : sets_)
      if (name == "ROW_" + set)
        return TReportValue::Integer(rows.Row());
    return std::nullopt;
  }
  std::optional<TReportValue> UserFunction(std::string_view,
                                           std::span<const ExprArgument>) override {
    return std::nullopt;
  }
  void BeforePrint(TReportObject&) override {}

 private:
  std::map<std::string, CountedRows> sets_;
};

// A text on a page: its first line and where its rectangle lies.
struct PlacedText {
  QString text;
  double top = 0;
  double height = 0;
  int lines = 0;
};

// The texts of each page, in the order they were placed.
std::vector<std::vector<PlacedText>> PageTexts(const TPreparedReport& report);
// The first lines of the texts of one page.
QStringList TextsOf(const std::vector<PlacedText>& page);

// Writes the template into a file of the folder and loads it into a report.
void LoadTemplate(TReport& report, const TempDir& folder, const std::string& xml);

}  // namespace rxf::test
