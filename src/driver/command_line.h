// The chart file's name, taken from the command line.

#ifndef CHART2AUTO_DRIVER_COMMAND_LINE_H_
#define CHART2AUTO_DRIVER_COMMAND_LINE_H_

#include <array>
#include <string>

#include "driver/record_file.h"

namespace chart2auto {

// The longest argument taken outside double quotes, in bytes.
inline constexpr size_t kMaxUnquotedArgument = 4096;

// Argument n of a command line given as one zero-terminated text; argument 0
// is the program's own name. Separators are bytes 1..32 and pairs of double
// quotes. Inside an argument a double quote opens or closes a quoted stretch,
// taken as it is, spaces included; the quotes themselves are dropped.
// Outside quoted stretches the argument ends at a byte of 32 or less, or once
// it holds kMaxUnquotedArgument bytes. A backslash is an ordinary byte.
// Empty when the line runs out before argument n.
std::string GetArgument(const char* commandLine, int n);

using ChartFileName = std::array<char, kMaxFileName + 1>;

// The chart file's name, cut to kMaxFileName bytes and zero-terminated:
// argument 1 of commandLine; or, where the platform hands the arguments over
// already split (commandLine null), the first of argv[1..argc) that is not
// empty, an empty one standing for a "" separator. Empty when there is none,
// which means standard input.
ChartFileName ChartFileArgument(const char* commandLine, int argc, const char* const* argv);

}  // namespace chart2auto

#endif  // CHART2AUTO_DRIVER_COMMAND_LINE_H_
