// Text output on POSIX: the terminal takes UTF-8 as it is.

#include "platform/text_output.h"

namespace chart2auto {

// POSIX streams are byte streams.
void PrepareTextOutput() {}

bool WriteText(std::FILE* stream, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

}  // namespace chart2auto
