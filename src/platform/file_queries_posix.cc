// Questions about names and handles on POSIX that open and hold nothing.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/platform_file.h"

namespace chart2auto {

PlatformHandle StandardInputHandle() {
  return STDIN_FILENO;
}

bool FileIsMissing(const char* name) {
  struct stat status;
  return stat(name, &status) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

// The current directory as the system names it, with the name after it, as
// the name is opened; nothing is resolved (links, "..").
std::string FullPathName(const char* name) {
  if (name[0] == '/') return name;
  std::string directory(4096, '\0');
  while (getcwd(directory.data(), directory.size()) == nullptr) {
    if (errno != ERANGE) return name;
    directory.resize(directory.size() * 2);
  }
  directory.resize(std::char_traits<char>::length(directory.c_str()));
  if (directory.back() != '/') directory += '/';
  return directory + name;
}

}  // namespace chart2auto
