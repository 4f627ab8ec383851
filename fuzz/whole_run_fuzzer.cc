// Any bytes as a chart file, converted in a folder of its own. The run ends
// in a defined way, and AUTO.DAT holds exactly the records converted before
// that ending: nothing lost, nothing extra. The run over the file must end
// as the same run over the file's bytes in memory does, with the same
// AUTO.DAT; that one is watched, and must read the records in their order
// and convert each chart as prepared from its own record.
//
// Input: the whole chart file, of any length.

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/failure.h"
#include "convert/prepare_chart.h"
#include "driver/io_error.h"
#include "driver/memory_records.h"
#include "driver/report.h"
#include "driver/run_conversion.h"
#include "driver/run_facts.h"
#include "fuzz_check.h"
#include "platform/platform_process.h"
#include "records/auto_record.h"
#include "records/chart_record.h"

namespace chart2auto {
namespace {

constexpr int kHighestWatchedFd = 255;

// How a run ended: its exit code, or the failure that passed out of it.
struct Ending {
  int exitCode = -1;
  std::string failureClass;
  int32_t ioErrorCode = 0;
  std::vector<uint8_t> autoDat;
};

struct Workplace {
  std::string folder;
  std::string chartFile;
  std::string autoFile;
  int home = -1;  // the working directory to come back to
};

Workplace& Place() {
  static Workplace place;
  return place;
}

std::vector<uint8_t> ReadWhole(const std::string& path) {
  std::vector<uint8_t> bytes;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  Require(fd >= 0, "AUTO.DAT exists after the run");
  std::array<uint8_t, 65536> buffer;
  for (ssize_t got; (got = read(fd, buffer.data(), buffer.size())) > 0;) {
    bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + got);
  }
  close(fd);
  return bytes;
}

// The chart file is rewritten in place, so that it keeps its inode for the
// whole session: a run that fails leaves the file on the platform layer's
// list of files held for reading, as the process would end there, and
// AUTO.DAT must never come to share that inode.
void WriteChartFile(const uint8_t* data, size_t size) {
  const int fd = open(Place().chartFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  Require(fd >= 0, "chart file written");
  Require(write(fd, data, size) == static_cast<ssize_t>(size), "chart file written whole");
  close(fd);
}

std::vector<bool> OpenDescriptors() {
  std::vector<bool> open(kHighestWatchedFd + 1);
  for (int fd = 0; fd <= kHighestWatchedFd; ++fd) open[fd] = fcntl(fd, F_GETFD) != -1;
  return open;
}

// A failure leaves the run's files open, as the process would until its
// exit; the harness closes them.
void CloseLeftOpen(const std::vector<bool>& openBefore) {
  for (int fd = 0; fd <= kHighestWatchedFd; ++fd) {
    if (!openBefore[fd] && fcntl(fd, F_GETFD) != -1) close(fd);
  }
}

void CheckReport(const Exception& failure) {
  std::array<char, 512> text;
  const size_t size = FormatReport(failure.ClassName(), "chart2auto", 0, failure.Message(), text);
  const std::string report(text.data(), size);
  Require(report.starts_with(std::string("Exception ") + failure.ClassName()), "report head");
  Require(report.ends_with(".\r\n"), "report ends with a full stop, CR and LF");
}

// The ending of a run whose failure has passed out of it.
void TakeFailure(Ending& ending, const Exception& failure) {
  ending.failureClass = failure.ClassName();
  if (const auto* io = dynamic_cast<const EInOutError*>(&failure)) ending.ioErrorCode = io->Code();
  CheckReport(failure);
}

Ending Run() {
  Ending ending;
  const std::vector<bool> openBefore = OpenDescriptors();
  Require(chdir(Place().folder.c_str()) == 0, "into the run's folder");
  try {
    ending.exitCode = RunConversion(Place().chartFile.c_str());
  } catch (const Exception& failure) {
    TakeFailure(ending, failure);
  }
  Require(fchdir(Place().home) == 0, "back to the working directory");
  CloseLeftOpen(openBefore);
  ending.autoDat = ReadWhole(Place().autoFile);
  return ending;
}

// Watches the run in memory: every record is read once, in order, and every
// chart converted is its own record, prepared.
class InOrder final : public RunObserver {
 public:
  InOrder(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  void ReadingRecord(int record) override {
    Require(record == recordsAsked_, "the records are read in order, each once");
    ++recordsAsked_;
    converting_ = 0;
  }
  ConversionPosition* ConvertingChart(int chart, const ChartRecord& prepared) override {
    Require(chart >= kHeaderRecords && chart == recordsAsked_ - 1,
            "the chart converted is the record just read, after the header");
    Require((chart + 1) * kChartRecordSize <= size_, "a chart is converted from a whole record");
    ChartRecord own;
    std::memcpy(own.bytes.data(), data_ + chart * kChartRecordSize, kChartRecordSize);
    PrepareChart(own);
    Require(own.bytes == prepared.bytes, "the chart converted is its record, prepared");
    converting_ = chart;
    return nullptr;
  }

  int recordsAsked() const { return recordsAsked_; }
  int converting() const { return converting_; }  // 0 while reading

 private:
  const uint8_t* data_;
  size_t size_;
  int recordsAsked_ = 0;
  int converting_ = 0;
};

// How the run must have ended, as far as the file's length tells: reading
// stops at the first record that is not whole, a conversion's failure at
// its chart, and AUTO.DAT holds every chart before the one that stopped it.
void CheckEnding(const Ending& ending, const InOrder& watch, size_t size) {
  const size_t wholeRecords = size / kChartRecordSize;
  const auto asked = static_cast<size_t>(watch.recordsAsked());
  size_t converted = kChartsPerRun;
  if (ending.exitCode == kExitSuccess) {
    Require(asked == kRecordsPerRun && wholeRecords >= asked, "a whole run reads every record");
  } else if (watch.converting() == 0) {
    Require(ending.ioErrorCode == kShortReadError && asked == wholeRecords + 1,
            "reading stops at the first record that is not whole");
    converted = asked <= kHeaderRecords ? 0 : asked - 1 - kHeaderRecords;
  } else {
    Require(ending.ioErrorCode == 0, "a conversion fails with one of its own classes");
    converted = watch.converting() - kHeaderRecords;
  }
  Require(ending.autoDat.size() == converted * kAutoRecordSize,
          "AUTO.DAT holds every chart converted before the ending");
}

// The same run over the bytes in memory, watched.
Ending Expected(const uint8_t* data, size_t size) {
  Ending ending;
  MemoryRecordSource charts(std::span<const uint8_t>(data, size));
  MemoryRecordSink autoDat;
  InOrder watch(data, size);
  try {
    ending.exitCode = RunConversion(charts, autoDat, watch);
  } catch (const Exception& failure) {
    TakeFailure(ending, failure);
  }
  ending.autoDat = autoDat.bytes();
  CheckEnding(ending, watch, size);
  return ending;
}

}  // namespace
}  // namespace chart2auto

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace chart2auto;
  PrepareProcess();
  char folder[] = "/tmp/chart2auto-fuzz-XXXXXX";
  Require(mkdtemp(folder) != nullptr, "a folder for the runs");
  Place().folder = folder;
  Place().chartFile = Place().folder + "/charts.dat";
  Place().autoFile = Place().folder + "/" + kAutoFileName;
  Place().home = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  Require(Place().home >= 0, "the working directory");
  std::atexit([] {
    unlink(Place().chartFile.c_str());
    unlink(Place().autoFile.c_str());
    rmdir(Place().folder.c_str());
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace chart2auto;
  WriteChartFile(data, size);
  const Ending ending = Run();
  const Ending expected = Expected(data, size);
  Require(ending.exitCode == expected.exitCode, "exit code");
  Require(ending.failureClass == expected.failureClass, "failure class");
  Require(ending.ioErrorCode == expected.ioErrorCode, "I/O error code");
  Require(ending.autoDat.size() % kAutoRecordSize == 0, "AUTO.DAT of whole records");
  Require(ending.autoDat == expected.autoDat, "AUTO.DAT holds the records converted, as made");
  return 0;
}
