// What a start of the converter is taken for, from its argument and its
// surroundings, and which questions the choice puts to them.

#include "driver/invocation.h"

#include <gtest/gtest.h>

#include <string>

namespace chart2auto {
namespace {

// Answers as told, and counts the questions.
class FakeSurroundings final : public Surroundings {
 public:
  // Each fake gives the same two answers for its whole life, and its counters start at zero, so a
  // case can tell which questions ChooseInvocation asked.
  FakeSurroundings(bool interactive, bool missing) : interactive_(interactive), missing_(missing) {}

  bool InputIsInteractive() const override {
    ++inputQuestions;
    return interactive_;
  }
  bool FileIsMissing(const char* name) const override {
    ++fileQuestions;
    lastName = name;
    return missing_;
  }

  // These are mutable because both questions are const methods and each case holds its fake as
  // const; lastName keeps the name from the latest file question.
  mutable int inputQuestions = 0;
  mutable int fileQuestions = 0;
  mutable std::string lastName;

 private:
  bool interactive_;
  bool missing_;
};

// In these cases an empty name asks only whether input is interactive, giving kNoChartRecords when
// it is. Exactly --help or --version asks only whether a file of that name is missing, and answers
// only when it is. Any other name asks nothing and converts.
TEST(InvocationTest, ArgumentAndSurroundingsChooseWhatTheStartDoes) {
  const struct {
    const char* name;
    bool interactive;
    bool missing;
    Invocation expected;
    int inputQuestions;
    int fileQuestions;
  } kCases[] = {
      {"", true, true, Invocation::kNoChartRecords, 1, 0},
      {"", false, true, Invocation::kConvert, 1, 0},
      {"charts.dat", true, true, Invocation::kConvert, 0, 0},
      {"--help", true, true, Invocation::kHelp, 0, 1},
      {"--version", false, true, Invocation::kVersion, 0, 1},
      {"--help", false, false, Invocation::kConvert, 0, 1},
      {"--version", true, false, Invocation::kConvert, 0, 1},
      // Only these two words, exactly.
      {"-h", true, true, Invocation::kConvert, 0, 0},
      {"-v", true, true, Invocation::kConvert, 0, 0},
      {"--Version", true, true, Invocation::kConvert, 0, 0},
      {"--version=1", true, true, Invocation::kConvert, 0, 0},
      {"--help-me", true, true, Invocation::kConvert, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << '"' << c.name << "\" interactive " << c.interactive
                                    << " missing " << c.missing);
    const FakeSurroundings surroundings(c.interactive, c.missing);
    EXPECT_EQ(ChooseInvocation(c.name, surroundings), c.expected);
    EXPECT_EQ(surroundings.inputQuestions, c.inputQuestions);
    EXPECT_EQ(surroundings.fileQuestions, c.fileQuestions);
    // This is checked only where a file question was asked, since lastName stays empty otherwise.
    if (c.fileQuestions > 0) {
      EXPECT_EQ(surroundings.lastName, c.name);
    }
  }
}

}  // namespace
}  // namespace chart2auto
