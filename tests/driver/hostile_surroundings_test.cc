// The converter run as unfriendly surroundings run it: a restrictive umask,
// FIFOs and devices named AUTO.DAT, non-blocking standard handles, standard
// input from a directory, an executable that was renamed, deleted or runs
// without /proc, and a close of AUTO.DAT that fails.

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
#include <cstdlib>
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

}  // namespace
}  // namespace chart2auto
