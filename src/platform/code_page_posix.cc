/*
 * Converts from ANSI to OEM by a byte table. The table is the pair of the environment's locale,
 * unless ChooseCodePages has set a pair that has one.
 */
#include <cstdlib>

#include "platform/code_page.h"
#include "platform/code_pages.h"

namespace chart2auto {
namespace {

const PairTable* SystemTable() {
  // Looked up once, on first use: a later change to LC_ALL, LC_CTYPE or LANG does not change it.
  static const PairTable* const table = FindPairTable(SystemCodePages());
  return table;
}

const PairTable* chosen = nullptr;

const PairTable& ActiveTable() {
  return chosen != nullptr ? *chosen : *SystemTable();
}

}  // namespace

CodePagePair SystemCodePages() {
  return PairOfUnixLocale(UnixLocaleOf([](const char* name) { return std::getenv(name); }));
}

CodePagePair ActiveCodePages() {
  return ActiveTable().pair;
}

bool ChooseCodePages(CodePagePair pair) {
  const PairTable* table = FindPairTable(pair);
  if (table == nullptr) return false;
  chosen = table;
  return true;
}

void AnsiToOemInPlace(char* text) {
  const auto& ansiToOem = ActiveTable().ansiToOem;
  // The conversion is one byte for one, so the text keeps its length.
  for (; *text != 0; ++text) *text = static_cast<char>(ansiToOem[static_cast<uint8_t>(*text)]);
}

}  // namespace chart2auto
