// Time to re-sort a full table by its DEC column (pad, text sort, unpad), to sort it as text, and
// to find, select and copy a row, on the real main window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

#include "app/main_window.h"
#include "lookup/fast_search.h"
#include "lookup/sort.h"
#include "tables/table_lists.h"

namespace {

using namespace glyphwell;

// One window with every category shown, built once for all benchmarks.
struct Fixture {
  AppState state;
  std::unique_ptr<MainWindow> window;

  Fixture() {
    window = std::make_unique<MainWindow>(state);
    window->show();
    state.Loading = true;
    window->SelectTable();
    BuildAllTables(*window);
    window->ShowOpenedTable();
    state.Loading = false;
    window->SetCharacterCategories(1);
    window->SetKeyCategories(1);
  }
};

Fixture& TheWindow() {
  static Fixture fixture;
  return fixture;
}

QTreeWidget* ListOf(benchmark::State& state) {
  return TheWindow().window->List(static_cast<TableKind>(state.range(0)));
}

void BM_NumericResort(benchmark::State& state) {
  QTreeWidget* list = ListOf(state);
  for (auto _ : state) {
    state.PauseTiming();
    SortListColumn(list, 2, kSortAsText, kSortAscending);  // out of DEC order first
    state.ResumeTiming();
    SortListColumn(list, 1, kSortAsNumbers, kSortAscending);
  }
  state.counters["rows"] = list->topLevelItemCount();
}

void BM_TextSort(benchmark::State& state) {
  QTreeWidget* list = ListOf(state);
  for (auto _ : state) {
    state.PauseTiming();
    SortListColumn(list, 1, kSortAsNumbers, kSortAscending);
    state.ResumeTiming();
    SortListColumn(list, 2, kSortAsText, kSortAscending);
  }
}

// The last row in DEC order: the search walks the whole list, then selects, scrolls and copies.
void BM_FastSearch(benchmark::State& state) {
  MainWindow& window = *TheWindow().window;
  const auto table = static_cast<TableKind>(state.range(0));
  window.State().OpenedTable = table;
  QTreeWidget* list = window.List(table);
  SortListColumn(list, 1, kSortAsNumbers, kSortAscending);
  const Code last = static_cast<Code>(list->topLevelItem(list->topLevelItemCount() - 1)->text(0).toInt());
  for (auto _ : state) FastSearch(window, last, list);
}

// Table numbers: 1 ASCII, 2 HTML, 3 virtual keys.
BENCHMARK(BM_NumericResort)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_TextSort)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_FastSearch)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
