// Table switches for callgrind to count, a measure that does not move with the machine's load:
//   valgrind --tool=callgrind --instr-atstart=no build-bench/bin/switch_instructions FROM
// FROM is 0 (ASCII), 1 (HTML) or 2 (keys); twenty switches from it to the next table are
// counted, so the "totals" line of the callgrind output divided by 20 is the cost of one switch.
#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

#include <valgrind/callgrind.h>

#include <cstdlib>

#include "app/main_window.h"
#include "tables/tables_panel.h"
#include "app/startup.h"
#include "support/fake_services.h"

namespace {

void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace glyphwell;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir folder;
  FakeServices services;
  AppState state(services);
  auto window = Main(state, folder.path());
  for (QWidget* other : QApplication::topLevelWidgets()) {
    if (other != window.get() && other->isVisible()) other->close();  // the splash
  }
  Settle();
  const int from = argc > 1 ? std::atoi(argv[1]) % 3 : 0;
  for (int table = 0; table < 3; ++table) {  // every list and page painted once before counting
    window->Tables().setCurrentIndex(table);
    Settle();
  }
  for (int i = 0; i < 20; ++i) {
    window->Tables().setCurrentIndex(from);
    Settle();
    CALLGRIND_START_INSTRUMENTATION;
    window->Tables().setCurrentIndex((from + 1) % 3);
    Settle();
    CALLGRIND_STOP_INSTRUMENTATION;
  }
  return 0;
}
