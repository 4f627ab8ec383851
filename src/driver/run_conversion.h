// The converter's whole run, from the chart records to the exit code.

#ifndef CHART2AUTO_DRIVER_RUN_CONVERSION_H_
#define CHART2AUTO_DRIVER_RUN_CONVERSION_H_

#include "base/exit_codes.h"
#include "driver/record_stream.h"

namespace chart2auto {

// The number of charts a run converts, after the header record.
inline constexpr int kChartsPerRun = 31;

inline constexpr char kAutoFileName[] = "AUTO.DAT";

// Converts the 31 charts after the header record of charts into autoDat.
// Returns the exit code of a silent ending: 0, 1 (charts not opened) or 2
// (autoDat not created). Every other failure is thrown; the records written
// before it stay in autoDat.
int RunConversion(RecordSource& charts, RecordSink& autoDat);

// How far a run got with AUTO.DAT: whether it was created (or emptied), and
// how many of its records were written whole. A thrown failure leaves it
// telling what the run left behind.
struct AutoFileProgress {
  bool created = false;
  int recordsWritten = 0;
};

// The same run from the named chart file (standard input for an empty name)
// into AUTO.DAT in the current directory, its progress kept in progress.
int RunConversion(const char* chartFileName, AutoFileProgress& progress);
int RunConversion(const char* chartFileName);

}  // namespace chart2auto

#endif  // CHART2AUTO_DRIVER_RUN_CONVERSION_H_
