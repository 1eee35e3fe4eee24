#pragma once

#include <thread>

class QString;
class QWidget;

namespace glyphwell {

// Moves a window into or out of the topmost band, keeping its place and size; entering the band
// brings it to the front. Errors are ignored.
void SetAlwaysOnTop(QWidget* window, bool onTop);

// Reads the desktop's font configuration on a thread of its own, to be started before the
// application object and joined before the first window. The toolkit leaves that reading (several
// milliseconds of XML and cache files) to the first window on its way to the screen; done beside
// the toolkit's own start-up, it is ready by then. Fonts are read as before should it fail.
std::jthread ReadFontConfigurationAhead();

// Sends every request queued for the display (a window's map, say) without handling any event.
void FlushToDisplay();

// Opens a URL (web address, "mailto:...") or a local file with the desktop's handler; no result.
void ShellOpen(const QString& target);

}  // namespace glyphwell
