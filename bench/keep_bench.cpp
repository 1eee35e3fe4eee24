// The keep and collect panels' actions as the user waits for them, on the offscreen platform:
// Copy All of a full characters-to-copy line, an append to it, and the Recent row refilled after
// a copy. Each should stay well within one 120 Hz frame (8 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include "support/fake_services.h"
#include "unicode/collect_panel.h"
#include "unicode/kept_characters.h"
#include "unicode/recent_panel.h"
#include "unicode/unicode_find.h"

namespace {

using namespace glyphwell;

// A full line of what people collect: arrows, accented letters with combining marks, emoji
// sequences, spaces.
std::u32string FullLine() {
  const std::u32string piece = U"\u2192e\u0301 \U0001F469\u200D\U0001F4BB\U0001F469\U0001F3FD\u2603";
  std::u32string line;
  while (line.size() + piece.size() <= kMostCollected / 2) line += piece;  // UTF-16 room for the astral ones
  return line;
}

struct Panels {
  FakeServices services;
  KeptCharacters kept;
  std::unique_ptr<CollectPanel> collect;
  std::unique_ptr<RecentPanel> recent;
  Panels() {
    collect = std::make_unique<CollectPanel>(services, SequenceName);
    recent = std::make_unique<RecentPanel>(kept, SequenceName);
    collect->show();
    recent->show();
    QCoreApplication::processEvents();
  }
};

Panels& ThePanels() {
  static Panels panels;
  return panels;
}

void CopyAllLines(benchmark::State& state) {
  Panels& panels = ThePanels();
  auto* line = panels.collect->findChild<QLineEdit*>("txtCollected");
  auto* forms = panels.collect->findChild<QComboBox*>("cmbLineForm");
  line->clear();
  panels.collect->Append(FullLine());
  forms->setCurrentIndex(forms->findData(QStringLiteral("described")));
  for (auto _ : state) {
    panels.collect->CopyAll();
    QCoreApplication::processEvents();
  }
  state.counters["code_points"] = static_cast<double>(panels.collect->Text().size());
}
BENCHMARK(CopyAllLines)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void AppendToLongLine(benchmark::State& state) {
  Panels& panels = ThePanels();
  auto* line = panels.collect->findChild<QLineEdit*>("txtCollected");
  const QString start = QString::fromUcs4(FullLine().data(), static_cast<qsizetype>(FullLine().size()));
  for (auto _ : state) {
    state.PauseTiming();
    line->setText(start);
    state.ResumeTiming();
    panels.collect->Append(U"\U0001F469\u200D\U0001F4BB");
    QCoreApplication::processEvents();
  }
}
BENCHMARK(AppendToLongLine)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A copy with Recent full: the row is filled again, names and all.
void RecentAfterACopy(benchmark::State& state) {
  Panels& panels = ThePanels();
  for (char32_t c = 0x2600; panels.kept.Recent().size() < kMostRecent; ++c) panels.kept.AddRecent(std::u32string(1, c));
  char32_t next = 0x2700;
  for (auto _ : state) {
    panels.kept.AddRecent(std::u32string(1, next++));
    QCoreApplication::processEvents();
  }
}
BENCHMARK(RecentAfterACopy)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
