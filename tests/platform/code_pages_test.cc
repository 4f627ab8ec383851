// The pairs of code pages that Windows has under each locale, and the way a
// Unix locale or a browser's language finds its pair. The Unix locales and
// what Wine makes of them were read off Wine with the data
// (tests/data/unix-locales.tsv, `make code-pages`).

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/code_pages.h"

namespace chart2auto {
namespace {

// One row of the data file holds the Unix locale name, the Windows locale that Wine made of it,
// and the code-page pair.
struct UnixLocaleRow {
  std::string unix;
  std::string windows;
  CodePagePair pair;
};

std::vector<UnixLocaleRow> ReadUnixLocales() {
  // A missing file gives no rows; the size check in the test catches that.
  std::ifstream in(CHART2AUTO_SOURCE_DIR "/tests/data/unix-locales.tsv");
  std::vector<UnixLocaleRow> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    UnixLocaleRow row;
    // The first two fields end at tabs, and the two page numbers are then read as numbers.
    std::getline(fields, row.unix, '\t');
    std::getline(fields, row.windows, '\t');
    fields >> row.pair.ansi >> row.pair.oem;
    rows.push_back(row);
  }
  return rows;
}

TEST(CodePagesTest, EveryUnixLocaleGetsThePairThatWineGivesIt) {
  const std::vector<UnixLocaleRow> rows = ReadUnixLocales();
  // Requiring more than 500 rows stops a truncated or missing file from passing with nothing to
  // check.
  ASSERT_GT(rows.size(), 500u);
  for (const UnixLocaleRow& row : rows) {
    // Pairs are compared through PairName, so a failure shows names such as "1252/437".
    EXPECT_EQ(PairName(PairOfUnixLocale(row.unix)), PairName(row.pair)) << row.unix;
    // Wine names the locale that it made of the Unix name, or the locale of
    // that language's own country ("pl" is "pl-PL"), unless the locale has
    // no pages of its own and the system stays English (US).
    if (row.windows != "en-US") {
      const WindowsLocale* locale = FindWindowsLocale(WindowsLocaleOfUnix(row.unix));
      ASSERT_NE(locale, nullptr) << row.unix;
      const std::string name = locale->name;
      // The row may be more specific than the locale found. For example, the row "pl-PL" accepts
      // the locale "pl".
      EXPECT_TRUE(name == row.windows || row.windows.starts_with(name + "-")) << row.unix;
    }
  }
}

TEST(CodePagesTest, UnixLocaleNamesAsWineReadsThem) {
  // These cases cover the following rules. An empty name, C and POSIX all give en-US. The codeset
  // is dropped. A modifier becomes a script or a variant, or a different language for saaho, and
  // an unknown modifier is ignored. A trailing underscore is kept as a hyphen. The 85-character
  // name gives en-US.
  const std::map<std::string, std::string> cases = {
      {"", "en-US"},
      {"C", "en-US"},
      {"POSIX", "en-US"},
      {"pl_PL.UTF-8", "pl-PL"},
      {"pl_PL", "pl-PL"},
      {"pl", "pl"},
      {"pl.ISO-8859-2", "pl"},
      {"de_DE.ISO-8859-15@euro", "de-DE"},
      {"sr_RS@latin", "sr-Latn-RS"},
      {"uz_UZ.UTF-8@cyrillic", "uz-Cyrl-UZ"},
      {"ca_ES.UTF-8@valencia", "ca-ES-valencia"},
      {"aa_ER@saaho", "ssy-ER"},
      {"en_US@nonsense", "en-US"},
      {"pl_", "pl-"},
      {std::string(85, 'a'), "en-US"},
  };
  for (const auto& [unix, windows] : cases) EXPECT_EQ(WindowsLocaleOfUnix(unix), windows) << unix;
}

TEST(CodePagesTest, AWindowsLocaleInUnixFormGivesItsPair) {
  // Each pair is checked in both directions: the Windows name gives its Unix form, and that Unix
  // form reads back as the same name.
  const std::map<std::string, std::string> cases = {
      {"pl-PL", "pl_PL.UTF-8"},
      {"de", "de.UTF-8"},
      {"es-419", "es_419.UTF-8"},
      {"sr-Latn-RS", "sr_RS.UTF-8@latin"},
      {"uz-Cyrl-UZ", "uz_UZ.UTF-8@cyrillic"},
      {"ca-ES-valencia", "ca_ES.UTF-8@valencia"},
      {"ssy-ER", "aa_ER.UTF-8@saaho"},
      {"en-US", "en_US.UTF-8"},
  };
  for (const auto& [name, unix] : cases) {
    const WindowsLocale* locale = FindWindowsLocale(name);
    ASSERT_NE(locale, nullptr) << name;
    EXPECT_EQ(UnixFormOf(*locale), unix) << name;
    EXPECT_EQ(WindowsLocaleOfUnix(unix), name) << name;
  }
  // Every known locale, written in its Unix form, must give back its own pair.
  for (const WindowsLocale& locale : kWindowsLocales) {
    EXPECT_EQ(PairName(PairOfUnixLocale(UnixFormOf(locale))), PairName(locale.pair)) << locale.name;
  }
}

TEST(CodePagesTest, TheFirstLocaleVariableThatIsSetAndNotEmptyDecides) {
  using Environment = std::map<std::string, const char*>;
  // The lambda stands in for an environment lookup, returning nullptr for a variable that is not
  // set.
  const auto locale = [](const Environment& environment) {
    return std::string(UnixLocaleOf([&](const char* name) {
      const auto found = environment.find(name);
      return found != environment.end() ? found->second : nullptr;
    }));
  };
  EXPECT_EQ(locale({{"LC_ALL", "pl_PL"}, {"LC_CTYPE", "de_DE"}, {"LANG", "ru_RU"}}), "pl_PL");
  // An empty LC_ALL counts as unset, so LC_CTYPE decides.
  EXPECT_EQ(locale({{"LC_ALL", ""}, {"LC_CTYPE", "de_DE"}, {"LANG", "ru_RU"}}), "de_DE");
  EXPECT_EQ(locale({{"LC_ALL", ""}, {"LC_CTYPE", ""}, {"LANG", "ru_RU"}}), "ru_RU");
  // LC_MESSAGES is not consulted, so no locale is found and the result is an empty string.
  EXPECT_EQ(locale({{"LC_MESSAGES", "ru_RU"}}), "");
}

// The match is the longest prefix the table has. "de-US" falls back to "de", the extension in
// "pt-BR-u-nu-latn" is dropped, and case is ignored, so "sr-latn-rs" finds "sr-Latn-RS".
TEST(CodePagesTest, ABrowsersLanguageFindsTheLongestLocaleWindowsKnows) {
  const std::map<std::string, std::string> cases = {
      {"pl-PL", "pl-PL"},           {"pl", "pl"},
      {"de-AT", "de-AT"},           {"de-US", "de"},
      {"pt-BR-u-nu-latn", "pt-BR"}, {"zh-Hant-TW", "zh-Hant"},
      {"sr-latn-rs", "sr-Latn-RS"}, {"en", "en"},
  };
  for (const auto& [tag, name] : cases) {
    const WindowsLocale* locale = LocaleOfLanguageTag(tag);
    ASSERT_NE(locale, nullptr) << tag;
    EXPECT_EQ(std::string(locale->name), name) << tag;
  }
  // An unknown tag or an empty tag finds no locale at all.
  EXPECT_EQ(LocaleOfLanguageTag("xx-YY"), nullptr);
  EXPECT_EQ(LocaleOfLanguageTag(""), nullptr);
}

TEST(CodePagesTest, PairsOfSystemsInManyCountries) {
  const std::map<std::string, std::string> cases = {
      {"en-US", "1252/437"}, {"en-GB", "1252/850"},    {"de-DE", "1252/850"}, {"sv-SE", "1252/850"},
      {"pl-PL", "1250/852"}, {"cs-CZ", "1250/852"},    {"ru-RU", "1251/866"}, {"el-GR", "1253/737"},
      {"tr-TR", "1254/857"}, {"he-IL", "1255/862"},    {"ar-SA", "1256/720"}, {"lt-LT", "1257/775"},
      {"ja-JP", "932/932"},  {"hi-IN", "65001/65001"},
  };
  for (const auto& [name, pair] : cases) {
    const WindowsLocale* locale = FindWindowsLocale(name);
    ASSERT_NE(locale, nullptr) << name;
    EXPECT_EQ(PairName(locale->pair), pair) << name;
  }
}

TEST(CodePagesTest, TheDataHoldsATableForEveryPairAndPage) {
  for (const WindowsLocale& locale : kWindowsLocales) {
    // Pointer identity means that no earlier entry has the same name.
    EXPECT_EQ(FindWindowsLocale(locale.name), &locale) << locale.name;
    const PairTable* table = FindPairTable(locale.pair);
    ASSERT_NE(table, nullptr) << locale.name;
    EXPECT_NE(FindPageTable(locale.pair.ansi), nullptr) << locale.name;
    EXPECT_NE(FindPageTable(locale.pair.oem), nullptr) << locale.name;
  }
  for (const PairTable& table : kPairTables) {
    // Byte 0 maps to 0 and no other byte does, so a converted string keeps its terminating zero
    // where it was.
    EXPECT_EQ(table.ansiToOem[0], 0);
    for (int byte = 1; byte < 256; ++byte)
      EXPECT_NE(table.ansiToOem[byte], 0) << PairName(table.pair);
    // A table that is not one for one occurs only where the two pages are the same, as in 932/932.
    if (!table.oneForOne) {
      EXPECT_EQ(table.pair.ansi, table.pair.oem);
    }
  }
  // No table exists for 1252/1252, the pair that ChooseCodePages rejects.
  EXPECT_EQ(FindPairTable({1252, 1252}), nullptr);
}

}  // namespace
}  // namespace chart2auto
