// Time to write each whole table in each format, and to put the largest one on disk.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <sstream>

#include "export/export_file.h"
#include "export/export_writers.h"

namespace {

using glyphwell::ExportChoices;

ExportChoices AllColumns(int table) {
  ExportChoices choices;
  choices.tableIndex = table;
  choices.octal = choices.binary = true;
  return choices;
}

void WriteTable(benchmark::State& state, bool html) {
  const ExportChoices choices = AllColumns(static_cast<int>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::ostringstream out;
    html ? glyphwell::WriteHtmlExport(out, choices) : glyphwell::WriteTextExport(out, choices);
    bytes = out.view().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_TextExport(benchmark::State& state) { WriteTable(state, false); }
void BM_HtmlExport(benchmark::State& state) { WriteTable(state, true); }

// Includes the temporary file, its flush to disk and the rename over the target.
void BM_HtmlExportToFile(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = QDir(folder.path()).filePath("asciitable.html");
  std::ostringstream out;
  glyphwell::WriteHtmlExport(out, AllColumns(0));
  const std::string bytes = out.str();
  for (auto _ : state) {
    if (glyphwell::WriteWholeFile(path, bytes)) state.SkipWithError("write failed");
  }
}

// Table indexes: 0 ASCII, 1 HTML, 2 virtual keys.
BENCHMARK(BM_TextExport)->DenseRange(0, 2)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_HtmlExport)->DenseRange(0, 2)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_HtmlExportToFile)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
