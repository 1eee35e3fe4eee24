#pragma once

namespace glyphwell {

class MainWindow;

// A system shutdown, a service manager (SIGTERM), a closing terminal (SIGHUP) and Ctrl+C (SIGINT)
// end the program through the same door as its close box, so the options are saved once on the
// way out, even while a dialog is open. Where the handlers cannot be set up, those signals end
// the process at once, as they do by default.
void ExitOnTerminationSignals(MainWindow& window);

}  // namespace glyphwell
