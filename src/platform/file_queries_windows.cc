// Questions about names and handles on Windows that open and hold nothing.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "platform/platform_file.h"

namespace chart2auto {

PlatformHandle StandardInputHandle() {
  return reinterpret_cast<PlatformHandle>(GetStdHandle(STD_INPUT_HANDLE));
}

bool FileIsMissing(const char* name) {
  if (GetFileAttributesA(name) != INVALID_FILE_ATTRIBUTES) return false;
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

}  // namespace chart2auto
