// The time of every user action on the real main window, started the way the program starts, in a
// folder of its own so that settings.ini is a real file. Each action is timed until the events it
// posts (layout, repaint) have been handled, since the user waits for those too.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "app/window_settings.h"
#include "tables/category_panel.h"
#include "tables/tables_panel.h"
#include "app/startup.h"
#include "export/export_table_dialog.h"
#include "settings/settings.h"
#include "tables/table_list.h"
#include "support/controls.h"
#include "support/fake_services.h"
#include "unicode/unicode_list.h"

namespace {

using namespace glyphwell;

// Outside an event loop Qt keeps objects given up with deleteLater() queued for ever, and a queue that
// only grows slows every later action; a running program's loop deletes them as it goes.
void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One started program for all benchmarks, every category shown.
struct Program {
  QTemporaryDir folder;
  FakeServices services;  // any message box during a benchmark means the action failed
  AppState state{services};
  std::unique_ptr<MainWindow> window;

  Program() {
    window = Main(state, folder.path());
    for (QWidget* other : QApplication::topLevelWidgets()) {
      if (other != window.get() && other->isVisible()) other->close();  // the splash
    }
    window->SetCharacterCategories(1);
    window->SetKeyCategories(1);
    Settle();
  }
};

Program& TheProgram() {
  static Program program;
  return program;
}

MainWindow& Window() { return *TheProgram().window; }

void Open(TableKind table) {
  Window().Tables().setCurrentIndex(static_cast<int>(table) - 1);
  Settle();
}

void ClickHeader(int column) { emit Window().List(Window().State().OpenedTable)->header()->sectionClicked(column - 1); }

void CheckNoMessage(benchmark::State& state) {
  if (!TheProgram().services.messages.empty()) state.SkipWithError("the action reported an error");
}

QCheckBox* CategoryBox(const char* name) { return Window().findChild<QCheckBox*>(QLatin1String(name)); }

// A box ticked again after it was unticked: both character tables rebuilt and re-sorted.
void BM_CategoryClick(benchmark::State& state) {
  Open(TableKind::Ascii);
  QCheckBox* box = CategoryBox("chkSmallLetters");
  for (auto _ : state) {
    state.PauseTiming();
    box->click();
    Settle();
    state.ResumeTiming();
    box->click();
    Settle();
  }
  CheckNoMessage(state);
}

void BM_SelectAllCharacters(benchmark::State& state) {
  Open(TableKind::Ascii);
  for (auto _ : state) {
    Window().findChild<QPushButton*>("cmdSelectAll")->click();
    Settle();
  }
  CheckNoMessage(state);
}

void BM_SelectAllKeys(benchmark::State& state) {
  Open(TableKind::VirtualKey);
  for (auto _ : state) {
    Window().findChild<QPushButton*>("cmdVKSelectAll")->click();
    Settle();
  }
  CheckNoMessage(state);
}

// The DEC header after a text sort, so that every row moves.
void BM_NumericSort(benchmark::State& state) {
  Open(static_cast<TableKind>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    ClickHeader(2);
    Settle();
    state.ResumeTiming();
    ClickHeader(1);
    Settle();
  }
  state.counters["rows"] = Window().List(Window().State().OpenedTable)->Rows().rowCount();
  CheckNoMessage(state);
}

void BM_TextSort(benchmark::State& state) {
  Open(static_cast<TableKind>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    ClickHeader(1);
    Settle();
    state.ResumeTiming();
    ClickHeader(2);
    Settle();
  }
  CheckNoMessage(state);
}

void TypeInto(QWidget* box, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(box, &press);
  QApplication::sendEvent(box, &release);
}

// The last two rows in DEC order, typed in turn so that each one changes the box: the search walks
// the whole list, then selects, scrolls and copies.
void BM_FastSearch(benchmark::State& state) {
  Open(static_cast<TableKind>(state.range(0)));
  ClickHeader(1);
  QLineEdit* box = Window().findChild<QLineEdit*>("txtFastSearchASCIIHTML");
  const QString last[] = {QStringLiteral("\u00FF"), QStringLiteral("\u00FE")};
  const int keys[] = {Qt::Key_ydiaeresis, Qt::Key_THORN};
  int turn = 0;
  for (auto _ : state) {
    TypeInto(box, keys[turn], last[turn]);
    Settle();
    turn ^= 1;
  }
  CheckNoMessage(state);
}

// Right Ctrl and keypad Enter pressed in turn in the key box, with the scan codes and keysyms X11
// and Wayland give: each finds its row, copies it, and the details pane shows the key in every
// layer and the press itself.
void BM_KeySearch(benchmark::State& state) {
  Open(TableKind::VirtualKey);
  QLineEdit* box = Window().findChild<QLineEdit*>("txtVKSEARCH");
  struct Key {
    int key;
    quint32 scanCode, keysym;
    QString text;
  };
  const Key keys[] = {{Qt::Key_Control, 105, 0xFFE4, {}}, {Qt::Key_Enter, 104, 0xFF8D, QStringLiteral("\r")}};
  int turn = 0;
  for (auto _ : state) {
    const Key& key = keys[turn];
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, key.key, Qt::NoModifier, key.scanCode, key.keysym, 0, key.text);
      QApplication::sendEvent(box, &event);
    }
    Settle();
    turn ^= 1;
  }
  CheckNoMessage(state);
}

