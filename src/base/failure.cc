/*
 * Builds failure messages into fixed 40-byte buffers. The base constructor copies the message it
 * is given, cutting it to 39 characters plus the terminator, and EInOutError takes its message
 * from IoErrorMessage by code alone.
 */
#include "base/failure.h"

#include <cstdio>

namespace chart2auto {

Exception::Exception(const char* message) {
  std::snprintf(message_.data(), message_.size(), "%s", message);
}

EInOutError::EInOutError(int32_t code) : Exception(IoErrorMessage(code).data()), code_(code) {}

FailureMessage IoErrorMessage(int32_t code) {
  struct KnownCode {
    int32_t code;
    const char* message;
  };
  static constexpr KnownCode kKnownCodes[] = {
      {2, "File not found"},          {3, "Invalid filename"},          {4, "Too many open files"},
      {5, "File access denied"},      {100, "Read beyond end of file"}, {101, "Disk full"},
      {106, "Invalid numeric input"},
  };
  FailureMessage message{};
  for (const KnownCode& known : kKnownCodes) {
    if (known.code == code) {
      std::snprintf(message.data(), message.size(), "%s", known.message);
      return message;
    }
  }
  // A code outside the table, such as 7, gives "I/O error 7"; snprintf always leaves the buffer
  // zero-terminated.
  std::snprintf(message.data(), message.size(), "I/O error %d", static_cast<int>(code));
  return message;
}

}  // namespace chart2auto
