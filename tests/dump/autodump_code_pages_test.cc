// autodump under the locales of many systems: the pair that decodes the
// texts, as the converter finds it, or as --code-pages names it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "autodump_runner.h"
#include "platform/code_pages.h"
#include "support/chart_builder.h"
#include "support/temp_dir.h"

namespace chart2auto {
namespace {

// A program of the build, run with LC_ALL set to locale.
ProcessResult RunUnder(const std::string& locale, const std::string& program,
                       const std::vector<std::string>& args, const TempDir& dir) {
  ProcessOptions options;
  options.workDir = dir.path().string();
  options.args = args;
  options.environment = {"LC_ALL=" + locale};
  return RunBuiltProgram(program, options);
}

// The text of the field `name` in a line of --json ("" for none).
std::string JsonText(const std::string& line, const std::string& name) {
  const std::string key = "\"" + name + "\":{\"text\":\"";
  const size_t start = line.find(key);
  if (start == std::string::npos) return "";
  const size_t end = line.find("\",\"length\":", start);
  return line.substr(start + key.size(), end - start - key.size());
}

class AutodumpCodePagesTest : public testing::Test {
 protected:
  // charts.dat with the charts' note texts, converted under the locale.
  void ConvertUnder(const std::string& locale, const std::vector<std::string>& notes) {
    std::vector<ChartRecord> charts;
    for (const std::string& note : notes) charts.push_back(ChartBuilder().NoteText(note).Build());
    charts.resize(31);
    WriteFileBytes(dir / "charts.dat", ChartFile(ChartRecord(), charts));
    const ProcessResult run = RunUnder(locale, CHART2AUTO_BINARY, {"charts.dat"}, dir);
    ASSERT_EQ(run.exitCode, 0) << locale << ": " << run.out;
  }
  // The lines of --json, the first naming the pair.
  std::vector<std::string> JsonUnder(const std::string& locale, std::vector<std::string> args) {
    args.insert(args.begin(), "--json");
    const ProcessResult result = RunUnder(locale, AUTODUMP_BINARY, args, dir);
    EXPECT_EQ(result.exitCode, 0) << locale;
    EXPECT_EQ(result.err, "") << locale;
    return Lines(result.out);
  }

