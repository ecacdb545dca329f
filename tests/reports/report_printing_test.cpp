// The report list and its printing model: the table and its query, the template path rule, and
// preview, print and group print with their questions, over templates in a report folder.
#include "reports/report_printing.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <fstream>

#include "drawing/gui_application.h"
#include "foundation/cp1251.h"
#include "foundation/sqlite.h"
#include "report_data_fixture.h"
#include "reports/report_list.h"
#include "reports/report_output.h"

namespace rxf::test {
namespace {

// Row names are kept in CP1251; converting lets them compare with UTF-8 literals.
std::vector<std::string> Names(const std::vector<TReportRow>& rows) {
  std::vector<std::string> names;
  for (const TReportRow& row : rows)
    names.push_back(Cp1251ToUtf8(row.Name));
  return names;
}

// The table is created with its demo rows when its folder has no Report.sqlite. Group 11 lists
// three rows in use and a fourth with USE 0 only when all are shown; the first row is ticked,
// prints two copies and keeps its leading % in FileName.
TEST(ReportList, CreatedWithTheDemoRowsAndQueriedByGroup) {
  TempDir folder;
  TReportListTable table(folder / "reports");
  EXPECT_TRUE(std::filesystem::exists(folder / "reports" / "Report.sqlite"));
  EXPECT_EQ(Names(table.List(kOrderReports, false)),
            (std::vector<std::string>{"Бланк заказа", "Спецификация комплектов фурнитуры",
                                      "Ведомость материалов заказа (по наименованию)"}));
  EXPECT_EQ(table.List(kOrderReports, true).size(), 4u) << "a row with USE 0 under Показать все";
  EXPECT_EQ(Names(table.List(kSelectionReports, false)),
            (std::vector<std::string>{"Ведомость материалов выборки"}));
  const auto order = table.List(kOrderReports, false);
  EXPECT_EQ(order[0].Default, 1);
  EXPECT_EQ(order[0].Copies, 2);
  EXPECT_EQ(order[0].FileName, "%order-form.xml");
}

// The USE = 1 condition is appended after AND only when not all rows are shown.
TEST(ReportList, QueryTextLineByLine) {
  EXPECT_EQ(TReportListTable::QueryLines(11, false),
            (std::vector<std::string>{"SELECT *", "FROM \"Report\" T", "WHERE", "T.\"Group\" = 11",
                                      "AND", "USE = 1"}));
  EXPECT_EQ(
      TReportListTable::QueryLines(12, true),
      (std::vector<std::string>{"SELECT *", "FROM \"Report\" T", "WHERE", "T.\"Group\" = 12"}));
}

// A Report.sqlite made beforehand, with one row, is read as it is: no demo rows are added and its
// copies stay 3.
TEST(ReportList, AnExistingTableIsNotTouched) {
  TempDir folder;
  {
    SqliteDb db = SqliteDb::OpenReadWrite(folder / "Report.sqlite");
    db.Execute(R"(CREATE TABLE Report ("Group" INTEGER, "USE" INTEGER, "Name" TEXT,
                  "FileName" TEXT, "Default" INTEGER, "Copies" INTEGER, "SubGroup" INTEGER))");
    db.Execute(R"(INSERT INTO Report VALUES (11, 1, 'Свой бланк', 'C:\FORMS\MY.XML', 0, 3, 7))");
  }
  TReportListTable table(folder.Path());
  const auto rows = table.List(kOrderReports, false);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(Cp1251ToUtf8(rows[0].Name), "Свой бланк");
  EXPECT_EQ(rows[0].Copies, 3);
}

// TemplatePathText replaces a leading % by the report folder and upper-cases the whole path; an
// absolute name is only upper-cased. FindTemplateFile matches each part regardless of case,
// accepts backslashes and gives the spelling on disk; a missing name or a folder gives nullopt.
TEST(ReportList, TemplatePathRule) {
  EXPECT_EQ(TemplatePathText("c:\\reports", "%ORDER.FRF"), "C:\\REPORTS\\ORDER.FRF");
  EXPECT_EQ(TemplatePathText("c:\\reports", "d:\\forms\\order.frf"), "D:\\FORMS\\ORDER.FRF");
  TempDir folder;
  std::filesystem::create_directories(folder / "Forms");
  std::ofstream(folder / "Forms" / "Order-Form.xml") << "<report/>";
  const std::string base = folder.Path().string();
  EXPECT_EQ(FindTemplateFile(base, "%forms\\ORDER-FORM.XML"), folder / "Forms" / "Order-Form.xml")
      << "matched without regard to letter case";
  EXPECT_EQ(FindTemplateFile(base, base + "/FORMS/order-form.xml"),
            folder / "Forms" / "Order-Form.xml");
  EXPECT_EQ(FindTemplateFile(base, "%missing.xml"), std::nullopt);
  EXPECT_EQ(FindTemplateFile(base, "%forms"), std::nullopt) << "a folder is no template";
}

// A report folder with its list and templates that print one page with their name.
class PrintingFixture : public ReportDataFixture {
 public:
  // Table is built before the body, creating the reports folder the templates are written into;
  // Printing is made last, after the templates, and its hooks capture this.
  PrintingFixture() : Table(Folder / "reports") {
    for (const char* name : {"order-form.xml", "kit-spec.xml", "order-matlist.xml"})
      Template(name);
    Printing = std::make_unique<TReportPrinting>(
        Data, DemoCatalogue(), Table, (Folder / "reports").string(), Ui, Hooks(), DesktopFormats());
  }

