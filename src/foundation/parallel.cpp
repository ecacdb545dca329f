/*
 * Runs a loop's steps on helper threads and on the calling thread, all drawing indexes from one
 * atomic counter. The first exception is kept under the mutex and sets the stop flag. It is
 * rethrown only after clear has joined every helper.
 */
#include "foundation/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace rxf {

int CoreCount() {
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void ParallelFor(std::size_t count, int jobs, const std::function<void(std::size_t)>& step) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stopped{false};
  std::mutex failureMutex;
  std::exception_ptr failure;
  const auto work = [&] {
    while (!stopped.load(std::memory_order_relaxed)) {
      const std::size_t index = next.fetch_add(1, std::memory_order_relaxed);
      if (index >= count)
        return;
      try {
        step(index);
      } catch (...) {
        const std::lock_guard lock(failureMutex);
        if (!failure)
          failure = std::current_exception();
        stopped = true;
      }
    }
  };
  const std::size_t helpers =
      std::min(static_cast<std::size_t>(std::max(jobs, 1)), std::max<std::size_t>(count, 1)) - 1;
  std::vector<std::jthread> threads;
  threads.reserve(helpers);
  for (std::size_t i = 0; i < helpers; ++i)
    threads.emplace_back(work);
  work();
  threads.clear();  // joins
  if (failure)
    std::rethrow_exception(failure);
}

}  // namespace rxf
