#include "dump/program/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump/io/dump_failure.h"

namespace chart2auto {
namespace {

using Action = DumpOptions::Action;

TEST(DumpOptionsTest, SoundCommandLines) {
  const struct {
    std::vector<std::string> args;
    Action action;
    RecordLayout layout;
    const char* format;
    std::string file;
  } kCases[] = {
      {{"AUTO.DAT"}, Action::kDump, RecordLayout::kAuto, "table", "AUTO.DAT"},
      {{"--json", "AUTO.DAT"}, Action::kDump, RecordLayout::kAuto, "json", "AUTO.DAT"},
      {{"AUTO.DAT", "--csv"}, Action::kDump, RecordLayout::kAuto, "csv", "AUTO.DAT"},
      {{"--charts", "c.dat"}, Action::kDump, RecordLayout::kChart, "table", "c.dat"},
      {{"--charts", "--raw", "c.dat"}, Action::kDump, RecordLayout::kChart, "raw", "c.dat"},
      {{"--json", "--json", "c.dat"}, Action::kDump, RecordLayout::kAuto, "json", "c.dat"},
      {{"--check", "c.dat"}, Action::kCheck, RecordLayout::kAuto, "table", "c.dat"},
      {{"--check", "--json", "c.dat"}, Action::kCheck, RecordLayout::kAuto, "json", "c.dat"},
      {{"--", "--json"}, Action::kDump, RecordLayout::kAuto, "table", "--json"},
      {{"-"}, Action::kDump, RecordLayout::kAuto, "table", "-"},
      {{"--help"}, Action::kHelp, RecordLayout::kAuto, "table", ""},
      {{"--version", "AUTO.DAT"}, Action::kVersion, RecordLayout::kAuto, "table", "AUTO.DAT"},
  };
  for (const auto& c : kCases) {
    const DumpOptions options = ParseDumpOptions(c.args);
    const std::string line = testing::PrintToString(c.args);
    EXPECT_EQ(options.action, c.action) << line;
    EXPECT_EQ(options.layout, c.layout) << line;
    EXPECT_EQ(options.format->name, c.format) << line;
    EXPECT_EQ(options.fileName, c.file) << line;
  }
}

TEST(DumpOptionsTest, UsageErrors) {
  const struct {
    std::vector<std::string> args;
    std::string error;
  } kCases[] = {
      {{}, "no file named"},
      {{"--json"}, "no file named"},
      {{"a", "b"}, "more than one file named"},
      {{"--check", "--csv", "c.dat"}, "--check has no CSV form"},
      {{"--check", "--raw", "c.dat"}, "--check has no raw form"},
      {{"--check", "--records", "1", "c.dat"},
       "--check reads the records a run reads; no --records"},
      {{"--check", "--diff", "a", "b"}, "--check and --diff exclude each other"},
      {{"--raw", "--json", "a"}, "--raw and --json exclude each other"},
      {{"--csv", "--raw", "a"}, "--csv and --raw exclude each other"},
      {{"--raw", "--diff", "a", "b"}, "--diff has no raw form"},
      {{"--csv", "--diff", "a", "b"}, "--diff has no CSV form"},
      {{"--diff", "-", "-"}, "standard input named twice"},
      {{"--diff", "a"}, "--diff compares two files"},
      {{"-x", "a"}, "unknown option '-x'"},
      {{"a", "--jsno"}, "unknown option '--jsno'"},
  };
  for (const auto& c : kCases) {
    try {
      ParseDumpOptions(c.args);
      ADD_FAILURE() << "no usage error for " << testing::PrintToString(c.args);
    } catch (const DumpFailure& failure) {
      EXPECT_EQ(failure.kind(), DumpFailure::Kind::kUsage);
      EXPECT_EQ(failure.message(), c.error) << testing::PrintToString(c.args);
    }
  }
}

}  // namespace
}  // namespace chart2auto