void BM_CopyEntry(benchmark::State& state) {
  Open(static_cast<TableKind>(state.range(0)));
  TableList* list = Window().List(Window().State().OpenedTable);
  list->SelectRow(list->Rows().rowCount() / 2);
  QGuiApplication::clipboard()->clear();
  for (auto _ : state) {
    Window().findChild<QAction*>("tbCopyLine")->trigger();
    Settle();
  }
  if (QGuiApplication::clipboard()->text().isEmpty()) state.SkipWithError("nothing was copied");
  CheckNoMessage(state);
}

// The Export button of the dialog with the whole table chosen, the save dialog answered with a
// file in the program's folder; the question whether to open it is answered No.
void ExportWholeTable(benchmark::State& state, bool html) {
  const int table = static_cast<int>(state.range(0));
  const QString path = TheProgram().folder.filePath(html ? QStringLiteral("export.html") : QStringLiteral("export.txt"));
  TheProgram().services.saveAnswer = path;
  ExportTableDialog dialog(Window().State(), [] { return Window().CategoryBoxes().States(); }, &Window());
  Control<QRadioButton>(&dialog, html ? "optHTML" : "optTXT")->setChecked(true);
  Control<QComboBox>(&dialog, "cmbTableType")->setCurrentIndex(table);
  Control<QRadioButton>(&dialog, "optWholeTable")->setChecked(true);
  QPushButton* exportButton = Control<QPushButton>(&dialog, "cmdExport");
  const std::size_t before = TheProgram().services.messages.size();
  for (auto _ : state) {
    exportButton->click();
    Settle();
  }
  // Each export asks once whether to open the file; anything more is an error.
  const auto questions = static_cast<benchmark::IterationCount>(TheProgram().services.messages.size() - before);
  if (questions != state.iterations()) state.SkipWithError("the export reported an error");
  TheProgram().services.messages.resize(before);
  state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}

void BM_ExportText(benchmark::State& state) { ExportWholeTable(state, false); }
void BM_ExportHtml(benchmark::State& state) { ExportWholeTable(state, true); }

void BM_SaveSettings(benchmark::State& state) {
  for (auto _ : state) SaveSettings(Window());
  CheckNoMessage(state);
}

// As start-up reads them, so that the boxes set from the file rebuild nothing on their own.
void BM_LoadSettings(benchmark::State& state) {
  SaveSettings(Window());
  for (auto _ : state) {
    Window().State().Loading = true;
    LoadSettings(Window());
    Window().State().Loading = false;
    Settle();
  }
  CheckNoMessage(state);
}

// From the table given to the next one, the way a tab click changes it.
void BM_TableSwitch(benchmark::State& state) {
  const int from = static_cast<int>(state.range(0)) - 1;
  for (auto _ : state) {
    state.PauseTiming();
    Window().Tables().setCurrentIndex(from);
    Settle();
    state.ResumeTiming();
    Window().Tables().setCurrentIndex((from + 1) % 3);
    Settle();
  }
  CheckNoMessage(state);
}

