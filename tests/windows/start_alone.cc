// Starts a program as Explorer starts a console program: alone in a console,
// by another Windows program. The console is the one this program was given
// (under Wine, the Unix terminal it runs on); it starts the program in it and
// then leaves it. With --stay it stays, as a shell that started the program
// does.
//
//   start_alone [--stay] PROGRAM [ARGUMENT...]
//
// The rest of the command line after the options is the program's, as it
// is. Exits with the program's exit code, or 255 when it could not start.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cwchar>

namespace {

// The command line after this program's own name and the spaces after it.
wchar_t* AfterOwnName(wchar_t* line) {
  if (*line == L'"') {
    line = std::wcschr(line + 1, L'"');
    line = line != nullptr ? line + 1 : line;
  }
  while (line != nullptr && *line != 0 && *line != L' ' && *line != L'\t') ++line;
  while (line != nullptr && (*line == L' ' || *line == L'\t')) ++line;
  return line;
}

}  // namespace

int main() {
  constexpr wchar_t kStay[] = L"--stay ";
  wchar_t* command = AfterOwnName(GetCommandLineW());
  if (command == nullptr || *command == 0) return 255;
  const bool stay = std::wcsncmp(command, kStay, 7) == 0;
  if (stay) command += 7;

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(nullptr, command, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                      &started)) {
    return 255;
  }
  if (!stay) FreeConsole();
  WaitForSingleObject(started.hProcess, INFINITE);
  DWORD exitCode = 255;
  GetExitCodeProcess(started.hProcess, &exitCode);
  return static_cast<int>(exitCode);
}
