// The table of options against autodump's manual page and --help: every
// option documented, nothing documented that the table lacks, and the
// synopsis the one that the table makes.

#include "dump/program/option_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dump/program/manual_text.h"

namespace chart2auto {
namespace {

std::string ManualPage() {
  std::ifstream in(std::filesystem::path(CHART2AUTO_SOURCE_DIR) / "man/autodump.1.in",
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lines after each .TP of the OPTIONS section: the options' tags. A
// .TP inside an option's text (within .RS and .RE) is not one.
std::vector<std::string> ManualOptionTags(const std::string& page) {
  std::istringstream in(page.substr(page.find("\n.SH OPTIONS\n") + 1));
  std::vector<std::string> tags;
  std::string line;
  std::getline(in, line);  // .SH OPTIONS
  int depth = 0;
  for (bool tagNext = false; std::getline(in, line) && line.rfind(".SH ", 0) != 0;) {
    if (tagNext) tags.push_back(line);
    tagNext = line == ".TP" && depth == 0;
    depth += line == ".RS" ? 1 : line == ".RE" ? -1 : 0;
  }
  return tags;
}

TEST(OptionTableTest, TheManualDocumentsEveryOptionAndNoOther) {
  std::vector<std::string> expected;
  ForEachOption([&](const OptionEntry& entry) { expected.push_back(ManualOptionTag(entry)); });
  EXPECT_EQ(ManualOptionTags(ManualPage()), expected);
}

// `make manual` writes it; a change of the table or the forms without it
// fails here.
TEST(OptionTableTest, TheManualsSynopsisIsTheOneTheTableMakes) {
  const std::string page = ManualPage();
  const size_t start = page.find(kSynopsisStart);
  const size_t end = page.find(kSynopsisEnd);
  ASSERT_NE(start, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  const size_t made = start + std::string_view(kSynopsisStart).size();
  EXPECT_EQ(page.substr(made, end - made), ManualSynopsis()) << "make manual writes it anew";
  EXPECT_EQ(WithSynopsis(page), page);
}

TEST(OptionTableTest, ManualTagsOfEachKindOfOption) {
  const struct {
    const char* option;
    const char* tag;
  } kCases[] = {
      {"--charts", ".B \\-\\-charts"},
      {"--json", ".B \\-\\-json"},
      {"-h", ".BR \\-h \", \" \\-\\-help"},
      {"--records", ".BI \\-\\-records \" LIST\\fR, \" \\-\\-records= LIST"},
      {"--code-pages", ".BI \\-\\-code\\-pages \" PAIR\\fR, \" \\-\\-code\\-pages= PAIR"},
  };
  for (const auto& c : kCases) {
    const std::optional<OptionEntry> entry = FindOption(c.option);
    ASSERT_TRUE(entry.has_value()) << c.option;
    EXPECT_EQ(ManualOptionTag(*entry), c.tag);
  }
}

// An exclusion that names no option of the table would never refuse.
TEST(OptionTableTest, ExclusionsNameOptionsOfTheTable) {
  for (const DumpOption& row : DumpOptionRows()) {
    for (const Exclusion& exclusion : row.excludes) {
      if (exclusion.of != Exclusion::Of::kOption) continue;
      const std::optional<OptionEntry> other = FindOption(exclusion.option);
      ASSERT_TRUE(other.has_value()) << row.name << " excludes " << exclusion.option;
      // Refused with the mode, or once the files are counted.
      EXPECT_TRUE(other->row->mode != DumpOptions::Action::kDump || other->row->given != nullptr)
          << row.name << " excludes " << exclusion.option << ", which nothing tells given";
    }
  }
}

TEST(OptionTableTest, HelpShowsEveryOptionWithHelpWithinEightyColumns) {
  const std::string help = DumpUsage();
  ForEachOption([&](const OptionEntry& entry) {
    if (entry.Help().empty()) return;
    EXPECT_NE(help.find("\n  " + entry.Shown() + (entry.Shown().size() > 14 ? "\n" : " ")),
              std::string::npos)
        << entry.Shown();
  });
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

}  // namespace
}  // namespace chart2auto
