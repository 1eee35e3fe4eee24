// One keystroke of the find across all of Unicode, once its names index is built: the queries a
// user types letter by letter, each over every assigned code point and emoji sequence. Before
// them, the first build of the index, timed once, and the resident memory it adds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "unicode/unicode_find.h"

namespace {

using namespace glyphwell;

// What a user types, one keystroke at a time (one letter alone searches no names), and notations.
const std::vector<std::string>& Keystrokes() {
  static const std::vector<std::string> queries = [] {
    std::vector<std::string> typed;
    for (const std::string word : {"snowman", "rightwards arrow", "woman technologist", "latin small letter e with"}) {
      for (std::size_t n = 2; n <= word.size(); ++n) typed.push_back(word.substr(0, n));
    }
    for (const char* other : {"face", "cjk", "cjk unified ideograph 4e00", "flag: germany", "zwsp", "U+1F600", "&rarr;",
                              "\\uD83D\\uDE00", "F0 9F 98 80"}) {
      typed.push_back(other);
    }
    return typed;
  }();
  return queries;
}

long ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4;
}

// Every keystroke in turn, all its results made (as a list showing the count needs), or the first
// 200 (a list's first screens).
void BM_Keystroke(benchmark::State& state) {
  const auto limit = state.range(0) == 0 ? SIZE_MAX : static_cast<std::size_t>(state.range(0));
  std::size_t at = 0, results = 0;
  for (auto _ : state) {
    const auto found = FindUnicode(Keystrokes()[at], limit);
    results += found.size();
    benchmark::DoNotOptimize(found.data());
    at = (at + 1) % Keystrokes().size();
  }
  state.counters["results"] = benchmark::Counter(static_cast<double>(results), benchmark::Counter::kAvgIterations);
}

// The slowest keystrokes alone: the most results to make.
void BM_WorstKeystroke(benchmark::State& state) {
  const char* query = state.range(0) == 0 ? "cjk" : "latin";
  std::size_t results = 0;
  for (auto _ : state) results = FindUnicode(query).size();
  state.SetLabel(query);
  state.counters["results"] = static_cast<double>(results);
}

void Medians(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true)->UseRealTime();
}

BENCHMARK(BM_Keystroke)->Arg(0)->Arg(200)->Apply(Medians);
BENCHMARK(BM_WorstKeystroke)->DenseRange(0, 1)->Apply(Medians);

}  // namespace

int main(int argc, char** argv) {
  const long before = ResidentKilobytes();
  const auto start = std::chrono::steady_clock::now();
  FindUnicode("snowman");
  const auto built = std::chrono::steady_clock::now();
  const long after = ResidentKilobytes();
  std::printf("first find across Unicode (builds the names index): %.1f ms, resident %.2f MB more (%.1f -> %.1f MB)\n",
              std::chrono::duration<double, std::milli>(built - start).count(), (after - before) / 1024.0,
              before / 1024.0, after / 1024.0);
  std::printf("%zu keystrokes in turn\n", Keystrokes().size());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
