/*
 * Tests for ParallelFor and ParallelInOrder. Each step callback records into counters, sets or
 * vectors shared with the test. The tests check that every index runs exactly once and that work
 * spreads over several threads without exceeding the job count. They also check that in-order
 * results are taken strictly by index with no more than the window of steps ahead, and that an
 * exception from a step or a take stops the work and reaches the caller.
 */
#include "foundation/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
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
    // One atomic counter per index, because steps on different threads increment them
    // concurrently; an index run twice or never shows as a count other than one.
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
    // running counts steps in flight. The compare-exchange loop raises mostAtOnce to now only
    // while now is larger, and retries when another thread changed it in between.
    const int now = ++running;
    for (int seen = mostAtOnce; now > seen && !mostAtOnce.compare_exchange_weak(seen, now);)
      ;
    // The sleep keeps steps overlapping, so that with four jobs more than one thread is seen at
    // work; without it one fast thread could finish every step alone.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    --running;
    const std::lock_guard lock(mutex);
    threads.insert(std::this_thread::get_id());
  });
  EXPECT_GT(threads.size(), 1u);
  EXPECT_GT(mostAtOnce.load(), 1);
  // The job count is the ceiling, so four jobs allow at most four steps at once.
  EXPECT_LE(mostAtOnce.load(), 4);
}

TEST(ParallelFor, AFailedStepStopsTheLoopAndIsRaisedInTheCaller) {
  std::atomic<int> calls{0};
  const auto loop = [&] {
    // Later steps take a while, so that a loop that went on after the failure would be seen
    // however the threads are scheduled.
    ParallelFor(100000, 4, [&](std::size_t i) {
      ++calls;
      if (i == 10)
        throw std::runtime_error("step 10 failed");
      if (i > 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
  };
  // The inner catch checks that the message arrives unchanged, then rethrows so that EXPECT_THROW
  // still sees the exception type.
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
  // A loop that ran every index after step 10 would reach 100000 calls; fewer shows the workers
  // stopped.
  EXPECT_LT(calls.load(), 100000);
}

TEST(ParallelInOrder, TakesEveryResultInIndexOrderWithFewAhead) {
  const struct Case {
    const char* name;
    std::size_t count;
    int jobs;
    std::size_t window;
  } cases[] = {
      {"nothing to do", 0, 2, 4},         {"one job", 50, 1, 3},
      {"window of one", 50, 4, 1},        {"many steps", 2000, 4, 8},
      {"no job counts as one", 20, 0, 0},
  };
  for (const Case& c : cases) {
    std::atomic<std::size_t> taken{0};
    std::atomic<std::size_t> mostAhead{0};
    std::vector<std::size_t> order;
    ParallelInOrder<std::size_t>(
        c.count, c.jobs, c.window,
        [&](std::size_t i) {
          // How far step i runs ahead of the take side. With 3 taken, step 7 is 4 ahead. The min
          // keeps the unsigned subtraction from wrapping when taken has already passed i.
          const std::size_t ahead = i - std::min(i, taken.load());
          for (std::size_t seen = mostAhead;
               ahead > seen && !mostAhead.compare_exchange_weak(seen, ahead);)
            ;
          return i * i;
        },
        [&](std::size_t i, std::size_t& square) {
          EXPECT_EQ(square, i * i) << c.name;
          order.push_back(i);
          ++taken;
        });
    ASSERT_EQ(order.size(), c.count) << c.name;
    for (std::size_t i = 0; i < order.size(); ++i)
      ASSERT_EQ(order[i], i) << c.name;
    // A window of 0 behaves as 1, hence the max.
    EXPECT_LE(mostAhead.load(), std::max<std::size_t>(c.window, 1)) << c.name;
  }
}

TEST(ParallelInOrder, AFailedStepRaisesInItsTurnAfterTheStepsBeforeIt) {
  std::vector<std::size_t> order;
  const auto run = [&] {
    ParallelInOrder<int>(
        1000, 3, 6,
        [](std::size_t i) {
          if (i == 40)
            throw std::runtime_error("step 40 failed");
          return static_cast<int>(i);
        },
        [&](std::size_t i, int&) { order.push_back(i); });
  };
  EXPECT_THROW(run(), std::runtime_error);
  // Exactly steps 0 to 39 are taken before step 40's exception surfaces, even though later steps
  // may already have run.
  ASSERT_EQ(order.size(), 40u);
  EXPECT_EQ(order.back(), 39u);
}

TEST(ParallelInOrder, AFailedTakeStopsTheWorkers) {
  std::atomic<int> made{0};
  const auto run = [&] {
    ParallelInOrder<int>(
        100000, 2, 4, [&](std::size_t) { return ++made; },
        [](std::size_t i, int&) {
          if (i == 5)
            throw std::runtime_error("take failed");
        });
  };
  EXPECT_THROW(run(), std::runtime_error);
  // With a window of 4, only a few results can be made past index 5 before the failure stops the
  // workers; the bound of 20 leaves room for scheduling.
  EXPECT_LT(made.load(), 20);
}

}  // namespace
}  // namespace rxf
