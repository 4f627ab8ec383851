// Counts the heap allocations made through operator new in this process, so
// that a benchmark can show that a path allocates nothing.

#ifndef CHART2AUTO_BENCH_ALLOC_COUNTER_H_
#define CHART2AUTO_BENCH_ALLOC_COUNTER_H_

#include <cstdint>

namespace chart2auto {

// The number of operator new calls since the process started.
uint64_t HeapAllocations();

}  // namespace chart2auto

#endif  // CHART2AUTO_BENCH_ALLOC_COUNTER_H_
