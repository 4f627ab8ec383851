#include "cross_check/converter_builds.h"

#include <sstream>
#include <string>

#ifdef CHART2AUTO_WINDOWS_EXE
#include "windows/wine_process.h"
#endif

namespace chart2auto {
namespace {

// A Linux build for another processor, from "NAME=COMMAND": the words of
// COMMAND, split at blanks, start its converter.
ConverterBuild ForeignLinuxBuild(const std::string& entry) {
  const size_t equals = entry.find('=');
  std::vector<std::string> command;
  std::istringstream words(entry.substr(equals + 1));
  for (std::string word; words >> word;) command.push_back(word);
  ConverterRunner run = [command](const ProcessOptions& options) {
    ProcessOptions withCommand = options;
    withCommand.args.insert(withCommand.args.begin(), command.begin() + 1, command.end());
    return RunProcess(command.front(), withCommand);
  };
  return {entry.substr(0, equals) + " Linux", run, "chart2auto", '/'};
}

}  // namespace

std::vector<ConverterBuild> BuildsToCrossCheck() {
  std::vector<ConverterBuild> builds{LinuxBuild()};
#ifdef CHART2AUTO_WINDOWS_EXE
  builds.push_back(WindowsBuild());
#endif
  std::istringstream entries(CHART2AUTO_FOREIGN_CONVERTERS);
  for (std::string entry; std::getline(entries, entry, '|');) {
    if (entry.find('=') != std::string::npos) builds.push_back(ForeignLinuxBuild(entry));
  }
  return builds;
}

}  // namespace chart2auto
