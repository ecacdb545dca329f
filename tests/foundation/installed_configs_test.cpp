/*
 * Checks the list of installed configurations kept in a UserStore: adding entries, listing names
 * and the default, finding an entry by name regardless of case, refusing bad names, and removing
 * entries.
 */
#include "foundation/installed_configs.h"

#include <gtest/gtest.h>

#include "foundation/cp1251.h"
#include "support/messages.h"
#include "temp_home.h"

namespace rxf {
namespace {

using test::ErrorText;

class InstalledConfigs : public TempHome {
 protected:
  UserStore store_{UserStore::DefaultFile()};
  // The fields are, in order, the catalogue, server, report and temp directories, as the reads
  // below confirm.
  const TConfigEntry entry_{"/cat", "/srv", "/rep", ""};
};

TEST_F(InstalledConfigs, AddedConfigurationsAreListedAndRead) {
  AddInstalledConfig(store_, "Demo", entry_, false);
  // The last argument makes this entry the default.
  AddInstalledConfig(store_, "Склад"_w, {"/c2", "/s2", "/r2", "/t2"}, true);
  const TConfigList list = ListConfigurations(store_);
  EXPECT_EQ(list.Names, (std::vector<std::string>{"Demo", std::string("Склад"_w)}));
  EXPECT_EQ(list.DefaultConfig, std::string("Склад"_w));
  // A lower-case Cyrillic name finds the entry, so the lookup ignores case in the code page too.
  const auto read = FindConfiguration(store_, "склад"_w);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->CatalogDir, "/c2");
  EXPECT_EQ(read->ServerName, "/s2");
  EXPECT_EQ(read->ReportDir, "/r2");
  EXPECT_EQ(read->TempDir, "/t2");
}

TEST_F(InstalledConfigs, AddingRefusesAnExistingOrUnusableName) {
  AddInstalledConfig(store_, "Demo", entry_, false);
  EXPECT_EQ(ErrorText([&] { AddInstalledConfig(store_, "DEMO", entry_, false); }),
            "Конфигурация DEMO уже существует");
  // An empty name and a name containing a backslash are refused. None of the refused adds changes
  // the list.
  for (const char* name : {"", "a\\b"})
    EXPECT_NE(ErrorText([&] { AddInstalledConfig(store_, name, entry_, false); }), test::kNoError)
        << name;
  EXPECT_EQ(ListConfigurations(store_).Names, std::vector<std::string>{"Demo"});
}

TEST_F(InstalledConfigs, RemovingTakesTheDefaultThatNamedIt) {
  AddInstalledConfig(store_, "Demo", entry_, true);
  AddInstalledConfig(store_, "Main", entry_, false);
  EXPECT_FALSE(RemoveInstalledConfig(store_, "Other"));
  EXPECT_TRUE(RemoveInstalledConfig(store_, "demo"));
  const TConfigList list = ListConfigurations(store_);
  EXPECT_EQ(list.Names, std::vector<std::string>{"Main"});
  // Removing the default entry leaves no default; the default does not move to another entry.
  EXPECT_EQ(list.DefaultConfig, "");
  EXPECT_FALSE(RemoveInstalledConfig(store_, "Demo"));
}

}  // namespace
}  // namespace rxf
