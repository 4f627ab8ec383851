// The system's code-page conversion, from the ANSI to the OEM code page.

#ifndef CHART2AUTO_PLATFORM_CODE_PAGE_H_
#define CHART2AUTO_PLATFORM_CODE_PAGE_H_

#include "platform/code_page_data.h"

namespace chart2auto {

// The system's pair of code pages. On Windows, GetACP() and GetOEMCP(); on
// other systems, the pair that Windows has under the Unix locale of the
// environment (LC_ALL, LC_CTYPE or LANG), as Wine maps it: 1252/437 for
// "C", "POSIX", none, or a locale that Windows does not know.
CodePagePair SystemCodePages();

// The pair that AnsiToOemInPlace converts between: the system's, unless a
// run that stands for another system has chosen one.
CodePagePair ActiveCodePages();

// Makes AnsiToOemInPlace convert as a system of that pair does, from now
// on. Returns false, and changes nothing, for a pair that no Windows locale
// has.
bool ChooseCodePages(CodePagePair pair);

// Converts the zero-terminated text in place, one byte for one byte, up to
// its terminating zero, from the active ANSI to the active OEM code page.
// Maps no byte other than 0 to 0. On Windows, the system's pair goes
// through CharToOemA itself.
void AnsiToOemInPlace(char* text);

}  // namespace chart2auto

#endif  // CHART2AUTO_PLATFORM_CODE_PAGE_H_
