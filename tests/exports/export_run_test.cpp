/*
 * Runs whole exports of an order or an order selection in the three formats. Each run loads the
 * remembered fields, shows them in a dialog, asks before overwriting, writes the file, remembers
 * the fields and, for XML, may upload the file and offer to open it. FakeDialog stands in for the
 * user: it answers with canned values and records in UTF-8 every message and question it receives.
 * The order built in the fixture holds three articles of the test catalogue, so row order and
 * prices can be checked in the written files.
 */
#include "exports/export_run.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <limits>
#include <thread>

#include "documents/fixture.h"
#include "fixture.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "foundation/recording_ui.h"
#include "foundation/temp_home.h"
#include "ftp_server.h"

namespace rxf {
namespace {

namespace fs = std::filesystem;
using test::Line;
using test::Position;

// What the user saw and answered, in UTF-8.
struct FakeDialog {
  // ok is what Edit returns; false cancels the export.
  bool ok = true;
  // overwrite and open are the canned answers to the two confirmation questions.
  bool overwrite = true;
  bool open = false;
  // edit runs after the proposed fields are recorded, so a test can change what the export goes on
  // with.
  std::function<void(TExportFields&)> edit = [](TExportFields&) {};

  std::vector<std::string> said;  // "error: ...", "info: ...", "question: ..."
  // shown holds the fields as proposed, before edit changed them. File() therefore returns the
  // proposed name, not an edited one.
  std::optional<TExportFields> shown;
  // load holds the TParamsLoad the export passed to Edit.
  TParamsLoad load;

  TExportDialog Dialog() {
    TExportDialog dialog;
    // Every callback captures this, so the FakeDialog must stay in place and alive while the
    // export runs.
    dialog.Edit = [this](TExportFields& fields, const TParamsLoad& l) {
      shown = fields;
      load = l;
      edit(fields);
      return ok;
    };
    dialog.ConfirmOverwrite = [this](std::string_view q) { return Ask(q, overwrite); };
    dialog.ConfirmOpen = [this](std::string_view q) { return Ask(q, open); };
    dialog.ShowError = [this](std::string_view m) { said.push_back("error: " + Cp1251ToUtf8(m)); };
    dialog.ShowInfo = [this](std::string_view m) { said.push_back("info: " + Cp1251ToUtf8(m)); };
    return dialog;
  }

 private:
  // Records the question and returns the canned answer.
  bool Ask(std::string_view question, bool answer) {
    said.push_back("question: " + Cp1251ToUtf8(question));
    return answer;
  }
};

class ExportRunTest : public TempHome {
 protected:
  ExportRunTest() {
    // The catalogue folder comes from the checked-in test data, while the server folder is created
    // only by an export.
    DeriveFolders(config_, "Test",
                  {RXF_TEST_DATA "/exports/catalogue", PathText(Home() / "server"), "", ""});
    setup_.Name = "Firm";
    setup_.INN = "7701";
    // The order number text becomes the proposed OrderName or OrderList.
    order_.OrderNo = "A-1";
    // Merged: C-300 (2 x 1 + 1 x 0), A-100, B-200, in the order they first appear.
    auto first = Position("1", 2);
    first->Flugel1->MatList.push_back(Line("C-300", 1, "46.25"));
    first->Flugel1->MatList.push_back(Line("A-100", 2, "12.34"));
    order_.Add(std::move(first));
    auto second = Position("2", 1);
    second->Flugel1->MatList.push_back(Line("B-200", 3, "5"));
    second->Flugel1->MatList.push_back(Line("A-100", 1, "12.34"));
    order_.Add(std::move(second));
  }

  // Passing nullptr as the order checks that an export without a document ends at once.
  bool Export(TExportFormat format, FakeDialog& dialog, const TrxfOrder* order) {
    return ExecuteOrder(format, order, Context(), dialog.Dialog());
  }
  bool Export(TExportFormat format, FakeDialog& dialog) { return Export(format, dialog, &order_); }

