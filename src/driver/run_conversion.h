// The converter's whole run, from the chart records to the exit code: the
// one run of the console converter, of autodump's check and of the browser
// module, over files or over memory.

#ifndef CHART2AUTO_DRIVER_RUN_CONVERSION_H_
#define CHART2AUTO_DRIVER_RUN_CONVERSION_H_

#include "base/exit_codes.h"
#include "driver/record_stream.h"
#include "driver/run_observer.h"

namespace chart2auto {

// Converts the kChartsPerRun charts after the header record of charts into
// autoDat (run_facts.h). Returns the exit code of a silent ending: 0, 1
// (charts not opened) or 2 (autoDat not created). Every other failure is
// thrown; the records written before it stay in autoDat. The observer is
// told where the run stands as it goes.
int RunConversion(RecordSource& charts, RecordSink& autoDat, RunObserver& observer);
int RunConversion(RecordSource& charts, RecordSink& autoDat);

// How far a run got with AUTO.DAT: whether it was created (or emptied), and
// how many of its records were written whole. A thrown failure leaves it
// telling what the run left behind.
struct AutoFileProgress {
  bool created = false;
  int recordsWritten = 0;
};

// The same run from the named chart file (standard input for an empty name)
// into kAutoFileName in the current directory, its progress kept in
// progress.
int RunConversion(const char* chartFileName, AutoFileProgress& progress);
int RunConversion(const char* chartFileName);

}  // namespace chart2auto

#endif  // CHART2AUTO_DRIVER_RUN_CONVERSION_H_
