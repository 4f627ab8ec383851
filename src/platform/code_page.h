// The system's code-page conversion, from the ANSI to the OEM code page.

#ifndef CHART2AUTO_PLATFORM_CODE_PAGE_H_
#define CHART2AUTO_PLATFORM_CODE_PAGE_H_

#include <cstdint>

namespace chart2auto {

// Converts the zero-terminated text in place, one byte for one byte, up to
// its terminating zero. Maps no byte other than 0 to 0.
// On Windows the pair is the system's; on POSIX it is fixed: code page 1252
// to code page 437.
void AnsiToOemInPlace(char* text);

}  // namespace chart2auto

#endif  // CHART2AUTO_PLATFORM_CODE_PAGE_H_
