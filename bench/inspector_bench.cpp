// The time the text inspector takes over a large text, as the user waits for it: from the paste or
// the key to the window painted again, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>

#include <cstdio>
#include <memory>

#include "inspect/inspector_window.h"
#include "support/fake_services.h"

namespace {

using namespace glyphwell;

constexpr int kCodePoints = 100000;
// Ten million code points in one line: over 10 MB of UTF-8 with the accents and the emoji.
constexpr int kHugeLine = 10000000;
constexpr int kCombiningMarks = 100000;

// Outside an event loop Qt keeps objects given up with deleteLater() queued for ever; a running
// program's loop deletes them as it goes.
void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Letters, accents, a euro sign, an emoji, a no-break space and a zero-width space: what a pasted
// web page or chat log holds. Lines of about 80 code points, or one line with no break at all.
// With `sequences`, emoji sequences and combining accents too: a technologist, a flag, a thumb
// with a skin tone, a decomposed e acute, each several code points to one user-perceived character.
QString MixedText(bool lines, int codePoints = kCodePoints, bool sequences = false) {
  const QString words =
      sequences ? QStringLiteral("Caf\u00E9 \U0001F469\u200D\U0001F4BB \U0001F1E9\U0001F1EA\u00A0ok, "
                                 "\U0001F44D\U0001F3FD re\u0301sume\u0301\u200B \U0001F600 ")
                : QStringLiteral("Caf\u00E9 \u20AC12\u00A0net, na\u00EFve\u200B r\u00E9sum\u00E9 \U0001F600 ok ");
  const int wordCodePoints = static_cast<int>(words.toUcs4().size());
  QString text;
  int count = 0;
  int onLine = 0;
  while (count < codePoints) {
    if (lines && onLine >= 80) {
      text += QLatin1Char('\n');
      ++count;
      onLine = 0;
      continue;
    }
    if (count + wordCodePoints > codePoints) {
      text += QString(codePoints - count, QLatin1Char('x'));
      break;
    }
    text += words;
    count += wordCodePoints;
    onLine += wordCodePoints;
  }
  return text;
}

struct Inspector {
  FakeServices services;
  std::unique_ptr<InspectorWindow> window;
  QPlainTextEdit* text = nullptr;
  QTableView* table = nullptr;

  Inspector() {
    window = std::make_unique<InspectorWindow>(services);
    window->show();
    text = window->findChild<QPlainTextEdit*>("txtText");
    table = window->findChild<QTableView*>("tblCodePoints");
    Settle();
  }
};

Inspector& TheInspector() {
  static Inspector inspector;
  return inspector;
}

bool HasEveryRow() { return TheInspector().table->model()->rowCount() == kCodePoints; }

// One base letter carrying a hundred thousand acute accents: one character to the eye.
QString StackedMarks() { return QStringLiteral("e") + QString(kCombiningMarks, QChar(0x0301)); }

// Until the rows follow the text (at once, or after a pause the window takes to let keys gather),
// then one paint: the time a user waits for the window to show what was typed.
void SettleUntilRows(int rows) {
  Inspector& inspector = TheInspector();
  Settle();
  while (inspector.table->model()->rowCount() != rows) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Settle();
  }
  inspector.window->repaint();
}

void TypeKey(int key, const QString& typed) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
  QApplication::sendEvent(TheInspector().text, &press);
  QApplication::sendEvent(TheInspector().text, &release);
}

// A huge text pasted into the empty field, until the window shows it with its rows.
void PasteHuge(benchmark::State& state, const QString& huge, int rows) {
  Inspector& inspector = TheInspector();
  QGuiApplication::clipboard()->setText(huge);
  for (auto _ : state) {
    state.PauseTiming();
    inspector.text->clear();
    SettleUntilRows(0);
    inspector.text->setFocus();
    state.ResumeTiming();
    inspector.text->paste();
    SettleUntilRows(rows);
  }
}

// The huge text pasted into the empty field, the caret at its end, the rows in.
void LoadHuge(const QString& huge, int rows) {
  Inspector& inspector = TheInspector();
  QGuiApplication::clipboard()->setText(huge);
  inspector.text->clear();
  inspector.text->setFocus();
  inspector.text->paste();
  inspector.text->moveCursor(QTextCursor::End);
  SettleUntilRows(rows);
}

// With the huge text in, a letter typed at its end and taken back in turn. Timed until the rows
// follow, or, with `echoOnly`, until the field has painted the key: the rows of a long text follow
// a moment later, as keys typed in quick succession are inspected together.
void TypeIntoHuge(benchmark::State& state, const QString& huge, int rows, bool echoOnly = false) {
  LoadHuge(huge, rows);
  int turn = 0;
  for (auto _ : state) {
    if (turn == 0) {
      TypeKey(Qt::Key_A, QStringLiteral("a"));
    } else {
      TypeKey(Qt::Key_Backspace, QString());
    }
    if (echoOnly) {
      Settle();
      TheInspector().text->viewport()->repaint();
    } else {
      SettleUntilRows(turn == 0 ? rows + 1 : rows);
    }
    turn ^= 1;
  }
  SettleUntilRows(turn == 0 ? rows : rows + 1);  // after the timed loop: the rows catch up
}

