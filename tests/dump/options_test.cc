/*
 * Feeds argument vectors to ParseDumpOptions and checks what it settles on: the action, record
 * layout, format name and file name, and the code-page pair chosen by numbers or by locale. It
 * also checks the exact usage message of each refused line, and how AsksForAnswer reads raw
 * argv-style words. CheckFormOfAction is called on its own, on parsed options whose pair was set
 * by hand.
 */
#include "dump/program/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump/io/dump_failure.h"
#include "platform/code_pages.h"

namespace chart2auto {
namespace {

using Action = DumpOptions::Action;

// Options may come before or after the file, and a repeated --json is accepted. After "--" a word
// that looks like an option is the file, and "-" is a file name. Help and version win even when a
// file is given, and the file name is still kept.
TEST(DumpOptionsTest, SoundCommandLines) {
  const struct {
    std::vector<std::string> args;
    Action action;
    RecordLayout layout;
    const char* format;
    std::string file;
  } kCases[] = {
      {{"AUTO.DAT"}, Action::kDump, RecordLayout::kAuto, "table", "AUTO.DAT"},
      {{"--json", "AUTO.DAT"}, Action::kDump, RecordLayout::kAuto, "json", "AUTO.DAT"},
      {{"AUTO.DAT", "--csv"}, Action::kDump, RecordLayout::kAuto, "csv", "AUTO.DAT"},
      {{"--charts", "c.dat"}, Action::kDump, RecordLayout::kChart, "table", "c.dat"},
      {{"--charts", "--raw", "c.dat"}, Action::kDump, RecordLayout::kChart, "raw", "c.dat"},
      {{"--json", "--json", "c.dat"}, Action::kDump, RecordLayout::kAuto, "json", "c.dat"},
      {{"--check", "c.dat"}, Action::kCheck, RecordLayout::kAuto, "table", "c.dat"},
      {{"--check", "--json", "c.dat"}, Action::kCheck, RecordLayout::kAuto, "json", "c.dat"},
      {{"--", "--json"}, Action::kDump, RecordLayout::kAuto, "table", "--json"},
      {{"-"}, Action::kDump, RecordLayout::kAuto, "table", "-"},
      {{"--help"}, Action::kHelp, RecordLayout::kAuto, "table", ""},
      {{"-h", "AUTO.DAT"}, Action::kHelp, RecordLayout::kAuto, "table", "AUTO.DAT"},
      {{"--version", "AUTO.DAT"}, Action::kVersion, RecordLayout::kAuto, "table", "AUTO.DAT"},
  };
  for (const auto& c : kCases) {
    const DumpOptions options = ParseDumpOptions(c.args);
    const std::string line = testing::PrintToString(c.args);
    EXPECT_EQ(options.action, c.action) << line;
    EXPECT_EQ(options.layout, c.layout) << line;
    // format points to an entry whose name is compared; it is "table" when no format option is
    // given.
    EXPECT_EQ(options.format->name, c.format) << line;
    EXPECT_EQ(options.fileName, c.file) << line;
  }
}

// A pair by its numbers, a Windows locale, a language tag that begins with
// one, or a Unix locale, whose pair is the converter's under that LC_ALL.
TEST(DumpOptionsTest, CodePagesByPairOrLocale) {
  // A pair is accepted as a separate or an = argument, even after the file. Language tags match
  // whatever their case (PL-pl), and script, extension and private-use subtags may follow. Unix
  // locales may carry a codeset or an @modifier, C and POSIX give 1252/437, and of two
  // --code-pages the last wins (tr gives 1254/857).
  const struct {
    std::vector<std::string> args;
    const char* pair;
  } kCases[] = {
      {{"--code-pages", "1250/852", "a"}, "1250/852"},
      {{"--code-pages=1251/866", "a"}, "1251/866"},
      {{"a", "--code-pages", "932/932"}, "932/932"},
      {{"--code-pages", "pl-PL", "a"}, "1250/852"},
      {{"--code-pages", "PL-pl", "a"}, "1250/852"},
      {{"--code-pages", "de", "a"}, "1252/850"},
      {{"--code-pages", "en-US", "a"}, "1252/437"},
      {{"--code-pages", "en-GB", "a"}, "1252/850"},
      {{"--code-pages", "sr-Latn-RS", "a"}, "1250/852"},
      {{"--code-pages", "pt-BR-u-nu-latn", "a"}, "1252/850"},
      {{"--code-pages", "el-GR-x-private", "a"}, "1253/737"},
      {{"--code-pages", "pl_PL.UTF-8", "a"}, "1250/852"},
      {{"--code-pages", "ru_RU", "a"}, "1251/866"},
      {{"--code-pages", "sr_RS@latin", "a"}, "1250/852"},
      {{"--code-pages", "ja_JP.UTF-8", "a"}, "932/932"},
      {{"--code-pages", "C", "a"}, "1252/437"},
      {{"--code-pages", "POSIX", "a"}, "1252/437"},
      {{"--code-pages", "C.UTF-8", "a"}, "1252/437"},
      {{"--code-pages", "1250/852", "--code-pages", "tr", "a"}, "1254/857"},
  };
  for (const auto& c : kCases) {
    const DumpOptions options = ParseDumpOptions(c.args);
    EXPECT_TRUE(options.codePagesGiven) << testing::PrintToString(c.args);
    EXPECT_EQ(PairName(options.codePages), c.pair) << testing::PrintToString(c.args);
    EXPECT_EQ(options.fileName, "a");
  }
  // Without the option codePagesGiven stays false, so a default pair can be told from one that was
  // asked for.
  EXPECT_FALSE(ParseDumpOptions({"a"}).codePagesGiven);
  // A request that names a pair no Windows system has is refused.
  DumpOptions request = ParseDumpOptions({"a"});
  // A pair set by hand reaches CheckFormOfAction without the parser. The expected message has no
  // parenthesized note, unlike the parser's refusal of 1250/437 below.
  request.codePages = {1252, 1252};
  try {
    CheckFormOfAction(request);
    ADD_FAILURE() << "no usage error for 1252/1252";
  } catch (const DumpFailure& failure) {
    EXPECT_EQ(failure.message(), "no Windows system has the code pages 1252/1252");
  }
  // Alone, --code-pages lists the pairs.
  EXPECT_EQ(ParseDumpOptions({"--code-pages"}).action, Action::kListCodePages);
  // With no file named, a trailing --code-pages lists the pairs even after --json. With a file
  // before it, the same word is a usage error (see UsageErrors).
  EXPECT_EQ(ParseDumpOptions({"--json", "--code-pages"}).action, Action::kListCodePages);
}

TEST(DumpOptionsTest, UsageErrors) {
  // Ends the messages for malformed pairs and unknown locales; a well-formed pair that no system
  // has gets its own shorter note.
  const std::string kHint =
      "give ANSI/OEM such as 1250/852, or a locale such as pl-PL or pl_PL.UTF-8; autodump "
      "--code-pages lists them";
  // Each line must throw a DumpFailure of kind kUsage with exactly this message. 70000 counts as
  // malformed rather than unknown, "--code-pages=" names the locale '', and a file name after
  // --code-pages is taken as its argument.
  const struct {
    std::vector<std::string> args;
    std::string error;
  } kCases[] = {
      {{}, "no file named"},
      {{"--json"}, "no file named"},
      {{"a", "b"}, "more than one file named"},
      {{"--check", "--csv", "c.dat"}, "--check has no CSV form"},
      {{"--check", "--raw", "c.dat"}, "--check has no raw form"},
      {{"--check", "--records", "1", "c.dat"},
       "--check reads the records a run reads; no --records"},
      {{"--check", "--diff", "a", "b"}, "--check and --diff exclude each other"},
      {{"--raw", "--json", "a"}, "--raw and --json exclude each other"},
      {{"--csv", "--raw", "a"}, "--csv and --raw exclude each other"},
      {{"--raw", "--diff", "a", "b"}, "--diff has no raw form"},
      {{"--csv", "--diff", "a", "b"}, "--diff has no CSV form"},
      {{"--diff", "-", "-"}, "standard input named twice"},
      {{"--diff", "a"}, "--diff compares two files"},
      {{"-x", "a"}, "unknown option '-x'"},
      {{"a", "--jsno"}, "unknown option '--jsno'"},
      {{"a", "--code-pages"},
       "--code-pages wants ANSI/OEM such as 1250/852, or a locale such as pl-PL; alone, it "
       "lists them"},
      {{"--code-pages", "1250/437", "a"},
       "no Windows system has the code pages 1250/437 (autodump --code-pages lists those that "
       "do)"},
      {{"--code-pages", "1252/70000", "a"}, "malformed code pages '1252/70000' (" + kHint + ")"},
      {{"--code-pages=1250/", "a"}, "malformed code pages '1250/' (" + kHint + ")"},
      {{"--code-pages", "/852", "a"}, "malformed code pages '/852' (" + kHint + ")"},
      {{"--code-pages", "xx-YY", "a"}, "unknown locale 'xx-YY' (" + kHint + ")"},
      {{"--code-pages", "xx_PL.UTF-8", "a"}, "unknown locale 'xx_PL.UTF-8' (" + kHint + ")"},
      {{"--code-pages=", "a"}, "unknown locale '' (" + kHint + ")"},
      {{"--code-pages", "AUTO.DAT"}, "unknown locale 'AUTO.DAT' (" + kHint + ")"},
  };
  for (const auto& c : kCases) {
    try {
      ParseDumpOptions(c.args);
      // Reached only when parsing returned without throwing.
      ADD_FAILURE() << "no usage error for " << testing::PrintToString(c.args);
    } catch (const DumpFailure& failure) {
      EXPECT_EQ(failure.kind(), DumpFailure::Kind::kUsage);
      EXPECT_EQ(failure.message(), c.error) << testing::PrintToString(c.args);
    }
  }
}

// Only --check and --diff answer with their exit status, and not when help,
// the version or the list of pairs is asked for; an option's argument and
// what follows "--" are no options.
TEST(DumpOptionsTest, AsksForAnswer) {
  // An option's argument is skipped rather than read as an option: --records takes --check,
  // --code-pages takes --diff, and --records=--check is one word. A --code-pages with nothing
  // after it lists the pairs, so that line gives no answer.
  const struct {
    std::vector<std::string> args;
    bool answers;
  } kCases[] = {
      {{"--check", "c.dat"}, true},
      {{"--diff", "a", "b"}, true},
      {{"a", "--json", "--diff", "b"}, true},
      {{"a"}, false},
      {{"--check", "--help", "c.dat"}, false},
      {{"-h", "--diff"}, false},
      {{"--diff", "--version"}, false},
      {{"--check", "--code-pages"}, false},
      {{"--check", "--code-pages", "pl", "c.dat"}, true},
      {{"--records", "--check", "c.dat"}, false},
      {{"--code-pages", "--diff", "a"}, false},
      {{"--check", "--records"}, false},
      {{"--", "--check"}, false},
      {{"--records=--check", "c.dat"}, false},
  };
  for (const auto& c : kCases) {
    // AsksForAnswer takes char pointers as argv holds them, so the words are copied into strings
    // owned here and their data pointers are passed. words must outlive args.
    std::vector<std::string> words = c.args;
    std::vector<char*> args;
    for (std::string& word : words) args.push_back(word.data());
    EXPECT_EQ(AsksForAnswer(args), c.answers) << testing::PrintToString(c.args);
  }
}

}  // namespace
}  // namespace chart2auto