// One PageDown in the Unicode view, from a row in the CJK ideographs: the rows it brings on screen
// are named as they are drawn.
void BM_UnicodePageDown(benchmark::State& state) {
  Window().Tables().setCurrentIndex(TablesPanel::kUnicodeTab);
  Settle();
  UnicodeList* list = Window().Unicode();
  list->setFocus();
  char32_t from = 0x4E00;
  for (auto _ : state) {
    state.PauseTiming();
    list->SelectCodePoint(from);
    Settle();
    state.ResumeTiming();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(list, &press);
    Settle();
    from = list->SelectedCodePoint().value_or(0x4E00);
  }
  Window().Tables().setCurrentIndex(0);
  Settle();
  CheckNoMessage(state);
}

// A filter of the Unicode view changed: 1 a block chosen from all of them and back, 2 the letters'
// box unticked and ticked again, each change listing the code points it admits anew.
void BM_UnicodeFilter(benchmark::State& state) {
  Window().Tables().setCurrentIndex(TablesPanel::kUnicodeTab);
  Settle();
  auto* blocks = Window().findChild<QComboBox*>(QStringLiteral("cmbUnicodeBlock"));
  auto* letters = Window().findChild<QCheckBox*>(QStringLiteral("chkUnicodeLetters"));
  const int arrows = blocks->findText(QStringLiteral("Arrows"));
  const int all = blocks->findText(QStringLiteral("All blocks"));
  for (auto _ : state) {
    if (state.range(0) == 1) blocks->setCurrentIndex(blocks->currentIndex() == all ? arrows : all);
    else letters->setChecked(!letters->isChecked());
    Settle();
  }
  blocks->setCurrentIndex(all);
  letters->setChecked(true);
  Window().Tables().setCurrentIndex(0);
  Settle();
  CheckNoMessage(state);
}

void Medians(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true)->UseRealTime();
}

// Table numbers: 1 ASCII, 2 HTML, 3 virtual keys. Export table indexes: 0 ASCII, 1 HTML, 2 virtual keys.
BENCHMARK(BM_CategoryClick)->Apply(Medians);
BENCHMARK(BM_SelectAllCharacters)->Apply(Medians);
BENCHMARK(BM_SelectAllKeys)->Apply(Medians);
BENCHMARK(BM_NumericSort)->DenseRange(1, 3)->Apply(Medians);
BENCHMARK(BM_TextSort)->DenseRange(1, 3)->Apply(Medians);
BENCHMARK(BM_FastSearch)->DenseRange(1, 2)->Apply(Medians);
BENCHMARK(BM_KeySearch)->Apply(Medians);
BENCHMARK(BM_CopyEntry)->DenseRange(1, 3)->Apply(Medians);
BENCHMARK(BM_ExportText)->DenseRange(0, 2)->Apply(Medians);
BENCHMARK(BM_ExportHtml)->DenseRange(0, 2)->Apply(Medians);
BENCHMARK(BM_SaveSettings)->Apply(Medians);
BENCHMARK(BM_LoadSettings)->Apply(Medians);
BENCHMARK(BM_TableSwitch)->DenseRange(1, 3)->Apply(Medians);
BENCHMARK(BM_UnicodePageDown)->Apply(Medians);
BENCHMARK(BM_UnicodeFilter)->DenseRange(1, 2)->Apply(Medians);

// Google Benchmark's table, then each action's median against the goal of one 120 Hz frame.
class GoalReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred)
        medians_.emplace_back(ActionName(run), run.GetAdjustedRealTime());
    }
  }

  // The benchmark and its table argument, without the repetition settings.
  static std::string ActionName(const Run& run) {
    const std::string& args = run.run_name.args;
    return run.run_name.function_name + (args.empty() ? "" : "/" + args);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    constexpr double kGoalMs = 8.0;
    int over = 0;
    std::printf("\nmedian of each action against the goal of %.0f ms (one 120 Hz frame):\n", kGoalMs);
    for (const auto& [name, ms] : medians_) {
      over += ms > kGoalMs;
      std::printf("  %-24s %7.3f ms  %s\n", name.c_str(), ms, ms <= kGoalMs ? "within" : "OVER");
    }
    std::printf("  %d of %zu actions over the goal\n", over, medians_.size());
  }

 private:
  std::vector<std::pair<std::string, double>> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // A tenth of a second per repetition is plenty for actions of a millisecond or two, and keeps the
  // whole run to about a minute; a --benchmark_min_time given on the command line still wins.
  std::vector<char*> args(argv, argv + argc);
  char shortRuns[] = "--benchmark_min_time=0.1";
  args.insert(args.begin() + 1, shortRuns);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  TheProgram().window.reset();
  return 0;
}
