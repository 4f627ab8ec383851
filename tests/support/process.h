// Runs a program as a user would: its own working directory, standard input
// from a file, a pipe or nothing, and its outputs captured byte for byte.

#ifndef CHART2AUTO_TESTS_SUPPORT_PROCESS_H_
#define CHART2AUTO_TESTS_SUPPORT_PROCESS_H_

#include <string>
#include <vector>

namespace chart2auto {

// How long a pseudo-terminal given as standard input waits before it hangs up.
inline constexpr int kTerminalPatienceMs = 10000;

struct ProcessOptions {
  std::vector<std::string> args;  // after the program's name
  std::string workDir;            // empty: the test's own
  // NAME=VALUE entries set for the program over the test's own environment.
  std::vector<std::string> environment;

  // kTerminal: a pseudo-terminal where nobody types; it hangs up after
  // kTerminalPatienceMs, so that a program that waits for typing still ends.
  enum class Input { kNull, kFile, kPipe, kClosed, kTerminal };
  Input input = Input::kNull;
  std::string inputFile;                 // with kFile
  std::vector<std::string> inputChunks;  // with kPipe: written one by one, with pauses

  // kTerminal: a pseudo-terminal, whose output is captured as it arrives
  // (the terminal turns each line feed into CR LF). kFull: /dev/full, which
  // refuses every write with "no space left".
  enum class Output { kCapture, kClosed, kBrokenPipe, kTerminal, kFull };
  Output output = Output::kCapture;

  long fileSizeLimit = -1;  // RLIMIT_FSIZE in bytes, with SIGXFSZ ignored; -1 for none
};

struct ProcessResult {
  int exitCode = -1;  // -1 when a signal ended the process
  int signal = 0;
  std::string out;  // standard output
  std::string err;  // standard error
};

ProcessResult RunProcess(const std::string& program, const ProcessOptions& options);

// The command that starts one of the build's own programs: the program alone,
// or in a cross build the emulator's words before it.
std::vector<std::string> BuiltProgramCommand(const std::string& program);

// Whether the build's own programs run under an emulator.
bool BuiltProgramsAreEmulated();

// Runs one of the build's own programs with BuiltProgramCommand.
ProcessResult RunBuiltProgram(const std::string& program, ProcessOptions options);

// The converter under test.
ProcessResult RunConverter(const ProcessOptions& options);

}  // namespace chart2auto

#endif  // CHART2AUTO_TESTS_SUPPORT_PROCESS_H_