void BM_PasteTenMegabytesInOneLine(benchmark::State& state) { PasteHuge(state, MixedText(false, kHugeLine), kHugeLine); }
void BM_TypeIntoTenMegabytesInOneLine(benchmark::State& state) {
  TypeIntoHuge(state, MixedText(false, kHugeLine), kHugeLine);
}
void BM_EchoIntoTenMegabytesInOneLine(benchmark::State& state) {
  TypeIntoHuge(state, MixedText(false, kHugeLine), kHugeLine, true);
}
void BM_PasteStackedMarks(benchmark::State& state) { PasteHuge(state, StackedMarks(), kCombiningMarks + 1); }
void BM_TypeAfterStackedMarks(benchmark::State& state) {
  TypeIntoHuge(state, StackedMarks(), kCombiningMarks + 1);
}

// Ctrl+V into an empty field, then the window painted once with the first rows on show.
void PasteLarge(benchmark::State& state, bool lines, bool sequences = false) {
  Inspector& inspector = TheInspector();
  QGuiApplication::clipboard()->setText(MixedText(lines, kCodePoints, sequences));
  bool everyRow = true;
  for (auto _ : state) {
    state.PauseTiming();
    inspector.text->clear();
    Settle();
    inspector.text->setFocus();
    state.ResumeTiming();
    inspector.text->paste();
    Settle();
    inspector.window->repaint();
    everyRow = everyRow && HasEveryRow();
  }
  if (!everyRow) state.SkipWithError("the rows do not match the text");
}

void BM_PasteLines(benchmark::State& state) { PasteLarge(state, true); }
void BM_PasteOneLine(benchmark::State& state) { PasteLarge(state, false); }
void BM_PasteLinesWithSequences(benchmark::State& state) { PasteLarge(state, true, true); }

// With every row of the text with sequences in, all rows chosen (Ctrl+A) and then one (Down) in
// turn, until the selection's counts are shown and the window painted.
void BM_CountsFollowSelection(benchmark::State& state) {
  Inspector& inspector = TheInspector();
  inspector.text->setPlainText(MixedText(true, kCodePoints, true));
  Settle();
  inspector.table->setFocus();
  const QLabel* counts = inspector.window->findChild<QLabel*>("lblSelectionCodePoints");
  const QString all = QString::number(kCodePoints);
  int turn = 0;
  bool followed = true;
  for (auto _ : state) {
    if (turn == 0) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
      QApplication::sendEvent(inspector.table, &press);
    } else {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
      QApplication::sendEvent(inspector.table, &press);
    }
    Settle();
    inspector.window->repaint();
    followed = followed && (counts->text() == all) == (turn == 0);
    turn ^= 1;
  }
  if (!followed) state.SkipWithError("the counts did not follow the selection");
}

// One key typed at the end of the large text: every key inspects the whole text again.
void BM_TypeIntoLarge(benchmark::State& state) {
  Inspector& inspector = TheInspector();
  inspector.text->setPlainText(MixedText(true));
  inspector.text->moveCursor(QTextCursor::End);
  Settle();
  int turn = 0;
  for (auto _ : state) {
    const int key = turn == 0 ? Qt::Key_A : Qt::Key_Backspace;
    const QString typed = turn == 0 ? QStringLiteral("a") : QString();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
    QApplication::sendEvent(inspector.text, &press);
    QApplication::sendEvent(inspector.text, &release);
    Settle();
    inspector.window->repaint();
    turn ^= 1;
  }
}

// With every row in, the list moved from the first row to the last one.
void BM_JumpToLastRow(benchmark::State& state) {
  Inspector& inspector = TheInspector();
  inspector.text->setPlainText(MixedText(true));
  Settle();
  inspector.table->setFocus();
  int turn = 0;
  for (auto _ : state) {
    QKeyEvent press(QEvent::KeyPress, turn == 0 ? Qt::Key_End : Qt::Key_Home, Qt::ControlModifier);
    QApplication::sendEvent(inspector.table, &press);
    Settle();
    inspector.window->repaint();
    turn ^= 1;
  }
  if (!HasEveryRow()) state.SkipWithError("the rows do not match the text");
}

void Medians(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true)->UseRealTime();
}

BENCHMARK(BM_PasteLines)->Apply(Medians);
BENCHMARK(BM_PasteOneLine)->Apply(Medians);
BENCHMARK(BM_PasteLinesWithSequences)->Apply(Medians);
BENCHMARK(BM_CountsFollowSelection)->Apply(Medians);
BENCHMARK(BM_TypeIntoLarge)->Apply(Medians);
BENCHMARK(BM_JumpToLastRow)->Apply(Medians);

// Seconds each before the field stopped laying out what is out of sight: a few turns, not nine.
void FewTurns(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3)->ReportAggregatesOnly(true)->UseRealTime();
}

BENCHMARK(BM_PasteTenMegabytesInOneLine)->Apply(FewTurns);
BENCHMARK(BM_TypeIntoTenMegabytesInOneLine)->Apply(FewTurns);
BENCHMARK(BM_EchoIntoTenMegabytesInOneLine)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true)->UseRealTime();
BENCHMARK(BM_PasteStackedMarks)->Apply(FewTurns);
BENCHMARK(BM_TypeAfterStackedMarks)->Apply(FewTurns);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // A tenth of a second per repetition keeps the run short; --benchmark_min_time given still wins.
  std::vector<char*> args(argv, argv + argc);
  char shortRuns[] = "--benchmark_min_time=0.1";
  args.insert(args.begin() + 1, shortRuns);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  TheInspector().window.reset();
  return 0;
}
