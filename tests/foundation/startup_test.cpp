/*
 * Drives RunApplication end to end against fake application parts that record each call as text,
 * so every test can compare the exact order of start-up and shut-down steps. The fixture writes a
 * configuration entry named Main into the user store. The firm settings file sits in that entry's
 * cat folder, and RecordingUi collects the messages shown. Each test varies one input, such as the
 * settings file, stored settings, command-line switches, the picked entry or a part made to throw,
 * and then checks the steps, the messages, the settings file and what the store keeps afterwards.
 * FirmDataWarning is also checked directly on setups filled by hand.
 */
#include "foundation/startup.h"

#include <gtest/gtest.h>

#include "foundation/cp1251.h"
#include "foundation/currency_load_file.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "foundation/format.h"
#include "foundation/ini_file.h"
#include "foundation/recording_ui.h"
#include "support/messages.h"
#include "temp_home.h"

namespace rxf {
namespace {

namespace fs = std::filesystem;

// Records every step in order, as text; a step named in failAt raises instead.
class RecordingParts : public TApplicationParts {
 public:
  // Every overridden call appends here in call order, and the tests compare whole sequences.
  std::vector<std::string> steps;
  // The recorded step text at which Step throws. The empty default never matches, because no
  // recorded step is empty.
  std::string failAt;
  // What EditFirmData returns. The default, false, plays a cancelled firm dialog.
  bool confirmFirmDialog = false;
  // Lets a test change the firm data the way a user would inside the dialog, before it is
  // confirmed or cancelled.
  std::function<void(TrxfSetup&)> editFirm = [](TrxfSetup&) {};
  // Runs inside RunMainLoop, so a test can act while the application is in its main loop.
  std::function<void()> mainLoop = [] {};

  bool EditFirmData(TrxfSetup& setup) override {
    Step("EditFirmData");
    editFirm(setup);
    return confirmFirmDialog;
  }
  void StartNews() override { Step("StartNews"); }
  void StopNews() override { Step("StopNews"); }
  void ShowSplash() override { Step("ShowSplash"); }
  // Splash labels arrive in CP1251 and are decoded, so the recorded steps compare with UTF-8
  // literals. Titles are recorded unconverted.
  void SetSplashLabel(std::string_view text) override { Step("SplashLabel " + Cp1251ToUtf8(text)); }
  void SetSplashProgress(int percent) override { Step("Progress " + std::to_string(percent)); }
  void CloseSplash() override { Step("CloseSplash"); }
  void SetTitle(std::string_view title) override { Step("Title " + std::string(title)); }
  void CreateReportModule() override { Step("CreateReportModule"); }
  void CreateCatalogModule() override { Step("CreateCatalogModule"); }
  void CreateMainWindow() override { Step("CreateMainWindow"); }
  void CreateExportFilters() override { Step("CreateExportFilters"); }
  void OpenDatabase(const TDatabaseAlias& alias) override { Step("OpenDatabase " + alias.Name); }
  void OpenCatalogTables() override { Step("OpenCatalogTables"); }
  void SetMainWindowState(TWindowState state) override {
    Step("MainWindowState " + std::to_string(static_cast<int>(state)));
  }
  void QueueFirstAction(TFirstAction action) override {
    // Names are indexed by the enumerator's numeric value, so this list has to follow the order of
    // TFirstAction.
    static const char* const kNames[] = {"OpenOrderRegistry", "ShowPresentation",
                                         "LoadCurrencyRates", "RefreshNews"};
    Step(std::string("Queue ") + kNames[static_cast<int>(action)]);
  }
  void RunMainLoop() override {
    Step("RunMainLoop");
    mainLoop();
  }
  void DestroyParts() override { Step("DestroyParts"); }

