/*
 * Checks the texts a failure report is built from and the report's exact bytes. IoErrorMessage
 * maps an I/O code to its text, which EInOutError also gives as its message. FormatReport joins
 * class, module, address and message into a caller's buffer and returns the count written.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "base/failure.h"
#include "driver/report.h"

namespace chart2auto {
namespace {

// Builds the string from the length FormatReport returns, so unwritten bytes of the array are
// never read.
std::string Format(const char* className, const char* module, uintptr_t offset,
                   const char* message) {
  std::array<char, 512> out;
  return std::string(out.data(), FormatReport(className, module, offset, message, out));
}

// Codes the table lacks, including zero, negative codes and the int32 maximum, fall back to the
// decimal number.
TEST(IoErrorMessageTest, TableCodesAndOthers) {
  const struct {
    int32_t code;
    std::string message;
  } kCases[] = {
      {2, "File not found"},
      {3, "Invalid filename"},
      {4, "Too many open files"},
      {5, "File access denied"},
      {100, "Read beyond end of file"},
      {101, "Disk full"},
      {106, "Invalid numeric input"},
      {0, "I/O error 0"},
      {1, "I/O error 1"},
      {112, "I/O error 112"},
      {-7, "I/O error -7"},
      {2147483647, "I/O error 2147483647"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(IoErrorMessage(c.code).data(), c.message) << "code " << c.code;
    EXPECT_EQ(std::string(EInOutError(c.code).Message()), c.message);
    EXPECT_EQ(EInOutError(c.code).Code(), c.code);
  }
}

TEST(FailureTest, ClassNamesAndMessages) {
  EXPECT_STREQ(ERangeError().ClassName(), "ERangeError");
  EXPECT_STREQ(ERangeError().Message(), "Range check error");
  EXPECT_STREQ(EOverflow().ClassName(), "EOverflow");
  EXPECT_STREQ(EOverflow().Message(), "Floating point overflow");
  EXPECT_STREQ(EInvalidOp().ClassName(), "EInvalidOp");
  EXPECT_STREQ(EInvalidOp().Message(), "Invalid floating point operation");
  EXPECT_STREQ(EOutOfMemory().ClassName(), "EOutOfMemory");
  EXPECT_STREQ(EOutOfMemory().Message(), "Out of memory");
  EXPECT_STREQ(EInOutError(100).ClassName(), "EInOutError");
}

// 32768 is one past the int16 maximum. The failure is caught as EIntError yet names itself
// ERangeError, while both bounds pass through unchanged.
TEST(FailureTest, RaisedFailureCarriesItsClassAndAddress) {
  try {
    CheckedInt16(32768);
    FAIL() << "no failure raised";
  } catch (const EIntError& failure) {
    EXPECT_STREQ(failure.ClassName(), "ERangeError");
    EXPECT_NE(failure.address, 0u);
  }
  EXPECT_EQ(CheckedInt16(-32768), -32768);
  EXPECT_EQ(CheckedInt16(32767), 32767);
}

// The address is printed as eight upper-case hex digits, zero-padded, so 0x1A2B becomes 00001A2B.
TEST(FormatReportTest, ExactBytes) {
  EXPECT_EQ(Format("EInOutError", "chart2auto", 0x1A2B, "Read beyond end of file"),
            "Exception EInOutError in module chart2auto at 00001A2B.\n"
            "Read beyond end of file.\r\n");
  EXPECT_EQ(Format("EOverflow", "conv.exe", 0xDEADBEEF, "Floating point overflow"),
            "Exception EOverflow in module conv.exe at DEADBEEF.\nFloating point overflow.\r\n");
}

// A message already ending in a full stop gets no second one, and an empty message gets none.
TEST(FormatReportTest, FullStopOnlyWhenMissing) {
  EXPECT_EQ(Format("E", "m", 0, "Done."), "Exception E in module m at 00000000.\nDone.\r\n");
  EXPECT_EQ(Format("E", "m", 0, ""), "Exception E in module m at 00000000.\n\r\n");
}

// Newline, carriage return, 0x01 and 0x7F each become '?', while 0x80 is kept.
TEST(FormatReportTest, ControlBytesInTheModuleNameBecomeQuestionMarks) {
  EXPECT_EQ(Format("E", "a\nb\rc\x01\x7F\x80.exe", 0, "M"),
            "Exception E in module a?b?c??\x80.exe at 00000000.\nM.\r\n");
}

// With a 20-byte buffer the return equals the buffer size, and the text stops after exactly 20
// bytes.
TEST(FormatReportTest, CutToTheBuffer) {
  std::array<char, 20> out;
  EXPECT_EQ(FormatReport("EInOutError", "chart2auto", 0, "Disk full", out), out.size());
  EXPECT_EQ(std::string(out.data(), out.size()), "Exception EInOutErro");
}

}  // namespace
}  // namespace chart2auto
