// The process on Windows (x86-64 and x86).

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstring>

#include "platform/platform_process.h"

namespace chart2auto {

// Nothing to prepare: the arithmetic does not depend on the FPU's settings.
void PrepareProcess() {}

const char* PlatformCommandLine() {
  return GetCommandLineA();
}

// Straight to the handle, never through a C stream, whose text mode would
// turn the report's line feed into CR LF.
void WriteStandardOutput(std::span<const char> bytes) {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  while (!bytes.empty()) {
    DWORD put = 0;
    if (!WriteFile(output, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr) ||
        put == 0) {
      return;
    }
    bytes = bytes.subspan(put);
  }
}

constexpr char kDefaultModuleName[] = "chart2auto.exe";

// Room for the longest path the system gives; a failed call gives no name,
// and the report then names the program as it is shipped.
const char* ModuleFileName() {
  static char path[32768];
  const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path - 1);
  path[length] = 0;
  const char* backslash = std::strrchr(path, '\\');
  const char* name = backslash != nullptr ? backslash + 1 : path;
  return name[0] != 0 ? name : kDefaultModuleName;
}

const char* ShippedModuleName() {
  return kDefaultModuleName;
}

// The load address is the allocation base of the image that holds the code.
uintptr_t ModuleOffset(uintptr_t address) {
  MEMORY_BASIC_INFORMATION region;
  if (VirtualQuery(reinterpret_cast<const void*>(address), &region, sizeof region) == 0) {
    return address - reinterpret_cast<uintptr_t>(GetModuleHandleA(nullptr));
  }
  return address - reinterpret_cast<uintptr_t>(region.AllocationBase);
}

void EndProcess(int exitCode) {
  ExitProcess(static_cast<UINT>(exitCode));
}

}  // namespace chart2auto
