// ramulex order new: an order file of calculated positions, readable by order show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/command_run.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using rxf::test::CommandRun;
using rxf::test::Ramulex;

// The demo data under the repository root supplies both the catalogue and the position files used
// here.
const fs::path kDemo = fs::path(RXF_REPOSITORY) / "data/demo";

class OrderNew : public ::testing::Test {
 protected:
  // Builds an order new command for order number D-7 against the demo catalogue. It writes the
  // named file inside this test's temporary folder and takes the position paths, separated by
  // spaces, as its last arguments.
  std::string Args(const std::string& out, const std::string& positions) const {
    return "order new --catalogue " + (kDemo / "catalogue").string() + " --no D-7 --out " +
           (folder_ / out).string() + " " + positions;
  }
  std::string Position(const char* name) const { return (kDemo / "positions" / name).string(); }

  // Each test gets its own temporary folder, so order files from one test never meet those of
  // another.
  const rxf::test::TempDir folder_;
};

TEST_F(OrderNew, WritesAnOrderOfCalculatedPositions) {
  // Two positions go into one order; the summary line must count both and give their total.
  const CommandRun made = Ramulex(Args("d7.rfo370", Position("okno-1-stvorka-700x1400.json") + " " +
                                                        Position("dver-vhodnaya.json")));
  ASSERT_EQ(made.status, 0) << made.err;
  // The total is printed with a space between the thousands and a comma before the fraction.
  EXPECT_NE(made.out.find("Заказ D-7: позиций 2, сумма 22 531,12"), std::string::npos) << made.out;
  // Reading the written file back proves it is a valid order: a position name and the same total
  // must appear.
  const CommandRun shown = Ramulex("order show " + (folder_ / "d7.rfo370").string());
  ASSERT_EQ(shown.status, 0) << shown.err;
  EXPECT_NE(shown.out.find("dver-vhodnaya"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("22 531,12"), std::string::npos) << shown.out;
}

// The order stores what the calculation gave, and order show prints all of it: each sash's sides,
// items and material lines read back field for field as ramulex calc printed them.
TEST_F(OrderNew, ShowAsJsonPrintsEveryStoredFieldOfThePositions) {
  const std::string position = Position("okno-2-stvorki-shtulp.json");
  // The order is written first. order show then reads it as JSON, and calc on the same position
  // file gives the reference that each stored field is compared with.
  ASSERT_EQ(Ramulex(Args("s.rfo370", position)).status, 0);
  const CommandRun shown = Ramulex("order show --format json " + (folder_ / "s.rfo370").string());
  ASSERT_EQ(shown.status, 0) << shown.err;
  const json order = json::parse(shown.out);
  const CommandRun calculated =
      Ramulex("calc --catalogue " + (kDemo / "catalogue").string() + " " + position);
  const json result = json::parse(calculated.out);

  ASSERT_EQ(order["Positions"].size(), 1u);
  const json& stored = order["Positions"][0];
  EXPECT_EQ(stored["FlugelMode"], 1);
  EXPECT_EQ(stored["Price"], result["Price"]);
  for (const char* name : {"Flugel1", "Flugel2"}) {
    const json& sash = stored[name];
    const json& expected = result[name];
    EXPECT_EQ(sash["DornType"], expected["DornType"]) << name;
    // The stored sash keeps one point per side line of the calculation.
    EXPECT_EQ(sash["Points"].size(), expected["Lines"].size()) << name;
    ASSERT_EQ(sash["Lines"].size(), expected["Lines"].size()) << name;
    for (std::size_t i = 0; i < sash["Lines"].size(); ++i) {
      for (const auto& [field, value] : expected["Lines"][i].items()) {
        if (field != "Length") {  // derived from the vertices, not stored
          EXPECT_EQ(sash["Lines"][i][field], value) << name << " side " << i << " " << field;
        }
      }
    }
    // The stored items sit under FurnComp, while calc prints them at the sash's top level. Every
    // field calc printed must match.
    const json& items = sash["FurnComp"]["Items"];
    ASSERT_EQ(items.size(), expected["Items"].size()) << name;
    for (std::size_t i = 0; i < items.size(); ++i)
      for (const auto& [field, value] : expected["Items"][i].items())
        EXPECT_EQ(items[i][field], value) << name << " item " << i << " " << field;
    ASSERT_EQ(sash["MatList"].size(), expected["MatList"].size()) << name;
    for (std::size_t i = 0; i < items.size(); ++i)
      for (const auto& [field, value] : expected["MatList"][i].items())
        EXPECT_EQ(sash["MatList"][i][field], value) << name << " line " << i << " " << field;
    // Each stored sash must name its kit by a non-empty ComplectID.
    EXPECT_FALSE(sash["FurnComp"]["ComplectID"].get<std::string>().empty()) << name;
  }
}

// Two refusals are checked. An existing target is left untouched and the program ends with status
// 2, naming --replace. A failing calculation ends with status 1 and creates no file.
TEST_F(OrderNew, NeverWritesOverAFileOrAfterAFailure) {
  // The known content "previous" shows afterwards whether the file was overwritten.
  std::ofstream(folder_ / "old.rfo370") << "previous";
  const CommandRun refused = Ramulex(Args("old.rfo370", Position("okno-arochnoe.json")));
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("--replace"), std::string::npos) << refused.err;
  std::ifstream old(folder_ / "old.rfo370");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>()),
            "previous");

  const fs::path broken = folder_ / "broken.json";
  // The sash names kit NOPE, which the demo catalogue does not hold, so the calculation fails
  // after the arguments were accepted.
  std::ofstream(broken) << R"({"Width": 700, "Height": 1400, "FalzType": 101, "FlugelType": 401,
                               "Flugel1": {"DornType": 201, "ComplectID": "NOPE"}})";
  const CommandRun failed = Ramulex(Args("new.rfo370", broken.string()));
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.err.find("Комплект фурнитуры [NOPE] не найден в документации!"),
            std::string::npos)
      << failed.err;
  // A failed order leaves no partial file behind.
  EXPECT_FALSE(fs::exists(folder_ / "new.rfo370"));
}

}  // namespace
