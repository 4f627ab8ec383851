// The process around the run: start-up settings, the command line, standard
// output for the report, where the running code lives, the console it may
// have of its own, and the exit.

#ifndef CHART2AUTO_PLATFORM_PLATFORM_PROCESS_H_
#define CHART2AUTO_PLATFORM_PLATFORM_PROCESS_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace chart2auto {

// Where the platform needs it, a write to a closed pipe or past a file size
// limit fails instead of killing the process. The FPU is left as it is: the
// conversion's arithmetic does not depend on its settings.
void PrepareProcess();

// The whole command line as one zero-terminated text, program name included,
// where the platform hands it over that way (Windows); null where the
// arguments arrive already split and unquoted (POSIX).
const char* PlatformCommandLine();

// Writes all bytes to standard output; gives up quietly when it cannot.
void WriteStandardOutput(std::span<const char> bytes);

// The running executable's file name, without its directory; never empty:
// the program's shipped name stands in when the system gives none.
const char* ModuleFileName();

// The converter's file name as shipped ("chart2auto", "chart2auto.exe"):
// how a tool beside it names the converter's module.
const char* ShippedModuleName();

// A code address as an offset from the executable's load address.
uintptr_t ModuleOffset(uintptr_t address);

// Whether the process is alone in a console that the system made for it as
// it started: a console program started from Explorer (double-clicked, or a
// file dropped on it), whose window closes as the program ends, with nobody
// to read its output afterwards. On Windows: the console lists this process
// only, and another Windows program started it (Wine gives a program started
// from a Unix shell a console of its own on the shell's terminal, but no
// Windows parent). Never so on POSIX: a terminal belongs to whoever opened it.
bool IsAloneInItsConsole();

// Writes text, in the system's ANSI code page, to the process's console
// itself, wherever standard output and standard error go. Gives up quietly
// when there is none.
void WriteToConsole(std::string_view text);

// Waits for a key pressed in the process's console; keys pressed before the
// call do not count. Returns at once when there is no console.
void AwaitKeyPress();

// Ends the process with the exit code; nothing held back remains to be
// written, since every write goes straight to the platform.
[[noreturn]] void EndProcess(int exitCode);

}  // namespace chart2auto

#endif  // CHART2AUTO_PLATFORM_PLATFORM_PROCESS_H_
