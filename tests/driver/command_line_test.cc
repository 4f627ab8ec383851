/*
 * Holds GetArgument and ChartFileArgument to the command-line rules through tables of lines and
 * expected results. GetArgument(line, n) returns argument n of a raw command line, with argument 0
 * being the program. ChartFileArgument takes either a whole line, when it gets a count of 0 and a
 * null argv, or split arguments, when the line is null. It returns the chart file name cut to
 * kMaxFileName.
 */
#include "driver/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chart2auto {
namespace {

// Each case gives a line, an index and the argument expected there; an index past the last
// argument gives the empty string. Blanks, tabs, CR, LF and control bytes 1 and 31 all separate
// arguments. The literal is split after \x1F so that the hex escape does not take in the 'c' that
// follows. In "prog \"\" \"\"", both quote pairs are skipped as separators, so argument 1 is
// empty.
TEST(GetArgumentTest, SplitsAsTheCommandLineRulesSay) {
  const struct {
    std::string line;
    int n;
    std::string argument;
  } kCases[] = {
      {"prog charts.dat", 0, "prog"},
      {"prog charts.dat", 1, "charts.dat"},
      {"prog charts.dat more", 2, "more"},
      {"prog", 1, ""},
      {"", 0, ""},
      {"prog   \t\r\n charts.dat  ", 1, "charts.dat"},
      {"prog \x01\x1F"
       "charts.dat",
       1, "charts.dat"},
      // Quotes group spaces, open and close anywhere and are dropped.
      {"\"C:\\Program Files\\conv.exe\" \"my charts.dat\"", 0, "C:\\Program Files\\conv.exe"},
      {"\"C:\\Program Files\\conv.exe\" \"my charts.dat\"", 1, "my charts.dat"},
      {"prog my\" cha\"rts.dat", 1, "my charts.dat"},
      {"prog a\"\"b", 1, "ab"},
      {"prog \"a\"\"b\"", 1, "ab"},
      {"prog \"open to the end", 1, "open to the end"},
      {"prog x\"", 1, "x"},
      // "" is a separator where an argument would start: skipped, never empty.
      {"prog \"\" charts.dat", 1, "charts.dat"},
      {"prog \"\"\"\"charts.dat", 1, "charts.dat"},
      {"prog \"\" \"\"", 1, ""},
      {"prog \"\"\"x y\"", 1, "x y"},
      // No escape character; bytes of 128 and more are ordinary.
      {"prog C:\\dir\\\"a b\\\" c", 1, "C:\\dir\\a b\\"},
      {"prog C:\\dir\\\"a b\\\" c", 2, "c"},
      {"prog M\xFC"
       "nchen\xA0"
       "\xFF.dat x",
       1,
       "M\xFC"
       "nchen\xA0"
       "\xFF.dat"},
  };
  // The message names the index and the printed line, so a failing case can be told apart from the
  // others.
  for (const auto& c : kCases) {
    EXPECT_EQ(GetArgument(c.line.c_str(), c.n), c.argument)
        << "argument " << c.n << " of " << testing::PrintToString(c.line);
  }
}

// The line "prog " + 4096 'a' + "bc" gives 4096 'a' as argument 1 and "bc" as argument 2, although
// no blank stands between them.
TEST(GetArgumentTest, UnquotedArgumentEndsAt4096Bytes) {
  const std::string limit(kMaxUnquotedArgument, 'a');
  // The byte after the 4096th starts the next argument, even a quote.
  const std::string line = "prog " + limit + "bc \"d e\"";
  EXPECT_EQ(GetArgument(line.c_str(), 1), limit);
  EXPECT_EQ(GetArgument(line.c_str(), 2), "bc");
  EXPECT_EQ(GetArgument(line.c_str(), 3), "d e");
  const std::string quotedNext = "prog " + limit + "\"x y\"";
  // A quote right after the 4096th byte opens argument 2 instead of joining argument 1.
  EXPECT_EQ(GetArgument(quotedNext.c_str(), 2), "x y");
  // A quoted stretch is not bounded; after it nothing more is taken.
  const std::string quoted = "prog \"" + limit + "bc\"de";
  // The quoted stretch is 4098 bytes long, past the cap, so the cap counts only unquoted bytes.
  EXPECT_EQ(GetArgument(quoted.c_str(), 1), limit + "bc");
  EXPECT_EQ(GetArgument(quoted.c_str(), 2), "de");
}

// Passes a count of 0 and a null argv, so the name comes from the whole line.
std::string NameFromLine(const std::string& line) {
  return ChartFileArgument(line.c_str(), 0, nullptr).data();
}

// Passes a null line, so the name comes from the split arguments.
std::string NameFromArgs(std::vector<const char*> args) {
  return ChartFileArgument(nullptr, static_cast<int>(args.size()), args.data()).data();
}

// On the whole line the "" pair is skipped as a separator, argument 1 becomes "my charts.dat", and
// "extra" is ignored.
TEST(ChartFileArgumentTest, ArgumentOneOfTheWholeLine) {
  EXPECT_EQ(NameFromLine("prog \"\" \"my charts.dat\" extra"), "my charts.dat");
  EXPECT_EQ(NameFromLine("prog"), "");
  const std::string name(300, 'n');
  EXPECT_EQ(NameFromLine("prog \"" + name + "\""), name.substr(0, kMaxFileName));
}

// Split arguments differ from the whole line: empty strings are passed over until one that is not
// empty is found.
TEST(ChartFileArgumentTest, FirstArgumentThatIsNotEmptyOfSplitArguments) {
  EXPECT_EQ(NameFromArgs({"prog", "charts.dat", "extra"}), "charts.dat");
  EXPECT_EQ(NameFromArgs({"prog", "", "", "my charts.dat"}), "my charts.dat");
  EXPECT_EQ(NameFromArgs({"prog", ""}), "");
  EXPECT_EQ(NameFromArgs({"prog"}), "");
  const std::string name(300, 'n');
  EXPECT_EQ(NameFromArgs({"prog", name.c_str()}), name.substr(0, kMaxFileName));
}

}  // namespace
}  // namespace chart2auto
