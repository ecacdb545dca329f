// Reading template files: what a good file gives, and faults named with file, line and column.
#include "reports/template_reader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "support/temp_dir.h"

namespace rxf::test {
namespace {

// Always writes form.xml in the folder, replacing an earlier one, and gives its path.
std::filesystem::path Write(const TempDir& folder, const std::string& xml) {
  const auto file = folder / "form.xml";
  std::ofstream(file) << xml;
  return file;
}

// A5 is 148 × 210 mm; landscape swaps it to 210 × 148. frame="lb" sets the left and bottom lines
// only. Doubled brackets are literal: "[[руб]]" reads as "[руб]" after the expression, giving
// three parts. The nested data band goes to Details, leaving two row objects.
TEST(TemplateReader, ReadsPageBandsAndObjects) {
  TempDir folder;
  const auto report = ReadReportTemplate(Write(folder, R"(<report title="Бланк" size="10">
  <page size="A5" orientation="landscape" left="5" top="6" right="7" bottom="8"/>
  <page-header height="9" first-page="false"><line x1="0" y1="1" x2="50" y2="1" weight="0.5"/></page-header>
  <data dataset="frdOrderPosSpec" height="12">
    <header height="6"><text x="0" y="0" width="20" height="6" bold="true" frame="lb">№</text></header>
    <text x="1" y="2" width="30" height="4" align="right" format="money">Итого: [_ORDER_COST] [[руб]]</text>
    <sketch name="Sketch" x="40" y="0" width="30" height="12"/>
    <data dataset="frdFrameFurnCompSpec" height="5"/>
  </data>
</report>)"));
  EXPECT_EQ(report.Title, QStringLiteral("Бланк"));
  EXPECT_DOUBLE_EQ(report.Page.Width, 210);
  EXPECT_DOUBLE_EQ(report.Page.Height, 148);
  EXPECT_DOUBLE_EQ(report.Page.MarginBottom, 8);
  // first-page="false" keeps the page header off page 1.
  EXPECT_FALSE(report.PageHeaderOnFirstPage);
  ASSERT_EQ(report.Data.size(), 1u);
  const TDataBand& data = report.Data[0];
  EXPECT_EQ(data.Dataset, "frdOrderPosSpec");
  ASSERT_TRUE(data.Header);
  EXPECT_TRUE(data.Header->Objects[0].Font.Bold);
  EXPECT_TRUE(data.Header->Objects[0].Frame.Left && data.Header->Objects[0].Frame.Bottom);
  EXPECT_FALSE(data.Header->Objects[0].Frame.Top);
  ASSERT_EQ(data.Row.Objects.size(), 2u);
  const TReportObject& text = data.Row.Objects[0];
  EXPECT_DOUBLE_EQ(text.Font.Size, 10) << "the report's font size is the default";
  EXPECT_EQ(text.Format, TDisplayFormat::Money);
  ASSERT_EQ(text.Parts.size(), 3u);
  EXPECT_EQ(text.Parts[0].Literal, QStringLiteral("Итого: "));
  EXPECT_EQ(text.Parts[1].Expr->Text(), "_ORDER_COST");
  EXPECT_EQ(text.Parts[2].Literal, QStringLiteral(" [руб]"));
  EXPECT_EQ(data.Row.Objects[1].Kind, TObjectKind::Sketch);
  EXPECT_EQ(data.Details.size(), 1u);
}

TEST(TemplateReader, FaultsNameFileLineAndColumn) {
  const struct {
    const char* name;
    std::string xml;
    const char* where;
    const char* what;
  } cases[] = {
      {"unknown element", "<report>\n  <band/>\n</report>", "строка 2", "<band>"},
      {"unknown attribute", "<report>\n<page colour=\"red\"/></report>", "строка 2", "colour"},
      {"number that is none", "<report>\n\n<page width=\"wide\"/></report>", "строка 3", "width"},
      {"expression that does not parse",
       "<report><data dataset=\"M\">\n<text>[1 +]</text></data></report>", "строка 2", "выражени"},
      {"open bracket", "<report><data dataset=\"M\">\n<text>[_POS_NO</text></data></report>",
       "строка 2", "["},
      {"data without dataset", "<report>\n<data height=\"5\"/></report>", "строка 2", "dataset"},
      {"broken XML", "<report>\n<page>\n</report>", "строка 3", ""},
      {"not a report", "<form/>", "строка 1", "<report>"},
  };
  for (const auto& c : cases) {
    TempDir folder;
    const auto file = Write(folder, c.xml);
    try {
      ReadReportTemplate(file);
      ADD_FAILURE() << c.name << ": read without error";
    } catch (const Error& e) {
      const std::string message = Cp1251ToUtf8(e.what());
      EXPECT_NE(message.find(file.string()), std::string::npos) << c.name << ": " << message;
      EXPECT_NE(message.find(c.where), std::string::npos) << c.name << ": " << message;
      EXPECT_NE(message.find("столбец"), std::string::npos) << c.name << ": " << message;
      EXPECT_NE(message.find(c.what), std::string::npos) << c.name << ": " << message;
    }
  }
}

// The message must name the missing file.
TEST(TemplateReader, MissingFileIsNamed) {
  TempDir folder;
  try {
    ReadReportTemplate(folder / "absent.xml");
    FAIL();
  } catch (const Error& e) {
    EXPECT_NE(Cp1251ToUtf8(e.what()).find("absent.xml"), std::string::npos);
  }
}

// An editor's unsaved text reads as its file would: pictures beside the file, faults naming it.
TEST(TemplateReader, TextReadsAsItsFileWould) {
  TempDir folder;
  std::filesystem::copy_file(std::filesystem::path(RXF_DEMO_CATALOGUE) / "logo.png",
                             folder / "logo.png");
  const auto file = folder / "unsaved.xml";
  const auto report = ReadReportTemplateText(R"(<report><report-header height="20">
<picture x="0" y="0" width="30" height="20" file="logo.png"/></report-header></report>)",
                                             file);
  ASSERT_TRUE(report.ReportHeader.has_value());
  ASSERT_EQ(report.ReportHeader->Objects.size(), 1u);
  EXPECT_FALSE(report.ReportHeader->Objects[0].Picture.isNull());
  EXPECT_EQ(report.File, file);
  EXPECT_FALSE(std::filesystem::exists(file));
  try {
    ReadReportTemplateText("<report>\n<page size=\"A5\" left=\"ten\"/></report>", file);
    FAIL() << "a number that is none was taken";
  } catch (const Error& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("unsaved.xml"), std::string::npos) << message;
    EXPECT_NE(message.find("строка 2"_w), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace rxf::test
