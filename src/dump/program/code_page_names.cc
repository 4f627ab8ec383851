#include "dump/program/code_page_names.h"

#include <charconv>
#include <optional>

#include "dump/io/dump_failure.h"
#include "platform/code_pages.h"

namespace chart2auto {
namespace {

constexpr char kHint[] =
    "give ANSI/OEM such as 1250/852, or a locale such as pl-PL or pl_PL.UTF-8; "
    "autodump --code-pages lists them";

// The width of the list's column of pairs: "65001/65001" and two blanks.
constexpr size_t kPairColumn = 13;

[[noreturn]] void Refuse(const std::string& message) {
  throw DumpFailure(DumpFailure::Kind::kUsage, message);
}

std::optional<uint16_t> PageNumber(std::string_view digits) {
  uint16_t number = 0;
  const char* end = digits.data() + digits.size();
  const auto [at, error] = std::from_chars(digits.data(), end, number);
  if (digits.empty() || error != std::errc() || at != end) return std::nullopt;
  return number;
}

// "1250/852": two page numbers and a slash between them.
std::optional<CodePagePair> PairOfNumbers(std::string_view name) {
  const size_t slash = name.find('/');
  const std::optional<uint16_t> ansi = PageNumber(name.substr(0, slash));
  const std::optional<uint16_t> oem = PageNumber(name.substr(slash + 1));
  if (!ansi || !oem) return std::nullopt;
  return CodePagePair{*ansi, *oem};
}

// Unix locale names have a territory, codeset or modifier after the
// language ("pl_PL.UTF-8"), or are those of the C locale.
bool IsUnixLocale(std::string_view name) {
  return name.find_first_of("_.@") != std::string_view::npos || name == "C" || name == "POSIX";
}

// The C locale, with a codeset or modifier or without ("C.UTF-8"), whose
// pair is that of a system with no other locale.
bool IsCLocale(std::string_view name) {
  const std::string_view language = name.substr(0, name.find_first_of(".@"));
  return language == "C" || language == "POSIX";
}

const WindowsLocale* LocaleNamed(std::string_view name) {
  if (!IsUnixLocale(name)) return LocaleOfLanguageTag(name);
  return FindWindowsLocale(WindowsLocaleOfUnix(name));
}

}  // namespace

CodePagePair CodePagesNamed(std::string_view name) {
  const std::string given(name);
  if (name.find('/') != std::string_view::npos) {
    const std::optional<CodePagePair> pair = PairOfNumbers(name);
    if (!pair) Refuse("malformed code pages '" + given + "' (" + kHint + ")");
    if (FindPairTable(*pair) == nullptr) {
      Refuse("no Windows system has the code pages " + given +
             " (autodump --code-pages lists those that do)");
    }
    return *pair;
  }
  if (const WindowsLocale* locale = LocaleNamed(name)) return locale->pair;
  if (IsCLocale(name)) return PairOfUnixLocale(name);
  Refuse("unknown locale '" + given + "' (" + kHint + ")");
}

std::string CodePagesList(CodePagePair inEffect) {
  std::string text;
  for (const PairTable& table : kPairTables) {
    const std::string pair = PairName(table.pair);
    text += table.pair == inEffect ? "* " : "  ";
    text += pair + std::string(kPairColumn - pair.size(), ' ');
    const char* separator = "";
    for (const WindowsLocale& locale : kWindowsLocales) {
      if (locale.pair != table.pair) continue;
      text.append(separator).append(locale.name);
      separator = ", ";
    }
    text += '\n';
  }
  return text;
}

}  // namespace chart2auto
