// Work spread over the cores: a loop whose steps run on several threads at once, and a pipeline
// whose results are made on worker threads and taken in input order by the calling thread,
// whatever the order they were made in.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace rxf {

// The number of threads that keeps every core busy: the hardware's count, at least 1.
int CoreCount();

// Calls step(i) once for every i in [0, count) on up to jobs threads, the calling thread among
// them, handing out indexes in ascending order. step must be safe to call on several threads at
// once. The first exception a step raises stops the handing out; once every running step has
// ended it is raised again in the calling thread. jobs below 1 count as 1.
void ParallelFor(std::size_t count, int jobs, const std::function<void(std::size_t)>& step);

// Makes the results of steps 0 .. count-1 on up to jobs worker threads and hands each to take on
// the calling thread, in index order, as soon as it and every one before it are made; at most
// window results are made ahead of the one taken, so that memory stays bounded whatever the count.
// Taken results are freed on the worker threads, not to hold the calling thread up.
// make must be safe to call on several threads at once. A step whose make raised raises in the
// calling thread when its turn to be taken comes; that, or an exception of take, stops the
// workers, and the exception leaves once they have ended. jobs and window below 1 count as 1.
template <typename Result>
void ParallelInOrder(std::size_t count, int jobs, std::size_t window,
                     const std::function<Result(std::size_t)>& make,
                     const std::function<void(std::size_t, Result&)>& take) {
  struct Slot {
    std::optional<Result> result;
    std::exception_ptr failure;
    bool made = false;
  };
  window = std::max<std::size_t>(window, 1);
  std::vector<Slot> pending(window);  // step i waits in pending[i % window]
  std::mutex mutex;
  std::condition_variable changed;
  std::size_t next = 0;   // the next step to make
  std::size_t taken = 0;  // the steps taken
  bool stopped = false;
  std::vector<Result> spent;  // taken, waiting to be freed by a worker

  const auto work = [&] {
    for (;;) {
      std::vector<Result> freeing;  // freed once the lock is let go
      std::unique_lock lock(mutex);
      freeing.swap(spent);
      changed.wait(lock, [&] { return stopped || next >= count || next < taken + window; });
      if (stopped || next >= count)
        return;
      const std::size_t step = next++;
      lock.unlock();
      Slot made;
      try {
        made.result.emplace(make(step));
      } catch (...) {
        made.failure = std::current_exception();
      }
      made.made = true;
      lock.lock();
      pending[step % window] = std::move(made);
      changed.notify_all();
    }
  };
  const auto stop = [&] {
    const std::lock_guard lock(mutex);
    stopped = true;
    changed.notify_all();
  };

  std::vector<std::jthread> workers;
  const auto threads = std::min<std::size_t>(static_cast<std::size_t>(std::max(jobs, 1)), count);
  for (std::size_t i = 0; i < threads; ++i)
    workers.emplace_back(work);
  try {
    for (std::size_t step = 0; step < count; ++step) {
      Slot slot;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return pending[step % window].made; });
        slot = std::move(pending[step % window]);
        pending[step % window] = Slot{};
        ++taken;
        changed.notify_all();
      }
      if (slot.failure)
        std::rethrow_exception(slot.failure);
      take(step, *slot.result);
      const std::lock_guard lock(mutex);
      spent.push_back(std::move(*slot.result));
    }
  } catch (...) {
    stop();
    workers.clear();  // joins
    throw;
  }
}

}  // namespace rxf