  // Built anew for each export, so changes to setup_ made before an Export are seen.
  TExportContext Context() {
    return {config_, setup_, store_, test::ExportCatalogue(), formats_, ui_, kShortLimits};
  }

  // The file a dialog confirmed.
  fs::path File(const FakeDialog& dialog) const { return DiskPath(dialog.shown->FileName); }
  std::string ExportDir() const { return config_.ExportDir; }

  // The catalogue names in the order the file names them.
  static std::vector<std::string> NamesInOrder(const std::string& content) {
    std::vector<std::pair<std::size_t, std::string>> found;
    for (const char* name : {"Петля", "Ручка", "Винт"})
      if (const std::size_t at = content.find(Utf8ToCp1251(name)); at != std::string::npos)
        found.emplace_back(at, name);
    std::sort(found.begin(), found.end());
    std::vector<std::string> names;
    for (const auto& [at, name] : found)
      names.push_back(name);
    return names;
  }

  // Each of the three FTP limits is two seconds.
  static constexpr TFtpLimits kShortLimits{std::chrono::seconds(2), std::chrono::seconds(2),
                                           std::chrono::seconds(2)};

  TConfiguration config_;
  UserStore store_{UserStore::DefaultFile()};
  RecordingUi ui_;
  TrxfSetup setup_{config_, store_, ui_, DesktopFormats()};
  FormatSettings formats_ = DesktopFormats();
  TrxfOrder order_;
};

// TBM and XML keep the merge order C-300, A-100, B-200 (Винт, Петля, Ручка). Vorne lists the rows
// by article code instead: A-100, B-200, C-300.
TEST_F(ExportRunTest, AnOrdersRowsKeepTheMergeOrderExceptInVorne) {
  struct Case {
    TExportFormat format;
    const char* file;
    std::vector<std::string> names;
  };
  for (const Case& c : {Case{TExportFormat::TBM, "tbm.txt", {"Винт", "Петля", "Ручка"}},
                        Case{TExportFormat::Vorne, "vorne.txt", {"Петля", "Ручка", "Винт"}},
                        Case{TExportFormat::XML, "order.xml", {"Винт", "Петля", "Ручка"}}}) {
    FakeDialog dialog;
    dialog.edit = [&](TExportFields& fields) { fields.FileName = PathText(Home() / c.file); };
    ASSERT_TRUE(Export(c.format, dialog)) << c.file;
    const std::string content = Get(Home() / c.file);
    // The needles are CP1251, so the XML file's text is converted before searching.
    EXPECT_EQ(NamesInOrder(c.format == TExportFormat::XML ? Utf8ToCp1251(content) : content),
              c.names)
        << c.file;
  }
}

TEST_F(ExportRunTest, ASelectionsRowsComeByArticleCodeAtTodaysPrices) {
  RecordingUi ui;
  fs::create_directories(Home() / "server" / "Orders");
  // The order is saved to disk because AddOrder reads it from the file.
  ASSERT_TRUE(order_.SaveToFile(Home() / "server" / "Orders" / "A.rfo370", ui));
  TrxfOrderSelection selection(config_.OrdersDir);
  selection.SelectionNo = "S-9";
  // Rate 92.5 for currency 2 turns C-300's 0.5 euros into 46.25.
  selection.Currencies = {{1, 1.0f}, {2, 92.5f}};
  selection.Currency = 1;
  ASSERT_TRUE(selection.AddOrder(Home() / "server" / "Orders" / "A.rfo370", ui));
  FakeDialog dialog;
  ASSERT_TRUE(ExecuteSelection(TExportFormat::TBM, &selection, Context(), dialog.Dialog()));
  // The selection's number takes the place of the order number.
  EXPECT_EQ(dialog.shown->OrderName, "S-9");
  const std::string content = Get(File(dialog));
  EXPECT_EQ(NamesInOrder(content), (std::vector<std::string>{"Петля", "Ручка", "Винт"}));

  FakeDialog vorne;
  ASSERT_TRUE(ExecuteSelection(TExportFormat::Vorne, &selection, Context(), vorne.Dialog()));
  // C-300 costs 0.5 euros at 92.5 roubles: 46.25 for each of its 2 pieces.
  EXPECT_NE(Get(File(vorne))
                .find("          46,2500           0,0000          46,2500"
                      "          92,5000"),
            std::string::npos);
}

// The proposed name is the default Z00000001.txt. The file is written at the edited name, in a
// folder that did not exist yet, and the store keeps the edited values, including the edited name.
TEST_F(ExportRunTest, OkRemembersTheFieldsWritesTheFileAndCreatesItsFolder) {
  FakeDialog dialog;
  dialog.edit = [](TExportFields& fields) {
    fields.FirmID = "12";
    fields.OrderNo = 34;
    fields.FileName += ".copy";
  };
  ASSERT_TRUE(Export(TExportFormat::TBM, dialog));
  EXPECT_EQ(dialog.shown->FileName, ExportDir() + "/Z00000001.txt");
  EXPECT_TRUE(fs::is_regular_file(DiskPath(ExportDir() + "/Z00000001.txt.copy")));
  // TBM neither uploads nor offers to open the file, so nothing is said.
  EXPECT_TRUE(dialog.said.empty());
  const StoreKey root = store_.Read();
  const StoreKey* key = root.FindKey(kTBMKey);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->ReadText("FirmID"), "12");
  EXPECT_EQ(key->ReadInteger("OrderNo"), 34);
  EXPECT_EQ(key->ReadText("FileName"), ExportDir() + "/Z00000001.txt.copy");
}

// The first export stored number 1, so the second proposes 2. Declining the overwrite keeps the
// earlier content, yet number 2 is still remembered.
TEST_F(ExportRunTest, ADeclinedOverwriteKeepsTheFileButRemembersTheFields) {
  FakeDialog first;
  ASSERT_TRUE(Export(TExportFormat::TBM, first));
  Put(File(first), "the earlier export");
  FakeDialog second;
  second.overwrite = false;
  second.edit = [&](TExportFields& fields) { fields.FileName = first.shown->FileName; };
  ASSERT_TRUE(Export(TExportFormat::TBM, second));
  EXPECT_EQ(second.said,
            std::vector<std::string>{"question: Файл [" + Cp1251ToUtf8(ExportDir()) +
                                     "/Z00000001.txt] уже существует!\r\nПереписать?"});
  EXPECT_EQ(Get(File(first)), "the earlier export");
  EXPECT_EQ(store_.Read().FindKey(kTBMKey)->ReadInteger("OrderNo"), 2);
}

// A cancelled dialog leaves even the server folder uncreated, and the store has no configuration
// key.
TEST_F(ExportRunTest, ACancelledDialogWritesAndRemembersNothing) {
  FakeDialog dialog;
  dialog.ok = false;
  EXPECT_FALSE(Export(TExportFormat::XML, dialog));
  EXPECT_FALSE(fs::exists(Home() / "server"));
  EXPECT_EQ(store_.Read().FindKey(kConfigKey), nullptr);
}

// Neither entry point shows the dialog when it has no document.
TEST_F(ExportRunTest, NoDocumentEndsAtOnce) {
  FakeDialog dialog;
  EXPECT_FALSE(Export(TExportFormat::TBM, dialog, nullptr));
  EXPECT_FALSE(ExecuteSelection(TExportFormat::XML, nullptr, Context(), dialog.Dialog()));
  EXPECT_FALSE(dialog.shown);
}

// The load error is shown before Edit, which receives the unfilled fields. The dialog is
// cancelled, so that error is the only message.
TEST_F(ExportRunTest, TheLoadsMessageComesBeforeTheDialogWhichLearnsWhatIsMissing) {
  store_.Update([](StoreKey& root) {
    root.CreateKey(kVorneKey).WriteInteger("OrderNo", std::numeric_limits<std::int32_t>::max());
  });
  FakeDialog dialog;
  dialog.ok = false;
  EXPECT_FALSE(Export(TExportFormat::Vorne, dialog));
  ASSERT_EQ(dialog.said.size(), 1u);
  EXPECT_TRUE(
      dialog.said[0].starts_with("error: Ошибка загрузки параметров из системного реестра!"));
  EXPECT_EQ(dialog.load.Unfilled,
            (std::vector<TExportField>{TExportField::OrderNo, TExportField::OrderName,
                                       TExportField::OrderDate}));
}

// Z-999 is not in the catalogue, so building the file fails after the dialog was accepted. said[0]
// is the overwrite question for the earlier file and said[1] is the build error. The earlier file
// is kept and no temporary file is left beside it.
TEST_F(ExportRunTest, AFailedBuildWritesNothingAndKeepsAnEarlierFile) {
  order_.GetPosition(1).Flugel1->MatList.push_back(Line("Z-999", 1, "1"));
  for (const auto& [format, title] :
       {std::pair{TExportFormat::TBM, "ТБМ Навигатор"},
        std::pair{TExportFormat::Vorne, "Ворне Бела"}, std::pair{TExportFormat::XML, "XML"}}) {
    const fs::path file = Home() / "out" / "earlier";
    Put(file, "the earlier export");
    FakeDialog dialog;
    dialog.edit = [&](TExportFields& fields) { fields.FileName = PathText(file); };
    ASSERT_TRUE(Export(format, dialog));
    EXPECT_EQ(dialog.said.at(1), "error: Ошибка записи данных в файл экспорта " +
                                     std::string(title) + " " + file.string() +
                                     "!\r\nВ каталоге отсутствуют данные для [Z-999]!\r\n(Поиск "
                                     "[Наименование] через [Код])")
        << title;
    EXPECT_EQ(Get(file), "the earlier export") << title;
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()),
              1)
        << title << ": no temporary file stays";
  }
}

