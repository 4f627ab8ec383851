// The cross-check's way of setting builds side by side: one chart file
// converted by every build, under one locale, each outcome held to the
// first build's.

#ifndef CHART2AUTO_TESTS_CROSS_CHECK_CROSS_CHECK_FIXTURE_H_
#define CHART2AUTO_TESTS_CROSS_CHECK_CROSS_CHECK_FIXTURE_H_

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "cross_check/converter_builds.h"
#include "records/chart_record.h"
#include "support/temp_dir.h"

namespace chart2auto {

struct Outcome {
  int exitCode = -1;
  std::string failure;  // the report's class and message; empty without a report
  std::vector<uint8_t> autoDat;
};

// The locale of the runs where nothing names another: a system of the
// United States, 1252/437, as Wine runs Windows programs by default.
inline const std::string kUsLocale = "C.UTF-8";

// The environment of a run on a system of that Unix locale: LC_ALL for the
// Linux builds, and the system locale that tools/wine-run gives a Windows
// program.
std::vector<std::string> LocaleEnvironment(const std::string& unixLocale);

// Every byte from 1 to 255, each a character of its own.
std::vector<std::string> EveryByte();

// Charts whose name, place and note carry the characters one after another,
// each text as long as its AUTO.DAT field holds while the characters last;
// place and note framed by letters, so that trimming keeps the blanks and
// control bytes among them. A character is the bytes that a code page
// writes it with.
std::vector<ChartRecord> ChartsCarrying(const std::vector<std::string>& characters);

class CrossCheckTest : public testing::Test {
 protected:
  void SetUp() override;

  // Converts the chart file with every build, each in a directory of its
  // own and on a system of the Unix locale, expects every outcome to equal
  // the first build's, and returns that.
  Outcome ExpectTheSameFromEach(const std::filesystem::path& chartFile,
                                const std::string& unixLocale = kUsLocale);

  const std::vector<ConverterBuild> builds = BuildsToCrossCheck();
  TempDir dir;
};

}  // namespace chart2auto

#endif  // CHART2AUTO_TESTS_CROSS_CHECK_CROSS_CHECK_FIXTURE_H_