  // The header text is the file name and [_ORDER_NO], so FirstText tells which template ran: with
  // OrderNo "N-5" it is "kit-spec.xml N-5", with no order number "order-form.xml " with a trailing
  // space, hence the two spaces in "print order-form.xml  x2".
  void Template(const std::string& name) {
    std::ofstream(Folder / "reports" / name)
        << R"(<report><page width="100" height="50"/><report-header height="10">)"
        << R"(<text x="0" y="0" width="80" height="5">)" << name << " [_ORDER_NO]</text>"
        << "</report-header></report>";
  }

  // Each hook appends one entry to Log, so the tests check the calls and their order: "printer",
  // "preview <text>" and "print <text> x<copies>".
  TReportHooks Hooks() {
    TReportHooks hooks;
    hooks.SelectPrinter = [this] { Log.push_back("printer"); };
    hooks.ShowPreview = [this](const TPreparedReport& report) {
      Log.push_back("preview " + FirstText(report));
    };
    hooks.Print = [this](const TPreparedReport& report, int copies) {
      Log.push_back("print " + FirstText(report) + " x" + std::to_string(copies));
    };
    return hooks;
  }

  // Gives the first line of page 1's first text, an empty string if that text has no lines, or
  // "<blank>" when page 1 has no text; at(0) throws when there are no pages.
  static std::string FirstText(const TPreparedReport& report) {
    for (const TPageItem& item : report.Pages.at(0).Items)
      if (const auto* text = std::get_if<TPageText>(&item))
        return text->Lines.value(0).toStdString();
    return "<blank>";
  }

