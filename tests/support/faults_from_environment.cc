// Linked into the test builds of chart2auto and autodump whose file calls
// fail where the environment says (FaultyFileSystem), set up before main:
//
//   CHART2AUTO_FAIL_READ=NAME     reads of NAME ("-" standard input) in pieces
//   CHART2AUTO_FAIL_READ_AT=N     and the Nth of them fails
//   CHART2AUTO_FAIL_CLOSE=NAME    the close of NAME closes it, then fails
//
// Names are taken from the program's working directory.

#include <cstdlib>
#include <string>

#include "support/faulty_file_system.h"

namespace chart2auto {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

Faults FaultsFromEnvironment() {
  Faults faults;
  faults.readFile = Variable("CHART2AUTO_FAIL_READ");
  faults.failingRead = std::atol(Variable("CHART2AUTO_FAIL_READ_AT").c_str());
  faults.closeFile = Variable("CHART2AUTO_FAIL_CLOSE");
  return faults;
}

struct FaultsChosen {
  FaultsChosen() { UseFileSystem(fileSystem); }
  FaultyFileSystem fileSystem{FaultsFromEnvironment()};
} faultsChosen;

}  // namespace
}  // namespace chart2auto
