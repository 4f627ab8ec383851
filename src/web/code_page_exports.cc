// The Windows systems whose AUTO.DAT the module can write, for the page's
// choice of one: every Windows locale with its pair of code pages and a Unix
// locale under which the console converter writes the same bytes, and the
// locale of a browser's language. One JSON text, made once:
//
//   {"default":"en-US","locales":[["aa",1252,437,"aa.UTF-8"],...,
//     ["pl-PL",1250,852,"pl_PL.UTF-8"],...]}
//
// in the order of the data, so that a locale's index is its place in the list.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/code_pages.h"

namespace chart2auto {
namespace {

// The locale of a language that Windows does not know: that of a system
// with the default pair.
constexpr char kDefaultLocale[] = "en-US";

// Locale and Unix names are plain tags: quoted, never escaped.
std::string Quoted(std::string_view text) {
  return '"' + std::string(text) + '"';
}

std::string Description() {
  std::string locales;
  for (const WindowsLocale& locale : kWindowsLocales) {
    locales += (locales.empty() ? "[" : ",");
    locales += '[' + Quoted(locale.name) + ',' + std::to_string(locale.pair.ansi) + ',' +
               std::to_string(locale.pair.oem) + ',' + Quoted(UnixFormOf(locale)) + ']';
  }
  return "{\"default\":" + Quoted(kDefaultLocale) + ",\"locales\":" + locales + "]}";
}

const std::string& TheDescription() {
  static const std::string description = Description();
  return description;
}

}  // namespace
}  // namespace chart2auto

extern "C" {

// The JSON text above, and its size in bytes.
const char* Chart2autoCodePages() {
  return chart2auto::TheDescription().data();
}
size_t Chart2autoCodePagesSize() {
  return chart2auto::TheDescription().size();
}

// The index in the list above of the locale of a language tag such as
// navigator.language gives (LocaleOfLanguageTag), or of the default locale
// where Windows knows none.
int Chart2autoLocaleOfTag(const char* tag, size_t size) {
  using chart2auto::kWindowsLocales;
  const chart2auto::WindowsLocale* locale =
      chart2auto::LocaleOfLanguageTag(std::string_view(tag, size));
  if (locale == nullptr) locale = chart2auto::FindWindowsLocale(chart2auto::kDefaultLocale);
  return static_cast<int>(locale - kWindowsLocales.data());
}

}  // extern "C"