  TReportListTable Table;
  std::unique_ptr<TReportPrinting> Printing;
  std::vector<std::string> Log;
  TrxfOrder Order;
};

using Log = std::vector<std::string>;

// An order opens group 11 with its three rows in use, showing all adds the fourth, and a selection
// opens group 12.
TEST(ReportPrinting, AnOrderListsGroupElevenASelectionTwelve) {
  const TGuiApplicationScope gui;
  PrintingFixture f;
  f.Printing->Execute({&f.Order, nullptr});
  EXPECT_EQ(f.Printing->Group(), 11);
  EXPECT_EQ(f.Printing->Rows().size(), 3u);
  f.Printing->SetShowAll(true);
  EXPECT_EQ(f.Printing->Rows().size(), 4u);
  TrxfOrderSelection selection(f.Folder.Path().string());
  f.Printing->Execute({nullptr, &selection});
  EXPECT_EQ(f.Printing->Group(), 12);
}

// Row 1 is kit-spec.xml. Preview and print each choose the printer first, and the run prints that
// row's single copy.
TEST(ReportPrinting, PreviewAndPrintTheCurrentRow) {
  const TGuiApplicationScope gui;
  PrintingFixture f;
  f.Order.OrderNo = "N-5";
  f.Printing->Execute({&f.Order, nullptr});
  f.Printing->SetCurrentRow(1);
  f.Printing->PreviewReport();
  f.Printing->PrintReport();
  EXPECT_EQ(f.Log,
            (Log{"printer", "preview kit-spec.xml N-5", "printer", "print kit-spec.xml N-5 x1"}));
  EXPECT_EQ(f.Data.Order(), nullptr) << "the data is unbound after every run";
}

// With the template gone only the message is shown: no printer choice, no preview. It names the
// path upper-cased, ending in a full stop.
TEST(ReportPrinting, MissingTemplateIsShownAndNothingRuns) {
  const TGuiApplicationScope gui;
  PrintingFixture f;
  std::filesystem::remove(f.Folder / "reports" / "order-form.xml");
  f.Printing->Execute({&f.Order, nullptr});
  f.Printing->PreviewReport();
  EXPECT_TRUE(f.Log.empty());
  ASSERT_EQ(f.Ui.Entries().size(), 1u);
  const std::string message = Cp1251ToUtf8(f.Ui.Entries()[0].text);
  EXPECT_EQ(message.rfind("Невозможно найти файл отчета!\r\nФайл: ", 0), 0u) << message;
  EXPECT_NE(message.find("ORDER-FORM.XML."), std::string::npos) << message;
}

// The unloadable template is reported and the run still prints row 0 in its two copies, as a page
// with no text.
TEST(ReportPrinting, TemplateThatCannotBeLoadedIsShownAndTheRunGoesOn) {
  const TGuiApplicationScope gui;
  PrintingFixture f;
  std::ofstream(f.Folder / "reports" / "order-form.xml") << "<report><oops/></report>";
  f.Printing->Execute({&f.Order, nullptr});
  f.Printing->PrintReport();
  ASSERT_EQ(f.Ui.Entries().size(), 1u);
  EXPECT_EQ(Cp1251ToUtf8(f.Ui.Entries()[0].text).rfind("Ошибка подготовки отчета\r\n[", 0), 0u);
  EXPECT_EQ(f.Log, (Log{"printer", "print <blank> x2"}));
}

// Rows 0 and 1 are ticked in the table. Ticking row 2 and giving row 1 three copies prints the
// three rows in list order, each after its own printer choice, then returns to row 2. RefreshList
// rereads the table, dropping both changes.
TEST(ReportPrinting, GroupPrintsTheTickedRowsInTheirCopies) {
  const TGuiApplicationScope gui;
  PrintingFixture f;
  f.Printing->Execute({&f.Order, nullptr});
  f.Printing->SetCurrentRow(2);
  f.Printing->SetDefault(2, true);
  f.Printing->SetCopies(1, 3);
  f.Printing->PrintReportGroup();
  EXPECT_EQ(f.Log, (Log{"printer", "print order-form.xml  x2", "printer", "print kit-spec.xml  x3",
                        "printer", "print order-matlist.xml  x1"}));
  EXPECT_EQ(f.Printing->CurrentRow(), 2) << "back on the remembered row";
  f.Log.clear();
  f.Printing->RefreshList();
  f.Printing->PrintReportGroup();
  EXPECT_EQ(f.Log,
            (Log{"printer", "print order-form.xml  x2", "printer", "print kit-spec.xml  x1"}))
      << "the table's ticks and copies again";
}

// With no row ticked, neither is the printer chosen nor anything printed, and the current row
// stays 1.
TEST(ReportPrinting, GroupWithoutTicksPrintsNothing) {
  const TGuiApplicationScope gui;
  PrintingFixture f;
  f.Printing->Execute({&f.Order, nullptr});
  f.Printing->SetDefault(0, false);
  f.Printing->SetDefault(1, false);
  f.Printing->SetCurrentRow(1);
  f.Printing->PrintReportGroup();
  EXPECT_TRUE(f.Log.empty());
  EXPECT_EQ(f.Printing->CurrentRow(), 1);
}

// The answer to the missing-file question decides: false stops before anything prints, true goes
// on to kit-spec.xml. Each case builds its own application scope and fixture.
TEST(ReportPrinting, MissingTemplateInTheGroupAsks) {
  const struct {
    const char* name;
    bool goOn;
    Log printed;
  } cases[] = {
      {"Остановить ends the group", false, {}},
      {"Продолжить goes on", true, {"printer", "print kit-spec.xml  x1"}},
  };
  for (const auto& c : cases) {
    const TGuiApplicationScope gui;
    PrintingFixture f;
    f.Ui.SetAnswer(c.goOn);
    std::filesystem::remove(f.Folder / "reports" / "order-form.xml");
    f.Printing->Execute({&f.Order, nullptr});
    f.Printing->PrintReportGroup();
    EXPECT_EQ(f.Log, c.printed) << c.name;
    ASSERT_FALSE(f.Ui.Entries().empty()) << c.name;
    EXPECT_EQ(Cp1251ToUtf8(f.Ui.Entries()[0].text).rfind("Невозможно найти файл отчета!\r\n", 0),
              0u)
        << c.name;
  }
}

// Preparing the template fails on its unknown data set after the printer was chosen; without
// SetAnswer the recorded answer ends the group, as the expected log shows.
TEST(ReportPrinting, FailureInTheGroupAsks) {
  const TGuiApplicationScope gui;
  PrintingFixture f;
  std::ofstream(f.Folder / "reports" / "order-form.xml")
      << R"(<report><data dataset="nowhere" height="5"/></report>)";
  f.Printing->Execute({&f.Order, nullptr});
  f.Printing->PrintReportGroup();
  EXPECT_EQ(f.Log, (Log{"printer"})) << "Остановить ends the group";
  ASSERT_EQ(f.Ui.Entries().size(), 1u);
  EXPECT_EQ(Cp1251ToUtf8(f.Ui.Entries()[0].text).rfind("Ошибка печати группы отчетов!\r\n", 0), 0u);
}

// Group 99 has no rows, so every action does nothing and shows nothing.
TEST(ReportPrinting, EmptyListDoesNothing) {
  const TGuiApplicationScope gui;
  PrintingFixture f;
  f.Printing->ExecuteGroup(99);
  f.Printing->PreviewReport();
  f.Printing->PrintReport();
  f.Printing->PrintReportGroup();
  EXPECT_TRUE(f.Log.empty());
  EXPECT_TRUE(f.Ui.Entries().empty());
}

// The pages of a PDF: its page objects.
int PdfPages(const QByteArray& pdf) {
  // The following character must end the name, so the page tree's "/Type /Pages" is not counted.
  return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") +
                          pdf.count("/Type /Page ") + pdf.count("/Type /Page/") +
                          pdf.count("/Type /Page>"));
}