  TempDir dir;
};

// The ANSI bytes of the pair whose characters, no controls, the OEM page
// holds too (ANSI -> Unicode -> OEM -> Unicode gives them back), as notes of
// at most 40 of them.
std::vector<std::string> RoundTripNotes(const PairTable& table) {
  const auto& ansi = FindPageTable(table.pair.ansi)->characters;
  const auto& oem = FindPageTable(table.pair.oem)->characters;
  std::vector<std::string> notes(1);
  for (int byte = 0x80; byte < 0x100; ++byte) {
    const char16_t c = ansi[byte];
    if (c < 0xA0 || c == kNoCharacter || oem[table.ansiToOem[byte]] != c) continue;
    if (notes.back().size() == 40) notes.emplace_back();
    notes.back() += static_cast<char>(byte);
  }
  return notes;
}

// Under the locale of a system of each pair that CharToOemA converts byte
// for byte, every letter that both pages hold reads the same from the chart
// file and from the AUTO.DAT that chart2auto writes.
TEST_F(AutodumpCodePagesTest, LettersOfBothPagesReadAlikeUnderEveryPair) {
  for (const PairTable& table : kPairTables) {
    if (!table.oneForOne) continue;
    const std::string pair = PairName(table.pair);
    const std::vector<std::string> notes = RoundTripNotes(table);
    ASSERT_FALSE(notes.front().empty()) << pair;
    ConvertUnder(table.readUnder, notes);
    const std::vector<std::string> autoDat = JsonUnder(table.readUnder, {"AUTO.DAT"});
    const std::vector<std::string> charts = JsonUnder(table.readUnder, {"--charts", "charts.dat"});
    ASSERT_EQ(autoDat.size(), 32u) << pair;
    ASSERT_EQ(charts.size(), 33u) << pair;
    EXPECT_EQ(autoDat[0], "{\"codePages\":\"" + pair + "\"}");
    EXPECT_EQ(charts[0], autoDat[0]);
    for (size_t k = 1; k <= notes.size(); ++k) {
      const std::string text = JsonText(autoDat[k], "noteText");
      EXPECT_EQ(text, JsonText(charts[k + 1], "noteText")) << pair << ", chart " << k;
      EXPECT_GE(text.size(), 2 * notes[k - 1].size()) << pair << ": " << text;
    }
  }
}

// The letters people write, as the systems of their countries convert them;
// a letter that the OEM page lacks shows as the one that stands in for it.
TEST_F(AutodumpCodePagesTest, TextsShowAsTheSystemOfTheLocaleWritesThem) {
  const struct {
    const char* locale;
    const char* pair;
    std::string ansi;
    std::string chart;  // as the chart file shows it
    std::string shown;  // as AUTO.DAT shows it
  } kCases[] = {
      {"C", "1252/437", "\xD8rsted", "Ørsted", "Orsted"},
      {"de_DE.UTF-8", "1252/850", "\xD8rsted", "Ørsted", "Ørsted"},
      {"pl_PL.UTF-8", "1250/852", "\x8Cl\xB9sk", "Śląsk", "Śląsk"},
      {"cs_CZ", "1250/852",
       "A Coru\xF1"
       "a",
       "A Coruńa", "A Coruńa"},
      {"ru_RU.UTF-8", "1251/866", "\xCC\xEE\xF1\xEA\xE2\xE0", "Москва", "Москва"},
      {"el_GR.UTF-8", "1253/737", "\xC1\xE8\xDE\xED\xE1", "Αθήνα", "Αθήνα"},
      {"tr_TR.UTF-8", "1254/857", "\xDDstanbul", "İstanbul", "İstanbul"},
      {"he_IL.UTF-8", "1255/862", "\xF9\xEC\xE5\xED", "שלום", "שלום"},
      {"lt_LT.UTF-8", "1257/775", "\xD0iauliai", "Šiauliai", "Šiauliai"},
      {"ja_JP.UTF-8", "932/932", "\x93\xFA\x96\x7B \xB1", "\\udc93\\udcfa\\udc96\\udc7b ｱ",
       "\\udc93\\udcfa\\udc96\\udc7b ｱ"},
      {"am_ET.UTF-8", "65001/65001", "Zo\xC3\xAB \xFF", "Zoë \\udcff", "Zoë \\udcff"},
  };
  for (const auto& c : kCases) {
    ConvertUnder(c.locale, {c.ansi});
    const std::vector<std::string> autoDat = JsonUnder(c.locale, {"--records", "1", "AUTO.DAT"});
    const std::vector<std::string> charts =
        JsonUnder(c.locale, {"--records", "1", "--charts", "charts.dat"});
    ASSERT_EQ(autoDat.size(), 2u) << c.locale;
    ASSERT_EQ(charts.size(), 2u) << c.locale;
    EXPECT_EQ(autoDat[0], std::string("{\"codePages\":\"") + c.pair + "\"}") << c.locale;
    EXPECT_EQ(JsonText(charts[1], "noteText"), c.chart) << c.locale;
    EXPECT_EQ(JsonText(autoDat[1], "noteText"), c.shown) << c.locale;
  }
}

// Read elsewhere, an AUTO.DAT of a Polish system shows its letters with the
// pair that --code-pages names, and wrong ones with the reader's own.
TEST_F(AutodumpCodePagesTest, ThePairOfAnotherSystemIsChosenByName) {
  WriteFileBytes(dir / "charts.dat",
                 ChartFile(ChartRecord(), std::vector<ChartRecord>(31, ChartBuilder()
                                                                           .PlaceText("A Coru\xF1"
                                                                                      "a")
                                                                           .Build())));
  ASSERT_EQ(RunUnder("pl_PL.UTF-8", CHART2AUTO_BINARY, {"charts.dat"}, dir).exitCode, 0);
  const struct {
    std::vector<std::string> args;
    std::string pagesLine;
    std::string place;
  } kCases[] = {
      {{"--records", "1", "AUTO.DAT"}, kUsAutoPagesLine, "A CoruΣa"},
      {{"--code-pages", "pl-PL", "--records", "1", "AUTO.DAT"},
       "Code pages 1250/852: texts decoded as OEM 852",
       "A Coruńa"},
      {{"--code-pages=1250/852", "--records", "1", "AUTO.DAT"},
       "Code pages 1250/852: texts decoded as OEM 852",
       "A Coruńa"},
      {{"--code-pages", "pl_PL.UTF-8", "--charts", "--records", "1", "charts.dat"},
       "Code pages 1250/852: texts decoded as ANSI 1250",
       "A Coruńa"},
      {{"--charts", "--records", "1", "charts.dat"},
       "Code pages 1252/437: texts decoded as ANSI 1252",
       "A Coruña"},
  };
  for (const auto& c : kCases) {
    const ProcessResult result = RunUnder("C", AUTODUMP_BINARY, c.args, dir);
    const std::string what = testing::PrintToString(c.args);
    EXPECT_EQ(result.exitCode, 0) << what;
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 3u) << result.out;
    EXPECT_EQ(lines[0], c.pagesLine) << what;
    EXPECT_NE(lines[2].find("  " + c.place + "  "), std::string::npos) << lines[2];
  }
  // CSV rows name the pair in their last cell.
  const ProcessResult csv =
      RunUnder("C", AUTODUMP_BINARY, {"--csv", "--code-pages", "pl", "AUTO.DAT"}, dir);
  const std::vector<std::string> rows = Lines(csv.out);
  ASSERT_EQ(rows.size(), 32u);
  EXPECT_TRUE(rows[0].ends_with(",noteText,codePages\r")) << rows[0];
  EXPECT_TRUE(rows[1].ends_with(",1250/852\r")) << rows[1];
  EXPECT_NE(rows[1].find(",A Coruńa,"), std::string::npos) << rows[1];
}

// --check converts as chart2auto would on a system of the pair in effect,
// the locale's or the one named, and says which.
TEST_F(AutodumpCodePagesTest, TheCheckNamesThePairItConvertsWith) {
  ConvertUnder("C", {"Zoë"});
  const struct {
    const char* locale;
    std::vector<std::string> args;
    const char* pair;
    const char* pairLine;
  } kCases[] = {
      {"C", {}, "1252/437", "Code pages 1252/437: charts converted from ANSI 1252 to OEM 437"},
      {"pl_PL.UTF-8",
       {},
       "1250/852",
       "Code pages 1250/852: charts converted from ANSI 1250 to OEM 852"},
      {"de_DE.UTF-8",
       {},
       "1252/850",
       "Code pages 1252/850: charts converted from ANSI 1252 to OEM 850"},
      {"pl_PL.UTF-8",
       {"--code-pages", "ru-RU"},
       "1251/866",
       "Code pages 1251/866: charts converted from ANSI 1251 to OEM 866"},
      {"C",
       {"--code-pages", "ja"},
       "932/932",
       "Code pages 932/932: charts converted from ANSI 932 to OEM 932"},
  };
  for (const auto& c : kCases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--check", "charts.dat"});
    const ProcessResult text = RunUnder(c.locale, AUTODUMP_BINARY, args, dir);
    EXPECT_EQ(text.exitCode, 0) << c.locale;
    EXPECT_EQ(text.out, std::string(c.pairLine) + "\ncharts.dat: all 31 charts convert\n")
        << c.locale;
    args.push_back("--json");
    const ProcessResult json = RunUnder(c.locale, AUTODUMP_BINARY, args, dir);
    EXPECT_NE(json.out.find(std::string(",\"codePages\":\"") + c.pair + "\","), std::string::npos)
        << json.out;
  }
}

// One line per pair, in the order of the pairs, with the Windows locales of
// systems that have it; the pair in effect is marked.
TEST_F(AutodumpCodePagesTest, TheListNamesEveryPairAndItsLocales) {
  for (const auto& [locale, marked] :
       {std::pair<const char*, const char*>{"C", "1252/437"}, {"pl_PL.UTF-8", "1250/852"}}) {
    const ProcessResult result = RunUnder(locale, AUTODUMP_BINARY, {"--code-pages"}, dir);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), kPairTables.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string pair = PairName(kPairTables[i].pair);
      EXPECT_EQ(lines[i].substr(0, 2), pair == marked ? "* " : "  ") << lines[i];
      EXPECT_EQ(lines[i].substr(2, pair.size() + 1), pair + " ") << lines[i];
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  1253/737     el, el-GR"), lines.end());
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "  1257/775     et, et-EE, lt, lt-LT, lv, lv-LV"),
        lines.end());
    for (const char* name : {"pl-PL", "cs", "hu-HU"}) {
      const auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return (l + ",").find(std::string(" ") + name + ",") != std::string::npos;
      });
      ASSERT_NE(line, lines.end()) << name;
      EXPECT_EQ(line->substr(2, 9), "1250/852 ") << name;
    }
  }
}

}  // namespace
}  // namespace chart2auto
