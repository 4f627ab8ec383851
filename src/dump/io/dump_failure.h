// Why autodump cannot go on. A failure is thrown where it is found, with
// its message, and reported in one place, which turns it into the exit
// status and the one line on standard error (program/run_autodump.h).

#ifndef CHART2AUTO_DUMP_IO_DUMP_FAILURE_H_
#define CHART2AUTO_DUMP_IO_DUMP_FAILURE_H_

#include <string>
#include <utility>

namespace chart2auto {

class DumpFailure {
 public:
  enum class Kind {
    kUsage,       // the command line asks for what autodump does not do
    kInput,       // a file could not be read, whole or in part
    kReaderGone,  // the reader of standard output went away
    kOutput,      // standard output could not be written
  };

  DumpFailure(Kind kind, std::string message) : kind_(kind), message_(std::move(message)) {}

  Kind kind() const { return kind_; }
  // For people, as the bytes came: the report makes them one line of text.
  const std::string& message() const { return message_; }

 private:
  Kind kind_;
  std::string message_;
};

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_IO_DUMP_FAILURE_H_
