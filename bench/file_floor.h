// The file work of a run with no conversion at all: the floor that the
// operating system sets under RunConversion.

#ifndef CHART2AUTO_BENCH_FILE_FLOOR_H_
#define CHART2AUTO_BENCH_FILE_FLOOR_H_

namespace chart2auto {

// The run's system calls in the run's order: open the chart file and
// AUTO.DAT (emptied), read the header, then 31 times read 1304 bytes and
// write 484 of them, then close both. Returns false when a call fails.
bool CopyLikeARun(const char* chartFileName);

}  // namespace chart2auto

#endif  // CHART2AUTO_BENCH_FILE_FLOOR_H_
