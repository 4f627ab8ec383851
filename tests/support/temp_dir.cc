/*
 * Creates a per-test directory under the system temporary directory, deletes it with its contents
 * on destruction, and reads or writes whole files as raw bytes. The destructor adds owner
 * permissions on the directory before remove_all, so a test that took them away from it cannot
 * stop the removal; errors in both calls are ignored.
 */
#include "support/temp_dir.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace chart2auto {

// A random name that no directory has yet; create_directory says so by
// making it (the same on POSIX and Windows).
TempDir::TempDir() {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = "chart2auto-" + std::to_string(random());
    path_ = std::filesystem::temp_directory_path() / name;
    if (std::filesystem::create_directory(path_)) return;
  }
  throw std::runtime_error("no fresh temporary directory");
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // A stream that failed to open stays failed through the write, so this one check covers both
  // opening and writing.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace chart2auto
