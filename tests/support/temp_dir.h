// A fresh directory for one test, removed with everything in it afterwards.

#ifndef CHART2AUTO_TESTS_SUPPORT_TEMP_DIR_H_
#define CHART2AUTO_TESTS_SUPPORT_TEMP_DIR_H_

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace chart2auto {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace chart2auto

#endif  // CHART2AUTO_TESTS_SUPPORT_TEMP_DIR_H_
