// Record file calls on POSIX.
//
// Windows lets the converter open the chart file so that others may only
// read it, which alone stops AUTO.DAT from being created over it. POSIX has
// no share modes: this layer remembers which files are held for reading and
// refuses to create over them, whatever name (a hard or symbolic link)
// leads there.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/await_ready_posix.h"
#include "platform/file_system.h"
#include "platform/platform_file.h"

namespace chart2auto {
namespace {

constexpr int32_t kErrorSharingViolation = 32;
constexpr int32_t kErrorAccessDenied = 5;

constexpr int32_t kCustomerBit = 1 << 29;

struct CodeOfError {
  int error;
  int32_t code;
};

// The code Windows reports for the same condition where one is obvious.
// clang-format off
constexpr CodeOfError kCodesOfErrors[] = {
    {ENOENT, 2},          // file not found
    {ENOTDIR, 3},         // path not found
    {ENAMETOOLONG, 3},    // invalid name
    {EMFILE, 4}, {ENFILE, 4},
    {EACCES, kErrorAccessDenied}, {EPERM, kErrorAccessDenied},
    {EROFS, kErrorAccessDenied}, {EISDIR, kErrorAccessDenied},
    {EBADF, 6},           // invalid handle
    {ENOMEM, 8},          // not enough memory
    {EBUSY, kErrorSharingViolation}, {ETXTBSY, kErrorSharingViolation},
    {EINVAL, 87},         // invalid parameter
    {EPIPE, 109},         // broken pipe
    {ENOSPC, 112},        // disk full
    {EFBIG, 223},         // file too large
    {EAGAIN, 232},        // no data
    {EIO, 1117},          // I/O device error
    {EDQUOT, 1295},       // quota exceeded
    {ELOOP, 1921},        // name cannot be resolved
};
// clang-format on

// Otherwise errno with the customer bit set, which no system code carries.
int32_t ErrorCode(int error) {
  for (const CodeOfError& entry : kCodesOfErrors) {
    if (entry.error == error) return entry.code;
  }
  return kCustomerBit | error;
}

struct HeldFile {
  PlatformHandle handle = kInvalidHandle;
  dev_t device = 0;
  ino_t inode = 0;
};
std::array<HeldFile, 4> heldForReading;

void HoldForReading(PlatformHandle handle, const struct stat& status) {
  for (HeldFile& held : heldForReading) {
    if (held.handle == kInvalidHandle) {
      held = {handle, status.st_dev, status.st_ino};
      return;
    }
  }
}

void Release(PlatformHandle handle) {
  for (HeldFile& held : heldForReading) {
    if (held.handle == handle) held = {};
  }
}

bool IsHeldForReading(const struct stat& status) {
  for (const HeldFile& held : heldForReading) {
    if (held.handle != kInvalidHandle && held.device == status.st_dev &&
        held.inode == status.st_ino) {
      return true;
    }
  }
  return false;
}

// Keeps the converter's files off descriptors 0..2, so that a closed
// standard handle never leads the report into AUTO.DAT or the chart file.
int MoveAboveStandardHandles(int fd) {
  if (fd < 0 || fd > STDERR_FILENO) return fd;  // a failed open keeps its errno
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  const int error = errno;
  close(fd);
  errno = error;
  return moved;
}

PlatformHandle Fail(int32_t code, int32_t& errorCode, int fd = -1) {
  if (fd >= 0) close(fd);
  errorCode = code;
  return kInvalidHandle;
}

// Why AUTO.DAT must not be written, or 0: a file held for reading, or one
// that was there before the run without any write permission bit (read-only
// means read-only, even to root, whatever kind of file it is).
int32_t Refusal(const struct stat& status, bool existedBefore) {
  if (IsHeldForReading(status)) return kErrorSharingViolation;
  const bool readOnly = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  return existedBefore && readOnly ? kErrorAccessDenied : 0;
}

// Opens an AUTO.DAT that was there a moment ago. The checks run before the
// open, so that a refused FIFO is not waited for, and again on what the
// open gives. A FIFO is opened for writing only: the run waits for its
// reader, as any writer to a FIFO does, and nothing is written into the void.
PlatformHandle OpenExisting(const char* name, int32_t& errorCode) {
  struct stat status;
  const bool existed = stat(name, &status) == 0;
  if (!existed && errno != ENOENT) return Fail(ErrorCode(errno), errorCode);
  if (const int32_t refusal = existed ? Refusal(status, true) : 0; refusal != 0) {
    return Fail(refusal, errorCode);
  }
  // O_CREAT still: a symbolic link to a file yet to be made makes it.
  const int access = existed && S_ISFIFO(status.st_mode) ? O_WRONLY : O_RDWR;
  const int fd =
      MoveAboveStandardHandles(open(name, access | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666));
  if (fd < 0) return Fail(ErrorCode(errno), errorCode);
  if (fstat(fd, &status) != 0) return Fail(ErrorCode(errno), errorCode, fd);
  if (const int32_t refusal = Refusal(status, existed); refusal != 0) {
    return Fail(refusal, errorCode, fd);
  }
  if (S_ISREG(status.st_mode) && ftruncate(fd, 0) != 0) {
    return Fail(ErrorCode(errno), errorCode, fd);
  }
  return fd;
}

// A read interrupted by a signal is made again, and one of a non-blocking
// descriptor waits until there is something to read.
class PosixFileSystem final : public FileSystem {
 public:
  int32_t ReadSome(PlatformHandle handle, std::span<uint8_t> buffer, size_t& got) override {
    const int fd = static_cast<int>(handle);
    got = 0;
    ssize_t result;
    while ((result = read(fd, buffer.data(), buffer.size())) < 0) {
      if (errno != EINTR && !(IsWouldBlock(errno) && AwaitReady(fd, POLLIN))) {
        return ErrorCode(errno);
      }
    }
    got = static_cast<size_t>(result);
    return 0;
  }

