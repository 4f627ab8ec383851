/*
 * Reads a whole file in 64 KiB pieces into a byte vector and gives the system's error text when
 * the file cannot be opened or read.
 */
#include "dump/read_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace chart2auto {

bool ReadWholeFile(const std::string& name, std::vector<uint8_t>& bytes, std::string& error) {
  bytes.clear();
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (file == nullptr) {
    error = std::strerror(errno);
    return false;
  }
  uint8_t buffer[65536];
  size_t got;
  // errno is cleared before the reads so that an earlier value is not reported; EIO is used when a
  // failing read leaves it at zero.
  errno = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  // A directory opens on some systems and fails on the first read.
  const bool failed = std::ferror(file) != 0;
  const int reason = errno;
  std::fclose(file);
  if (failed) error = std::strerror(reason != 0 ? reason : EIO);
  return !failed;
}

}  // namespace chart2auto
