// chart2auto.exe under Wine on a terminal, where Wine gives it a console: a
// run alone in its console (started as Explorer starts it) says what became
// of the chart file and AUTO.DAT and waits for a key; a run in a console that
// another program shares, or straight from a Unix shell, adds nothing.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <string>
#include <vector>

#include "support/sample_files.h"
#include "support/temp_dir.h"

namespace chart2auto {
namespace {

namespace fs = std::filesystem;

constexpr char kPrompt[] = "Press any key to close this window.";
constexpr auto kPatience = std::chrono::seconds(60);

struct TerminalRun {
  int exitCode = -1;
  std::string screen;  // what the terminal showed, its control sequences and CRs left out
  bool keyPressed = false;
  bool timedOut = false;
};

// Runs tools/wine-run with args on a terminal of its own, in workDir, and
// presses a key once the prompt shows.
TerminalRun RunOnTerminal(const std::vector<std::string>& args, const fs::path& workDir) {
  winsize size{};
  size.ws_row = 50;
  size.ws_col = 250;
  int terminal = -1;
  const pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
  if (child == 0) {
    if (chdir(workDir.c_str()) != 0) _exit(126);
    std::vector<char*> argv{const_cast<char*>(CHART2AUTO_WINE_RUN)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(CHART2AUTO_WINE_RUN, argv.data());
    _exit(127);
  }
  TerminalRun run;
  if (child < 0) return run;
  std::string shown;
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  for (;;) {
    if (std::chrono::steady_clock::now() > deadline) {
      run.timedOut = true;
      kill(child, SIGKILL);
      break;
    }
    pollfd ready{terminal, POLLIN, 0};
    if (poll(&ready, 1, 200) <= 0) continue;
    char buffer[4096];
    const ssize_t got = read(terminal, buffer, sizeof buffer);
    if (got <= 0) break;  // EIO once the terminal's last program has ended
    shown.append(buffer, static_cast<size_t>(got));
    if (!run.keyPressed && shown.find(kPrompt) != std::string::npos) {
      run.keyPressed = write(terminal, "x", 1) == 1;
    }
  }
  close(terminal);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  run.screen = std::regex_replace(shown, std::regex("\x1b\\[[0-9;?]*[A-Za-z]|\r"), "");
  return run;
}

// The name Wine gives a Unix path: the root is drive Z.
std::string WindowsPath(const fs::path& path) {
  std::string name = "Z:" + path.string();
  for (char& c : name) c = c == '/' ? '\\' : c;
  return name;
}

TEST(OwnConsoleTest, AloneInItsConsoleTheRunSaysHowItEndedAndWaitsForAKey) {
  const TempDir dir;
  WriteSampleResized(dir / "sample.dat", kChartSize * (1 + kRunCharts));
  WriteSampleResized(dir / "short.dat", kChartSize * 6 + 100);
  const std::string autoPath = WindowsPath(dir / "AUTO.DAT");
  const struct {
    std::vector<std::string> args;  // after chart2auto.exe
    int exitCode;
    size_t autoRecords;  // in AUTO.DAT afterwards
    std::vector<std::string> shown;
  } kCases[] = {
      {{"sample.dat"}, 0, 31, {"31 charts converted from sample.dat into " + autoPath + ".\n"}},
      {{"short.dat"},
       1,
       5,
       {"Exception ", "The 5 charts converted before this failure are in " + autoPath + ".\n"}},
      {{},
       1,
       5,
       {"usage: chart2auto CHARTFILE",
        "To convert a chart file, drop it on chart2auto.exe in Explorer,\n"
        "or run chart2auto.exe CHARTFILE in a console.\n"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << (c.args.empty() ? "no argument" : c.args[0]));
    std::vector<std::string> args{CHART2AUTO_START_ALONE, CHART2AUTO_WINDOWS_EXE};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const TerminalRun run = RunOnTerminal(args, dir.path());
    ASSERT_FALSE(run.timedOut) << run.screen;
    EXPECT_TRUE(run.keyPressed) << run.screen;
    EXPECT_EQ(run.exitCode, c.exitCode) << run.screen;
    for (const std::string& text : c.shown) {
      EXPECT_NE(run.screen.find(text), std::string::npos) << text << "\nin:\n" << run.screen;
    }
    EXPECT_EQ(ReadFileBytes(dir / "AUTO.DAT").size(), c.autoRecords * kAutoSize);
  }
}

TEST(OwnConsoleTest, AConsoleSharedOrAUnixTerminalSeesNothingNew) {
  const struct {
    const char* what;
    std::vector<std::string> args;
  } kCases[] = {
      {"shared with its starter",
       {CHART2AUTO_START_ALONE, "--stay", CHART2AUTO_WINDOWS_EXE, "sample.dat"}},
      {"from a Unix shell", {CHART2AUTO_WINDOWS_EXE, "sample.dat"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const TempDir dir;
    WriteSampleResized(dir / "sample.dat", kChartSize * (1 + kRunCharts));
    const TerminalRun run = RunOnTerminal(c.args, dir.path());
    ASSERT_FALSE(run.timedOut) << run.screen;
    EXPECT_FALSE(run.keyPressed) << run.screen;
    EXPECT_EQ(run.exitCode, 0) << run.screen;
    EXPECT_EQ(run.screen.find_first_not_of("\n"), std::string::npos) << run.screen;
    EXPECT_EQ(ReadFileBytes(dir / "AUTO.DAT"), ReadFileBytes(kSampleAutoDat));
  }
}

}  // namespace
}  // namespace chart2auto
