// The process around the run: start-up settings, the command line, standard
// output for the report, where the running code lives, and the exit.

#ifndef CHART2AUTO_PLATFORM_PLATFORM_PROCESS_H_
#define CHART2AUTO_PLATFORM_PLATFORM_PROCESS_H_

#include <cstddef>
#include <cstdint>
#include <span>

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

// Ends the process with the exit code; nothing held back remains to be
// written, since every write goes straight to the platform.
[[noreturn]] void EndProcess(int exitCode);

}  // namespace chart2auto

#endif  // CHART2AUTO_PLATFORM_PLATFORM_PROCESS_H_
