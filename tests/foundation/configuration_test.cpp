/*
 * Checks how the program settles its configuration. This covers command-line switches, the folders
 * derived from a configuration's four stored folders, the database aliases, and
 * ResolveConfiguration's use of the user store and a chooser. Pure helpers are tested directly.
 * ConfigurationTest keeps a user store under TempHome's temporary home, records entries with
 * WriteConfigEntry, and resolves with a scripted chooser whose inputs it captures. Failures show
 * as a false result plus the messages recorded in RecordingUi.
 */
#include "foundation/configuration.h"

#include <gtest/gtest.h>

#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/recording_ui.h"
#include "foundation/temp_folder.h"
#include "support/messages.h"
#include "temp_home.h"

namespace rxf {
namespace {

namespace fs = std::filesystem;

// The result is the position of the matching parameter. Index 0, the program itself, is never
// searched, and a shorter text such as /develop does not match.
TEST(Configuration, FindSwitchMatchesASubstringOfAnyParameterIgnoringCase) {
  struct Case {
    const char* name;
    std::vector<std::string> params;
    int index;
  } cases[] = {
      {"exact", {"ramulex", "/developer"}, 1},
      {"inside another case", {"ramulex", "x/DEVELOPERx"}, 1},
      {"second parameter", {"ramulex", "/nopresentation", "/Developer"}, 2},
      {"the first that matches", {"ramulex", "/developer", "/developer"}, 1},
      {"the program does not count", {"/developer"}, -1},
      {"absent", {"ramulex", "/develop"}, -1},
      {"no parameters", {}, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindSwitch(c.params, "/developer"), c.index) << c.name;
}

TEST(Configuration, FoldersAreTrimmedAndJoined) {
  TConfiguration config;
  // Blanks are trimmed, and the catalogue and report folders lose their trailing / or \. The
  // server folder "/srv/x//" keeps one slash, and its subfolders are joined onto that with /,
  // giving "/srv/x//Orders".
  DeriveFolders(config, "Main", {"  /data/cat/  ", "/srv/x//", "/rep\\", "/tmp/t"});
  EXPECT_EQ(config.ConfigName, "Main");
  EXPECT_EQ(config.CatalogDir, "/data/cat");
  EXPECT_EQ(config.IniFileName, "/data/cat/RXFurniture.ini");
  EXPECT_EQ(config.ServerDir, "/srv/x/");
  EXPECT_EQ(config.ReportDir, "/rep");
  EXPECT_EQ(config.OrdersDir, "/srv/x//Orders");
  EXPECT_EQ(config.SelectionDir, "/srv/x//Selection");
  EXPECT_EQ(config.RecycledDir, "/srv/x//Recycled");
  EXPECT_EQ(config.ArchiveDir, "/srv/x//Archive");
  EXPECT_EQ(config.RegistryDir, "/srv/x//Registry");
  EXPECT_EQ(config.ExportDir, "/srv/x//Export");
}

TEST(Configuration, DatabasesAreOpenedCatalogueRegistryReport) {
  TConfiguration config;
  // The aliases come in the order catalogue, registry, report. The registry folder is the server
  // folder plus Registry.
  DeriveFolders(config, "Main", {"/cat", "/srv", "/rep", ""});
  const auto aliases = DatabaseAliases(config);
  ASSERT_EQ(aliases.size(), 3u);
  EXPECT_EQ(aliases[0].Name, "VIRI_Catalog");
  EXPECT_EQ(aliases[0].Folder, "/cat");
  EXPECT_EQ(aliases[1].Name, "VIRI_Registry");
  EXPECT_EQ(aliases[1].Folder, "/srv/Registry");
  EXPECT_EQ(aliases[2].Name, "VIRI_Report");
  EXPECT_EQ(aliases[2].Folder, "/rep");
}

class ConfigurationTest : public TempHome {
 protected:
  void Record(const std::string& name, const TConfigEntry& entry) {
    store_.Update([&](StoreKey& root) {
      WriteConfigEntry(root.CreateKey(kConfigKey).CreateKey(name), entry);
    });
  }
  void RecordDefault(const std::string& name) {
    store_.Update(
        [&](StoreKey& root) { root.CreateKey(kConfigKey).WriteText("DefaultConfig", name); });
  }
  // The four folders are catalogue, server, report and temp, all under base. None of them is
  // created here.
  TConfigEntry EntryIn(const fs::path& base) const {
    return {PathText(base / "cat"), PathText(base / "srv"), PathText(base / "rep"),
            PathText(base / "tmp")};
  }
  // Resolves with a chooser that records what it was shown and picks pick (nullopt: cancel).
  bool Resolve(std::optional<std::string> pick) {
    return ResolveConfiguration(
        config_, store_, ui_, [&](const std::vector<std::string>& names, std::size_t preselected) {
          shownNames_ = names;
          shownPreselected_ = preselected;
          ++chooserShown_;
          return pick;
        });
  }
  std::vector<std::string> Messages() const { return test::Messages(ui_); }

  UserStore store_{UserStore::DefaultFile()};
  RecordingUi ui_;
  TConfiguration config_;
  std::vector<std::string> shownNames_;
  // Starts at 99, outside every list used here, so a chooser that never ran leaves a value no real
  // call would.
  std::size_t shownPreselected_ = 99;
  int chooserShown_ = 0;
};

// Switches match ignoring case. The previous temp folder is read back from RXFLastTempDir.
TEST_F(ConfigurationTest, InitialisationReadsTheSwitchesAndThePreviousTempFolder) {
  store_.Update([](StoreKey& root) {
    root.CreateKey(kConfigKey).WriteText("RXFLastTempDir", "/tmp/old/123");
  });
  const TConfiguration config =
      InitConfiguration({"ramulex", "/NOPRESENTATION", "/developer"}, store_, ui_);
  EXPECT_TRUE(config.DeveloperMode);
  EXPECT_FALSE(config.ShowPresentation);
  EXPECT_EQ(config.LastTempDir, "/tmp/old/123");
}

TEST_F(ConfigurationTest, InitialisationCreatesTheConfigurationKey) {
  // Without switches the presentation stays on. The configuration key must exist afterwards even
  // though nothing was stored under it.
  const TConfiguration config = InitConfiguration({"ramulex"}, store_, ui_);
  EXPECT_FALSE(config.DeveloperMode);
  EXPECT_TRUE(config.ShowPresentation);
  EXPECT_EQ(config.LastTempDir, "");
  EXPECT_NE(store_.Read().FindKey(kConfigKey), nullptr);
}

TEST_F(ConfigurationTest, NoConfigurationIsAnError) {
  // With no configurations the chooser is never shown, so the pick passed in is never used.
  EXPECT_FALSE(Resolve("never asked"));
  EXPECT_EQ(chooserShown_, 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{"В системе не установлены пути доступа к базам "
                                                 "данных!\r\nИнсталлируйте заново программу!"});
}

TEST_F(ConfigurationTest, OneConfigurationIsStillOfferedAndResolvesEveryFolder) {
  // A single configuration still goes through the chooser. The temp folder is newly made under the
  // stored temp folder, and LastTempDir becomes that folder.
  Record("Main", EntryIn(Home()));
  config_.LastTempDir = "/previous/5";
  ASSERT_TRUE(Resolve("Main"));
  EXPECT_EQ(chooserShown_, 1);
  EXPECT_EQ(shownNames_, std::vector<std::string>{"Main"});
  EXPECT_EQ(config_.ConfigName, "Main");
  EXPECT_EQ(config_.CatalogDir, PathText(Home() / "cat"));
  EXPECT_EQ(config_.IniFileName, PathText(Home() / "cat" / "RXFurniture.ini"));
  EXPECT_EQ(config_.ExportDir, PathText(Home() / "srv" / "Export"));
  const fs::path temp = DiskPath(config_.TempDir);
  EXPECT_EQ(temp.parent_path(), Home() / "tmp");
  EXPECT_TRUE(IsTempFolderName(temp)) << temp;
  EXPECT_TRUE(fs::is_directory(temp));
  EXPECT_EQ(config_.LastTempDir, config_.TempDir);
  EXPECT_TRUE(ui_.Entries().empty());
}

TEST_F(ConfigurationTest, TheDefaultConfigurationIsPreselectedWhenItExists) {
  // Names are offered sorted ignoring case. The default preselects only on an exact,
  // case-sensitive match, otherwise index 0. Each case rewrites DefaultConfig and resolves again
  // on the same store.
  for (const char* name : {"Beta", "alpha", "Gamma"})
    Record(name, EntryIn(Home()));
  struct Case {
    const char* name;
    std::string defaultConfig;
    std::size_t preselected;
  } cases[] = {
      {"exact name", "Beta", 1},
      {"another case is no match", "beta", 0},
      {"absent configuration", "Delta", 0},
  };
  for (const auto& c : cases) {
    RecordDefault(c.defaultConfig);
    EXPECT_TRUE(Resolve("Gamma")) << c.name;
    EXPECT_EQ(shownNames_, (std::vector<std::string>{"alpha", "Beta", "Gamma"})) << c.name;
    EXPECT_EQ(shownPreselected_, c.preselected) << c.name;
    EXPECT_EQ(config_.ConfigName, "Gamma") << c.name;
  }
}

TEST_F(ConfigurationTest, CancellingEndsSilentlyAndClearsThePreviousTempFolder) {
  // Cancelling returns false with no message, clears LastTempDir and makes no temp folder.
  Record("Main", EntryIn(Home()));
  config_.LastTempDir = "/previous/5";
  EXPECT_FALSE(Resolve(std::nullopt));
  EXPECT_TRUE(ui_.Entries().empty());
  EXPECT_EQ(config_.LastTempDir, "");
  EXPECT_FALSE(fs::exists(Home() / "tmp"));
}

TEST_F(ConfigurationTest, AChosenConfigurationThatVanishedIsAnError) {
  Record("Main", EntryIn(Home()));
  EXPECT_FALSE(Resolve("Other"));
  EXPECT_EQ(Messages(), std::vector<std::string>{"Ошибка открытия конфигурации Other!\r\nУказанная "
                                                 "конфигурация не числиться в списке."});
}

TEST_F(ConfigurationTest, AValueOfAnotherTypeIsARegistryReadError) {
  Record("Main", EntryIn(Home()));
  // An integer stored where text is expected fails the whole resolution, and the message names the
  // value and its key.
  store_.Update([](StoreKey& root) {
    root.FindKey(kConfigKey)->FindKey("Main")->WriteInteger("RXFReportDir", 1);
  });
  EXPECT_FALSE(Resolve("Main"));
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "Ошибка чтения системного реестра!\r\n(Значение «RXFReportDir» "
                            "раздела «Main» хранится с другим типом данных)"});
}

TEST_F(ConfigurationTest, ATempFolderThatCannotBeMadeIsARegistryReadError) {
  // The stored temp path names a plain file, so no temp folder can be made there.
  Put(Home() / "file", "not a folder");
  TConfigEntry entry = EntryIn(Home());
  entry.TempDir = PathText(Home() / "file");
  Record("Main", entry);
  EXPECT_FALSE(Resolve("Main"));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(
      Messages()[0].starts_with("Ошибка чтения системного реестра!\r\n(Не удалось создать "
                                "папку «" +
                                (Home() / "file").string()))
      << Messages()[0];
}

TEST_F(ConfigurationTest, EmptyServerAndTempFoldersUseTheUserDataFolder) {
  // A server folder of blanks and an empty temp folder both fall back to data/ramulex under the
  // home. Temp folders then go into its temp subfolder.
  Record("Main", {PathText(Home() / "cat"), "  ", PathText(Home() / "rep"), ""});
  ASSERT_TRUE(Resolve("Main"));
  const fs::path data = Home() / "data" / "ramulex";
  EXPECT_EQ(config_.ServerDir, PathText(data));
  EXPECT_EQ(config_.OrdersDir, PathText(data / "Orders"));
  EXPECT_EQ(DiskPath(config_.TempDir).parent_path(), data / "temp");
}

TEST_F(ConfigurationTest, ADamagedStoreIsARegistryReadError) {
  // A store file holding "{" cannot be read. Resolve reports this as a registry read error and
  // returns false.
  Put(store_.File(), "{");
  EXPECT_FALSE(Resolve("Main"));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(Messages()[0].starts_with(
      "Ошибка чтения системного реестра!\r\n(Файл настроек пользователя повреждён"))
      << Messages()[0];
}

TEST_F(ConfigurationTest, ConfigurationsAreFoundIgnoringCase) {
  // Lookup by name ignores case, unlike the default preselection. An empty name finds nothing.
  Record("Main", EntryIn(Home()));
  RecordDefault("Main");
  const TConfigList list = ListConfigurations(store_);
  EXPECT_EQ(list.Names, std::vector<std::string>{"Main"});
  EXPECT_EQ(list.DefaultConfig, "Main");
  EXPECT_EQ(FindConfiguration(store_, "MAIN")->CatalogDir, PathText(Home() / "cat"));
  EXPECT_FALSE(FindConfiguration(store_, "Other").has_value());
  EXPECT_FALSE(FindConfiguration(store_, "").has_value());
}

}  // namespace
}  // namespace rxf