 private:
  // Records before throwing, so the failing step still appears in steps. The message goes into
  // Error as CP1251, and the failure test expects it back as UTF-8 among the shown messages.
  void Step(const std::string& step) {
    steps.push_back(step);
    if (step == failAt)
      throw Error(Utf8ToCp1251("Сбой: " + step));
  }
};

// Name, phone and e-mail are all usable, so the firm check passes; lines end in CRLF.
const std::string kValidFirm = "[Firm]\r\nName=ООО Окна\r\nPhone1=123\r\nEMail=a@b.ru\r\n";

class StartupTest : public TempHome {
 protected:
  // Registers configuration Main with four folders under the test home. The settings file is then
  // looked up in the first, cat, and the currency-load file lives in the second, srv.
  void SetUp() override {
    store_.Update([&](StoreKey& root) {
      WriteConfigEntry(root.CreateKey(kConfigKey).CreateKey("Main"),
                       {PathText(Home() / "cat"), PathText(Home() / "srv"),
                        PathText(Home() / "rep"), PathText(Home() / "tmp")});
    });
  }

  fs::path IniPath() const { return Home() / "cat" / "RXFurniture.ini"; }
  // The settings file is kept in CP1251, as the checks that decode it with Cp1251ToUtf8 show.
  void PutIni(const std::string& utf8) { Put(IniPath(), Utf8ToCp1251(utf8)); }

  // The picker ignores the offered list and index and returns pick, where std::nullopt plays a
  // cancelled choice. It captures pick by reference, which stays valid because RunApplication
  // finishes before Run returns.
  void Run(std::vector<std::string> params = {"ramulex"},
           std::optional<std::string> pick = "Main") {
    RunApplication(run_, parts_, params,
                   [&](const std::vector<std::string>&, std::size_t) { return pick; });
  }

  std::vector<std::string> Messages() const { return test::Messages(ui_); }
  // Yields "missing" when the value is absent, which keeps that case apart from an empty recorded
  // folder.
  std::string RecordedTempDir() const {
    return store_.Read().FindKey(kConfigKey)->ReadText("RXFLastTempDir").value_or("missing");
  }
  // The presence of AutoReg serves as the sign that the settings were saved at exit.
  bool SettingsSaved() const {
    const StoreKey root = store_.Read();
    const StoreKey* key = root.FindKey(kSettingsKey);
    return key != nullptr && key->ValueExists("AutoReg");
  }

