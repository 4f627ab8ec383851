// The process around the run: start-up settings, standard output for the
// report, and where the running code lives.

#ifndef CHART2AUTO_PLATFORM_PLATFORM_PROCESS_H_
#define CHART2AUTO_PLATFORM_PLATFORM_PROCESS_H_

#include <cstddef>
#include <cstdint>
#include <span>

namespace chart2auto {

// Extended precision and rounding to nearest for every long double result,
// with the FPU's faults masked (the converter checks for them itself); a
// write to a closed pipe or past a file size limit fails instead of killing
// the process.
void PrepareProcess();

// Writes all bytes to standard output; gives up quietly when it cannot.
void WriteStandardOutput(std::span<const char> bytes);

// The running executable's file name, without its directory.
const char* ModuleFileName();

// A code address as an offset from the executable's load address.
uintptr_t ModuleOffset(uintptr_t address);

}  // namespace chart2auto

#endif  // CHART2AUTO_PLATFORM_PLATFORM_PROCESS_H_
