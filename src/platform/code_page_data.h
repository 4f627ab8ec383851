// What Windows knows of its code pages, as data read off Windows under Wine
// (code_page_data.cc, made by `make code-pages`).

#ifndef CHART2AUTO_PLATFORM_CODE_PAGE_DATA_H_
#define CHART2AUTO_PLATFORM_CODE_PAGE_DATA_H_

#include <array>
#include <cstdint>
#include <span>

namespace chart2auto {

// The ANSI code page that a Windows system's programs read and write, and
// the OEM code page of its console, as CharToOemA converts between them.
struct CodePagePair {
  uint16_t ansi;
  uint16_t oem;
  friend bool operator==(const CodePagePair&, const CodePagePair&) = default;
};

// The pair of a system with no other locale: English (United States).
inline constexpr CodePagePair kDefaultCodePages = {1252, 437};

// A locale as Windows names it ("pl-PL", "sr-Latn-RS", "de"), and the pair of
// a system whose locale it is.
struct WindowsLocale {
  const char* name;
  CodePagePair pair;
};

// CharToOemA of each byte under a system of the pair, read under the Unix
// locale `readUnder`. Where the pages have characters of more than one byte
// (`oneForOne` false), CharToOemA is no function of single bytes and the
// table keeps every byte: ANSI and OEM are one page there.
struct PairTable {
  CodePagePair pair;
  const char* readUnder;
  bool oneForOne;
  std::array<uint8_t, 256> ansiToOem;
};

// The UTF-16 unit of each byte of a code page, or kNoCharacter where the
// byte alone is no character of the page (a lead byte, or unassigned).
inline constexpr char16_t kNoCharacter = 0xFFFF;
struct PageTable {
  uint16_t page;
  std::array<char16_t, 256> characters;
};

// Sorted by name without regard to case.
extern const std::span<const WindowsLocale> kWindowsLocales;
// Sorted by pair; one for every pair of kWindowsLocales.
extern const std::span<const PairTable> kPairTables;
// Sorted by page; one for every page of kPairTables.
extern const std::span<const PageTable> kPageTables;

}  // namespace chart2auto

#endif  // CHART2AUTO_PLATFORM_CODE_PAGE_DATA_H_
