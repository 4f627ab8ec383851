// Text output on Windows: a console is written in UTF-16, so that it shows
// the characters whatever its code page; files and pipes get UTF-8 bytes.

#define WIN32_LEAN_AND_MEAN
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <string>

#include "platform/text_output.h"

namespace chart2auto {

namespace {

// The console behind the stream, or null when the stream is a file or pipe.
HANDLE ConsoleOf(std::FILE* stream) {
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

bool WriteToConsole(HANDLE console, std::string_view text) {
  if (text.empty()) return true;
  const int size = static_cast<int>(text.size());
  const int wide = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  if (wide <= 0) return false;
  std::wstring characters(static_cast<size_t>(wide), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, characters.data(), wide);
  const wchar_t* next = characters.data();
  DWORD left = static_cast<DWORD>(wide);
  while (left > 0) {
    DWORD put = 0;
    if (!WriteConsoleW(console, next, left, &put, nullptr) || put == 0) return false;
    next += put;
    left -= put;
  }
  return true;
}

}  // namespace

void PrepareTextOutput() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

bool WriteText(std::FILE* stream, std::string_view text) {
  if (const HANDLE console = ConsoleOf(stream)) {
    // What the stream holds back comes first.
    return std::fflush(stream) == 0 && WriteToConsole(console, text);
  }
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

}  // namespace chart2auto
