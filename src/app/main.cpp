#include <QApplication>

#include <csignal>

#include "app/exit_signals.h"
#include "app/main_window.h"
#include "app/qt_desktop_services.h"
#include "app/single_instance.h"
#include "app/startup.h"
#include "app/tray.h"
#include "cli/command_line.h"
#include "provider/search_provider.h"
#include "provider/window_actions.h"
#include "provider/window_request.h"
#include "settings/settings.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
  // The desktops' search: no window, no tray; started by the session bus.
  if (argc > 1 && std::string(argv[1]) == "--search-provider") {
    const glyphwell::SettingsChoice settings = glyphwell::ChooseSettings(glyphwell::ProgramFolder());
    const auto file = settings.file.empty() ? settings.passedOver : settings.file;
    glyphwell::ProviderHooks hooks;
    hooks.handOver = [file](const glyphwell::WindowRequest& request) { return glyphwell::HandToRunningCopy(file, request); };
    return glyphwell::RunSearchProvider(argc, argv, hooks);
  }
  // The window's own options, for the desktop entry's actions.
  std::string optionError;
  const auto request = glyphwell::ParseWindowOptions(std::vector<std::string>(argv + 1, argv + argc), optionError);
  if (!optionError.empty()) {
    std::fprintf(stderr, "glyphwell: %s\nTry 'glyphwell --help' for more information.\n", optionError.c_str());
    return 2;
  }
  // Options are answered before anything of Qt starts: they need no display and make no window.
  if (!request) {
    if (const auto status = glyphwell::RunStandardCommandLine(argc, argv)) return *status;
  }
  // A reader that goes away mid-export is an export error to report, not the end of the program.
  std::signal(SIGPIPE, SIG_IGN);
  // Qt reads options of its own (-stylesheet=FILE) from the arguments: a query is none of them.
  int qtArgc = request ? 1 : argc;
  QApplication app(qtArgc, argv);
  QApplication::setApplicationName(QStringLiteral("Glyphwell"));
  // The desktop entry's id (the install rules' GLYPHWELL_APP_ID): Wayland compositors find the
  // window's entry and icon by it.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.glyphwell"));
  // The program ends through ExitProgram alone: closing the converter while the main window
  // sits in the tray must not end it unsaved.
  QApplication::setQuitOnLastWindowClosed(false);

  // One copy per settings file: a second start brings the first one forward, before any window.
  const glyphwell::SettingsChoice settings = glyphwell::ChooseSettings(glyphwell::ProgramFolder());
  glyphwell::SingleInstance instance(settings.file.empty() ? settings.passedOver : settings.file,
                                     request.value_or(glyphwell::WindowRequest{}));
  if (instance.Result() == glyphwell::SingleInstance::Start::HandedOver) return 0;
  if (instance.Result() == glyphwell::SingleInstance::Start::Unanswered) {
    std::fputs("glyphwell: a copy already runs on these settings and does not answer; no second one starts\n", stderr);
    return 1;
  }

  glyphwell::TerminationSignals terminationSignals;
  glyphwell::QtDesktopServices services;
  glyphwell::AppState state(services);
  auto window = glyphwell::Main(state);
  instance.OnComeForward([&window] { glyphwell::RestoreFromTray(*window); });
  instance.OnRequest([&window, &services](const glyphwell::WindowRequest& asked) {
    if (asked.kind != glyphwell::WindowRequest::Kind::Copy) glyphwell::RestoreFromTray(*window);
    glyphwell::ActOnWindowRequest(*window, services, asked);
  });
  terminationSignals.Attach(*window);
  // A session that ends the program some other way still saves the options once.
  QObject::connect(&app, &QCoreApplication::aboutToQuit, window.get(), [&window] {
    if (!window->State().Exiting) glyphwell::ExitProgram(*window);
  });
  // A message box during start-up runs an event loop, in which the window may already have been closed.
  if (state.Exiting) return 0;
  if (request) glyphwell::ActOnWindowRequest(*window, services, *request);
  return QApplication::exec();
}
