/*
 * Gathers the converter and autodump builds that the cross-check runs side by side. Both lists
 * start with this machine's Linux build, add the Windows build under Wine when
 * CHART2AUTO_WINDOWS_EXE is defined, then every foreign build parsed from CHART2AUTO_CROSS_BUILDS.
 * Both lists parse that same string, so their orders match. A foreign build runs through a runner
 * that puts its emulator's words and the program path in front of the options' args.
 */
#include "cross_check/converter_builds.h"

#include <filesystem>
#include <sstream>

#ifdef CHART2AUTO_WINDOWS_EXE
#include "windows/wine_process.h"
#endif

namespace chart2auto {
namespace {

// A Linux build for another processor, from "NAME=FOLDER=EMULATOR": its
// programs are in FOLDER, started by the words of EMULATOR.
struct ForeignBuild {
  std::string name;
  std::string folder;
  std::vector<std::string> emulator;
};

std::vector<ForeignBuild> ForeignBuilds() {
  std::vector<ForeignBuild> builds;
  std::istringstream entries(CHART2AUTO_CROSS_BUILDS);
  // Entries are split at '|': "arm=out/arm=emu -x" gives name "arm Linux", folder "out/arm" and
  // emulator {"emu", "-x"}.
  for (std::string entry; std::getline(entries, entry, '|');) {
    const size_t nameEnd = entry.find('=');
    const size_t folderEnd = entry.find('=', nameEnd + 1);
    // An entry without a second '=' is skipped, as is an empty one.
    if (folderEnd == std::string::npos) continue;
    ForeignBuild build{entry.substr(0, nameEnd) + " Linux",
                       entry.substr(nameEnd + 1, folderEnd - nameEnd - 1),
                       {}};
    std::istringstream words(entry.substr(folderEnd + 1));
    for (std::string word; words >> word;) build.emulator.push_back(word);
    builds.push_back(build);
  }
  return builds;
}

// Runs FOLDER/program of a foreign build under its emulator.
ConverterRunner ForeignRunner(const ForeignBuild& build, const std::string& program) {
  // The command is captured by value, so the runner stays usable once the build it came from is
  // gone.
  std::vector<std::string> command = build.emulator;
  command.push_back(build.folder + "/" + program);
  return [command](const ProcessOptions& options) {
    ProcessOptions withCommand = options;
    // The first word is the program that is started; the other words come before the options' own
    // args. With an empty EMULATOR, the command holds only the program path, which is then run
    // directly.
    withCommand.args.insert(withCommand.args.begin(), command.begin() + 1, command.end());
    return RunProcess(command.front(), withCommand);
  };
}

}  // namespace

std::vector<ConverterBuild> BuildsToCrossCheck() {
  std::vector<ConverterBuild> builds{LinuxBuild()};
#ifdef CHART2AUTO_WINDOWS_EXE
  builds.push_back(WindowsBuild());
#endif
  for (const ForeignBuild& build : ForeignBuilds()) {
    // The module "chart2auto" is the name that ClassAndMessage looks for in exception reports.
    builds.push_back({build.name, ForeignRunner(build, "chart2auto"), "chart2auto", '/'});
  }
  return builds;
}

std::vector<AutodumpBuild> AutodumpBuildsToCrossCheck() {
  std::vector<AutodumpBuild> builds{{"Linux", [](const ProcessOptions& options) {
                                       return RunProcess(AUTODUMP_BINARY, options);
                                     }}};
#ifdef CHART2AUTO_WINDOWS_EXE
  // The Windows autodump is taken from the same folder as the Windows converter.
  const std::string windowsAutodump =
      (std::filesystem::path(CHART2AUTO_WINDOWS_EXE).parent_path() / "autodump.exe").string();
  builds.push_back({"Windows", [windowsAutodump](const ProcessOptions& options) {
                      return RunWindowsProgram(windowsAutodump, options);
                    }});
#endif
  for (const ForeignBuild& build : ForeignBuilds()) {
    builds.push_back({build.name, ForeignRunner(build, "autodump")});
  }
  return builds;
}

}  // namespace chart2auto