// A text file that cannot be created throws Error instead of being reported.
TEST_F(ExportRunTest, ATextFileThatCannotBeCreatedRaises) {
  Put(Home() / "plain", "");
  FakeDialog dialog;
  dialog.edit = [&](TExportFields& fields) {
    fields.FileName = PathText(Home() / "plain" / "x.txt");
  };
  EXPECT_THROW(Export(TExportFormat::TBM, dialog), Error);
}

// The XML file cannot be created, so the upload to the closed port is never tried and there is no
// file to offer. That leaves one message.
TEST_F(ExportRunTest, AnXmlFileThatCannotBeCreatedIsReportedAndNotUploaded) {
  Put(Home() / "plain", "");
  setup_.ftpUpload = true;
  setup_.ftpHost = "127.0.0.1";
  setup_.ftpPort = test::ClosedPort();
  FakeDialog dialog;
  dialog.edit = [&](TExportFields& fields) {
    fields.FileName = PathText(Home() / "plain" / "x.xml");
  };
  ASSERT_TRUE(Export(TExportFormat::XML, dialog));
  ASSERT_EQ(dialog.said.size(), 1u);
  EXPECT_TRUE(dialog.said[0].starts_with("error: Ошибка записи данных в файл экспорта XML "))
      << dialog.said[0];
}

