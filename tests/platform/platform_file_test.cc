// The platform's file calls keep one contract on POSIX and on Windows: the
// same error codes for the same conditions, the chart file protected from
// being created over, reads that fill a record whatever the pieces, and
// reads and closes through the file system a test chooses.

#include "platform/platform_file.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>
#endif

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"

namespace chart2auto {
namespace {

constexpr int32_t kFileNotFound = 2;
constexpr int32_t kAccessDenied = 5;
constexpr int32_t kSharingViolation = 32;

class PlatformFileTest : public testing::Test {
 protected:
  std::string Path(const std::string& name) { return (dir / name).string(); }

  TempDir dir;
  int32_t code = 0;
};

TEST_F(PlatformFileTest, OpeningFailsWithTheSystemsCodes) {
  std::filesystem::create_directory(dir / "folder");
  const struct {
    std::string name;
    int32_t code;
  } kCases[] = {{"missing.dat", kFileNotFound}, {"folder", kAccessDenied}};
  for (const auto& c : kCases) {
    code = 0;
    EXPECT_EQ(OpenFileForReading(Path(c.name).c_str(), code), kInvalidHandle) << c.name;
    EXPECT_EQ(code, c.code) << c.name;
  }
  code = 0;
  EXPECT_EQ(CreateFileForUpdate(Path("folder").c_str(), code), kInvalidHandle);
  EXPECT_EQ(code, kAccessDenied);
}

TEST_F(PlatformFileTest, NothingIsCreatedOverAFileHeldForReading) {
  WriteFileBytes(dir / "AUTO.DAT", {1, 2, 3});
  const PlatformHandle chart = OpenFileForReading(Path("AUTO.DAT").c_str(), code);
  ASSERT_NE(chart, kInvalidHandle);
  EXPECT_EQ(CreateFileForUpdate(Path("AUTO.DAT").c_str(), code), kInvalidHandle);
  EXPECT_EQ(code, kSharingViolation);
  EXPECT_EQ(ReadFileBytes(dir / "AUTO.DAT"), (std::vector<uint8_t>{1, 2, 3}));

  EXPECT_EQ(CloseFile(chart), 0);
  code = 0;
  const PlatformHandle created = CreateFileForUpdate(Path("AUTO.DAT").c_str(), code);
  ASSERT_NE(created, kInvalidHandle);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(CloseFile(created), 0);
  EXPECT_EQ(std::filesystem::file_size(dir / "AUTO.DAT"), 0u);
}

TEST_F(PlatformFileTest, WrittenBytesReadBackUntilTheEnd) {
  const PlatformHandle out = CreateFileForUpdate(Path("records").c_str(), code);
  ASSERT_NE(out, kInvalidHandle);
  const std::array<uint8_t, 5> bytes = {10, 20, 30, 40, 50};
  size_t accepted = 0;
  EXPECT_EQ(WriteOnce(out, bytes, accepted), 0);
  EXPECT_EQ(accepted, bytes.size());
  EXPECT_EQ(CloseFile(out), 0);

  const PlatformHandle in = OpenFileForReading(Path("records").c_str(), code);
  ASSERT_NE(in, kInvalidHandle);
  std::array<uint8_t, 3> record{};
  size_t delivered = 0;
  EXPECT_EQ(ReadFully(in, record, delivered), 0);
  EXPECT_EQ(delivered, 3u);
  EXPECT_EQ(record, (std::array<uint8_t, 3>{10, 20, 30}));
  EXPECT_EQ(ReadFully(in, record, delivered), 0);
  EXPECT_EQ(delivered, 2u);
  EXPECT_EQ(record, (std::array<uint8_t, 3>{40, 50, 30}));
  EXPECT_EQ(ReadFully(in, record, delivered), 0);
  EXPECT_EQ(delivered, 0u);
  EXPECT_EQ(CloseFile(in), 0);
  EXPECT_EQ(code, 0);
}

// A file opened to be shown holds nothing back from the converter, and a
// failure to open one is told in the system's words.
TEST_F(PlatformFileTest, FilesOpenedToShowAreNotHeld) {
  WriteFileBytes(dir / "AUTO.DAT", {7, 8});
  const PlatformHandle shown = OpenFileToShow(Path("AUTO.DAT").c_str(), code);
  ASSERT_NE(shown, kInvalidHandle);
  const PlatformHandle created = CreateFileForUpdate(Path("AUTO.DAT").c_str(), code);
  ASSERT_NE(created, kInvalidHandle);
  EXPECT_EQ(CloseFile(created), 0);
  EXPECT_EQ(CloseFile(shown), 0);

  std::filesystem::create_directory(dir / "folder");
  std::vector<std::string> reasons;
  for (const char* name : {"missing.dat", "folder"}) {
    code = 0;
    EXPECT_EQ(OpenFileToShow(Path(name).c_str(), code), kInvalidHandle) << name;
    reasons.push_back(ErrorText(code));
    EXPECT_FALSE(reasons.back().empty()) << name;
    EXPECT_NE(reasons.back().rfind("error ", 0), 0u) << name << ": " << reasons.back();
  }
  EXPECT_NE(reasons[0], reasons[1]);
}

TEST_F(PlatformFileTest, OnlyATerminalIsInteractive) {
  WriteFileBytes(dir / "charts.dat", {1});
  const PlatformHandle file = OpenFileToShow(Path("charts.dat").c_str(), code);
  ASSERT_NE(file, kInvalidHandle);
  EXPECT_FALSE(IsInteractive(file));
  EXPECT_EQ(CloseFile(file), 0);
#ifndef _WIN32
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(grantpt(terminal), 0);
  ASSERT_EQ(unlockpt(terminal), 0);
  const int follower = open(ptsname(terminal), O_RDWR | O_NOCTTY);
  ASSERT_GE(follower, 0);
  EXPECT_TRUE(IsInteractive(follower));
  close(follower);
  close(terminal);
#endif
}

TEST_F(PlatformFileTest, FileIsMissingOnlyWhereTheSystemFindsNothing) {
  WriteFileBytes(dir / "charts.dat", {1});
  std::filesystem::create_directory(dir / "folder");
  EXPECT_FALSE(FileIsMissing(Path("charts.dat").c_str()));
  EXPECT_FALSE(FileIsMissing(Path("folder").c_str()));
  EXPECT_TRUE(FileIsMissing(Path("--version").c_str()));
  EXPECT_TRUE(FileIsMissing(Path("no-folder/charts.dat").c_str()));
}

// The name a person is shown for a file the process opens by that name.
TEST_F(PlatformFileTest, FullPathNameStartsFromTheCurrentDirectory) {
  const std::filesystem::path here = std::filesystem::current_path();
  EXPECT_EQ(FullPathName("AUTO.DAT"), (here / "AUTO.DAT").string());
  EXPECT_EQ(FullPathName("in folder/AUTO.DAT"),
            (here / "in folder/AUTO.DAT").make_preferred().string());
  EXPECT_EQ(FullPathName(Path("AUTO.DAT").c_str()), Path("AUTO.DAT"));
}

// Reads and closes go through the file system a test chooses, its failures
// come back as the platform's, and the system's own calls return after it.
class ChosenFileSystemTest : public PlatformFileTest {
 protected:
  void TearDown() override { UseFileSystem(SystemFileSystem()); }
};

TEST_F(ChosenFileSystemTest, ReadsGoThroughItAndGoOnAfterAFailedOne) {
  WriteFileBytes(dir / "charts.dat", std::vector<uint8_t>(5000, 7));
  Faults faults;
  faults.readFile = Path("charts.dat");
  faults.failingRead = 4;
  FaultyFileSystem faulty(faults);
  UseFileSystem(faulty);
  const PlatformHandle in = OpenFileForReading(Path("charts.dat").c_str(), code);
  ASSERT_NE(in, kInvalidHandle);
  std::vector<uint8_t> record(2500);
  size_t delivered = 0;
  EXPECT_EQ(ReadFully(in, record, delivered), 0);  // reads 1 to 3, the last one cut short
  EXPECT_EQ(delivered, 2500u);
  EXPECT_EQ(ReadFully(in, record, delivered), FaultyFileSystem::kIoDeviceError);
  EXPECT_EQ(delivered, 0u);
  EXPECT_EQ(ReadFully(in, record, delivered), 0);
  EXPECT_EQ(delivered, 2500u);
  EXPECT_EQ(CloseFile(in), 0);

  UseFileSystem(SystemFileSystem());
  const PlatformHandle again = OpenFileForReading(Path("charts.dat").c_str(), code);
  ASSERT_NE(again, kInvalidHandle);
  std::vector<uint8_t> whole(5000);
  EXPECT_EQ(ReadFully(again, whole, delivered), 0);
  EXPECT_EQ(delivered, 5000u);
  EXPECT_EQ(CloseFile(again), 0);
}

TEST_F(ChosenFileSystemTest, AFailedCloseStillClosesTheFile) {
  WriteFileBytes(dir / "AUTO.DAT", {1, 2, 3});
  WriteFileBytes(dir / "charts.dat", {4});
  Faults faults;
  faults.closeFile = Path("AUTO.DAT");
  FaultyFileSystem faulty(faults);
  UseFileSystem(faulty);
  const PlatformHandle chart = OpenFileForReading(Path("AUTO.DAT").c_str(), code);
  ASSERT_NE(chart, kInvalidHandle);
  EXPECT_EQ(CloseFile(chart), FaultyFileSystem::kIoDeviceError);
  // Nothing may be created over a file still held for reading.
  const PlatformHandle created = CreateFileForUpdate(Path("AUTO.DAT").c_str(), code);
  ASSERT_NE(created, kInvalidHandle);
  EXPECT_EQ(CloseFile(created), FaultyFileSystem::kIoDeviceError);
  const PlatformHandle other = OpenFileForReading(Path("charts.dat").c_str(), code);
  ASSERT_NE(other, kInvalidHandle);
  EXPECT_EQ(CloseFile(other), 0);
}

#ifdef _WIN32
// A process may be started with no standard input at all: GetStdHandle then
// gives INVALID_HANDLE_VALUE and leaves the last error alone, at 0.
TEST_F(PlatformFileTest, StandardInputThatIsNoHandleFailsWithACode) {
  const HANDLE saved = GetStdHandle(STD_INPUT_HANDLE);
  SetStdHandle(STD_INPUT_HANDLE, INVALID_HANDLE_VALUE);
  SetLastError(ERROR_SUCCESS);
  const PlatformHandle handle = StandardInput(code);
  SetStdHandle(STD_INPUT_HANDLE, saved);
  EXPECT_EQ(handle, kInvalidHandle);
  EXPECT_NE(code, 0);
}
#endif

}  // namespace
}  // namespace chart2auto
