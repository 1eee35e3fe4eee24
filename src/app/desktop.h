#pragma once

class QString;
class QWidget;

namespace glyphwell {

// Moves a window into or out of the topmost band, keeping its place and size. Errors are ignored.
void SetAlwaysOnTop(QWidget* window, bool onTop);

// Sends every request queued for the display (a window's map, say) without handling any event.
void FlushToDisplay();

// Opens a URL (web address, "mailto:...") or a local file with the desktop's handler; no result.
void ShellOpen(const QString& target);

}  // namespace glyphwell
