#include "dump/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chart2auto {
namespace {

using Action = DumpOptions::Action;

TEST(DumpOptionsTest, SoundCommandLines) {
  const struct {
    std::vector<std::string> args;
    Action action;
    bool charts, json;
    std::string file;
  } kCases[] = {
      {{"AUTO.DAT"}, Action::kDump, false, false, "AUTO.DAT"},
      {{"--json", "AUTO.DAT"}, Action::kDump, false, true, "AUTO.DAT"},
      {{"AUTO.DAT", "--json"}, Action::kDump, false, true, "AUTO.DAT"},
      {{"--charts", "c.dat"}, Action::kDump, true, false, "c.dat"},
      {{"--charts", "--json", "c.dat"}, Action::kDump, true, true, "c.dat"},
      {{"--check", "c.dat"}, Action::kCheck, false, false, "c.dat"},
      {{"--check", "--json", "c.dat"}, Action::kCheck, false, true, "c.dat"},
      {{"--", "--json"}, Action::kDump, false, false, "--json"},
      {{"-"}, Action::kDump, false, false, "-"},
      {{"--help"}, Action::kHelp, false, false, ""},
      {{"--version", "AUTO.DAT"}, Action::kVersion, false, false, "AUTO.DAT"},
  };
  for (const auto& c : kCases) {
    const DumpOptions options = ParseDumpOptions(c.args);
    const std::string line = testing::PrintToString(c.args);
    EXPECT_EQ(options.usageError, "") << line;
    EXPECT_EQ(options.action, c.action) << line;
    EXPECT_EQ(options.charts, c.charts) << line;
    EXPECT_EQ(options.json, c.json) << line;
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
      {{"--raw", "--json", "a"}, "--raw and --json exclude each other"},
      {{"--csv", "--raw", "a"}, "--raw and --csv exclude each other"},
      {{"--raw", "--diff", "a", "b"}, "--diff has no raw form"},
      {{"-x", "a"}, "unknown option '-x'"},
      {{"a", "--jsno"}, "unknown option '--jsno'"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(ParseDumpOptions(c.args).usageError, c.error) << testing::PrintToString(c.args);
  }
}

}  // namespace
}  // namespace chart2auto
