/*
 * Fills exception messages into fixed-size buffers and words I/O error codes: the known codes by a
 * phrase, any other by its number.
 */
#include "driver/failure.h"

#include <cstdio>

namespace chart2auto {

Exception::Exception(const char* message) {
  // snprintf cuts a long message to the buffer's size and leaves it zero-terminated.
  std::snprintf(message_.data(), message_.size(), "%s", message);
}

EInOutError::EInOutError(int32_t code) : Exception(IoErrorMessage(code).data()), code_(code) {}

FailureMessage IoErrorMessage(int32_t code) {
  FailureMessage message{};
  const char* text = nullptr;
  switch (code) {
    case 2: text = "File not found"; break;
    case 3: text = "Invalid filename"; break;
    case 4: text = "Too many open files"; break;
    case 5: text = "File access denied"; break;
    case 100: text = "Read beyond end of file"; break;
    case 101: text = "Disk full"; break;
    case 106: text = "Invalid numeric input"; break;
  }
  if (text != nullptr) {
    std::snprintf(message.data(), message.size(), "%s", text);
  } else {
    // For example, code 32 gives "I/O error 32".
    std::snprintf(message.data(), message.size(), "I/O error %d", static_cast<int>(code));
  }
  return message;
}

}  // namespace chart2auto
