// The report's text, apart from where it is written, so that a run without
// a console (the browser module) words its reports the same way.

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "driver/report.h"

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

const char* MessageEnding(const char* message) {
  const std::string_view text(message);
  return !text.empty() && text.back() != '.' ? "." : "";
}

size_t FormatReport(const char* className, const char* moduleName, uintptr_t moduleOffset,
                    const char* message, std::span<char> out) {
  const std::array<char, 8> address = HexAddress(moduleOffset);
  ReportWriter report(out);
  report << "Exception " << className << " in module ";
  report.Printable(moduleName) << " at " << std::string_view(address.data(), address.size())
                               << ".\n"
                               << message << MessageEnding(message) << "\r\n";
  return report.size();
}

const Exception& OutOfMemoryFailure() {
  static const EOutOfMemory failure;
  return failure;
}

}  // namespace chart2auto
