/*
 * Runs a program as a child process with its standard streams set up as a test asks, and collects
 * what it writes and how it ended. RunProcess first makes the pipes or pseudo-terminals and then
 * forks. The child, in StartChild, moves them onto descriptors 0 to 2, applies the working
 * directory, file size limit and extra environment, and executes the program. Meanwhile the parent
 * reads standard error on one thread and standard output on its own, feeds input chunks or holds
 * the input terminal from another thread, and reaps the child last. BuiltProgramCommand and
 * RunBuiltProgram put an optional emulator command in front of built programs.
 */
#include "support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace chart2auto {
namespace {

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(what);
}

// A new pseudo-terminal: the side that reads what is written (returned) and
// the side that a program writes to (programSide).
int OpenTerminal(int& programSide) {
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
  Check(terminal >= 0 && grantpt(terminal) == 0 && unlockpt(terminal) == 0, "pseudo-terminal");
  // The reading side is close-on-exec, so the child does not carry it across exec; only the
  // program's side reaches the child, through dup2.
  Check(fcntl(terminal, F_SETFD, FD_CLOEXEC) == 0, "pseudo-terminal");
  programSide = open(ptsname(terminal), O_RDWR | O_NOCTTY | O_CLOEXEC);
  Check(programSide >= 0, "pseudo-terminal");
  return terminal;
}

[[noreturn]] void StartChild(const std::string& program, const ProcessOptions& options,
                             int inputPipe[2], int outPipe[2], int errPipe[2]) {
  using Input = ProcessOptions::Input;
  using Output = ProcessOptions::Output;
  // Exit codes 126 and 127 come from the child before the program runs: 126 when the working
  // directory or input file cannot be opened, 127 when execv fails.
  if (!options.workDir.empty() && chdir(options.workDir.c_str()) != 0) _exit(126);
  switch (options.input) {
    case Input::kNull: {
      const int fd = open("/dev/null", O_RDONLY);
      dup2(fd, 0);
      close(fd);
      break;
    }
    case Input::kFile: {
      const int fd = open(options.inputFile.c_str(), O_RDONLY);
      if (fd < 0) _exit(126);
      dup2(fd, 0);
      close(fd);
      break;
    }
    case Input::kPipe:
    case Input::kTerminal:
      // For kTerminal this is the terminal's program side. dup2's copy is not close-on-exec, so
      // the program keeps descriptor 0 while the original ends, made with O_CLOEXEC, vanish at
      // exec.
      dup2(inputPipe[0], 0);
      break;
    case Input::kClosed:
      close(0);
      break;
  }
  if (options.output == Output::kClosed) {
    close(1);
  } else if (options.output == Output::kFull) {
    // /dev/full makes every write to standard output fail as it would on a full disk.
    const int full = open("/dev/full", O_WRONLY);
    dup2(full, 1);
    close(full);
  } else {
    dup2(outPipe[1], 1);
  }
  dup2(errPipe[1], 2);
  if (options.fileSizeLimit >= 0) {
    const rlimit limit{static_cast<rlim_t>(options.fileSizeLimit),
                       static_cast<rlim_t>(options.fileSizeLimit)};
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
    // program.
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, SIG_IGN);
  }
  for (const std::string& entry : options.environment) {
    const size_t equals = entry.find('=');
    setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
  }
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& arg : options.args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  _exit(127);
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    // Stops at end of file or at any error other than an interrupted read.
    if (got <= 0) break;
    text.append(buffer, static_cast<size_t>(got));
  }
  close(fd);
  return text;
}

// A pseudo-terminal: [0] the side the child reads, [1] the side that would
// type into it.
void OpenTerminal(int terminal[2]) {
  terminal[1] = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  Check(terminal[1] >= 0 && grantpt(terminal[1]) == 0 && unlockpt(terminal[1]) == 0, "pty");
  terminal[0] = open(ptsname(terminal[1]), O_RDWR | O_NOCTTY | O_CLOEXEC);
  Check(terminal[0] >= 0, "pty");
}

