// The process on POSIX (x86-64).

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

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
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return;
    bytes = bytes.subspan(static_cast<size_t>(put));
  }
}

const char* ModuleFileName() {
  static char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return program_invocation_short_name;
  path[length] = 0;
  const char* slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

uintptr_t ModuleOffset(uintptr_t address) {
  return address - reinterpret_cast<uintptr_t>(&__executable_start);
}

void EndProcess(int exitCode) {
  std::exit(exitCode);
}

}  // namespace chart2auto