// The XML export with its upload and the question whether to open the file.
class XmlExportRunTest : public ExportRunTest {
 protected:
  XmlExportRunTest() {
    // The served folder and its "in" subfolder must exist before the server starts.
    fs::create_directories(Home() / "remote" / "in");
    server_.emplace(Home() / "remote", Home() / "ftp.log");
    setup_.ftpHost = "127.0.0.1";
    setup_.ftpPort = server_->Port();
    setup_.ftpUserName = "user";
    setup_.ftpPassword = "secret";
    setup_.ftpDir = "in";
    setup_.ftpUpload = true;
  }

  // The upload keeps the local file name, so the remote copy is the proposed file's name under
  // "in".
  fs::path Remote(const FakeDialog& dialog) const {
    return Home() / "remote" / "in" / File(dialog).filename();
  }

  std::optional<test::FtpTestServer> server_;
};

// The Upload box starts from setup_.ftpUpload. When ticked, the file arrives unchanged and is
// reported, and then the open question follows.
TEST_F(XmlExportRunTest, TheUploadBoxStartsFromTheSettingsAndSendsTheFile) {
  FakeDialog dialog;
  ASSERT_TRUE(Export(TExportFormat::XML, dialog));
  EXPECT_TRUE(dialog.shown->Upload);
  EXPECT_EQ(dialog.said,
            (std::vector<std::string>{"info: Заявка сохранена на сервер FTP.",
                                      "question: Откыть файл экспорта для просмотра?"}));
  EXPECT_EQ(Get(Remote(dialog)), Get(File(dialog)));

  setup_.ftpUpload = false;
  FakeDialog unticked;
  ASSERT_TRUE(Export(TExportFormat::XML, unticked));
  EXPECT_FALSE(unticked.shown->Upload);
  EXPECT_FALSE(fs::exists(Remote(unticked)));
}

