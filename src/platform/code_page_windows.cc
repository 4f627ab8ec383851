#include "platform/code_page.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace chart2auto {

// The system's own ANSI and OEM code pages, whatever they are.
void AnsiToOemInPlace(char* text) {
  CharToOemA(text, text);
}

}  // namespace chart2auto
