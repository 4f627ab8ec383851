// The pair of code pages of a system, found from the name of its locale:
// a Windows locale, a Unix locale as Wine maps it, or a browser's language.

#ifndef CHART2AUTO_PLATFORM_CODE_PAGES_H_
#define CHART2AUTO_PLATFORM_CODE_PAGES_H_

#include <string>
#include <string_view>

#include "platform/code_page_data.h"

namespace chart2auto {

// The locale of that name, without regard to case ("pl-PL", "sr-latn-rs",
// "de"), or nullptr.
const WindowsLocale* FindWindowsLocale(std::string_view name);

// The table of the pair, or nullptr for a pair that no Windows locale has.
const PairTable* FindPairTable(CodePagePair pair);

// The characters of the page, or nullptr for a page that no pair has.
const PageTable* FindPageTable(uint16_t page);

// The Windows locale that Wine makes of a Unix locale name
// (language[_TERRITORY][.codeset][@modifier]): "pl_PL.UTF-8" is "pl-PL",
// "sr_RS@latin" "sr-Latn-RS", "C", "POSIX" and "" "en-US". The codeset is
// ignored, and so is a modifier that names no script.
std::string WindowsLocaleOfUnix(std::string_view unixName);

// A Unix locale under which a POSIX build converts as a Windows system of
// this locale does: its name in Unix form ("pl-PL" is "pl_PL.UTF-8",
// "sr-Latn-RS" "sr_RS.UTF-8@latin") where Wine maps that back to a locale of
// the same pair, else that of the first such locale of the same pair.
std::string UnixFormOf(const WindowsLocale& locale);

// The pair of a Windows system whose locale Wine makes of the Unix locale
// name; kDefaultCodePages where Windows knows no such locale, or where it
// has no code pages of its own.
CodePagePair PairOfUnixLocale(std::string_view unixName);

// The Unix locale that POSIX programs take as theirs, of the environment
// variables given: the first of LC_ALL, LC_CTYPE and LANG that is set and
// not empty, or "" for none. `variable` gives a variable's value or nullptr.
template <typename GetVariable>
std::string_view UnixLocaleOf(GetVariable variable) {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = variable(name);
    if (value != nullptr && *value != 0) return value;
  }
  return {};
}

// The Windows locale for a language tag such as a browser gives ("pl-PL",
// "de", "zh-Hant-TW", "pt-BR-u-nu-latn"): the tag itself if Windows knows
// it, else the longest prefix of it that ends before a '-' and that Windows
// knows; nullptr if Windows knows none.
const WindowsLocale* LocaleOfLanguageTag(std::string_view tag);

// "1250/852": the form in which people and programs name a pair.
std::string PairName(CodePagePair pair);

}  // namespace chart2auto

#endif  // CHART2AUTO_PLATFORM_CODE_PAGES_H_
