// What a run says at its end, and where: only in a console of its own that
// holds its standard handles, and there how the run ended, then a wait for a
// key.

#include "driver/console_ending.h"

#include <gtest/gtest.h>

#include <string>

namespace chart2auto {
namespace {

// FullPathName always returns this path, so every expected message can name AUTO.DAT's full path.
constexpr char kAutoPath[] = "C:\\Users\\Ann\\AUTO.DAT";

// A console as told; it records what it is asked and told.
class FakeConsole final : public Console {
 public:
  FakeConsole(bool own, bool holdsHandles) : own_(own), holdsHandles_(holdsHandles) {}

  // Appends "own " so the test can check which questions were asked and in what order; the member
  // is mutable because the override is const.
  bool IsItsOwn() const override {
    questions += "own ";
    return own_;
  }
  bool HoldsStandardHandles() const override {
    questions += "handles ";
    return holdsHandles_;
  }
  // Fails the test if the ending asks for the full path of any name other than AUTO.DAT.
  std::string FullPathName(const char* name) const override {
    EXPECT_STREQ(name, "AUTO.DAT");
    return kAutoPath;
  }
  const char* ProgramName() const override { return "chart2auto.exe"; }
  // Say collects all text in one string, so a case compares the whole message at once;
  // AwaitKeyPress only counts its calls.
  void Say(std::string_view text) override { said += text; }
  void AwaitKeyPress() override { ++keysAwaited; }

  mutable std::string questions;
  std::string said;
  int keysAwaited = 0;

 private:
  bool own_;
  bool holdsHandles_;
};

// Builds the ending of a run that tried to convert. An empty chart file name stands for standard
// input. autoFile holds whether AUTO.DAT was created and how many charts were written into it.
RunEnding Converted(const char* chartFileName, int exitCode, bool reported, bool created,
                    int written) {
  RunEnding ending;
  ending.chartFileName = chartFileName;
  ending.exitCode = exitCode;
  ending.failureReported = reported;
  ending.autoFile = {created, written};
  return ending;
}

// Builds the ending of a run that answered instead of converting; only the invocation and the exit
// code are set.
RunEnding Answered(Invocation invocation, int exitCode) {
  RunEnding ending;
  ending.invocation = invocation;
  ending.exitCode = exitCode;
  return ending;
}

// The questions strings show the order of the checks. When the console is not the run's own,
// HoldsStandardHandles is never asked. Only the case where both answers are true says anything and
// waits for one key.
TEST(ConsoleEndingTest, OnlyAConsoleOfItsOwnHoldingTheStandardHandlesIsToldAndWaits) {
  const RunEnding success = Converted("charts.dat", kExitSuccess, false, true, 31);
  const struct {
    bool own;
    bool holdsHandles;
    const char* questions;
    bool told;
  } kCases[] = {
      {false, true, "own ", false},          // a shell's console, a script, Wine's Unix terminal
      {true, false, "own handles ", false},  // output or input redirected: read elsewhere
      {true, true, "own handles ", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "own " << c.own << " holds handles " << c.holdsHandles);
    FakeConsole console(c.own, c.holdsHandles);
    EndInOwnConsole(success, console);
    EXPECT_EQ(console.questions, c.questions);
    EXPECT_EQ(console.said.empty(), !c.told);
    EXPECT_EQ(console.keysAwaited, c.told ? 1 : 0);
  }
}

// The wording depends on the count and on whether AUTO.DAT was created. With failure reported and
// created true, 5 gives the plural "charts … are", 1 gives "chart … is" and 0 gives "was emptied".
// With created false, the message says AUTO.DAT "was left as it was".
TEST(ConsoleEndingTest, SaysHowTheRunEndedAndWhereAutoDatIs) {
  const std::string kPress = "Press any key to close this window.\r\n";
  const struct {
    const char* what;
    RunEnding ending;
    std::string words;
  } kCases[] = {
      {"converted", Converted("C:\\Charts\\my charts.dat", kExitSuccess, false, true, 31),
       "31 charts converted from C:\\Charts\\my charts.dat into C:\\Users\\Ann\\AUTO.DAT.\r\n"},
      {"converted from standard input", Converted("", kExitSuccess, false, true, 31),
       "31 charts converted from standard input into C:\\Users\\Ann\\AUTO.DAT.\r\n"},
      {"failure after charts", Converted("c.dat", kExitFailureReported, true, true, 5),
       "The 5 charts converted before this failure are in C:\\Users\\Ann\\AUTO.DAT.\r\n"},
      {"failure after one chart", Converted("c.dat", kExitFailureReported, true, true, 1),
       "The 1 chart converted before this failure is in C:\\Users\\Ann\\AUTO.DAT.\r\n"},
      {"failure before any chart", Converted("c.dat", kExitFailureReported, true, true, 0),
       "No chart was converted before this failure; C:\\Users\\Ann\\AUTO.DAT was emptied.\r\n"},
      {"failure before AUTO.DAT", Converted("c.dat", kExitFailureReported, true, false, 0),
       "C:\\Users\\Ann\\AUTO.DAT was left as it was.\r\n"},
      {"chart file not opened", Converted("gone.dat", kExitChartFileNotOpened, false, false, 0),
       "gone.dat could not be opened; C:\\Users\\Ann\\AUTO.DAT was left as it was.\r\n"},
      {"AUTO.DAT not created", Converted("c.dat", kExitAutoFileNotCreated, false, false, 0),
       "C:\\Users\\Ann\\AUTO.DAT could not be written (read-only, or open in another "
       "program?);\r\nnothing was converted.\r\n"},
      {"double-clicked", Answered(Invocation::kNoChartRecords, kExitChartFileNotOpened),
       "To convert a chart file, drop it on chart2auto.exe in Explorer,\r\n"
       "or run chart2auto.exe CHARTFILE in a console.\r\n"},
      // Their own words say it all.
      {"help", Answered(Invocation::kHelp, kExitSuccess), ""},
      {"version", Answered(Invocation::kVersion, kExitSuccess), ""},
  };
  // Every case, help and version too with no words of their own, ends with the key prompt and
  // exactly one wait.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    FakeConsole console(true, true);
    EndInOwnConsole(c.ending, console);
    EXPECT_EQ(console.said, c.words + kPress);
    EXPECT_EQ(console.keysAwaited, 1);
  }
}

}  // namespace
}  // namespace chart2auto
