// Writes the seed corpus of the four harnesses, one folder each, from the
// bundled sample and a few charts built by name.
//
//   make_seeds CORPUS_DIR

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "driver/run_facts.h"
#include "records/auto_record.h"
#include "records/byte_order.h"
#include "support/chart_builder.h"

namespace {

namespace fs = std::filesystem;
using chart2auto::ChartBuilder;
using chart2auto::ChartRecord;
using Bytes = std::vector<uint8_t>;

constexpr size_t kChartSize = chart2auto::kChartRecordSize;

// Replaces any file of that name; the folder must already exist, which main sees to.
void Write(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Reads the whole file under CHART2AUTO_SOURCE_DIR; a file that cannot be opened yields no bytes.
Bytes SourceFile(const char* path) {
  std::ifstream in(fs::path(CHART2AUTO_SOURCE_DIR) / path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Bytes Sample() {
  return SourceFile("examples/sample-charts.dat");
}

// Record k as it lies in the file; record 0 is the header, so callers pass k from 1, and main's
// size check keeps any k below kRecordsPerRun in range.
ChartRecord SampleChart(const Bytes& sample, size_t k) {
  ChartRecord chart;
  std::memcpy(chart.bytes.data(), sample.data() + k * kChartSize, kChartSize);
  return chart;
}

// An 80-bit image by its parts, then a six-byte real, then six earlier bytes.
Bytes Real6Seed(uint64_t significand, uint16_t signAndExponent, std::vector<uint8_t> real6) {
  // Laid out as the real6 fuzzer reads its input: 10 bytes of image, 6 of six-byte real, 6 of
  // earlier destination. The 0xA5 fill keeps the earlier bytes nonzero and fills the real's slot
  // when the list is short or empty.
  Bytes seed(22, 0xA5);
  chart2auto::EncodeFixed64(seed.data(), significand);
  chart2auto::EncodeFixed16(seed.data() + 8, signAndExponent);
  std::copy(real6.begin(), real6.end(), seed.begin() + 10);
  return seed;
}

void WriteReal6Seeds(const fs::path& dir) {
  // kOne is the integer bit alone, so exponent 0x3FFF gives 1. Bit 23 is half of the 40th bit:
  // kOne | 1 << 23 is 1 + 2^-40, an exact tie, and ~0 << 23 is forty ones plus that half, which
  // rounds up into the next exponent.
  constexpr uint64_t kOne = uint64_t{1} << 63;
  Write(dir / "one", Real6Seed(kOne, 0x3FFF, {0x81, 0, 0, 0, 0, 0}));
  Write(dir / "tie-away-from-zero", Real6Seed(kOne | (1u << 23), 0xBFFF, {0x82, 0, 0, 0, 0, 0xA0}));
  Write(dir / "carry-into-exponent",
        Real6Seed(~uint64_t{0} << 23, 0x3FFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}));
  // Forty ones at exponent +126 are the largest value below 2^127; the next seed adds the half
  // bit, which rounds to 2^127, counted as overflow.
  Write(dir / "largest", Real6Seed(~uint64_t{0} << 24, 0x3FFF + 126, {0x01, 0, 0, 0, 0, 0}));
  Write(dir / "rounds-to-overflow",
        Real6Seed(~uint64_t{0} << 23, 0x3FFF + 126, {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  Write(dir / "infinity", Real6Seed(kOne, 0xFFFF, {0x88, 0x9A, 0x99, 0x99, 0x19, 0x16}));
  Write(dir / "signalling-nan", Real6Seed(kOne | 1, 0x7FFF, {0x8E, 0, 0, 0, 0xE0, 0x0A}));
  Write(dir / "smallest", Real6Seed(kOne, 0x3FFF - 128, {0x01, 0, 0, 0, 0, 0x80}));
  // (2 - 2^-40) * 2^-129 sits a half unit below 2^-128, an exact tie that rounds up to it.
  Write(dir / "just-below-smallest", Real6Seed(~uint64_t{0} << 23, 0x3FFF - 129, {}));
  Write(dir / "denormal", Real6Seed(1, 0x8000, {}));
  // Unnormal and pseudo-infinity have a nonzero exponent without the integer bit, so the fuzzer's
  // IsCanonical skips its value check for them.
  Write(dir / "unnormal", Real6Seed(uint64_t{1} << 62, 0x3FFF, {}));
  Write(dir / "pseudo-infinity", Real6Seed(0, 0x7FFF, {}));
}

// kAutoRecordSize bytes of earlierByte, then the chart record's bytes.
Bytes RecordSeed(uint8_t earlierByte, const ChartRecord& chart) {
  Bytes seed(chart2auto::kAutoRecordSize, earlierByte);
  seed.insert(seed.end(), chart.bytes.begin(), chart.bytes.end());
  return seed;
}

void WriteRecordSeeds(const fs::path& dir, const Bytes& sample) {
  // Charts 1 to 8 of the sample cover chart types 0, 1, 2, 11, 12, 15, 14, 3.
  for (size_t k = 1; k <= 8; ++k) {
    // Odd k gets earlier bytes of 0 and even k gets 0xA5, so both kinds of earlier content meet
    // sample charts.
    Write(dir / ("sample-chart-" + std::to_string(k)),
          RecordSeed(k % 2 ? 0 : 0xA5, SampleChart(sample, k)));
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  ChartBuilder chart;
  chart.Name("A")
      .DateText("0001 0101")
      .JulianDay(1721057.0)
      .HouseSystem(chart2auto::house_system::kCusp4OppositeMidheaven)
      .Midheaven(90);
  Write(dir / "house-system-4-old-date", RecordSeed(0x5A, chart.Build()));
  // Starts from a copy of the builder above, so this chart differs from the previous seed's only
  // in its NaN midheaven.
  Write(dir / "nan-midheaven", RecordSeed(0, ChartBuilder(chart).Midheaven(nan).Build()));
  Write(dir / "chart-type-15-variant-257",
        RecordSeed(0, ChartBuilder()
                          .ChartType(chart2auto::chart_type::kVariantFlagged)
                          .ChartVariant(257)
                          .Build()));
  Write(dir / "chart-type-out-of-range", RecordSeed(0, ChartBuilder().ChartType(40000).Build()));
  Write(dir / "aux-real-overflow", RecordSeed(0, ChartBuilder().AuxReal(2, 1e300).Build()));
  Write(dir / "signalling-nan-cusp",
        RecordSeed(
            0, ChartBuilder().DoubleBits(chart2auto::CuspOffset(2), 0x7FF0000000000001).Build()));
  Write(
      dir / "note-length-past-field",
      RecordSeed(0xFF, ChartBuilder().LengthByte(chart2auto::chart_field::kNoteText, 255).Build()));
}

void WriteWholeRunSeeds(const fs::path& dir, const Bytes& sample) {
  Write(dir / "sample", sample);
  Write(dir / "empty", {});
  Write(dir / "header-short-by-one", Bytes(sample.begin(), sample.begin() + kChartSize - 1));
  Write(dir / "ten-records", Bytes(sample.begin(), sample.begin() + 10 * kChartSize));
  Bytes failing = sample;
  // Record 5, the fifth chart after the header, gets chart type 40000, the same value as the
  // record seed that is out of range.
  chart2auto::EncodeInt32(failing.data() + 5 * kChartSize + chart2auto::chart_field::kChartType,
                          40000);
  Write(dir / "chart-5-out-of-range", failing);
}

// Files for the dump harness: short, since every byte is shown many ways.
void WriteDumpSeeds(const fs::path& dir, const Bytes& sample) {
  Write(dir / "sample-three-records", Bytes(sample.begin(), sample.begin() + 3 * kChartSize));
  // Longer than the fuzzer makes its inputs: replayed, it checks a run that
  // succeeds.
  Write(dir / "sample-whole", sample);
  const Bytes autoDat = SourceFile("tests/data/sample-auto.dat");
  Write(dir / "sample-auto-dat-three-records",
        Bytes(autoDat.begin(), autoDat.begin() + 3 * chart2auto::kAutoRecordSize));
  // Byte b sits at index b - 1, so the name takes bytes 1 to 20, the place 121 to 140 and the note
  // 171 to 255, while the date gets a length byte of 255.
  std::string everyByte;
  for (int byte = 1; byte <= 255; ++byte) everyByte.push_back(static_cast<char>(byte));
  ChartBuilder texts;
  texts.Name(everyByte.substr(0, 20)).PlaceText(everyByte.substr(120, 20));
  texts.NoteText(everyByte.substr(170, 85)).LengthByte(chart2auto::chart_field::kDateText, 255);
  ChartBuilder numbers;
  // IEEE bit patterns of a signalling NaN, negative infinity and the smallest denormal, plus a
  // negative zero and a negative chart type.
  numbers.DoubleBits(chart2auto::CuspOffset(1), 0x7FF0000000000001)
      .DoubleBits(chart2auto::CuspOffset(2), 0xFFF0000000000000)
      .DoubleBits(chart2auto::CuspOffset(3), 1)
      .AuxReal(2, -0.0)
      .ChartType(-40000);
  Bytes odd = chart2auto::ChartFile(ChartBuilder().Build(), {texts.Build(), numbers.Build()});
  Write(dir / "every-byte-and-odd-numbers", odd);
  odd.resize(odd.size() + 700, 0xC3);
  Write(dir / "partial-record-of-c3", odd);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seeds CORPUS_DIR\n");
    return 2;
  }
  const fs::path root = argv[1];
  const Bytes sample = Sample();
  // An empty vector from a file that cannot be read fails this check too, so no seeds come from a
  // missing or resized sample.
  if (sample.size() != chart2auto::kRecordsPerRun * kChartSize) {
    std::fprintf(stderr, "the sample chart file is missing or changed\n");
    return 1;
  }
  // Each harness's folder is made before its writer runs, since Write only opens files.
  for (const char* name :
       {"real6_fuzzer", "record_conversion_fuzzer", "whole_run_fuzzer", "dump_fuzzer"}) {
    fs::create_directories(root / name);
  }
  WriteReal6Seeds(root / "real6_fuzzer");
  WriteRecordSeeds(root / "record_conversion_fuzzer", sample);
  WriteWholeRunSeeds(root / "whole_run_fuzzer", sample);
  WriteDumpSeeds(root / "dump_fuzzer", sample);
  return 0;
}
