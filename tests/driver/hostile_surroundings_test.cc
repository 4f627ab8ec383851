// The converter run as unfriendly surroundings run it: a restrictive umask,
// FIFOs and devices named AUTO.DAT, non-blocking standard handles, standard
// input from a directory, and an executable that was renamed, deleted or
// runs without /proc.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/hex.h"
#include "support/process.h"
#include "support/report_check.h"
#include "support/sample_files.h"
#include "support/temp_dir.h"

extern char** environ;

namespace chart2auto {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using std::chrono_literals::operator""ms;

const fs::path kGolden = fs::path(CHART2AUTO_SOURCE_DIR) / "tests/data/sample-auto.dat";

// Reads what is there until the end; the descriptor is closed.
std::string ReadToEnd(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    text.append(buffer, static_cast<size_t>(got));
  }
  close(fd);
  return text;
}

// Starts the converter in workDir with the given descriptors as standard
// input and output; the caller's copies stay open.
pid_t StartConverter(const fs::path& workDir, int input, int output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
  const std::vector<std::string> command = BuiltProgramCommand(CHART2AUTO_BINARY);
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int error = posix_spawn(&pid, argv.front(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? pid : -1;
}

// The exit code, or -1 when a signal ended the process.
int WaitForExit(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class HostileSurroundingsTest : public testing::Test {
 protected:
  ProcessResult Convert(std::vector<std::string> args, ProcessOptions options = ProcessOptions()) {
    options.args = std::move(args);
    options.workDir = dir.path();
    return RunConverter(options);
  }
  Bytes AutoDat() const { return ReadFileBytes(dir / "AUTO.DAT"); }
  static void ExpectSilent(const ProcessResult& result, int exitCode) {
    EXPECT_EQ(result.exitCode, exitCode);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
  }
  // A copy of the converter under another name, in the test's folder.
  fs::path CopyOfConverter(const std::string& name) {
    fs::copy_file(CHART2AUTO_BINARY, dir / name);
    fs::permissions(dir / name, fs::perms::owner_all);
    return dir / name;
  }

  TempDir dir;
};

TEST_F(HostileSurroundingsTest, RestrictiveUmaskStillLetsTheRunCreateAutoDat) {
  const mode_t saved = umask(0222);
  const ProcessResult first = Convert({kSample.string()});
  const ProcessResult second = Convert({kSample.string()});
  umask(saved);

  ExpectSilent(first, 0);
  EXPECT_EQ(fs::status(dir / "AUTO.DAT").permissions(),
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The file is now one that existed before the run, and read-only.
  ExpectSilent(second, 2);
  EXPECT_TRUE(SameBytes(AutoDat(), ReadFileBytes(kGolden), kAutoSize));
}

TEST_F(HostileSurroundingsTest, FifoWithoutWritePermissionIsRefused) {
  ASSERT_EQ(mkfifo((dir / "AUTO.DAT").c_str(), 0444), 0);
  ExpectSilent(Convert({kSample.string()}), 2);
}

TEST_F(HostileSurroundingsTest, FifoIsWrittenForItsReaderAndNothingIsLost) {
  const fs::path fifo = dir / "AUTO.DAT";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  ProcessResult result;
  std::thread run([&] { result = Convert({kSample.string()}); });
  std::this_thread::sleep_for(300ms);  // no reader yet: the run must wait for one

  std::atomic<bool> read{false};
  Bytes received;
  std::thread reader([&] {
    received = ReadFileBytes(fifo);
    read = true;
  });
  run.join();
  // A reader still waiting for a writer is let go, with nothing to read.
  while (!read) {
    const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) close(fd);
    std::this_thread::sleep_for(10ms);
  }
  reader.join();

  ExpectSilent(result, 0);
  EXPECT_TRUE(SameBytes(received, ReadFileBytes(kGolden), kAutoSize));
}

TEST_F(HostileSurroundingsTest, CharacterDeviceIsWrittenAsAFile) {
  fs::create_symlink("/dev/null", dir / "AUTO.DAT");
  ExpectSilent(Convert({kSample.string()}), 0);
}

TEST_F(HostileSurroundingsTest, NonBlockingStandardInputCollectsARecordInPieces) {
  int input[2];
  ASSERT_EQ(pipe2(input, O_CLOEXEC), 0);
  ASSERT_EQ(fcntl(input[0], F_SETFL, O_NONBLOCK), 0);
  const int output = open((dir / "out.txt").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  const pid_t pid = StartConverter(dir.path(), input[0], output);
  close(input[0]);
  close(output);
  ASSERT_GT(pid, 0);

  Bytes charts = ReadFileBytes(kSample);
  charts.resize(32 * kChartSize);
  signal(SIGPIPE, SIG_IGN);  // a run that ends early leaves the pipe without a reader
  const size_t firstPiece = kChartSize + 600;  // the header and part of chart 1
  EXPECT_EQ(write(input[1], charts.data(), firstPiece), static_cast<ssize_t>(firstPiece));
  std::this_thread::sleep_for(200ms);
  const size_t rest = charts.size() - firstPiece;
  EXPECT_EQ(write(input[1], charts.data() + firstPiece, rest), static_cast<ssize_t>(rest));
  close(input[1]);

  EXPECT_EQ(WaitForExit(pid), 0);
  EXPECT_EQ(ReadFileBytes(dir / "out.txt"), Bytes());
  EXPECT_TRUE(SameBytes(AutoDat(), ReadFileBytes(kGolden), kAutoSize));
}

TEST_F(HostileSurroundingsTest, NonBlockingStandardOutputGetsTheWholeReport) {
  int output[2];
  ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
  ASSERT_EQ(fcntl(output[1], F_SETFL, O_NONBLOCK), 0);
  // Full to the brim, so that the report meets a pipe with no room at first.
  const std::string filler(4096, 'x');
  size_t filled = 0;
  for (const size_t piece : {filler.size(), size_t{1}}) {
    for (ssize_t put; (put = write(output[1], filler.data(), piece)) > 0;) {
      filled += static_cast<size_t>(put);
    }
  }

  const int input = open("/dev/null", O_RDONLY | O_CLOEXEC);  // ends at the header
  const pid_t pid = StartConverter(dir.path(), input, output[1]);
  close(input);
  close(output[1]);
  ASSERT_GT(pid, 0);
  std::this_thread::sleep_for(300ms);
  const std::string out = ReadToEnd(output[0]);

  EXPECT_EQ(WaitForExit(pid), 1);
  ASSERT_GE(out.size(), filled);
  EXPECT_TRUE(IsReport(out.substr(filled), "EInOutError", "Read beyond end of file."));
}

TEST_F(HostileSurroundingsTest, StandardInputFromADirectoryEndsAsANamedDirectoryDoes) {
  fs::create_directory(dir / "folder");
  WriteFileBytes(dir / "AUTO.DAT", {1, 2, 3});
  ExpectSilent(Convert({"folder"}), 1);
  EXPECT_EQ(AutoDat(), (Bytes{1, 2, 3}));

  ProcessOptions redirected;
  redirected.input = ProcessOptions::Input::kFile;
  redirected.inputFile = (dir / "folder").string();
  ExpectSilent(Convert({}, redirected), 1);
  EXPECT_EQ(AutoDat(), (Bytes{1, 2, 3}));
}

TEST_F(HostileSurroundingsTest, ReportNamesAnExecutableDeletedDuringTheRun) {
  const fs::path program = CopyOfConverter("c2a");
  const fs::path fifo = dir / "charts.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  ProcessResult result;
  std::thread run([&] {
    ProcessOptions options;
    options.args = {fifo.string()};
    options.workDir = dir.path();
    result = RunBuiltProgram(program.string(), options);
  });
  // Opening the chart file's writing end waits until the run has opened it.
  const int writer = open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
  fs::remove(program);
  const std::string part(100, 'x');
  EXPECT_EQ(write(writer, part.data(), part.size()), static_cast<ssize_t>(part.size()));
  close(writer);
  run.join();

  EXPECT_EQ(result.exitCode, 1);
  EXPECT_TRUE(IsReport(result.out, "EInOutError", "Read beyond end of file.", "c2a"));
}

TEST_F(HostileSurroundingsTest, ControlBytesInTheExecutablesNameDoNotBreakTheReport) {
  const fs::path program = CopyOfConverter("c2a\nx\x7f");
  WriteSampleResized(dir / "charts.dat", 100);
  ProcessOptions options;
  options.args = {"charts.dat"};
  options.workDir = dir.path();
  const ProcessResult result = RunBuiltProgram(program.string(), options);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_TRUE(IsReport(result.out, "EInOutError", "Read beyond end of file.", "c2a?x?"));
}

// Runs /c2a in a root of its own, dir, where there is no /proc; the name it
// is started by is argv0. The exit code is -1 for a signal, 125 when the
// system does not allow the change of root, 127 when /c2a cannot run there.
ProcessResult RunWithoutProc(const fs::path& root, const std::string& argv0) {
  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(output[1], STDOUT_FILENO);
    if (chroot(root.c_str()) != 0 || chdir("/") != 0) _exit(125);
    char* argv[] = {const_cast<char*>(argv0.c_str()), const_cast<char*>("charts.dat"), nullptr};
    char* envp[] = {nullptr};
    execve("/c2a", argv, envp);
    _exit(127);
  }
  close(output[1]);
  ProcessResult result;
  result.out = ReadToEnd(output[0]);
  result.exitCode = pid > 0 ? WaitForExit(pid) : -1;
  return result;
}

TEST_F(HostileSurroundingsTest, WithoutProcTheReportNamesTheCommand) {
  if (BuiltProgramsAreEmulated()) {
    GTEST_SKIP() << "the emulator, a program of this machine, cannot start in a bare root";
  }
  CopyOfConverter("c2a");
  WriteSampleResized(dir / "charts.dat", 100);
  const struct {
    std::string argv0;
    std::string module;
  } kCases[] = {
      {"/c2a", "c2a"},
      {"bin/conv\rert", "conv?ert"},
      {"", "chart2auto"},
      {"bin/", "chart2auto"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.argv0));
    const ProcessResult result = RunWithoutProc(dir.path(), c.argv0);
    if (result.exitCode == 125) GTEST_SKIP() << "no change of root allowed here";
    if (result.exitCode == 127) GTEST_SKIP() << "the converter needs more than its own file";
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(IsReport(result.out, "EInOutError", "Read beyond end of file.", c.module));
  }
}

}  // namespace
}  // namespace chart2auto
