// Standard output and error of the companion tools, which write UTF-8 text.

#ifndef CHART2AUTO_PLATFORM_TEXT_OUTPUT_H_
#define CHART2AUTO_PLATFORM_TEXT_OUTPUT_H_

#include <cstdio>
#include <string_view>

namespace chart2auto {

// Prepares standard output and error to pass every byte unchanged (no CR LF
// for a line feed).
void PrepareTextOutput();

// Writes UTF-8 text to stdout or stderr. A console shows it as characters
// whatever its code page; a file or pipe gets the UTF-8 bytes. False when the
// text could not be written.
bool WriteText(std::FILE* stream, std::string_view text);

}  // namespace chart2auto

#endif  // CHART2AUTO_PLATFORM_TEXT_OUTPUT_H_
