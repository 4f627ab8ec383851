// What a start of the console converter asks for, decided from its one
// argument before any file is touched.
//
// The converter has no options; two slips of a person at a console are
// answered instead of run. `chart2auto` alone at a terminal (or started by a
// double-click, in a console of its own) has no chart records to read, since
// none can be typed: the run would empty AUTO.DAT and then wait. And
// `chart2auto --help` or `--version` asks for words, unless a file of that
// name is there, which is then converted as any other chart file.

#ifndef CHART2AUTO_DRIVER_INVOCATION_H_
#define CHART2AUTO_DRIVER_INVOCATION_H_

namespace chart2auto {

enum class Invocation {
  kConvert,         // the named chart file, or standard input that is no terminal
  kNoChartRecords,  // no chart file named, and standard input a terminal or console
  kHelp,            // "--help" where no file has that name
  kVersion,         // "--version" where no file has that name
};

// What the choice asks of the process's surroundings. Each question is put
// only when its answer decides: a run with any other chart file's name puts
// none, a run from standard input only the first.
class Surroundings {
 public:
  virtual bool InputIsInteractive() const = 0;
  virtual bool FileIsMissing(const char* name) const = 0;

 protected:
  ~Surroundings() = default;
};

// chartFileName as ChartFileArgument gives it: empty for standard input.
Invocation ChooseInvocation(const char* chartFileName, const Surroundings& surroundings);

// The platform's answers for this process.
const Surroundings& ProcessSurroundings();

// Answers an invocation other than kConvert and returns its exit code:
// kNoChartRecords ends as a chart file that cannot be opened does (exit code
// 1, AUTO.DAT untouched) with one line of usage on standard error; kHelp and
// kVersion write their text to standard output and give 0, or 1 with one
// line on standard error when it could not be written.
int Answer(Invocation invocation);

}  // namespace chart2auto

#endif  // CHART2AUTO_DRIVER_INVOCATION_H_
