// Builds chart records and chart files field by field, by name.

#ifndef CHART2AUTO_TESTS_SUPPORT_CHART_BUILDER_H_
#define CHART2AUTO_TESTS_SUPPORT_CHART_BUILDER_H_

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "records/chart_codes.h"
#include "records/chart_record.h"

namespace chart2auto {

class ChartBuilder {
 public:
  // Texts are bytes (ANSI code page 1252 for names and places). The length
  // byte is the text's size; the bytes run on past the field if it is longer.
  ChartBuilder& Name(std::string_view text) { return Text(chart_field::kName, text); }
  ChartBuilder& DateText(std::string_view text) { return Text(chart_field::kDateText, text); }
  ChartBuilder& TimeText(std::string_view text) { return Text(chart_field::kTimeText, text); }
  ChartBuilder& ZoneText(std::string_view text) { return Text(chart_field::kZoneText, text); }
  ChartBuilder& LongitudeText(std::string_view text, char side) {
    chart_.bytes[chart_field::kLongitudeSide] = static_cast<uint8_t>(side);
    return Text(chart_field::kLongitudeText, text);
  }
  ChartBuilder& LatitudeText(std::string_view text, char side) {
    chart_.bytes[chart_field::kLatitudeSide] = static_cast<uint8_t>(side);
    return Text(chart_field::kLatitudeText, text);
  }
  ChartBuilder& PlaceText(std::string_view text) { return Text(chart_field::kPlaceText, text); }
  ChartBuilder& NoteText(std::string_view text) { return Text(chart_field::kNoteText, text); }

  ChartBuilder& Text(size_t offset, std::string_view text) {
    chart_.bytes[offset] = static_cast<uint8_t>(text.size());
    std::copy(text.begin(), text.end(), chart_.bytes.begin() + offset + 1);
    return *this;
  }
  ChartBuilder& LengthByte(size_t offset, uint8_t length) {
    chart_.bytes[offset] = length;
    return *this;
  }

  ChartBuilder& Cusp(size_t n, double v) { return Double(CuspOffset(n), v); }
  ChartBuilder& PointLongitude(size_t n, double v) { return Double(PointLongitudeOffset(n), v); }
  ChartBuilder& PointValueB(size_t n, double v) { return Double(PointValueBOffset(n), v); }
  ChartBuilder& PointValueC(size_t n, double v) { return Double(PointValueCOffset(n), v); }
  ChartBuilder& Ascendant(double v) { return PointLongitude(chart_point::kAscendant, v); }
  ChartBuilder& Midheaven(double v) { return PointLongitude(chart_point::kMidheaven, v); }
  ChartBuilder& JulianDay(double v) { return Double(chart_field::kJulianDay, v); }
  // REQUIRES: 1 <= n <= 6.
  ChartBuilder& AuxReal(int n, double v) {
    constexpr size_t kOffsets[] = {chart_field::kAuxReal1, chart_field::kAuxReal2,
                                   chart_field::kAuxReal3, chart_field::kAuxReal4,
                                   chart_field::kAuxReal5, chart_field::kAuxReal6};
    return Double(kOffsets[n - 1], v);
  }
  ChartBuilder& Double(size_t offset, double v) {
    chart_.SetDouble(offset, v);
    return *this;
  }
  ChartBuilder& DoubleBits(size_t offset, uint64_t bits) {
    chart_.SetDoubleBits(offset, bits);
    return *this;
  }

  ChartBuilder& ChartType(int32_t v) { return Int32(chart_field::kChartType, v); }
  ChartBuilder& ChartVariant(int32_t v) { return Int32(chart_field::kChartVariant, v); }
  ChartBuilder& HouseSystem(int32_t v) { return Int32(chart_field::kHouseSystem, v); }
  ChartBuilder& AuxInteger(int32_t v) { return Int32(chart_field::kAuxInteger, v); }
  ChartBuilder& Int32(size_t offset, int32_t v) {
    chart_.SetInt32(offset, v);
    return *this;
  }

  // REQUIRES: 1 <= n <= 6.
  ChartBuilder& Flag(int n, uint8_t value) {
    chart_.bytes[chart_field::kFlag1 + static_cast<size_t>(n - 1)] = value;
    return *this;
  }
  ChartBuilder& Byte(size_t offset, uint8_t value) {
    chart_.bytes[offset] = value;
    return *this;
  }
  // Sets count bytes from offset, e.g. a whole unused range.
  ChartBuilder& Fill(size_t offset, size_t count, uint8_t value) {
    std::fill_n(chart_.bytes.begin() + offset, count, value);
    return *this;
  }

  const ChartRecord& Build() const { return chart_; }

 private:
  ChartRecord chart_;
};

// A chart file: the header record, then the charts, byte for byte.
inline std::vector<uint8_t> ChartFile(const ChartRecord& header,
                                      const std::vector<ChartRecord>& charts) {
  // Copied into place rather than appended: GCC 12 for aarch64 misreads the
  // bounds of an append at -O2 (-Warray-bounds).
  std::vector<uint8_t> file((charts.size() + 1) * header.bytes.size());
  auto at = std::copy(header.bytes.begin(), header.bytes.end(), file.begin());
  for (const ChartRecord& chart : charts)
    at = std::copy(chart.bytes.begin(), chart.bytes.end(), at);
  return file;
}

}  // namespace chart2auto

#endif  // CHART2AUTO_TESTS_SUPPORT_CHART_BUILDER_H_
