/*
 * Splits one zero-terminated command-line text into arguments and picks out the chart file's name,
 * either from that text or from an argv the platform has already split.
 */
#include "driver/command_line.h"

#include <algorithm>
#include <cstring>

namespace chart2auto {
namespace {

bool IsSeparator(char byte) {
  return byte != 0 && static_cast<unsigned char>(byte) <= 32;
}
bool EndsArgument(char byte) {
  return static_cast<unsigned char>(byte) <= 32;
}

const char* SkipSeparators(const char* p) {
  for (;;) {
    if (IsSeparator(*p)) {
      ++p;
    } else if (p[0] == '"' && p[1] == '"') {
      p += 2;
    } else {
      return p;
    }
  }
}

// Collects the argument that starts at p into argument; returns the byte
// after it.
const char* TakeArgument(const char* p, std::string& argument) {
  argument.clear();
  while (!EndsArgument(*p) && argument.size() < kMaxUnquotedArgument) {
    if (*p != '"') {
      argument.push_back(*p++);
      continue;
    }
    // A quote with no closing quote runs to the end of the line. The kMaxUnquotedArgument cap is
    // checked only between stretches, so a quoted stretch can take the argument past it.
    for (++p; *p != 0 && *p != '"'; ++p) argument.push_back(*p);
    if (*p == '"') ++p;
  }
  return p;
}

}  // namespace

std::string GetArgument(const char* commandLine, int n) {
  std::string argument;
  const char* p = commandLine;
  // Each round skips separators and takes one argument, keeping only the last. Once the line's
  // zero is reached, every later round takes nothing, so an argument the line lacks comes back
  // empty.
  for (int i = 0; i <= n; ++i) p = TakeArgument(SkipSeparators(p), argument);
  return argument;
}

ChartFileName ChartFileArgument(const char* commandLine, int argc, const char* const* argv) {
  // Zero-filled, with one byte beyond kMaxFileName, so both copies below leave the name terminated
  // even when they cut it.
  ChartFileName name{};
  if (commandLine != nullptr) {
    const std::string argument = GetArgument(commandLine, 1);
    std::memcpy(name.data(), argument.data(), std::min(argument.size(), kMaxFileName));
    return name;
  }
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] != 0) {
      std::strncpy(name.data(), argv[i], kMaxFileName);
      break;
    }
  }
  return name;
}

}  // namespace chart2auto
