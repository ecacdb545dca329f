// A batch of positions calculated on several threads sharing one catalogue gives, line for line
// and byte for byte, what one thread gives.
#include "app/batch_calc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/console.h"
#include "catalogue/catalogue_opener.h"

namespace rxf::app {
namespace {

const std::filesystem::path kDemo = std::filesystem::path(RXF_REPOSITORY) / "data/demo";

TEST(BatchCalc, SeveralThreadsWriteWhatOneWrites) {
  // One catalogue is shared by every job of both runs.
  const auto dm = OpenCatalogue(kDemo / "catalogue");
  std::vector<TBatchSource> sources;
  // Twenty rounds of the demo positions make a batch big enough to spread over threads. Two extra
  // sources end the batch: one file that cannot be read and one source given as inline text.
  for (int round = 0; round < 20; ++round)
    for (const auto& entry : std::filesystem::directory_iterator(kDemo / "positions"))
      sources.push_back({entry.path().string(), 0, {}});
  sources.push_back({"/nonexistent.json", 0, {}});
  sources.push_back({"-", 7, R"({"FurnSys": "1204", "Flugel1": {"ComplectID": "NOPE"}})"});
  const auto run = [&](int jobs, bool explain) {
    std::ostringstream out;
    std::vector<std::size_t> told;
    const int status = CalculateBatch(*dm, CommandFormats(), sources, jobs, explain, out,
                                      [&](std::size_t done) { told.push_back(done); });
    // Both job counts must give status 2, and the progress callback must report 1, 2, 3 and so on
    // in order, once per source.
    EXPECT_EQ(status, 2) << jobs;
    EXPECT_EQ(told.size(), sources.size()) << jobs;
    for (std::size_t i = 0; i < told.size(); ++i)
      EXPECT_EQ(told[i], i + 1) << jobs;
    return out.str();
  };
  for (const bool explain : {false, true}) {
    const std::string one = run(1, explain);
    // One output line per source, failures included.
    EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), static_cast<long>(sources.size()));
    // Compared with == instead of EXPECT_EQ, so a failure prints only the message and not both
    // outputs.
    EXPECT_TRUE(run(4, explain) == one) << "explain " << explain;
  }
}

}  // namespace
}  // namespace rxf::app
