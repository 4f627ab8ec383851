// Every build of the converter writes, on a system of each pair of code
// pages, the AUTO.DAT that a Windows system of that pair writes. The Windows
// build runs under Wine on a system of the locale that the pair's table was
// read under, and calls that system's own CharToOemA; every other build runs
// with LC_ALL set to the same locale, and converts by the table.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "cross_check/cross_check_fixture.h"
#include "platform/code_pages.h"
#include "records/auto_record.h"
#include "support/chart_builder.h"
#include "support/sample_files.h"

namespace chart2auto {

void PrintTo(const PairTable& table, std::ostream* os) {
  *os << PairName(table.pair) << " (LC_ALL=" << table.readUnder << ")";
}

namespace {

// Characters of more than one byte, as the pages with such characters write
// them. There CharToOemA is no function of single bytes: ANSI and OEM are one
// page, and Windows converts whole characters. A lead byte without its trail
// is taken with whatever follows it, and a character that the page writes in
// two ways comes out in one (in 932, 0xED 0x40 as 0xFA 0x5C). Those pairs are
// held to well-formed texts, whose every byte Windows keeps, as the table
// does.
struct WideCharacters {
  uint16_t page;
  std::vector<std::string> characters;
};
const WideCharacters kWideCharacters[] = {
    // 東 京 大 阪 ー 〒, and ソ 表, whose trail bytes are a backslash alone.
    {932,
     {"\x93\x8C", "\x8B\x9E", "\x91\xE5", "\x8D\xE3", "\x81\x5B", "\x81\xA7", "\x83\x5C",
      "\x95\x5C"}},
    // 北 京 上 海 广 州
    {936, {"\xB1\xB1", "\xBE\xA9", "\xC9\xCF", "\xBA\xA3", "\xB9\xE3", "\xD6\xDD"}},
    // 서 울 부 산 각, and 똠, whose lead byte is below 0xA1.
    {949, {"\xBC\xAD", "\xBF\xEF", "\xBA\xCE", "\xBB\xEA", "\xB0\xA2", "\x8C\x63"}},
    // 臺 北 高 雄, and 許 功, whose trail bytes are a backslash alone.
    {950, {"\xBB\x4F", "\xA5\x5F", "\xB0\xAA", "\xB6\xAF", "\xB3\x5C", "\xA5\x5C"}},
    // ü К и ї в 東 京 𝄞: two, three and four bytes.
    {65001,
     {"\xC3\xBC", "\xD0\x9A", "\xD0\xB8", "\xD1\x97", "\xD0\xB2", "\xE6\x9D\xB1", "\xE4\xBA\xAC",
      "\xF0\x9D\x84\x9E"}},
};

const std::vector<std::string>* WideCharactersOf(uint16_t page) {
  for (const WideCharacters& wide : kWideCharacters) {
    if (wide.page == page) return &wide.characters;
  }
  return nullptr;
}

// The characters of a system of the pair that its chart files may hold:
// every byte where ANSI to OEM is one byte for one; elsewhere every byte
// that is a character alone, and the wide characters above.
std::vector<std::string> CharactersOf(const PairTable& table) {
  if (table.oneForOne) return EveryByte();
  std::vector<std::string> characters;
  const PageTable* page = FindPageTable(table.pair.ansi);
  for (int byte = 1; byte <= 255; ++byte) {
    if (page->characters[byte] != kNoCharacter) characters.emplace_back(1, static_cast<char>(byte));
  }
  const std::vector<std::string>* wide = WideCharactersOf(table.pair.ansi);
  if (wide != nullptr) characters.insert(characters.end(), wide->begin(), wide->end());
  return characters;
}

// Random characters, as many as fit in a random length up to `capacity`.
std::string RandomText(const std::vector<std::string>& characters, size_t capacity,
                       std::mt19937& random) {
  const size_t length = std::uniform_int_distribution<size_t>(0, capacity)(random);
  std::uniform_int_distribution<size_t> pick(0, characters.size() - 1);
  std::string text;
  for (;;) {
    const std::string& character = characters[pick(random)];
    if (text.size() + character.size() > length) return text;
    text += character;
  }
}

// Charts whose name, place and note are random characters, up to the
// capacity of the chart's fields: the note longer than AUTO.DAT's, and
// blanks and control bytes at either end as often as anywhere else.
std::vector<ChartRecord> RandomCharts(const std::vector<std::string>& characters, size_t count,
                                      uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<ChartRecord> charts;
  for (size_t i = 0; i < count; ++i) {
    ChartBuilder chart;
    chart.Name(RandomText(characters, LayoutField(kChartLayout, "name").count, random));
    chart.PlaceText(RandomText(characters, LayoutField(kChartLayout, "placeText").count, random));
    chart.NoteText(RandomText(characters, LayoutField(kChartLayout, "noteText").count, random));
    charts.push_back(chart.Build());
  }
  return charts;
}

// The chart file of a system of the pair: first the charts that carry each
// of its characters, then random ones, kRunCharts in all.
struct PairCharts {
  std::vector<ChartRecord> charts;
  size_t carrying;
};
PairCharts ChartsOf(const PairTable& table) {
  const std::vector<std::string> characters = CharactersOf(table);
  PairCharts file{ChartsCarrying(characters), 0};
  file.carrying = file.charts.size();
  const uint32_t seed = uint32_t{table.pair.ansi} << 16 | table.pair.oem;
  for (const ChartRecord& chart : RandomCharts(characters, kRunCharts - file.carrying, seed)) {
    file.charts.push_back(chart);
  }
  return file;
}

std::string CountedText(std::span<const uint8_t> record, size_t offset) {
  return std::string(record.begin() + offset + 1, record.begin() + offset + 1 + record[offset]);
}

// Each text of the charts that carry the characters is in AUTO.DAT as the
// pair's table converts it, which it is on no system of most other pairs:
// the outcome is that of a system of this pair. Their texts fit AUTO.DAT's
// fields and end in letters, so that nothing is cut or trimmed.
void ExpectTextsOfPair(const Outcome& outcome, const PairCharts& file, const PairTable& table) {
  const struct {
    size_t chart;
    size_t autoDat;
  } kTexts[] = {{chart_field::kName, auto_field::kName},
                {chart_field::kPlaceText, auto_field::kPlaceText},
                {chart_field::kNoteText, auto_field::kNoteText}};
  for (size_t i = 0; i < file.carrying; ++i) {
    const std::span<const uint8_t> record(outcome.autoDat.data() + i * kAutoSize, kAutoSize);
    for (const auto& text : kTexts) {
      std::string expected = CountedText(file.charts[i].bytes, text.chart);
      for (char& byte : expected)
        byte = static_cast<char>(table.ansiToOem[static_cast<uint8_t>(byte)]);
      EXPECT_EQ(CountedText(record, text.autoDat), expected)
          << "chart " << i + 1 << " at " << text.autoDat << ", " << PairName(table.pair);
    }
  }
}

class CodePagePairTest : public CrossCheckTest, public testing::WithParamInterface<PairTable> {};

TEST_P(CodePagePairTest, EveryBuildWritesWhatItsWindowsSystemWrites) {
  const PairTable& table = GetParam();
  ASSERT_TRUE(table.oneForOne || WideCharactersOf(table.pair.ansi) != nullptr)
      << "no well-formed text of more than one byte for page " << table.pair.ansi;
  const PairCharts file = ChartsOf(table);
  WriteFileBytes(dir / "charts.dat", ChartFile(ChartRecord(), file.charts));

  const Outcome outcome = ExpectTheSameFromEach(dir / "charts.dat", table.readUnder);
  EXPECT_EQ(outcome.exitCode, 0);
  ASSERT_EQ(outcome.autoDat.size(), kRunCharts * kAutoSize);
  ExpectTextsOfPair(outcome, file, table);
}

INSTANTIATE_TEST_SUITE_P(EveryPair, CodePagePairTest, testing::ValuesIn(kPairTables),
                         [](const testing::TestParamInfo<PairTable>& info) {
                           return "Ansi" + std::to_string(info.param.pair.ansi) + "Oem" +
                                  std::to_string(info.param.pair.oem);
                         });

// Every build finds the system that Windows under Wine finds for other
// locales of a pair than the one its table was read under: other languages
// and territories, no codeset, a modifier for the euro or for a script.
TEST_F(CrossCheckTest, OtherLocalesOfAPairGiveItsAutoDat) {
  const struct {
    const char* unixLocale;
    CodePagePair pair;
  } kCases[] = {
      {"en_US.UTF-8", {1252, 437}}, {"en_GB.UTF-8", {1252, 850}}, {"de_DE@euro", {1252, 850}},
      {"uk_UA.UTF-8", {1251, 866}}, {"pl_PL.UTF-8", {1250, 852}}, {"sr_RS@latin", {1250, 852}},
  };
  for (const auto& c : kCases) {
    const PairTable& table = *FindPairTable(c.pair);
    const PairCharts file = ChartsOf(table);
    WriteFileBytes(dir / "charts.dat", ChartFile(ChartRecord(), file.charts));
    const Outcome outcome = ExpectTheSameFromEach(dir / "charts.dat", c.unixLocale);
    EXPECT_EQ(outcome.exitCode, 0) << c.unixLocale;
    ASSERT_EQ(outcome.autoDat.size(), kRunCharts * kAutoSize) << c.unixLocale;
    ExpectTextsOfPair(outcome, file, table);
  }
}

// On a system whose characters take two bytes, a text that ends in a lead
// byte is converted as that system converts it, whatever that gives; but no
// byte of an earlier, longer text comes with it.
TEST_F(CrossCheckTest, ALastLeadByteTakesNothingOfAnEarlierText) {
  ChartBuilder longer;
  longer.PlaceText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  ChartBuilder lone;
  lone.PlaceText("AB\x81");
  std::vector<ChartRecord> charts(kRunCharts, lone.Build());
  charts[0] = longer.Build();
  WriteFileBytes(dir / "charts.dat", ChartFile(ChartRecord(), charts));
  for (const ConverterBuild& build : builds) {
    TempDir work;
    ProcessOptions options;
    options.args = {(dir / "charts.dat").string()};
    options.workDir = work.path();
    options.environment = LocaleEnvironment("ja_JP.UTF-8");
    ASSERT_EQ(build.run(options).exitCode, 0) << build.name;
    const std::vector<uint8_t> autoDat = ReadFileBytes(work / "AUTO.DAT");
    ASSERT_EQ(autoDat.size(), kRunCharts * kAutoSize) << build.name;
    const std::string place = CountedText(
        std::span<const uint8_t>(autoDat.data() + kAutoSize, kAutoSize), auto_field::kPlaceText);
    EXPECT_LE(place.size(), 3u) << build.name;
    EXPECT_TRUE(place.starts_with("AB")) << build.name;
  }
}

}  // namespace
}  // namespace chart2auto