  int32_t Close(PlatformHandle handle) override {
    return close(static_cast<int>(handle)) == 0 ? 0 : ErrorCode(errno);
  }
};

PosixFileSystem systemFileSystem;

}  // namespace

FileSystem& SystemFileSystem() {
  return systemFileSystem;
}

PlatformHandle OpenFileForReading(const char* name, int32_t& errorCode) {
  const int fd = MoveAboveStandardHandles(open(name, O_RDONLY | O_CLOEXEC | O_NOCTTY));
  if (fd < 0) return Fail(ErrorCode(errno), errorCode);
  struct stat status;
  if (fstat(fd, &status) != 0) return Fail(ErrorCode(errno), errorCode, fd);
  if (S_ISDIR(status.st_mode)) return Fail(kErrorAccessDenied, errorCode, fd);
  HoldForReading(fd, status);
  return fd;
}

PlatformHandle OpenFileToShow(const char* name, int32_t& errorCode) {
  const int fd = MoveAboveStandardHandles(open(name, O_RDONLY | O_CLOEXEC | O_NOCTTY));
  if (fd < 0) return Fail(kCustomerBit | errno, errorCode);
  struct stat status;
  if (fstat(fd, &status) != 0) return Fail(kCustomerBit | errno, errorCode, fd);
  if (S_ISDIR(status.st_mode)) return Fail(kCustomerBit | EISDIR, errorCode, fd);
  return fd;
}

PlatformHandle StandardInputToShow(int32_t& errorCode) {
  struct stat status;
  if (fstat(STDIN_FILENO, &status) != 0) return Fail(kCustomerBit | errno, errorCode);
  if (S_ISDIR(status.st_mode)) return Fail(kCustomerBit | EISDIR, errorCode);
  return STDIN_FILENO;
}

PlatformHandle StandardOutput() {
  return STDOUT_FILENO;
}

PlatformHandle StandardError() {
  return STDERR_FILENO;
}

bool IsInteractive(PlatformHandle handle) {
  return isatty(static_cast<int>(handle)) == 1;
}

bool IsClosedPipe(int32_t errorCode) {
  return errorCode == ErrorCode(EPIPE);
}

std::string ErrorText(int32_t errorCode) {
  if ((errorCode & kCustomerBit) != 0) return std::strerror(errorCode & ~kCustomerBit);
  for (const CodeOfError& entry : kCodesOfErrors) {
    if (entry.code == errorCode) return std::strerror(entry.error);
  }
  return "error " + std::to_string(errorCode);
}

PlatformHandle StandardInput(int32_t& errorCode) {
  struct stat status;
  if (fstat(STDIN_FILENO, &status) != 0) return Fail(ErrorCode(errno), errorCode);
  // Redirected from a directory, it is refused as the named directory is.
  if (S_ISDIR(status.st_mode)) return Fail(kErrorAccessDenied, errorCode);
  HoldForReading(STDIN_FILENO, status);
  return STDIN_FILENO;
}

// A file that this run creates is its own, whatever mode the umask gives it;
// only a file that existed before is checked.
PlatformHandle CreateFileForUpdate(const char* name, int32_t& errorCode) {
  const int fd =
      MoveAboveStandardHandles(open(name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
  if (fd >= 0) return fd;
  if (errno != EEXIST) return Fail(ErrorCode(errno), errorCode);
  return OpenExisting(name, errorCode);
}

int32_t ReadFully(PlatformHandle handle, std::span<uint8_t> buffer, size_t& delivered) {
  FileSystem& fileSystem = ActiveFileSystem();
  delivered = 0;
  while (delivered < buffer.size()) {
    size_t got = 0;
    if (const int32_t code = fileSystem.ReadSome(handle, buffer.subspan(delivered), got);
        code != 0) {
      return code;
    }
    if (got == 0) break;
    delivered += got;
  }
  return 0;
}

int32_t WriteOnce(PlatformHandle handle, std::span<const uint8_t> bytes, size_t& accepted) {
  const int fd = static_cast<int>(handle);
  accepted = 0;
  ssize_t put;
  do {
    put = write(fd, bytes.data(), bytes.size());
  } while (put < 0 && (errno == EINTR || (IsWouldBlock(errno) && AwaitReady(fd, POLLOUT))));
  if (put < 0) return ErrorCode(errno);
  accepted = static_cast<size_t>(put);
  return 0;
}

int32_t CloseFile(PlatformHandle handle) {
  Release(handle);
  if (handle == STDIN_FILENO) return 0;
  return ActiveFileSystem().Close(handle);
}

}  // namespace chart2auto
