// Both programs' version resources as Windows reads them: file and product
// version, the product's name and each program's own description.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace chart2auto {
namespace {

// A Unix path from the build, reached through Wine's drive Z:.
std::string WindowsPath(std::string path) {
  // Only absolute Unix paths get the drive prefix, and every slash becomes a backslash: /b/x.exe
  // becomes Z:\b\x.exe.
  if (!path.empty() && path[0] == '/') path = "Z:" + path;
  for (char& c : path) c = c == '/' ? '\\' : c;
  return path;
}

class VersionResource {
 public:
  explicit VersionResource(const std::string& program) {
    // A size of 0 means there is no version resource or the file could not be read; found_ then
    // stays false, and the test asserts found() before querying the block.
    const DWORD size = GetFileVersionInfoSizeA(program.c_str(), nullptr);
    block_.resize(size);
    found_ = size > 0 && GetFileVersionInfoA(program.c_str(), 0, size, block_.data());
  }
  bool found() const { return found_; }

  VS_FIXEDFILEINFO Fixed() {
    void* value = nullptr;
    UINT size = 0;
    // The root path "\\" yields the fixed-size part; a missing or short value gives a zeroed
    // struct, which then fails the signature check in the test.
    if (!VerQueryValueA(block_.data(), "\\", &value, &size) || size < sizeof(VS_FIXEDFILEINFO)) {
      return {};
    }
    return *static_cast<VS_FIXEDFILEINFO*>(value);
  }
  std::string Text(const std::string& name) {
    void* value = nullptr;
    UINT size = 0;
    // Strings are looked up only under language 0409 with code page 04B0 (US English, Unicode); a
    // resource stored under any other pair gives empty text.
    const std::string path = "\\StringFileInfo\\040904B0\\" + name;
    if (!VerQueryValueA(block_.data(), path.c_str(), &value, &size) || size == 0) return "";
    return std::string(static_cast<const char*>(value));
  }

 private:
  std::vector<char> block_;
  bool found_ = false;
};

TEST(VersionResourceTest, BothProgramsNameTheBuildsVersion) {
  int major = 0, minor = 0, patch = 0;
  ASSERT_EQ(std::sscanf(CHART2AUTO_VERSION, "%d.%d.%d", &major, &minor, &patch), 3);
  const struct {
    std::string path;
    std::string name;
  } kPrograms[] = {{CHART2AUTO_BINARY, "chart2auto"}, {CHART2AUTO_AUTODUMP_BINARY, "autodump"}};
  for (const auto& program : kPrograms) {
    SCOPED_TRACE(program.name);
    VersionResource resource(WindowsPath(program.path));
    ASSERT_TRUE(resource.found());
    const VS_FIXEDFILEINFO fixed = resource.Fixed();
    EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
    // The version is packed as the fixed info packs it: 1.2.3 gives 0x00010002 here and 0x00030000
    // below, with the build number 0.
    EXPECT_EQ(fixed.dwFileVersionMS, static_cast<DWORD>(major << 16 | minor));
    EXPECT_EQ(fixed.dwFileVersionLS, static_cast<DWORD>(patch << 16));
    EXPECT_EQ(fixed.dwProductVersionMS, fixed.dwFileVersionMS);
    EXPECT_EQ(fixed.dwProductVersionLS, fixed.dwFileVersionLS);
    EXPECT_EQ(fixed.dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(resource.Text("FileVersion"), CHART2AUTO_VERSION);
    EXPECT_EQ(resource.Text("ProductVersion"), CHART2AUTO_VERSION);
    EXPECT_EQ(resource.Text("ProductName"), "chart2auto");
    EXPECT_EQ(resource.Text("OriginalFilename"), program.name + ".exe");
    // rfind at position 0 tests for a prefix: the description must begin with the program's name
    // followed by a colon and a space.
    EXPECT_EQ(resource.Text("FileDescription").rfind(program.name + ": ", 0), 0u);
  }
}

}  // namespace
}  // namespace chart2auto
