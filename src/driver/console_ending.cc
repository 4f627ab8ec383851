/*
 * Says how a run ended, in a console window that would otherwise close with the process.
 * EndInOwnConsole asks the Console its two questions in order and, only if both are true, says the
 * text from EndingWords and waits for a key. SystemConsole answers each question by a platform
 * call and is shared through ProcessConsole.
 */
#include "driver/console_ending.h"

#include <new>

#include "driver/run_facts.h"
#include "platform/platform_file.h"
#include "platform/platform_process.h"

namespace chart2auto {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string ChartSource(const RunEnding& ending) {
  return ending.chartFileName[0] == 0 ? "standard input" : ending.chartFileName;
}

// After a reported failure, which names neither file: what AUTO.DAT holds.
std::string WhatTheFailureLeft(const AutoFileProgress& autoFile, const std::string& autoPath) {
  if (!autoFile.created) return autoPath + " was left as it was.";
  const int count = autoFile.recordsWritten;
  if (count == 0)
    return "No chart was converted before this failure; " + autoPath + " was emptied.";
  // For 1 this reads "The 1 chart converted before this failure is in ..."; for 3, "The 3 charts
  // ... are in ...".
  return "The " + std::to_string(count) + (count == 1 ? " chart" : " charts") +
         " converted before this failure " + (count == 1 ? "is" : "are") + " in " + autoPath + ".";
}

// How a conversion ended, in one sentence.
std::string ConversionWords(const RunEnding& ending, const Console& console) {
  const std::string autoPath = console.FullPathName(kAutoFileName);
  // Checked before the exit code, so a reported failure is described by what AUTO.DAT holds,
  // whatever the code is.
  if (ending.failureReported) return WhatTheFailureLeft(ending.autoFile, autoPath);
  switch (ending.exitCode) {
    case kExitSuccess:
      return std::to_string(kChartsPerRun) + " charts converted from " + ChartSource(ending) +
             " into " + autoPath + ".";
    case kExitChartFileNotOpened:
      return ChartSource(ending) + " could not be opened; " + autoPath + " was left as it was.";
    case kExitAutoFileNotCreated:
      return autoPath + " could not be written (read-only, or open in another program?);" +
             std::string(kLineEnd) + "nothing was converted.";
  }
  // An exit code not listed here gives no sentence, and EndingWords then gives only the closing
  // line.
  return "";
}

// Someone who double-clicked the program, with nothing to convert.
std::string HowToUse(const Console& console) {
  const std::string program = console.ProgramName();
  return "To convert a chart file, drop it on " + program + " in Explorer," +
         std::string(kLineEnd) + "or run " + program + " CHARTFILE in a console.";
}

}  // namespace

std::string EndingWords(const RunEnding& ending, const Console& console) {
  std::string words;
  // Any other invocation, such as help or version, gets only the closing line.
  if (ending.invocation == Invocation::kConvert || ending.failureReported) {
    words = ConversionWords(ending, console);
  } else if (ending.invocation == Invocation::kNoChartRecords) {
    words = HowToUse(console);
  }
  if (!words.empty()) words += kLineEnd;
  return words + "Press any key to close this window." + std::string(kLineEnd);
}

void EndInOwnConsole(const RunEnding& ending, Console& console) noexcept {
  // HoldsStandardHandles is asked only when IsItsOwn is true, the order the Console class sets.
  if (!console.IsItsOwn() || !console.HoldsStandardHandles()) return;
  // If the words cannot be built for want of memory, nothing is said, but the key is still awaited
  // so the window stays open.
  try {
    console.Say(EndingWords(ending, console));
  } catch (const std::bad_alloc&) {
  }
  console.AwaitKeyPress();
}

namespace {

class SystemConsole final : public Console {
 public:
  bool IsItsOwn() const override { return IsAloneInItsConsole(); }
  bool HoldsStandardHandles() const override {
    return IsInteractive(StandardInputHandle()) && IsInteractive(StandardOutput());
  }
  std::string FullPathName(const char* name) const override {
    return chart2auto::FullPathName(name);
  }
  const char* ProgramName() const override { return ModuleFileName(); }
  void Say(std::string_view text) override { WriteToConsole(text); }
  void AwaitKeyPress() override { chart2auto::AwaitKeyPress(); }
};

}  // namespace

Console& ProcessConsole() {
  // Made on the first call and shared by every later one.
  static SystemConsole console;
  return console;
}

}  // namespace chart2auto
