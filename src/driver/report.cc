#include "driver/report.h"

#include <array>
#include <cstring>
#include <string_view>

#include "platform/platform_process.h"

namespace chart2auto {
namespace {

// Appends to a fixed buffer, dropping whatever does not fit.
class ReportWriter {
 public:
  explicit ReportWriter(std::span<char> out) : out_(out) {}

  ReportWriter& operator<<(std::string_view text) {
    const size_t count = std::min(text.size(), out_.size() - size_);
    std::memcpy(out_.data() + size_, text.data(), count);
    size_ += count;
    return *this;
  }
  // Control bytes become '?', so that a file name never breaks a line.
  ReportWriter& Printable(std::string_view text) {
    const size_t start = size_;
    *this << text;
    for (size_t i = start; i < size_; ++i) {
      if (static_cast<unsigned char>(out_[i]) < 0x20 || out_[i] == 0x7F) out_[i] = '?';
    }
    return *this;
  }
  size_t size() const { return size_; }

 private:
  std::span<char> out_;
  size_t size_ = 0;
};

// Exactly eight upper-case hexadecimal digits.
std::array<char, 8> HexAddress(uintptr_t value) {
  std::array<char, 8> digits;
  for (size_t i = digits.size(); i-- > 0; value >>= 4) digits[i] = "0123456789ABCDEF"[value & 15];
  return digits;
}

}  // namespace

size_t FormatReport(const char* className, const char* moduleName, uintptr_t moduleOffset,
                    const char* message, std::span<char> out) {
  const std::array<char, 8> address = HexAddress(moduleOffset);
  const std::string_view text(message);
  ReportWriter report(out);
  report << "Exception " << className << " in module ";
  report.Printable(moduleName) << " at " << std::string_view(address.data(), address.size())
                               << ".\n"
                               << text;
  if (!text.empty() && text.back() != '.') report << ".";
  report << "\r\n";
  return report.size();
}

int ReportFailure(const Exception& failure) {
  static std::array<char, 512> text;
  const uintptr_t offset = failure.address != 0 ? ModuleOffset(failure.address) : 0;
  const size_t size =
      FormatReport(failure.ClassName(), ModuleFileName(), offset, failure.Message(), text);
  WriteStandardOutput(std::span(text.data(), size));
  return kExitFailureReported;
}

}  // namespace chart2auto
