// Checks a captured standard output against the converter's failure report,
// byte for byte; only the eight address digits may be any hexadecimal digits.

#ifndef CHART2AUTO_TESTS_SUPPORT_REPORT_CHECK_H_
#define CHART2AUTO_TESTS_SUPPORT_REPORT_CHECK_H_

#include <gtest/gtest.h>

#include <string>

namespace chart2auto {

// message is the second line as printed, full stop included.
inline testing::AssertionResult IsReport(const std::string& out, const std::string& className,
                                         const std::string& message,
                                         const std::string& module = "chart2auto") {
  const std::string head = "Exception " + className + " in module " + module + " at ";
  const std::string tail = ".\n" + message + "\r\n";
  const bool matches = out.size() == head.size() + 8 + tail.size() &&
                       out.compare(0, head.size(), head) == 0 &&
                       out.compare(head.size() + 8, tail.size(), tail) == 0 &&
                       out.find_first_not_of("0123456789ABCDEF", head.size()) == head.size() + 8;
  if (matches) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "report was: " << testing::PrintToString(out)
                                     << "\nexpected:   " << testing::PrintToString(head)
                                     << " + 8 hex digits + " << testing::PrintToString(tail);
}

}  // namespace chart2auto

#endif  // CHART2AUTO_TESTS_SUPPORT_REPORT_CHECK_H_
