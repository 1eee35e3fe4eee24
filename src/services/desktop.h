#pragma once

class QString;
class QWidget;

namespace glyphwell {

// Moves a window into or out of the topmost band, keeping its place and size; entering the band
// brings it to the front. Errors are ignored.
void SetAlwaysOnTop(QWidget* window, bool onTop);

// Opens a URL (web address, "mailto:...") or a local file with the desktop's handler; no result.
void ShellOpen(const QString& target);

}  // namespace glyphwell