  // Declared before run_, which refers to store_ and ui_. Members are initialised in declaration
  // order, so moving these below run_ would hand it unconstructed objects.
  UserStore store_{UserStore::DefaultFile()};
  RecordingUi ui_;
  // Setup starts null; RunApplication fills it for the run and clears it again, as the full-run
  // test checks.
  TRunContext run_{store_, ui_, DesktopFormats(), {}, nullptr};
  RecordingParts parts_;
};

TEST_F(StartupTest, AFullRunGoesUpAndDownInOrder) {
  PutIni(kValidFirm);
  store_.Update([](StoreKey& root) {
    root.CreateKey(kSettingsKey).WriteInteger("DezeredezMainWinState", 2);
  });
  // Changing the window state during the main loop shows that the value stored at exit comes from
  // the live setup: 2 was stored before, and Minimized is written back as 1.
  parts_.mainLoop = [&] { run_.Setup->DezeredezMainWinState = TWindowState::Minimized; };
  Run();
  // The splash moves through 0, 2, 20, 40 and 100. The three databases open after the export
  // filters, all four first actions are queued before the splash closes, and StopNews and
  // DestroyParts come after the main loop.
  EXPECT_EQ(parts_.steps, (std::vector<std::string>{"StartNews",
                                                    "ShowSplash",
                                                    "Progress 0",
                                                    "SplashLabel Загрузка системы...",
                                                    "Progress 2",
                                                    "Title Ramulex ZUZADEVOR",
                                                    "CreateReportModule",
                                                    "CreateCatalogModule",
                                                    "Progress 20",
                                                    "CreateMainWindow",
                                                    "Progress 40",
                                                    "CreateExportFilters",
                                                    "OpenDatabase VIRI_Catalog",
                                                    "OpenDatabase VIRI_Registry",
                                                    "OpenDatabase VIRI_Report",
                                                    "OpenCatalogTables",
                                                    "MainWindowState 2",
                                                    "Queue OpenOrderRegistry",
                                                    "Queue ShowPresentation",
                                                    "Queue LoadCurrencyRates",
                                                    "Queue RefreshNews",
                                                    "Progress 100",
                                                    "CloseSplash",
                                                    "RunMainLoop",
                                                    "StopNews",
                                                    "DestroyParts"}));
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  EXPECT_EQ(run_.Setup, nullptr);
  // The folder used for this run is recorded in the store and still exists on disk after the run
  // ends.
  EXPECT_EQ(RecordedTempDir(), run_.Config.TempDir);
  EXPECT_TRUE(fs::is_directory(DiskPath(run_.Config.TempDir)));
  EXPECT_EQ(store_.Read().FindKey(kSettingsKey)->ReadInteger("DezeredezMainWinState"), 1);
  // The FTP port is written to the settings file at exit, although kValidFirm has no FTP section.
  EXPECT_EQ(ReadIniFile(IniPath()).ReadString("FTP", "ftpPort", ""), "21");
}

TEST_F(StartupTest, TheNextStartDeletesThePreviousTempFolderEvenWhenCancelled) {
  PutIni(kValidFirm);
  Run();
  const fs::path previous = DiskPath(run_.Config.TempDir);
  // Putting a file in the first run's temp folder means the next start must remove a folder that
  // is not empty.
  Put(previous / "engine.tmp", "x");
  parts_.steps.clear();
  // A cancelled pick runs only DestroyParts and shows no message. The previous folder is still
  // removed, and the recorded folder is cleared to an empty text.
  Run({"ramulex"}, std::nullopt);
  EXPECT_FALSE(fs::exists(previous));
  EXPECT_TRUE(ui_.Entries().empty());
  EXPECT_EQ(RecordedTempDir(), "");
  EXPECT_EQ(parts_.steps, std::vector<std::string>{"DestroyParts"});
}

TEST_F(StartupTest, APreviousTempFolderWithoutANumberNameIsKept) {
  // A recorded folder whose name is not a number is left in place with its contents when the next
  // start deals with it.
  Put(Home() / "documents" / "order.rfo", "x");
  store_.Update([&](StoreKey& root) {
    root.CreateKey(kConfigKey).WriteText("RXFLastTempDir", PathText(Home() / "documents"));
  });
  Run({"ramulex"}, std::nullopt);
  EXPECT_TRUE(fs::exists(Home() / "documents" / "order.rfo"));
}

TEST_F(StartupTest, TheFirstActionsFollowTheSettingsAndTheSwitch) {
  PutIni(kValidFirm);
  // AutoOpenReg 0 drops the order registry, /nopresentation drops the presentation, and a currency
  // load recorded today drops the rate loading, so only the news refresh is queued.
  store_.Update(
      [](StoreKey& root) { root.CreateKey(kSettingsKey).WriteInteger("AutoOpenReg", 0); });
  fs::create_directories(Home() / "srv");
  WriteLastCurrencyLoad(PathText(Home() / "srv" / "Ramulex.lcu"), Today());
  Run({"ramulex", "/nopresentation"});
  std::vector<std::string> queued;
  for (const std::string& step : parts_.steps)
    if (step.starts_with("Queue "))
      queued.push_back(step);
  EXPECT_EQ(queued, std::vector<std::string>{"Queue RefreshNews"});
}

TEST_F(StartupTest, AMissingSettingsFileEndsTheRunWithoutSavingAnything) {
  // No settings file was put, so the run warns and stops. The file is not created and no settings
  // are saved, but the temp folder is still recorded.
  Run();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Не найден файл конфигурации! Переустановите "
                                                 "программу или произведите настройку вручную!"});
  EXPECT_EQ(ui_.Entries()[0].kind, RecordingUi::Kind::Warning);
  EXPECT_EQ(parts_.steps, std::vector<std::string>{"DestroyParts"});
  EXPECT_FALSE(fs::exists(IniPath()));
  EXPECT_FALSE(SettingsSaved());
  EXPECT_EQ(RecordedTempDir(), run_.Config.TempDir);
}

