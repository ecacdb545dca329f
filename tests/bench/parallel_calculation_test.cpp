// Calculations on threads of their own share the catalogue and nothing else: the benchmark
// positions calculated on several threads at once are, byte for byte, what one thread gives,
// their traces included.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "benchmark_positions.h"
#include "catalogue/catalogue_opener.h"
#include "catalogue_generator.h"
#include "foundation/error.h"
#include "foundation/parallel.h"
#include "foundation/spec_stream.h"

namespace rxf::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kPositions = 120;

class Trace : public TKitTrace {
 public:
  void Record(const TrxfFlugel&, TTraceEntry entry) override {
    text += entry.Kit + "|" + entry.Item + "|" + std::to_string(entry.Key) + "|" +
            (entry.Used ? "used|" : "skipped|") + entry.Reason + "\n";
  }
  std::string text;
};

// The saved position and the rows walked, or the message of the failure.
std::string Calculated(const TDM& dm, int index) {
  Trace trace;
  try {
    const auto position = CalculateBenchmarkPosition(dm, BenchmarkPositionAt(index, kSmallBlock),
                                                     DesktopFormats(), &trace, index % 2 == 0);
    TSpecStream saved;
    position->Save(saved);
    return std::string(saved.Content()) + trace.text;
  } catch (const Error& e) {
    return e.what();
  }
}

TEST(ParallelCalculation, SeveralThreadsGiveWhatOneGives) {
  const fs::path folder =
      fs::temp_directory_path() / ("rxf-parallel-" + std::to_string(std::random_device{}()));
  GenerateCatalogue(folder, 1, kDefaultCatalogueSeed, kSmallBlock);
  const auto dm = OpenCatalogue(folder);
  fs::remove_all(folder);
  std::vector<std::string> one(kPositions), several(kPositions);
  ParallelFor(kPositions, 1, [&](std::size_t i) { one[i] = Calculated(*dm, static_cast<int>(i)); });
  ParallelFor(kPositions, 4,
              [&](std::size_t i) { several[i] = Calculated(*dm, static_cast<int>(i)); });
  for (int i = 0; i < kPositions; ++i) {
    EXPECT_GT(one[static_cast<std::size_t>(i)].size(), 1000u) << "position " << i;
    EXPECT_TRUE(several[static_cast<std::size_t>(i)] == one[static_cast<std::size_t>(i)])
        << "position " << i;
  }
}

}  // namespace
}  // namespace rxf::bench
