#include "cross_check/converter_builds.h"

#include <algorithm>
#include <sstream>
#include <string>

#ifdef CHART2AUTO_WINDOWS_EXE
#include "windows/wine_process.h"
#endif

namespace chart2auto {
namespace {

// A Linux build for another processor, from "NAME=FOLDER=EMULATOR": its
// converter is FOLDER/chart2auto, started by the words of EMULATOR.
ConverterBuild ForeignLinuxBuild(const std::string& entry) {
  const size_t nameEnd = entry.find('=');
  const size_t folderEnd = entry.find('=', nameEnd + 1);
  std::vector<std::string> command;
  std::istringstream words(entry.substr(folderEnd + 1));
  for (std::string word; words >> word;) command.push_back(word);
  command.push_back(entry.substr(nameEnd + 1, folderEnd - nameEnd - 1) + "/chart2auto");
  ConverterRunner run = [command](const ProcessOptions& options) {
    ProcessOptions withCommand = options;
    withCommand.args.insert(withCommand.args.begin(), command.begin() + 1, command.end());
    return RunProcess(command.front(), withCommand);
  };
  return {entry.substr(0, nameEnd) + " Linux", run, "chart2auto", '/'};
}

}  // namespace

std::vector<ConverterBuild> BuildsToCrossCheck() {
  std::vector<ConverterBuild> builds{LinuxBuild()};
#ifdef CHART2AUTO_WINDOWS_EXE
  builds.push_back(WindowsBuild());
#endif
  std::istringstream entries(CHART2AUTO_CROSS_BUILDS);
  for (std::string entry; std::getline(entries, entry, '|');) {
    if (std::count(entry.begin(), entry.end(), '=') >= 2)
      builds.push_back(ForeignLinuxBuild(entry));
  }
  return builds;
}

}  // namespace chart2auto
