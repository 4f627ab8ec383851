/*
 * Maps locale names between their Windows and Unix forms, and finds code-page tables. A Unix name
 * goes through WindowsLocaleOfUnix to a Windows name, whose pair FindWindowsLocale finds by binary
 * search. UnixFormOfName goes the other way, and UnixFormOf checks that way back through
 * PairOfUnixLocale. Pair and page tables are found by a linear scan.
 */
#include "platform/code_pages.h"

#include <algorithm>
#include <cctype>
#include <tuple>
#include <utility>

namespace chart2auto {
namespace {

// Wine reads no Unix locale name of this length or more.
constexpr size_t kLocaleNameLimit = 85;

// The char goes through unsigned char because std::tolower of a negative value other than EOF is
// undefined, and a byte above 7F is negative where char is signed.
char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// This must order names as kWindowsLocales is sorted, or the binary search in FindWindowsLocale
// misses them.
bool LessIgnoringCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Lower(x) < Lower(y); });
}

// The Windows script or name that a Unix locale's modifier stands for.
struct Modifier {
  std::string_view modifier;
  std::string_view script;
};
// Each script is '-' and four letters, kept ready to append; UnixFormOfName compares it without
// the dash.
constexpr Modifier kScriptModifiers[] = {
    {"arabic", "-Arab"},     {"chakma", "-Cakm"},   {"cherokee", "-Cher"}, {"cyrillic", "-Cyrl"},
    {"devanagari", "-Deva"}, {"gurmukhi", "-Guru"}, {"javanese", "-Java"}, {"latin", "-Latn"},
    {"mongolian", "-Mong"},  {"syriac", "-Syrc"},   {"tifinagh", "-Tfng"}, {"tibetan", "-Tibt"},
    {"vai", "-Vaii"},        {"yi", "-Yiii"},
};

// Splits `text` at the first of `separators`: the part before it, and the
// rest from the separator on ("" when there is none).
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text,
                                                      std::string_view separators) {
  // find_first_of gives npos where there is no separator; min turns that into the end, so the rest
  // is empty.
  const size_t at = std::min(text.find_first_of(separators), text.size());
  return {text.substr(0, at), text.substr(at)};
}

// The Windows name in Unix form: language[_REGION].UTF-8[@modifier], the
// script and variant as the modifier that Wine reads as them.
std::string UnixFormOfName(std::string_view name) {
  auto [language, rest] = SplitAt(name, "-");
  std::string region;
  std::string_view modifier;
  if (language == "ssy") {
    language = "aa";
    modifier = "saaho";
  }
  while (!rest.empty()) {
    std::string_view part;
    // rest starts at its '-', which substr(1) skips.
    std::tie(part, rest) = SplitAt(rest.substr(1), "-");
    if (part == "valencia") modifier = part;
    for (const Modifier& known : kScriptModifiers) {
      if (known.script.substr(1) == part) modifier = known.modifier;
    }
    // A part of two characters, or of three with a digit first, is taken as the region; a later
    // such part replaces an earlier one.
    if (part.size() == 2 ||
        (part.size() == 3 && std::isdigit(static_cast<unsigned char>(part[0])))) {
      region.assign("_").append(part);
    }
  }
  // For example, "sr-Latn-RS" gives the language sr, the modifier latin from Latn and the region
  // _RS: "sr_RS.UTF-8@latin".
  std::string unixName = std::string(language).append(region).append(".UTF-8");
  if (!modifier.empty()) unixName.append("@").append(modifier);
  return unixName;
}

}  // namespace

const WindowsLocale* FindWindowsLocale(std::string_view name) {
  const auto found = std::lower_bound(kWindowsLocales.begin(), kWindowsLocales.end(), name,
                                      [](const WindowsLocale& locale, std::string_view key) {
                                        return LessIgnoringCase(locale.name, key);
                                      });
  // lower_bound gives the first name not less than the key. It matches only if the key is not less
  // than that name either, so names that differ only in case match.
  if (found == kWindowsLocales.end() || LessIgnoringCase(name, found->name)) return nullptr;
  return &*found;
}

const PairTable* FindPairTable(CodePagePair pair) {
  const auto found = std::find_if(kPairTables.begin(), kPairTables.end(),
                                  [&](const PairTable& table) { return table.pair == pair; });
  return found != kPairTables.end() ? &*found : nullptr;
}

const PageTable* FindPageTable(uint16_t page) {
  const auto found = std::find_if(kPageTables.begin(), kPageTables.end(),
                                  [&](const PageTable& table) { return table.page == page; });
  return found != kPageTables.end() ? &*found : nullptr;
}

std::string WindowsLocaleOfUnix(std::string_view unixName) {
  if (unixName.empty() || unixName == "C" || unixName == "POSIX" ||
      unixName.size() >= kLocaleNameLimit) {
    return "en-US";
  }
  auto [language, rest] = SplitAt(unixName, "_.@");
  std::string_view territory;
  const bool hasTerritory = rest.starts_with('_');
  if (hasTerritory) std::tie(territory, rest) = SplitAt(rest.substr(1), ".@");
  // The codeset is dropped; any modifier after it is kept.
  if (rest.starts_with('.')) rest = rest.substr(std::min(rest.find('@'), rest.size()));
  const std::string_view modifier = rest.starts_with('@') ? rest.substr(1) : std::string_view{};

  std::string name(language);
  std::string_view variant;
  for (const Modifier& known : kScriptModifiers) {
    if (modifier == known.modifier) name += known.script;
  }
  // saaho replaces the whole name, as UnixFormOfName maps ssy the other way.
  if (modifier == "saaho") name = "ssy";
  if (modifier == "valencia") variant = "-valencia";
  // The territory comes after the script: "sr_RS@latin" is sr, then -Latn, then -RS, giving
  // "sr-Latn-RS".
  if (hasTerritory) name.append("-").append(territory);
  return name.append(variant);
}

std::string UnixFormOf(const WindowsLocale& locale) {
  std::string own = UnixFormOfName(locale.name);
  // The locale's own form is tried first. If Wine maps it to another pair, the first locale of the
  // same pair whose form maps back is used; if none does, the own form is returned.
  if (PairOfUnixLocale(own) == locale.pair) return own;
  for (const WindowsLocale& other : kWindowsLocales) {
    if (other.pair != locale.pair) continue;
    std::string unixName = UnixFormOfName(other.name);
    if (PairOfUnixLocale(unixName) == locale.pair) return unixName;
  }
  return own;
}

CodePagePair PairOfUnixLocale(std::string_view unixName) {
  const WindowsLocale* locale = FindWindowsLocale(WindowsLocaleOfUnix(unixName));
  return locale != nullptr ? locale->pair : kDefaultCodePages;
}

const WindowsLocale* LocaleOfLanguageTag(std::string_view tag) {
  // The tag, then ever shorter prefixes of it that end before a '-'.
  for (;;) {
    if (const WindowsLocale* locale = FindWindowsLocale(tag)) return locale;
    // It cuts at '-' or '_', so "pt-BR-u-nu-latn" tries "pt-BR-u-nu", then "pt-BR-u", then
    // "pt-BR", and so on.
    const size_t last = tag.find_last_of("-_");
    if (last == std::string_view::npos) return nullptr;
    tag = tag.substr(0, last);
  }
}

std::string PairName(CodePagePair pair) {
  return std::to_string(pair.ansi) + "/" + std::to_string(pair.oem);
}

}  // namespace chart2auto
