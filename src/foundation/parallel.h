// Work spread over the cores: a loop whose steps run on several threads at once. The caller
// keeps each step's result at the step's index, so that results come out in input order whatever
// the order the steps ended in.
#pragma once

#include <cstddef>
#include <functional>

namespace rxf {

// The number of threads that keeps every core busy: the hardware's count, at least 1.
int CoreCount();

// Calls step(i) once for every i in [0, count) on up to jobs threads, the calling thread among
// them, handing out indexes in ascending order. step must be safe to call on several threads at
// once. The first exception a step raises stops the handing out; once every running step has
// ended it is raised again in the calling thread. jobs below 1 count as 1.
void ParallelFor(std::size_t count, int jobs, const std::function<void(std::size_t)>& step);

}  // namespace rxf
