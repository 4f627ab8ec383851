#include "platform/code_page.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "platform/code_pages.h"

namespace chart2auto {
namespace {

// A pair chosen in place of the system's, converted by its table; nullptr:
// the system's own CharToOemA.
const PairTable* chosen = nullptr;

}  // namespace

CodePagePair SystemCodePages() {
  return {static_cast<uint16_t>(GetACP()), static_cast<uint16_t>(GetOEMCP())};
}

CodePagePair ActiveCodePages() {
  return chosen != nullptr ? chosen->pair : SystemCodePages();
}

bool ChooseCodePages(CodePagePair pair) {
  const PairTable* table = FindPairTable(pair);
  if (table == nullptr) return false;
  chosen = pair == SystemCodePages() ? nullptr : table;
  return true;
}

void AnsiToOemInPlace(char* text) {
  if (chosen == nullptr) {
    CharToOemA(text, text);
    return;
  }
  for (; *text != 0; ++text)
    *text = static_cast<char>(chosen->ansiToOem[static_cast<uint8_t>(*text)]);
}

}  // namespace chart2auto
