// What the converter costs, part by part, and the whole run against the
// floor that the file work alone sets. Run from a folder of its own, where
// the runs write AUTO.DAT.
//
// Counters: allocs_per_* are operator new calls per record or per run;
// run_over_floor is the whole run's time over the file work's time, both
// measured in turn within the same iterations.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "convert/convert_chart.h"
#include "convert/prepare_chart.h"
#include "driver/run_conversion.h"
#include "driver/run_facts.h"
#include "file_floor.h"
#include "records/auto_record.h"
#include "records/chart_record.h"
#include "records/real6.h"

namespace chart2auto {
namespace {

const std::string kSample = std::string(CHART2AUTO_SOURCE_DIR) + "/examples/sample-charts.dat";

// The sample's 31 charts, prepared for conversion.
std::vector<ChartRecord> PreparedSampleCharts() {
  std::ifstream in(kSample, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  std::vector<ChartRecord> charts(kChartsPerRun);
  for (size_t k = 0; k < charts.size(); ++k) {
    std::memcpy(charts[k].bytes.data(), bytes.data() + (k + 1) * kChartRecordSize,
                kChartRecordSize);
    PrepareChart(charts[k]);
  }
  return charts;
}

// Every double of the sample's cusps and point tables: the values that the
// conversion encodes most.
std::vector<double> SampleDoubles() {
  std::vector<double> values;
  for (const ChartRecord& chart : PreparedSampleCharts()) {
    for (size_t offset = chart_field::kCusps; offset < chart_field::kUnused1; offset += 8) {
      values.push_back(chart.Double(offset));
    }
  }
  return values;
}

void SetAllocsPer(benchmark::State& state, const char* name, uint64_t before) {
  state.counters[name] = benchmark::Counter(static_cast<double>(HeapAllocations() - before),
                                            benchmark::Counter::kAvgIterations);
}

void BM_ToReal6(benchmark::State& state) {
  std::vector<Extended80> values;
  for (double v : SampleDoubles()) values.push_back(Extended80::FromDouble(v));
  Real6 out;
  size_t i = 0;
  for (auto _ : state) {
    ToReal6(values[i], out);
    benchmark::DoNotOptimize(out);
    if (++i == values.size()) i = 0;
  }
}
BENCHMARK(BM_ToReal6);

void BM_FromReal6(benchmark::State& state) {
  std::vector<Real6> encoded;
  for (double v : SampleDoubles()) ToReal6(Extended80::FromDouble(v), encoded.emplace_back());
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FromReal6(encoded[i]));
    if (++i == encoded.size()) i = 0;
  }
}
BENCHMARK(BM_FromReal6);

void BM_ConvertChart(benchmark::State& state) {
  const std::vector<ChartRecord> charts = PreparedSampleCharts();
  AutoRecord target;
  size_t k = 0;
  const uint64_t allocations = HeapAllocations();
  for (auto _ : state) {
    ConvertChart(charts[k], target);
    benchmark::DoNotOptimize(target);
    if (++k == charts.size()) k = 0;
  }
  SetAllocsPer(state, "allocs_per_record", allocations);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConvertChart);

void BM_WholeRun(benchmark::State& state) {
  const uint64_t allocations = HeapAllocations();
  for (auto _ : state) {
    if (RunConversion(kSample.c_str()) != kExitSuccess) state.SkipWithError("run failed");
  }
  SetAllocsPer(state, "allocs_per_run", allocations);
  state.SetItemsProcessed(state.iterations() * kChartsPerRun);
}
BENCHMARK(BM_WholeRun);

void BM_FileFloor(benchmark::State& state) {
  for (auto _ : state) {
    if (!CopyLikeARun(kSample.c_str())) state.SkipWithError("file work failed");
  }
  state.SetItemsProcessed(state.iterations() * kChartsPerRun);
}
BENCHMARK(BM_FileFloor);

// The run and the floor in turn, so that both meet the same state of the
// machine; the time reported is the pair's.
void BM_RunOverFloor(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Clock::duration run{};
  Clock::duration floor{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    if (RunConversion(kSample.c_str()) != kExitSuccess) state.SkipWithError("run failed");
    const Clock::time_point middle = Clock::now();
    if (!CopyLikeARun(kSample.c_str())) state.SkipWithError("file work failed");
    floor += Clock::now() - middle;
    run += middle - start;
  }
  state.counters["run_over_floor"] =
      std::chrono::duration<double>(run) / std::chrono::duration<double>(floor);
}
BENCHMARK(BM_RunOverFloor);

}  // namespace
}  // namespace chart2auto

int main(int argc, char** argv) {
  char folder[] = "/tmp/chart2auto-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr || chdir(folder) != 0) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(folder);
  return 0;
}
