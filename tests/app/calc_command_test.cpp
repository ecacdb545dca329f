// ramulex calc as a caller sees it: exit status, standard output and standard error.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_run.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;

const std::filesystem::path kDemo = std::filesystem::path(RXF_REPOSITORY) / "data/demo";

using rxf::test::CommandRun;
using rxf::test::TempDir;

CommandRun Calc(const std::string& arguments) {
  // Runs the program with the calc command and the given arguments, returning its exit status,
  // standard output and standard error.
  return rxf::test::Ramulex("calc " + arguments);
}

std::string DemoArgs(const std::string& position, const std::string& options = "") {
  // Options come first, then the catalogue, then the position file. For example,
  // DemoArgs("a.json", "--explain") gives " --explain --catalogue <demo>/catalogue
  // <demo>/positions/a.json".
  return options + " --catalogue " + (kDemo / "catalogue").string() + " " +
         (kDemo / "positions" / position).string();
}

std::filesystem::path WritePosition(const TempDir& folder, const std::string& name,
                                    const std::string& text) {
  const auto path = folder / name;
  // The temporary stream is flushed and closed at the end of this statement, before the path is
  // handed to the command.
  std::ofstream(path) << text;
  return path;
}

TEST(CalcCommand, OneSashWindowOfTheDemoCatalogue) {
  const CommandRun run = Calc(DemoArgs("okno-1-stvorka-700x1400.json"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // Standard output is one JSON object for the single position.
  const json result = json::parse(run.out);
  EXPECT_EQ(result["Width"], 700);
  EXPECT_EQ(result["Height"], 1400);
  // The price is compared as a string with four decimals.
  EXPECT_EQ(result["Price"], "4958.8174");
  EXPECT_TRUE(result["Flugel2"].is_null());
  const json& sash = result["Flugel1"];
  EXPECT_EQ(sash["DornType"], 201);
  ASSERT_EQ(sash["Lines"].size(), 4u);
  EXPECT_EQ(sash["Lines"][0]["Length"], 1400.0);
  EXPECT_EQ(sash["Items"].size(), sash["MatList"].size());
  EXPECT_EQ(sash["Items"].size(), 27u);
  for (const json& line : sash["MatList"]) {
    // For "123.4567" the size 8 minus the dot's index 3 gives 5, which is the dot plus four
    // digits.
    const std::string cost = line["Cost"];
    EXPECT_EQ(cost.size() - cost.find('.'), 5u) << cost;  // four decimals
  }
  // Without --explain no sash carries a trace.
  EXPECT_FALSE(sash.contains("Trace"));
}

// The demo positions against the totals and item counts worked out by hand from the demo
// catalogue's rules (data/demo/README.md).
TEST(CalcCommand, EveryDemoPositionGivesItsWorkedOutPriceAndItems) {
  struct Case {
    const char* position;
    const char* price;
    std::size_t items1;
    int items2;  // -1: one sash
  } cases[] = {
      {"okno-1-stvorka-700x1400.json", "4958.8174", 27, -1},
      {"okno-2-stvorki-shtulp.json", "7703.4124", 17, 23},
      {"okno-2-stvorki-impost-1210.json", "11350.3790", 20, 17},
      {"okno-arochnoe.json", "6812.1850", 31, -1},
      {"okno-treugolnoe.json", "3718.6422", 21, -1},
      {"dver-vhodnaya.json", "17572.2997", 19, -1},
  };
  // Each case runs the program once, and a failing status stops the test at that position.
  for (const Case& c : cases) {
    const CommandRun run = Calc(DemoArgs(c.position));
    ASSERT_EQ(run.status, 0) << c.position << ": " << run.err;
    const json result = json::parse(run.out);
    EXPECT_EQ(result["Price"], c.price) << c.position;
    EXPECT_EQ(result["Flugel1"]["Items"].size(), c.items1) << c.position;
    if (c.items2 < 0)
      EXPECT_TRUE(result["Flugel2"].is_null()) << c.position;
    else
      EXPECT_EQ(result["Flugel2"]["Items"].size(), static_cast<std::size_t>(c.items2))
          << c.position;
  }
}

TEST(CalcCommand, ExplainAddsTheRowsWalkedAndChangesNothingElse) {
  // The same position is run once without --explain and once with it.
  const json plain = json::parse(Calc(DemoArgs("okno-2-stvorki-shtulp.json")).out);
  json explained = json::parse(Calc(DemoArgs("okno-2-stvorki-shtulp.json", "--explain")).out);
  bool skipped = false;
  for (const char* sash : {"Flugel1", "Flugel2"}) {
    ASSERT_TRUE(explained[sash]["Trace"].is_array()) << sash;
    EXPECT_FALSE(explained[sash]["Trace"].empty()) << sash;
    for (const json& entry : explained[sash]["Trace"])
      skipped = skipped || (!entry["Used"].get<bool>() && entry["Reason"] == "FFBMin 81 > FFB 65");
    explained[sash].erase("Trace");
  }
  EXPECT_TRUE(skipped) << "a row skipped by size says which values it compared";
  // With the traces removed, the explained output must equal the plain one exactly.
  EXPECT_EQ(explained, plain);
}

TEST(CalcCommand, TableForAPerson) {
  const CommandRun run = Calc(DemoArgs("dver-vhodnaya.json", "--format table"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Замок многозапорный"), std::string::npos);
  // The table form writes the price with a space between thousands and a comma before two
  // decimals, so 17572.2997 shows as 17 572,30.
  EXPECT_NE(run.out.find("Цена позиции: 17 572,30"), std::string::npos) << run.out;
}

TEST(CalcCommand, RefusedCalculationIsAnErrorObject) {
  const TempDir folder;
  const auto position =
      WritePosition(folder, "missing-kit.json",
                    R"({"Width": 700, "Height": 1400, "FurnSys": "1204", "FalzType": 101,
          "FlugelType": 401, "Flugel1": {"DornType": 201, "ComplectID": "NOPE"}})");
  const CommandRun run =
      Calc("--catalogue " + (kDemo / "catalogue").string() + " " + position.string());
  // A calculation refused by the catalogue gives status 1 and puts the error as a JSON object on
  // standard output, unlike the bad inputs below.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(json::parse(run.out),
            (json{{"Error", "Комплект фурнитуры [NOPE] не найден в документации!"}}));
}

TEST(CalcCommand, BadInputIsOneLineOnStandardError) {
  const TempDir folder;
  const auto malformed = WritePosition(folder, "malformed.json", "{\"Width\": 700,");
  const auto wrongType = WritePosition(folder, "wrong-type.json", "{\"Width\": \"wide\"}");
  const auto noForm = WritePosition(folder, "no-form.json", "{\"FurnSys\": \"中\"}");
  const std::string catalogue = "--catalogue " + (kDemo / "catalogue").string() + " ";
  // Each case pairs a set of arguments with a piece of text that standard error must contain.
  struct Case {
    const char* name;
    std::string arguments;
    const char* says;
  } cases[] = {
      {"malformed JSON", catalogue + malformed.string(), "malformed JSON"},
      {"wrong type", catalogue + wrongType.string(), "Width: expected a whole number"},
      {"no Windows-1251 form", catalogue + noForm.string(), "FurnSys"},
      {"missing position", catalogue + "/nonexistent.json", "nonexistent.json"},
      {"missing catalogue", "--catalogue /nonexistent " + malformed.string(), ""},
      {"unknown option", "--colour red " + catalogue + malformed.string(), "colour"},
      {"unknown policy", "--choose best " + catalogue + malformed.string(), "best"},
  };
  for (const auto& c : cases) {
    const CommandRun run = Calc(c.arguments);
    // Bad input gives status 2 and leaves standard output empty.
    EXPECT_EQ(run.status, 2) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.name << ": " << run.err;
  }
  // Reading the position comes first; a missing catalogue is named once the position is read.
  const auto fine = WritePosition(folder, "fine.json", "{}");
  const CommandRun noCatalogue = Calc("--catalogue /nonexistent " + fine.string());
  EXPECT_EQ(noCatalogue.status, 2);
  EXPECT_NE(noCatalogue.err.find("/nonexistent"), std::string::npos) << noCatalogue.err;
  // Exactly one line is written to standard error.
  EXPECT_EQ(std::count(noCatalogue.err.begin(), noCatalogue.err.end(), '\n'), 1);
}

// ---------------------------------------------------------------- many positions

const char* const kDemoPositions[] = {
    "okno-1-stvorka-700x1400.json", "okno-2-stvorki-shtulp.json", "okno-2-stvorki-impost-1210.json",
    "okno-arochnoe.json",           "okno-treugolnoe.json",       "dver-vhodnaya.json",
};

// Parses standard output as one JSON value per line; a line that is not JSON throws and fails the
// test.
std::vector<json> Lines(const std::string& out) {
  std::vector<json> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    lines.push_back(json::parse(line));
  return lines;
}

// Each line is the single form's result with the file named, in input order; a position that is
// refused or cannot be read is an error line in its place, and the exit status is the worst.
TEST(CalcBatch, EachPositionIsOneLineInInputOrder) {
  const TempDir folder;
  const auto refused =
      WritePosition(folder, "missing-kit.json",
                    R"({"Width": 700, "Height": 1400, "FurnSys": "1204", "FalzType": 101,
          "FlugelType": 401, "Flugel1": {"DornType": 201, "ComplectID": "NOPE"}})");
  const auto malformed = WritePosition(folder, "malformed.json", "{\"Width\": 700,");
  std::vector<std::string> files;
  for (int round = 0; round < 3; ++round)
    for (const char* position : kDemoPositions)
      files.push_back((kDemo / "positions" / position).string());
  // Eighteen demo files, with the refused position inserted at index 4 and then, after that shift,
  // the malformed one at index 9.
  files.insert(files.begin() + 4, refused.string());
  files.insert(files.begin() + 9, malformed.string());
  std::string arguments = "--catalogue " + (kDemo / "catalogue").string();
  for (const std::string& file : files)
    arguments += " " + file;
  const CommandRun run = Calc(arguments);
  // Each failure is reported in its own line, so standard error stays empty; the status is 2
  // because of the malformed file.
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<json> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(lines[i]["File"], files[i]) << i;
    if (files[i] == refused.string()) {
      EXPECT_EQ(lines[i], (json{{"File", files[i]},
                                {"Error", "Комплект фурнитуры [NOPE] не найден в документации!"}}));
      continue;
    }
    if (files[i] == malformed.string()) {
      EXPECT_NE(lines[i]["Error"].get<std::string>().find("malformed JSON"), std::string::npos);
      continue;
    }
    // Reference result: the same file calculated alone, with File added, must match the batch line
    // field for field.
    json single =
        json::parse(Calc("--catalogue " + (kDemo / "catalogue").string() + " " + files[i]).out);
    single["File"] = files[i];
    EXPECT_EQ(lines[i], single) << files[i];
  }
}

