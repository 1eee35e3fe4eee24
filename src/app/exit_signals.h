#pragma once

#include <QObject>
#include <QPointer>

namespace glyphwell {

class MainWindow;

// A system shutdown, a service manager (SIGTERM), a closing terminal (SIGHUP) and Ctrl+C (SIGINT)
// end the program through the same door as its close box, so the options are saved once on the
// way out, even while a dialog is open. Set up before start-up, so that a signal during start-up
// (while a message box waits, say) ends the program as soon as its window stands. Where the
// handlers cannot be set up, those signals end the process at once, as they do by default.
class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  TerminationSignals();
  // From now on a signal ends the program through this window; one that came before does so now.
  void Attach(MainWindow& window);

 private:
  void OnSignal();

  QPointer<MainWindow> window_;
  bool pending_ = false;
  int readEnd_ = -1;
};

}  // namespace glyphwell
