// The positions the engine benchmarks time must keep calculating, with tens of items per sash and
// every kind of condition met on the way, or the benchmarks would time error paths and empty kits.
// Checked on a small catalogue of the generator's make.
#include "benchmark_positions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "catalogue/catalogue_opener.h"
#include "catalogue_generator.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "model/furn_comp.h"
#include "model/furn_item.h"

namespace rxf::bench {
namespace {

namespace fs = std::filesystem;

// Only the first 40 benchmark positions are checked on the small catalogue.
constexpr int kPositions = 40;
// The check is strict: a sash needs at least 16 items to pass.
constexpr std::size_t kLeastItemsPerSash = 15;

// The catalogue is generated and opened once for the whole suite and shared by its tests.
// release() hands the opened catalogue to the raw static pointer, and TearDownTestSuite deletes it
// and removes the folder.
class SmallCatalogue : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A random suffix keeps the folders of concurrent runs apart.
    folder_ = fs::temp_directory_path() / ("rxf-bench-" + std::to_string(std::random_device{}()));
    // Both this call and BenchmarkPositionAt in Calculated use kSmallBlock.
    GenerateCatalogue(folder_, 1, kDefaultCatalogueSeed, kSmallBlock);
    catalogue_ = OpenCatalogue(folder_).release();
  }
  static void TearDownTestSuite() {
    delete catalogue_;
    fs::remove_all(folder_);
  }
  static const TDM& Catalogue() { return *catalogue_; }

 private:
  static inline fs::path folder_;
  static inline TDM* catalogue_ = nullptr;
};

// Collects every entry the kit calculation records, over all sashes and positions it is passed to.
class Trace : public TKitTrace {
 public:
  void Record(const TrxfFlugel&, TTraceEntry entry) override { entries.push_back(entry); }
  std::vector<TTraceEntry> entries;
};

// Returns an empty string on success, with the calculated construction moved into position, which
// the caller owns. On Error it returns the message converted to UTF-8 and leaves position as it
// was.
std::string Calculated(const TDM& dm, int index, std::unique_ptr<TrxfConstruction>& position,
                       TKitTrace* trace = nullptr, bool debugMode = false) {
  try {
    position = CalculateBenchmarkPosition(dm, BenchmarkPositionAt(index, kSmallBlock),
                                          DesktopFormats(), trace, debugMode);
    return {};
  } catch (const Error& e) {
    return Cp1251ToUtf8(e.what());
  }
}

// Each position must calculate, and each of its two sashes must carry a kit with more than 15
// items. Each sash needs one material line per item and the position a positive price.
TEST_F(SmallCatalogue, EveryBenchmarkPositionCalculatesWithTensOfItemsPerSash) {
  for (int index = 0; index < kPositions; ++index) {
    std::unique_ptr<TrxfConstruction> position;
    const std::string error = Calculated(Catalogue(), index, position);
    ASSERT_EQ(error, "") << "position " << index;
    for (const TrxfFlugel* sash : {position->Flugel1.get(), position->Flugel2.get()}) {
      ASSERT_TRUE(sash->FurnComp) << "position " << index;
      EXPECT_GT(sash->FurnComp->Items.size(), kLeastItemsPerSash) << "position " << index;
      EXPECT_EQ(sash->MatList.size(), sash->FurnComp->Items.size()) << "position " << index;
    }
    EXPECT_GT(position->Price.Ticks(), 0) << "position " << index;
  }
}

// What the calculation of all positions met: the rows it skipped and why, and the items it added.
struct Met {
  // Holds the reasons of the trace entries marked unused, one per skipped row.
  std::vector<std::string> skipReasons;
  // These raw pointers point into the kits owned by positions below.
  std::vector<const TrxfFurnItem*> items;
  // Keeping the positions alive keeps the item pointers in items valid until the checks run.
  std::vector<std::unique_ptr<TrxfConstruction>> positions;
};

TEST_F(SmallCatalogue, BenchmarkPositionsMeetEveryKindOfCondition) {
  Met met;
  Trace trace;
  for (int index = 0; index < kPositions; ++index) {
    std::unique_ptr<TrxfConstruction> position;
    // The trace and debug mode are both passed here, so skipped rows are recorded with their
    // reasons.
    ASSERT_EQ(Calculated(Catalogue(), index, position, &trace, true), "") << "position " << index;
    for (const TrxfFlugel* sash : {position->Flugel1.get(), position->Flugel2.get()})
      for (const auto& item : sash->FurnComp->Items)
        met.items.push_back(item.get());
    met.positions.push_back(std::move(position));
  }
  // Only entries with Used false count as skips.
  for (const TTraceEntry& entry : trace.entries)
    if (!entry.Used)
      met.skipReasons.push_back(entry.Reason);

  // Builds a check that is true when any skip reason starts with prefix; for example, a reason
  // starting "FFB" meets the rebate-width case. The prefix is copied because the check outlives
  // this call.
  const auto skipped = [&](const std::string& prefix) {
    return [&met, prefix] {
      for (const std::string& reason : met.skipReasons)
        if (reason.starts_with(prefix))
          return true;
      return false;
    };
  };
  // Builds a check that is true when any collected item passes test. The predicate is copied into
  // the check.
  const auto anItem = [&](const std::function<bool(const TrxfFurnItem&)>& test) {
    return [&met, test] {
      for (const TrxfFurnItem* item : met.items)
        if (test(*item))
          return true;
      return false;
    };
  };
  // Each kind of condition must be met at least once over all 40 positions. A case that never
  // occurs means the benchmarks no longer exercise that branch.
  const struct Case {
    const char* name;
    std::function<bool()> met;
  } cases[] = {
      {"a property rule skips a row", skipped("PropKey")},
      {"an article of the adjacent sash decides a row", skipped("UseIfArt")},
      {"a rebate width range skips a row", skipped("FFB")},
      {"a side length range skips a row", skipped("FFL1M")},
      {"a user's handle height skips a row", skipped("HandleM")},
      {"an arc kind skips a row", skipped("FFR1Type")},
      {"a corner angle range skips a row", skipped("FFAM")},
      {"a mullion type mask skips a row", skipped("StulpType mask")},
      {"an adjacent side length skips a row", skipped("FFL21M")},
      {"an item is cut to length", anItem([](const TrxfFurnItem& i) { return i.Length > 0; })},
      {"a scale adds pieces", anItem([](const TrxfFurnItem& i) { return i.Count > 3; })},
      {"a composite expands", anItem([](const TrxfFurnItem& i) {
         return i.History.find("Элемент:V"_w) != i.History.npos;
       })},
      {"a counter-plate follows",
       anItem([](const TrxfFurnItem& i) { return i.Article.starts_with("B"); })},
      {"a cover or accessory follows",
       anItem([](const TrxfFurnItem& i) { return i.Article.starts_with("Z"); })},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(c.met()) << c.name;
}

}  // namespace
}  // namespace rxf::bench
