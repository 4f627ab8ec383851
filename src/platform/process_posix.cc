// The process on POSIX.

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/await_ready_posix.h"
#include "platform/platform_process.h"

// The first byte of the executable's image, placed by the linker.
extern "C" char __executable_start;

namespace chart2auto {

void PrepareProcess() {
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
}

const char* PlatformCommandLine() {
  return nullptr;
}

void WriteStandardOutput(std::span<const char> bytes) {
  while (!bytes.empty()) {
    const ssize_t put = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (put < 0 &&
        (errno == EINTR || (IsWouldBlock(errno) && AwaitReady(STDOUT_FILENO, POLLOUT)))) {
      continue;
    }
    if (put <= 0) return;
    bytes = bytes.subspan(static_cast<size_t>(put));
  }
}

namespace {

constexpr char kDefaultModuleName[] = "chart2auto";
constexpr std::string_view kDeletedMark = " (deleted)";

// The kernel marks the link of an executable that was deleted or replaced
// since it started (a package upgrade); the mark is no part of its name.
// A file that truly ends so still exists under that name.
void DropDeletedMark(char* path, size_t& length) {
  const std::string_view text(path, length);
  if (!text.ends_with(kDeletedMark) || access(path, F_OK) == 0) return;
  length -= kDeletedMark.size();
  path[length] = 0;
}

const char* BaseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

}  // namespace

// From /proc; without it, from the name the process was started by.
const char* ModuleFileName() {
  static char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  const char* name = program_invocation_short_name;
  if (length > 0) {
    auto size = static_cast<size_t>(length);
    path[size] = 0;
    DropDeletedMark(path, size);
    name = BaseName(path);
  }
  return name != nullptr && name[0] != 0 ? name : kDefaultModuleName;
}

const char* ShippedModuleName() {
  return kDefaultModuleName;
}

uintptr_t ModuleOffset(uintptr_t address) {
  return address - reinterpret_cast<uintptr_t>(&__executable_start);
}

// No POSIX process has a console of its own (see the header): nothing to say
// in one or to wait for.
bool IsAloneInItsConsole() {
  return false;
}

void WriteToConsole(std::string_view) {}

void AwaitKeyPress() {}

void EndProcess(int exitCode) {
  std::exit(exitCode);
}

}  // namespace chart2auto