// Hangs up the terminal once the child is done or kTerminalPatienceMs have
// passed; `done` becomes readable when the child is done.
std::thread HangUpLater(int terminal, int done) {
  return std::thread([terminal, done] {
    // Waits until done is readable, which happens once the parent closes its write end, or until
    // kTerminalPatienceMs pass; closing the terminal then hangs it up for the child.
    pollfd wait{done, POLLIN, 0};
    while (poll(&wait, 1, kTerminalPatienceMs) < 0 && errno == EINTR) {
    }
    close(terminal);
    close(done);
  });
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const ProcessOptions& options) {
  int inputPipe[2] = {-1, -1};
  int outPipe[2];
  int errPipe[2];
  Check(pipe2(outPipe, O_CLOEXEC) == 0 && pipe2(errPipe, O_CLOEXEC) == 0, "pipe");
  int donePipe[2] = {-1, -1};
  if (options.input == ProcessOptions::Input::kPipe) {
    Check(pipe2(inputPipe, O_CLOEXEC) == 0, "pipe");
  }
  if (options.input == ProcessOptions::Input::kTerminal) {
    OpenTerminal(inputPipe);
    Check(pipe2(donePipe, O_CLOEXEC) == 0, "pipe");
  }
  // With no reader left once the child has started, its writes meet a broken pipe.
  if (options.output == ProcessOptions::Output::kBrokenPipe) close(outPipe[0]);
  // In place of the output pipe; reading its end ends once the program's
  // side is closed.
  if (options.output == ProcessOptions::Output::kTerminal) {
    close(outPipe[0]);
    close(outPipe[1]);
    outPipe[0] = OpenTerminal(outPipe[1]);
  }
  const pid_t child = fork();
  Check(child >= 0, "fork");
  if (child == 0) StartChild(program, options, inputPipe, outPipe, errPipe);

  // The parent's write ends must be closed, or reading would never see end of file after the child
  // exits.
  close(outPipe[1]);
  close(errPipe[1]);
  std::thread feeder;
  if (options.input == ProcessOptions::Input::kTerminal) {
    close(inputPipe[0]);
    feeder = HangUpLater(inputPipe[1], donePipe[0]);
  } else if (inputPipe[0] >= 0) {
    close(inputPipe[0]);
    feeder = std::thread([fd = inputPipe[1], chunks = options.inputChunks] {
      // Ignoring SIGPIPE, which applies to the whole test process, turns a write to a child that
      // stopped reading into a failed write that ends the loop.
      signal(SIGPIPE, SIG_IGN);
      for (const std::string& chunk : chunks) {
        if (write(fd, chunk.data(), chunk.size()) != static_cast<ssize_t>(chunk.size())) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      close(fd);
    });
  }
  ProcessResult result;
  // Standard error is drained on its own thread while standard output is read here, so neither
  // pipe can fill up and stall the child.
  std::thread errReader([&] { result.err = ReadAll(errPipe[0]); });
  if (options.output != ProcessOptions::Output::kBrokenPipe) result.out = ReadAll(outPipe[0]);
  errReader.join();
  // This is closed only after both outputs reached end of file, which lets the hang-up thread
  // finish before its timeout.
  if (donePipe[1] >= 0) close(donePipe[1]);
  if (feeder.joinable()) feeder.join();

  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // exitCode is set only on a normal exit, and signal only when a signal ended the child.
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

std::vector<std::string> BuiltProgramCommand(const std::string& program) {
  std::vector<std::string> command;
#ifdef CHART2AUTO_EMULATOR
  // Each blank-separated word of CHART2AUTO_EMULATOR goes before the program; for example, "emu
  // -x" gives {"emu", "-x", program}.
  std::istringstream words(CHART2AUTO_EMULATOR);
  for (std::string word; words >> word;) command.push_back(word);
#endif
  command.push_back(program);
  return command;
}

bool BuiltProgramsAreEmulated() {
  // With an empty program name, the command has more than one word only if emulator words were
  // added.
  return BuiltProgramCommand("").size() > 1;
}

ProcessResult RunBuiltProgram(const std::string& program, ProcessOptions options) {
  std::vector<std::string> command = BuiltProgramCommand(program);
  // The emulator's remaining words and the program go before the caller's arguments, and the first
  // word is the one executed.
  options.args.insert(options.args.begin(), command.begin() + 1, command.end());
  return RunProcess(command.front(), options);
}

ProcessResult RunConverter(const ProcessOptions& options) {
  return RunBuiltProgram(CHART2AUTO_BINARY, options);
}

}  // namespace chart2auto