TEST_F(StartupTest, ATaxRateThatIsNoNumberEndsTheRunWithoutSavingAnything) {
  const std::string content = kValidFirm + "[Tax]\r\nNDSTax=много\r\n";
  PutIni(content);
  // A tax rate that is not a number is shown as an error rather than a warning, and the run leaves
  // the settings file byte for byte as it was.
  Run();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Ставка НДС «много» (ключ NDSTax раздела Tax "
                                                 "файла настроек) не является числом"});
  EXPECT_EQ(ui_.Entries()[0].kind, RecordingUi::Kind::Error);
  EXPECT_EQ(parts_.steps, std::vector<std::string>{"DestroyParts"});
  EXPECT_EQ(Cp1251ToUtf8(Get(IniPath())), content);
  EXPECT_FALSE(SettingsSaved());
}

// Fields are checked in the order name, phone, e-mail, and only the first unusable one is
// reported, so the all-empty case names only the organisation.
TEST(Startup, OnlyTheFirstUnusableFirmParticularIsReported) {
  struct Case {
    const char* name;
    std::string firmName, phone1, email;
    std::optional<std::string> warning;
  } cases[] = {
      {"all usable", "ООО Окна", "123", "a@b", std::nullopt},
      {"empty name", "", "", "", "Пропишите корректно наименование Вашей организации!"},
      {"placeholder name in capitals", "НАИМЕНОВАНИЕ ВАШЕЙ ОРГАНИЗАЦИИ", "123", "a@b",
       "Пропишите корректно наименование Вашей организации!"},
      {"empty phone", "ООО", "", "",
       "Пропишите корректно как минимум один контактный номер для связи!"},
      {"placeholder phone", "ООО", "телефон", "a@b",
       "Пропишите корректно как минимум один контактный номер для связи!"},
      {"empty e-mail", "ООО", "123", "", "Пропишите корректно адрес электронной почты!"},
  };
  TConfiguration noFile;
  UserStore store("/nonexistent/user-store.json");
  RecordingUi ui;
  for (const auto& c : cases) {
    // Each case builds a fresh setup over an empty configuration and sets just the three firm
    // fields. The name and phone are converted to CP1251, while the e-mail is passed as it is.
    TrxfSetup setup(noFile, store, ui, DesktopFormats());
    setup.Name = Utf8ToCp1251(c.firmName);
    setup.Phone1 = Utf8ToCp1251(c.phone1);
    setup.EMail = c.email;
    const auto warning = FirmDataWarning(setup);
    // A warning comes back in CP1251 and is decoded for the comparison; no warning maps to
    // std::nullopt.
    EXPECT_EQ(warning ? std::optional(Cp1251ToUtf8(*warning)) : std::nullopt, c.warning) << c.name;
  }
}

TEST_F(StartupTest, FirmDataConfirmedAtStartAreSavedAndTheRunEnds) {
  // The placeholder name here is in mixed case, while the direct check uses capitals, so the match
  // ignores case.
  PutIni("[Firm]\r\nName=Наименование Вашей организации\r\n");
  // The dialog is confirmed with corrected data, which are written to the settings file. The user
  // is then told to restart, and the run ends right after the dialog.
  parts_.confirmFirmDialog = true;
  parts_.editFirm = [](TrxfSetup& setup) {
    setup.Name = "ООО Окна"_w;
    setup.Phone1 = "123";
    setup.EMail = "a@b.ru";
  };
  Run();
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{"Пропишите корректно наименование Вашей организации!",
                                      "Необходимо перезапустить программу!"}));
  EXPECT_EQ(parts_.steps, (std::vector<std::string>{"EditFirmData", "DestroyParts"}));
  const IniFile ini = ReadIniFile(IniPath());
  EXPECT_EQ(Cp1251ToUtf8(ini.ReadString("Firm", "Name", "")), "ООО Окна");
  EXPECT_EQ(ini.ReadString("Firm", "EMail", ""), "a@b.ru");
  EXPECT_TRUE(SettingsSaved());
}

