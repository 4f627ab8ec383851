// The cases of a read that fails part way through a file (read_error_cases.cc),
// for whichever build of autodump runs them: the Linux program, or the
// Windows one under Wine.

#ifndef CHART2AUTO_TESTS_DUMP_READ_ERROR_FIXTURE_H_
#define CHART2AUTO_TESTS_DUMP_READ_ERROR_FIXTURE_H_

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/process.h"
#include "support/temp_dir.h"

namespace chart2auto {

// One build's autodump whose file calls fail where the environment says
// (support/faults_from_environment.cc).
struct AutodumpWithFaults {
  std::string name;
  std::function<ProcessResult(const ProcessOptions&)> run;
  std::vector<std::string> command;  // the words that start it, for a script
  std::string ioErrorText;           // the system's words for an I/O device error
};

// Shown for a failing case: the build's name.
inline void PrintTo(const AutodumpWithFaults& build, std::ostream* os) {
  *os << build.name;
}

class AutodumpReadErrorTest : public testing::TestWithParam<AutodumpWithFaults> {
 protected:
  // A.DAT in dir: the sample's AUTO.DAT, also kept as `original`.
  void SetUp() override;
  // Runs autodump with args in dir, its reads of `failing` ("-" standard
  // input) giving at most 1000 bytes each and the fourth failing: six
  // AUTO.DAT records or two chart records arrive whole before the failure.
  ProcessResult RunFailing(const std::string& failing, std::vector<std::string> args,
                           ProcessOptions options = ProcessOptions());
  // bash running script in dir, where "$@" starts that autodump with the
  // read numbered `at` failing.
  ProcessResult RunFailingScript(const std::string& failing, const std::string& at,
                                 const std::string& script);
  // What autodump says when it cannot read `name`.
  std::string CannotRead(const std::string& name) const;

  TempDir dir;
  std::vector<uint8_t> original;
};

}  // namespace chart2auto

#endif  // CHART2AUTO_TESTS_DUMP_READ_ERROR_FIXTURE_H_
