// What every run is made of: the records it reads from the chart file, and
// the file it writes them into. The converter, autodump and the browser
// module all take these from here.

#ifndef CHART2AUTO_DRIVER_RUN_FACTS_H_
#define CHART2AUTO_DRIVER_RUN_FACTS_H_

namespace chart2auto {

// Records a run reads and drops before the first chart: record 0.
inline constexpr int kHeaderRecords = 1;

// The charts a run converts after the header record, whatever the file
// holds: chart k is record k of the chart file and record k of AUTO.DAT,
// counted from 1.
inline constexpr int kChartsPerRun = 31;

// Every record a run reads; later ones are never read.
inline constexpr int kRecordsPerRun = kHeaderRecords + kChartsPerRun;

// Created or emptied in the current directory.
inline constexpr char kAutoFileName[] = "AUTO.DAT";

}  // namespace chart2auto

#endif  // CHART2AUTO_DRIVER_RUN_FACTS_H_
