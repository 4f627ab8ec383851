// The converter's exit codes: 0, or why the run ended early.

#ifndef CHART2AUTO_BASE_EXIT_CODES_H_
#define CHART2AUTO_BASE_EXIT_CODES_H_

namespace chart2auto {

inline constexpr int kExitSuccess = 0;
// Silent endings: nothing was converted.
inline constexpr int kExitChartFileNotOpened = 1;
inline constexpr int kExitAutoFileNotCreated = 2;
// Any other failure, after the report on standard output.
inline constexpr int kExitFailureReported = 1;

}  // namespace chart2auto

#endif  // CHART2AUTO_BASE_EXIT_CODES_H_