TEST_F(StartupTest, ACancelledFirmDialogEndsTheRunWithoutTheRestartWarning) {
  // The phone is missing and the dialog is cancelled, so only the warning is shown and nothing
  // follows but DestroyParts.
  PutIni("[Firm]\r\nName=ООО Окна\r\n");
  Run();
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "Пропишите корректно как минимум один контактный номер для связи!"});
  EXPECT_EQ(parts_.steps, (std::vector<std::string>{"EditFirmData", "DestroyParts"}));
}

TEST_F(StartupTest, AFailureWhileCreatingThePartsIsShownAndTheMainLoopStillRuns) {
  PutIni(kValidFirm);
  // The throw in CreateMainWindow skips the remaining creation and start steps. The run still
  // closes the splash, enters the main loop and saves the settings at exit.
  parts_.failAt = "CreateMainWindow";
  Run();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Сбой: CreateMainWindow"});
  // Compares the last six steps, from the progress mark before the failing call to the end.
  EXPECT_EQ(std::vector<std::string>(parts_.steps.end() - 6, parts_.steps.end()),
            (std::vector<std::string>{"Progress 20", "CreateMainWindow", "CloseSplash",
                                      "RunMainLoop", "StopNews", "DestroyParts"}));
  EXPECT_TRUE(SettingsSaved());
}

TEST_F(StartupTest, ASettingsFileThatCannotBeWrittenAtExitIsShownAndTheExitGoesOn) {
  PutIni(kValidFirm);
  // Replacing the settings file with a folder of the same name during the main loop makes the
  // exit's handling of that file fail. A single message names the file, and recording the temp
  // folder and DestroyParts still follow.
  parts_.mainLoop = [&] {
    fs::remove(IniPath());
    fs::create_directory(IniPath());
  };
  Run();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(Messages()[0].starts_with("Не удалось прочитать файл «" + IniPath().string()))
      << Messages()[0];
  EXPECT_EQ(RecordedTempDir(), run_.Config.TempDir);
  EXPECT_EQ(parts_.steps.back(), "DestroyParts");
}

TEST_F(StartupTest, ADamagedStoreStopsTheRunBeforeAnythingStarts) {
  // An unparsable store file stops the run before any part is called, and the damaged file is left
  // as it was instead of being overwritten.
  Put(store_.File(), "{");
  Run();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(Messages()[0].starts_with("Ошибка чтения системного реестра!\r\n(")) << Messages()[0];
  EXPECT_TRUE(parts_.steps.empty());
  EXPECT_EQ(Get(store_.File()), "{");
}

TEST_F(StartupTest, TheBundledDemoSettingsPassTheFirmCheck) {
  // The bundled demo settings are read as UTF-8 text and stored in CP1251, like the other settings
  // files here.
  Put(IniPath(), Utf8ToCp1251(Get(fs::path(RXF_TEST_DATA) / ".." / ".." / "data" / "demo" /
                                  "RXFurniture.ini")));
  // Points the configuration straight at the copy instead of running the application, so only
  // loading and the firm check are exercised.
  run_.Config.IniFileName = PathText(IniPath());
  const TrxfSetup setup(run_.Config, store_, ui_, DesktopFormats());
  EXPECT_TRUE(setup.Loaded);
  EXPECT_EQ(FirmDataWarning(setup), std::nullopt);
  EXPECT_TRUE(ui_.Entries().empty());
}

}  // namespace
}  // namespace rxf
