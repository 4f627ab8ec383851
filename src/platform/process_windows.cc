// The process on Windows (x86-64 and x86).

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// Needs the types of windows.h.
#include <tlhelp32.h>

#include <cstring>
#include <string>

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

namespace {

// The process that started this one, from the system's list of processes;
// 0 where there was none or the list cannot be read.
DWORD ParentProcessId() {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return 0;
  const DWORD self = GetCurrentProcessId();
  DWORD parent = 0;
  PROCESSENTRY32 entry;
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more && parent == 0;
       more = Process32Next(snapshot, &entry)) {
    if (entry.th32ProcessID == self) parent = entry.th32ParentProcessID;
  }
  CloseHandle(snapshot);
  return parent;
}

// The console's own input or screen, whatever the standard handles are.
HANDLE OpenConsole(const wchar_t* name) {
  return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     nullptr, OPEN_EXISTING, 0, nullptr);
}

}  // namespace

bool IsAloneInItsConsole() {
  DWORD processes[2];
  return GetConsoleProcessList(processes, 2) == 1 && ParentProcessId() != 0;
}

// As UTF-16, so that the console shows the ANSI text as it is, whatever its
// own code page.
void WriteToConsole(std::string_view text) {
  if (text.empty()) return;
  const int ansiSize = static_cast<int>(text.size());
  const int size = MultiByteToWideChar(CP_ACP, 0, text.data(), ansiSize, nullptr, 0);
  std::wstring wide(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), ansiSize, wide.data(), size);
  const HANDLE screen = OpenConsole(L"CONOUT$");
  if (screen == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteConsoleW(screen, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
  CloseHandle(screen);
}

void AwaitKeyPress() {
  const HANDLE input = OpenConsole(L"CONIN$");
  if (input == INVALID_HANDLE_VALUE) return;
  FlushConsoleInputBuffer(input);
  INPUT_RECORD event;
  DWORD count = 0;
  while (ReadConsoleInputW(input, &event, 1, &count) && count == 1 &&
         !(event.EventType == KEY_EVENT && event.Event.KeyEvent.bKeyDown)) {
  }
  CloseHandle(input);
}

void EndProcess(int exitCode) {
  ExitProcess(static_cast<UINT>(exitCode));
}

}  // namespace chart2auto
