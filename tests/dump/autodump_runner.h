// Runs autodump as users do, and compares long outputs line by line.

#ifndef CHART2AUTO_TESTS_DUMP_AUTODUMP_RUNNER_H_
#define CHART2AUTO_TESTS_DUMP_AUTODUMP_RUNNER_H_

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/process.h"

namespace chart2auto {

// The lines with which the outputs name the pair where no locale names one,
// as in the tests: a US system's.
inline constexpr char kUsJsonPagesLine[] = R"({"codePages":"1252/437"})";
inline constexpr char kUsAutoPagesLine[] = "Code pages 1252/437: texts decoded as OEM 437";

inline ProcessResult RunAutodump(std::vector<std::string> args,
                                 const std::filesystem::path& workDir = {}) {
  ProcessOptions options;
  options.args = std::move(args);
  options.workDir = workDir.string();
  return RunBuiltProgram(AUTODUMP_BINARY, options);
}

// bash running script in workDir, where "$@" starts the build's autodump.
inline ProcessResult RunScriptWithAutodump(const std::string& script,
                                           const std::filesystem::path& workDir) {
  ProcessOptions options;
  options.workDir = workDir.string();
  options.args = {"-c", script, "bash"};
  for (const std::string& word : BuiltProgramCommand(AUTODUMP_BINARY)) options.args.push_back(word);
  return RunProcess("/bin/bash", options);
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Equal texts, or a failure that shows the first line that differs.
inline testing::AssertionResult SameLines(const std::string& actual, const std::string& expected) {
  if (actual == expected) return testing::AssertionSuccess();
  const std::vector<std::string> a = Lines(actual);
  const std::vector<std::string> e = Lines(expected);
  size_t i = 0;
  while (i < std::min(a.size(), e.size()) && a[i] == e[i]) ++i;
  return testing::AssertionFailure() << "first difference at line " << i + 1 << " of " << e.size()
                                     << "\n  actual:   " << (i < a.size() ? a[i] : "(none)")
                                     << "\n  expected: " << (i < e.size() ? e[i] : "(none)");
}

}  // namespace chart2auto

#endif  // CHART2AUTO_TESTS_DUMP_AUTODUMP_RUNNER_H_
