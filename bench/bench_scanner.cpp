#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "text/scanner.h"

namespace {

// One session line of the report, taken apart as the log reader does.
void BM_ScanSessionLine(benchmark::State& state) {
  const std::string line = "06/03/24 21:05 Ann        1:02:03  0:00:10  0:00:00  0:00:00  1:02:13";
  std::string f[7];
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ScanFields(line, "%s %s %s %s %s %s %s", {&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6]}));
  }
}
BENCHMARK(BM_ScanSessionLine);

void BM_ScanElapsed(benchmark::State& state) {
  std::int32_t h = 0;
  std::int32_t m = 0;
  std::int32_t s = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ScanFields("123:04:05", "%d:%d:%d", {&h, &m, &s}));
}
BENCHMARK(BM_ScanElapsed);

// A line of any length costs no more than its first 255 bytes.
void BM_ScanLongLine(benchmark::State& state) {
  const std::string line = "12 " + std::string(static_cast<std::size_t>(state.range(0)), 'x');
  std::int32_t n = 0;
  std::string word;
  for (auto _ : state) benchmark::DoNotOptimize(ScanFields(line, "%d %s", {&n, &word}));
}
BENCHMARK(BM_ScanLongLine)->Arg(256)->Arg(10 << 20);

}  // namespace

BENCHMARK_MAIN();
