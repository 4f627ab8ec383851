/*
 * Helpers for the cross-check tests: the locale environment of a run, the character sets behind
 * its chart files, and CrossCheckTest, which runs each build on one chart file.
 * ExpectTheSameFromEach gives every build its own empty working folder. It then holds each build
 * to the first one's exit code, exception text and AUTO.DAT bytes. The outcome it returns is the
 * first build's. ChartsCarrying packs characters into name, place and note so that every character
 * lands in some chart.
 */
#include "cross_check/cross_check_fixture.h"

#include "records/auto_record.h"
#include "support/chart_builder.h"
#include "support/hex.h"
#include "support/sample_files.h"

namespace chart2auto {
namespace {

namespace fs = std::filesystem;

// "Exception CLASS in module MODULE at ADDRESS.\nMESSAGE\r\n" as
// "CLASS: MESSAGE\r\n" when MODULE is the build's own; the address differs
// from build to build. Anything else stays as it is.
std::string ClassAndMessage(const std::string& report, const std::string& module) {
  const std::string head = "Exception ";
  const size_t classEnd = report.find(" in module " + module + " at ");
  const size_t lineEnd = report.find('\n');
  // The rewrite needs the report to start with "Exception " and its module marker to lie on the
  // first line: "Exception EInvalidOp in module chart2auto at X.\nText\r\n" becomes "EInvalidOp:
  // Text\r\n".
  if (report.rfind(head, 0) != 0 || classEnd == std::string::npos || lineEnd < classEnd) {
    return report;
  }
  return report.substr(head.size(), classEnd - head.size()) + ": " + report.substr(lineEnd + 1);
}

// As many of the characters from `next` on as fit in `size` bytes.
std::string TakeCharacters(const std::vector<std::string>& characters, size_t& next, size_t size) {
  std::string text;
  // Stops at the first character that does not fit, even if a later, shorter one would; next is
  // advanced by reference, so the following call resumes there.
  for (; next < characters.size() && text.size() + characters[next].size() <= size; ++next) {
    text += characters[next];
  }
  return text;
}

}  // namespace

std::vector<std::string> LocaleEnvironment(const std::string& unixLocale) {
  return {"LC_ALL=" + unixLocale, "CHART2AUTO_WINE_LOCALE=" + unixLocale};
}

std::vector<std::string> EveryByte() {
  std::vector<std::string> bytes;
  // Starts at 1 because a zero byte ends its piece of text in the OEM conversion, cutting off what
  // follows.
  for (int byte = 1; byte <= 255; ++byte) bytes.emplace_back(1, static_cast<char>(byte));
  return bytes;
}

std::vector<ChartRecord> ChartsCarrying(const std::vector<std::string>& characters) {
  std::vector<ChartRecord> charts;
  for (size_t next = 0; next < characters.size();) {
    const std::string name = TakeCharacters(characters, next, auto_field::kNameCapacity);
    // Two bytes are kept free for the letters that wrap the place and note, so those texts end in
    // letters and nothing is trimmed.
    const std::string place = TakeCharacters(characters, next, auto_field::kPlaceTextCapacity - 2);
    const std::string note = TakeCharacters(characters, next, auto_field::kNoteTextCapacity - 2);
    charts.push_back(
        ChartBuilder().Name(name).PlaceText("P" + place + "P").NoteText("N" + note + "N").Build());
  }
  return charts;
}

void CrossCheckTest::SetUp() {
  // At least two builds are needed for there to be anything to compare.
  ASSERT_GE(builds.size(), 2u) << "no other build to compare with";
}

Outcome CrossCheckTest::ExpectTheSameFromEach(const fs::path& chartFile,
                                              const std::string& unixLocale) {
  std::vector<Outcome> outcomes;
  for (const ConverterBuild& build : builds) {
    // A fresh folder per build keeps one run from finding the AUTO.DAT that an earlier build
    // wrote.
    TempDir work;
    ProcessOptions options;
    options.args = {chartFile.string()};
    options.workDir = work.path();
    options.environment = LocaleEnvironment(unixLocale);
    const ProcessResult run = build.run(options);
    EXPECT_EQ(run.err, "") << build.name;
    outcomes.push_back(
        {run.exitCode, ClassAndMessage(run.out, build.module), ReadFileBytes(work / "AUTO.DAT")});
  }
  for (size_t i = 1; i < builds.size(); ++i) {
    const std::string against =
        builds[i].name + " build against " + builds[0].name + " build, LC_ALL=" + unixLocale;
    EXPECT_EQ(outcomes[i].exitCode, outcomes[0].exitCode) << against;
    EXPECT_EQ(outcomes[i].failure, outcomes[0].failure) << against;
    EXPECT_TRUE(SameBytes(outcomes[i].autoDat, outcomes[0].autoDat, kAutoSize)) << against;
  }
  // The first build, this machine's Linux build, is the one that the others were held to.
  return outcomes[0];
}

}  // namespace chart2auto
