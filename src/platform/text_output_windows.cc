// Text output on Windows: a console is written in UTF-16, so that it shows
// the characters whatever its code page; files and pipes get UTF-8 bytes.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

#include "platform/text_output.h"

namespace chart2auto {

namespace {

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

int32_t WriteToConsole(HANDLE console, std::span<const uint8_t> text, size_t& accepted) {
  accepted = 0;
  const char* bytes = reinterpret_cast<const char*>(text.data());
  const int size = static_cast<int>(text.size());
  const int wide = MultiByteToWideChar(CP_UTF8, 0, bytes, size, nullptr, 0);
  if (wide <= 0) return static_cast<int32_t>(GetLastError());
  std::wstring characters(static_cast<size_t>(wide), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, bytes, size, characters.data(), wide);
  for (size_t done = 0; done < characters.size();) {
    DWORD put = 0;
    const DWORD left = static_cast<DWORD>(characters.size() - done);
    if (!WriteConsoleW(console, characters.data() + done, left, &put, nullptr) || put == 0) {
      const DWORD code = GetLastError();
      return code != 0 ? static_cast<int32_t>(code) : ERROR_WRITE_FAULT;
    }
    done += put;
  }
  accepted = text.size();
  return 0;
}

}  // namespace

int32_t WriteTextOnce(PlatformHandle handle, std::span<const uint8_t> text, size_t& accepted) {
  const HANDLE native = reinterpret_cast<HANDLE>(handle);
  if (!text.empty() && IsConsole(native)) return WriteToConsole(native, text, accepted);
  return WriteOnce(handle, text, accepted);
}

}  // namespace chart2auto
