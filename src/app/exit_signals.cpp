#include "app/exit_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "app/main_window.h"
#include "app/startup.h"

namespace glyphwell {

namespace {

// The writing end of the pipe that carries a signal into the event loop. A signal handler can
// reach nothing but a global; this one is set once, before any handler can run.
int signalPipeWriteEnd = -1;

// Only async-signal-safe calls here: the event loop does the rest.
extern "C" void OnTerminationSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipeWriteEnd, &byte, 1);
  errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  signalPipeWriteEnd = ends[1];
  readEnd_ = ends[0];
  auto* notifier = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, &TerminationSignals::OnSignal);
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
}

void TerminationSignals::Attach(MainWindow& window) {
  window_ = &window;
  if (pending_) ExitProgram(window);
}

void TerminationSignals::OnSignal() {
  char bytes[16];
  while (::read(readEnd_, bytes, sizeof bytes) > 0) {
  }
  if (window_) {
    ExitProgram(*window_);
    return;
  }
  // Start-up is not done: any message box it waits on goes, and the end comes once the window stands.
  pending_ = true;
  QCoreApplication::exit(0);
}

}  // namespace glyphwell
