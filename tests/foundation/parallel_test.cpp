#include "foundation/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace rxf {
namespace {

TEST(ParallelFor, CallsEveryIndexOnceWhateverTheJobs) {
  const struct Case {
    const char* name;
    std::size_t count;
    int jobs;
  } cases[] = {
      {"nothing to do", 0, 4},         {"fewer steps than jobs", 3, 8}, {"one job", 100, 1},
      {"no job counts as one", 50, 0}, {"many steps", 10000, 4},
  };
  for (const Case& c : cases) {
    std::vector<std::atomic<int>> calls(c.count);
    ParallelFor(c.count, c.jobs, [&](std::size_t i) { ++calls[i]; });
    for (std::size_t i = 0; i < c.count; ++i)
      ASSERT_EQ(calls[i].load(), 1) << c.name << ", index " << i;
  }
}

TEST(ParallelFor, RunsStepsOnSeveralThreadsAtOnce) {
  std::mutex mutex;
  std::set<std::thread::id> threads;
  std::atomic<int> running{0};
  std::atomic<int> mostAtOnce{0};
  ParallelFor(64, 4, [&](std::size_t) {
    const int now = ++running;
    for (int seen = mostAtOnce; now > seen && !mostAtOnce.compare_exchange_weak(seen, now);)
      ;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    --running;
    const std::lock_guard lock(mutex);
    threads.insert(std::this_thread::get_id());
  });
  EXPECT_GT(threads.size(), 1u);
  EXPECT_GT(mostAtOnce.load(), 1);
  EXPECT_LE(mostAtOnce.load(), 4);
}

TEST(ParallelFor, AFailedStepStopsTheLoopAndIsRaisedInTheCaller) {
  std::atomic<int> calls{0};
  const auto loop = [&] {
    ParallelFor(100000, 4, [&](std::size_t i) {
      ++calls;
      if (i == 10)
        throw std::runtime_error("step 10 failed");
    });
  };
  EXPECT_THROW(
      {
        try {
          loop();
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "step 10 failed");
          throw;
        }
      },
      std::runtime_error);
  EXPECT_LT(calls.load(), 100000);
}

}  // namespace
}  // namespace rxf
