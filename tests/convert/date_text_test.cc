// The date text of a converted chart: eight digits or dashes, made from the
// chart's date text by a rule that changes at Julian day 1721057.5.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "convert/convert_chart.h"
#include "support/chart_builder.h"

namespace chart2auto {
namespace {

constexpr double kReformDay = 1721057.5;

// The record's whole date text field, length byte included, after
// converting a chart with this date text and Julian day.
std::string ConvertedDate(const std::string& dateText, double julianDay) {
  AutoRecord target;
  target.bytes.fill('Z');
  ConvertChart(ChartBuilder().DateText(dateText).JulianDay(julianDay).Build(), target);
  return std::string(target.bytes.begin() + auto_field::kDateText,
                     target.bytes.begin() + auto_field::kDateText + 9);
}

TEST(DateTextTest, FromTheReformDayTheFirstEightCharactersAreKept) {
  const struct {
    std::string text;
    std::string date;
  } kCases[] = {
      {"12/05/90", "12005090"},
      {"1990", "19900000"},
      {"", "00000000"},
      {"A1-2 3", "01-20300"},
      {"0001 0101", "00010010"},
      {"1990-05\xB5"
       "1",
       "1990-050"},
  };
  for (double julianDay : {kReformDay, 2451545.0, 1e9}) {
    for (const auto& c : kCases) {
      EXPECT_EQ(ConvertedDate(c.text, julianDay), "\x08" + c.date)
          << "'" << c.text << "' on day " << julianDay;
    }
  }
}

TEST(DateTextTest, BeforeTheReformDayTheFifthCharacterIsDropped) {
  const struct {
    std::string text;
    std::string date;
  } kCases[] = {
      {"0001 0101", "0001-101"}, {"12345", "12340000"},      {"123456", "12346000"},
      {"1234x0", "1234-000"},    {"ABCDEFGHI", "00000000"},  {"", "00000000"},
      {"1234", "12340000"},      {"12/05/1990", "12000199"},
  };
  for (double julianDay : {std::nextafter(kReformDay, 0.0), 0.0, -1e6}) {
    for (const auto& c : kCases) {
      EXPECT_EQ(ConvertedDate(c.text, julianDay), "\x08" + c.date)
          << "'" << c.text << "' on day " << julianDay;
    }
  }
}

}  // namespace
}  // namespace chart2auto