TEST(CalcBatch, StandardInputGivesOnePositionPerLine) {
  const TempDir folder;
  std::string input;
  for (const char* position : kDemoPositions) {
    std::ifstream in(kDemo / "positions" / position);
    const json parsed = json::parse(in);
    input += parsed.dump() + "\n\n";  // blank lines are no positions
  }
  const auto file = WritePosition(folder, "positions.jsonl", input);
  // The "-" argument reads standard input, which the shell's redirection fills from the file.
  const CommandRun run =
      Calc("--explain --catalogue " + (kDemo / "catalogue").string() + " - < " + file.string());
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<json> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), std::size(kDemoPositions));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i]["File"], "-") << i;
    EXPECT_EQ(lines[i]["Line"], 2 * i + 1) << i;
    EXPECT_TRUE(lines[i]["Flugel1"]["Trace"].is_array()) << i;
  }
}

// The same positions on one thread and on several come out the same to the byte.
TEST(CalcBatch, OneThreadAndSeveralWriteTheSameBytes) {
  std::string arguments = " --catalogue " + (kDemo / "catalogue").string();
  // Forty rounds of six positions make 240 lines.
  for (int round = 0; round < 40; ++round)
    for (const char* position : kDemoPositions)
      arguments += " " + (kDemo / "positions" / position).string();
  const CommandRun one = Calc("--jobs 1" + arguments);
  const CommandRun several = Calc("--jobs 4" + arguments);
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(several.status, 0) << several.err;
  EXPECT_EQ(Lines(one.out).size(), 40 * std::size(kDemoPositions));
  // Compared with ==, so a failure prints only the message and not both long outputs.
  EXPECT_TRUE(several.out == one.out) << "the outputs differ";
}

// Each of these invocations is refused before any position is written, giving status 2 and a
// message naming the problem.
TEST(CalcBatch, BadInvocationsWriteNothing) {
  const std::string catalogue = "--catalogue " + (kDemo / "catalogue").string() + " ";
  const std::string two = (kDemo / "positions" / kDemoPositions[0]).string() + " " +
                          (kDemo / "positions" / kDemoPositions[1]).string();
  struct Case {
    const char* name;
    std::string arguments;
    const char* says;
  } cases[] = {
      {"standard input twice", catalogue + "- - < /dev/null", "once"},
      {"a table of many", "--format table " + catalogue + two, "one position"},
      {"no thread", "--jobs 0 " + catalogue + two, "jobs"},
      {"missing catalogue", "--catalogue /nonexistent " + two, "/nonexistent"},
  };
  for (const auto& c : cases) {
    const CommandRun run = Calc(c.arguments);
    EXPECT_EQ(run.status, 2) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.name << ": " << run.err;
  }
}

}  // namespace