// The cancelled first export only reveals the proposed file name. After a declined overwrite the
// file already there is uploaded, and said[0] is the question.
TEST_F(XmlExportRunTest, ADeclinedOverwriteStillSendsTheFileThatIsThere) {
  FakeDialog first;
  first.ok = false;
  Export(TExportFormat::XML, first);
  Put(File(first), "<earlier/>");
  FakeDialog dialog;
  dialog.overwrite = false;
  dialog.edit = [&](TExportFields& fields) { fields.FileName = first.shown->FileName; };
  ASSERT_TRUE(Export(TExportFormat::XML, dialog));
  EXPECT_EQ(dialog.said.at(1), "info: Заявка сохранена на сервер FTP.");
  EXPECT_EQ(Get(Remote(dialog)), "<earlier/>");
  EXPECT_EQ(Get(File(dialog)), "<earlier/>");
}

// A failed build contacts no server and leaves no file at the proposed name.
TEST_F(XmlExportRunTest, AFailedBuildIsNotSent) {
  order_.GetPosition(0).Flugel1->MatList.push_back(Line("Z-999", 1, "1"));
  FakeDialog dialog;
  ASSERT_TRUE(Export(TExportFormat::XML, dialog));
  ASSERT_EQ(dialog.said.size(), 1u) << "no upload, and no file to open";
  EXPECT_TRUE(dialog.said[0].starts_with("error: Ошибка записи данных в файл экспорта XML"));
  EXPECT_TRUE(server_->Commands().empty());
  EXPECT_FALSE(fs::exists(File(dialog)));
}

// The upload error comes first, and the written XML file stays.
TEST_F(XmlExportRunTest, AFailedUploadIsReportedAndTheExportStays) {
  setup_.ftpPassword = "wrong";
  FakeDialog dialog;
  ASSERT_TRUE(Export(TExportFormat::XML, dialog));
  EXPECT_EQ(dialog.said.at(0),
            "error: Неудачная попытка отправки файла на сервер. 530 Authentication failed.");
  EXPECT_TRUE(Get(File(dialog)).starts_with("<?xml version=\"1.0\"?><Order"));
}

// The fake viewer writes to a temporary file and then renames it, so the test never reads
// half-written content. PATH is restored before the assertions, and the loop waits up to 100 × 50
// ms because the viewer may finish after Export returns.
TEST_F(XmlExportRunTest, OpeningTheFileStartsTheDesktopsViewer) {
  // A viewer of our own on the PATH records what it was asked to open.
  const fs::path bin = Home() / "bin";
  Put(bin / "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > \"" + (Home() / "opened.tmp").string() +
                            "\"\nmv \"" + (Home() / "opened.tmp").string() + "\" \"" +
                            (Home() / "opened").string() + "\"\n");
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  const std::string path = std::string(::getenv("PATH"));
  ::setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
  setup_.ftpUpload = false;
  FakeDialog dialog;
  dialog.open = true;
  const bool done = Export(TExportFormat::XML, dialog);
  ::setenv("PATH", path.c_str(), 1);
  ASSERT_TRUE(done);
  for (int i = 0; i < 100 && !fs::exists(Home() / "opened"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(Get(Home() / "opened"), File(dialog).string());
}

}  // namespace
}  // namespace rxf
