// chart2auto.exe started from the Windows side with standard input from a
// Windows pipe, whose writer finishing shows as ERROR_BROKEN_PIPE rather
// than as the end of a file: records in pieces are collected, and a pipe
// that ends inside a record ends the input there as a short file does.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/report_check.h"
#include "support/temp_dir.h"

namespace chart2auto {
namespace {

constexpr size_t kChartSize = 1304;
constexpr size_t kAutoSize = 484;

// The converter's path as this process names it: a Unix path from the
// build is reached through Wine's drive Z:.
std::string ConverterPath() {
  std::string path = CHART2AUTO_BINARY;
  if (!path.empty() && path[0] == '/') path = "Z:" + path;
  for (char& c : path) c = c == '/' ? '\\' : c;
  return path;
}

struct PipeRun {
  DWORD exitCode = 0;
  std::string out;
};

// Runs the converter in workDir; standard input is a pipe that gets the
// pieces one after another, with a pause between them, and is then closed.
PipeRun RunWithPipe(const std::filesystem::path& workDir, const std::vector<std::string>& pieces) {
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE inRead, inWrite, outRead, outWrite;
  PipeRun run;
  if (!CreatePipe(&inRead, &inWrite, &inheritable, 0)) return run;
  if (!CreatePipe(&outRead, &outWrite, &inheritable, 0)) return run;
  SetHandleInformation(inWrite, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = inRead;
  startup.hStdOutput = outWrite;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  const std::string program = ConverterPath();
  std::string commandLine = "\"" + program + "\"";
  PROCESS_INFORMATION process{};
  const BOOL started = CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                      0, nullptr, workDir.string().c_str(), &startup, &process);
  CloseHandle(inRead);
  CloseHandle(outWrite);
  for (size_t i = 0; started && i < pieces.size(); ++i) {
    if (i > 0) Sleep(100);
    DWORD put = 0;
    WriteFile(inWrite, pieces[i].data(), static_cast<DWORD>(pieces[i].size()), &put, nullptr);
  }
  CloseHandle(inWrite);
  char buffer[512];
  for (DWORD got = 0; ReadFile(outRead, buffer, sizeof buffer, &got, nullptr) && got > 0;) {
    run.out.append(buffer, got);
  }
  CloseHandle(outRead);
  if (!started) return run;
  WaitForSingleObject(process.hProcess, INFINITE);
  GetExitCodeProcess(process.hProcess, &run.exitCode);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return run;
}

// Zero-byte charts convert: the header, then n charts.
std::string Charts(size_t n) {
  return std::string((n + 1) * kChartSize, '\0');
}

TEST(PipeEndTest, RecordsInPiecesAreCollected) {
  TempDir dir;
  const std::string charts = Charts(31);
  const size_t cut = kChartSize + 600;
  const PipeRun run = RunWithPipe(dir.path(), {charts.substr(0, cut), charts.substr(cut)});
  EXPECT_EQ(run.exitCode, 0u);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(std::filesystem::file_size(dir / "AUTO.DAT"), 31 * kAutoSize);
}

TEST(PipeEndTest, PipeThatEndsInsideARecordIsAShortRead) {
  TempDir dir;
  const std::string charts = Charts(2);
  const size_t cut = 2 * kChartSize + 600;  // chart 1 whole, chart 2 in part
  const PipeRun run = RunWithPipe(dir.path(), {charts.substr(0, cut)});
  EXPECT_EQ(run.exitCode, 1u);
  EXPECT_TRUE(IsReport(run.out, "EInOutError", "Read beyond end of file.", "chart2auto.exe"));
  EXPECT_EQ(std::filesystem::file_size(dir / "AUTO.DAT"), kAutoSize);
}

TEST(PipeEndTest, PipeThatEndsBetweenRecordsIsABrokenPipe) {
  TempDir dir;
  const PipeRun run = RunWithPipe(dir.path(), {Charts(1)});
  EXPECT_EQ(run.exitCode, 1u);
  EXPECT_TRUE(IsReport(run.out, "EInOutError", "I/O error 109.", "chart2auto.exe"));
  EXPECT_EQ(std::filesystem::file_size(dir / "AUTO.DAT"), kAutoSize);
}

}  // namespace
}  // namespace chart2auto
