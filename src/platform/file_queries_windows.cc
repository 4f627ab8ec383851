// Questions about names and handles on Windows that open and hold nothing.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

#include "platform/platform_file.h"

namespace chart2auto {

PlatformHandle StandardInputHandle() {
  return reinterpret_cast<PlatformHandle>(GetStdHandle(STD_INPUT_HANDLE));
}

bool FileIsMissing(const char* name) {
  if (GetFileAttributesA(name) != INVALID_FILE_ATTRIBUTES) return false;
  // GetLastError is read at once, before any other call can replace the code it gives.
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

std::string FullPathName(const char* name) {
  // With no buffer the call gives the size needed, terminating zero included; the second call's
  // length leaves the zero out, so a length not below size means the buffer fell short.
  const DWORD size = GetFullPathNameA(name, 0, nullptr, nullptr);
  if (size == 0) return name;
  std::string path(size, '\0');
  const DWORD length = GetFullPathNameA(name, size, path.data(), nullptr);
  if (length == 0 || length >= size) return name;
  path.resize(length);
  return path;
}

}  // namespace chart2auto