// Two pages in one copy and then in three give 2 and 6 page objects; each pass overwrites out.pdf.
TEST(ReportOutput, PrintingToAPdfPrinterMakesEveryCopy) {
  const TGuiApplicationScope gui;
  TempDir folder;
  TPreparedReport report;
  report.Title = "Test";
  report.Pages.resize(2, TReportPage{QSizeF(100, 50), {}});
  for (const int copies : {1, 3}) {
    const QString file = QString::fromStdString((folder / "out.pdf").string());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    PrintPreparedReport(report, printer, copies);
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(PdfPages(pdf.readAll()), 2 * copies) << copies << " copies";
  }
}

// Two pages twice and one page once give 2 × 2 + 1 = 5, portrait and landscape alike.
TEST(ReportOutput, PdfWriterPutsReportsOneAfterAnother) {
  const TGuiApplicationScope gui;
  TPreparedReport first;
  first.Pages.resize(2, TReportPage{QSizeF(210, 297), {}});
  TPreparedReport second;
  second.Pages.resize(1, TReportPage{QSizeF(297, 210), {}});
  TPdfReportWriter writer("Group");
  writer.Add(first, 2);
  writer.Add(second, 1);
  EXPECT_EQ(writer.PageCount(), 5);
  const QByteArray pdf = writer.Finish();
  EXPECT_EQ(PdfPages(pdf), 5);
  EXPECT_TRUE(pdf.contains("/Creator") && pdf.contains("/Title")) << "the document's information";
}

// Finish with nothing added raises Error.
TEST(ReportOutput, PdfWriterWithoutPagesRaises) {
  const TGuiApplicationScope gui;
  TPdfReportWriter writer("Empty");
  EXPECT_THROW(writer.Finish(), Error);
}

}  // namespace
}  // namespace rxf::test
