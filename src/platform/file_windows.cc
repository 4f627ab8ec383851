// Record file calls on Windows.
//
// The chart file is opened so that others may only read it, and AUTO.DAT is
// created asking to write: the system's sharing rule itself refuses to create
// AUTO.DAT over the chart file (code 32). Error codes are GetLastError's.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

#include "platform/file_system.h"
#include "platform/platform_file.h"

namespace chart2auto {
namespace {

// Standard input once it is taken as the chart source: closing leaves it open.
HANDLE standardInput = INVALID_HANDLE_VALUE;

HANDLE ToHandle(PlatformHandle handle) {
  return reinterpret_cast<HANDLE>(handle);
}
PlatformHandle FromHandle(HANDLE handle) {
  return reinterpret_cast<PlatformHandle>(handle);
}

// The system's code for the call that just failed. A failure is never
// passed on as 0, which would read as success: a failed call that leaves no
// code (GetStdHandle giving INVALID_HANDLE_VALUE where no standard input
// was set) counts as an invalid handle.
int32_t LastError() {
  const DWORD code = GetLastError();
  return code != ERROR_SUCCESS ? static_cast<int32_t>(code) : ERROR_INVALID_HANDLE;
}

PlatformHandle Opened(HANDLE handle, int32_t& errorCode) {
  if (handle == INVALID_HANDLE_VALUE) errorCode = LastError();
  return FromHandle(handle);
}

class WindowsFileSystem final : public FileSystem {
 public:
  int32_t ReadSome(PlatformHandle handle, std::span<uint8_t> buffer, size_t& got) override {
    DWORD read = 0;
    const BOOL ok = ReadFile(ToHandle(handle), buffer.data(), static_cast<DWORD>(buffer.size()),
                             &read, nullptr);
    got = read;
    return ok ? 0 : LastError();
  }

  int32_t Close(PlatformHandle handle) override {
    return CloseHandle(ToHandle(handle)) ? 0 : LastError();
  }
};

WindowsFileSystem systemFileSystem;

}  // namespace

FileSystem& SystemFileSystem() {
  return systemFileSystem;
}

PlatformHandle OpenFileForReading(const char* name, int32_t& errorCode) {
  return Opened(CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr),
                errorCode);
}

PlatformHandle OpenFileToShow(const char* name, int32_t& errorCode) {
  return Opened(CreateFileA(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr),
                errorCode);
}

// Standard input cannot be a directory on Windows.
PlatformHandle StandardInputToShow(int32_t& errorCode) {
  return StandardInput(errorCode);
}

PlatformHandle StandardOutput() {
  return FromHandle(GetStdHandle(STD_OUTPUT_HANDLE));
}

PlatformHandle StandardError() {
  return FromHandle(GetStdHandle(STD_ERROR_HANDLE));
}

// A console answers GetConsoleMode; files, pipes and the null device do not.
bool IsInteractive(PlatformHandle handle) {
  DWORD mode = 0;
  return GetConsoleMode(ToHandle(handle), &mode) != 0;
}

// A pipe whose reader has gone: Windows says "no data" (the pipe is being
// closed); a pipe that leads out of Wine into a Unix process says that no
// process is on its other end.
bool IsClosedPipe(int32_t errorCode) {
  return errorCode == ERROR_BROKEN_PIPE || errorCode == ERROR_NO_DATA ||
         errorCode == ERROR_PIPE_NOT_CONNECTED;
}

std::string ErrorText(int32_t errorCode) {
  char text[256];
  DWORD size = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                              static_cast<DWORD>(errorCode), 0, text, sizeof text, nullptr);
  // The system's text ends in a full stop and CR LF.
  while (size > 0 && (text[size - 1] == '\r' || text[size - 1] == '\n' || text[size - 1] == '.')) {
    --size;
  }
  if (size == 0) return "error " + std::to_string(errorCode);
  return std::string(text, size);
}

PlatformHandle StandardInput(int32_t& errorCode) {
  // Any handle but INVALID_HANDLE_VALUE is taken, even a null one: a read
  // from it fails and reports the system's code.
  standardInput = GetStdHandle(STD_INPUT_HANDLE);
  return Opened(standardInput, errorCode);
}

PlatformHandle CreateFileForUpdate(const char* name, int32_t& errorCode) {
  return Opened(CreateFileA(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr),
                errorCode);
}

int32_t ReadFully(PlatformHandle handle, std::span<uint8_t> buffer, size_t& delivered) {
  FileSystem& fileSystem = ActiveFileSystem();
  delivered = 0;
  while (delivered < buffer.size()) {
    size_t got = 0;
    if (const int32_t code = fileSystem.ReadSome(handle, buffer.subspan(delivered), got);
        code != 0) {
      // A pipe whose writer finished inside a record ends the input there,
      // as a file ends; between records the broken pipe is reported.
      if (code == ERROR_BROKEN_PIPE && delivered > 0) break;
      return code;
    }
    if (got == 0) break;
    delivered += got;
  }
  return 0;
}

int32_t WriteOnce(PlatformHandle handle, std::span<const uint8_t> bytes, size_t& accepted) {
  DWORD put = 0;
  const BOOL ok =
      WriteFile(ToHandle(handle), bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr);
  accepted = put;
  return ok ? 0 : LastError();
}

int32_t CloseFile(PlatformHandle handle) {
  if (ToHandle(handle) == standardInput) {
    standardInput = INVALID_HANDLE_VALUE;
    return 0;
  }
  return ActiveFileSystem().Close(handle);
}

}  // namespace chart2auto
