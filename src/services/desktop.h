#pragma once

class QScreen;
class QString;
class QWidget;

namespace glyphwell {

// Moves a window into or out of the topmost band, keeping its place and size; entering the band
// brings it to the front. Errors are ignored.
void SetAlwaysOnTop(QWidget* window, bool onTop);

enum class ScreenArea { Available, Whole };
// Puts a window in the middle of a screen (the primary one when none is given): of the area the
// desktop leaves to windows, or of the whole screen. A frame counts once the window has one.
void CenterOnScreen(QWidget& window, const QScreen* screen = nullptr, ScreenArea area = ScreenArea::Available);

// Opens a URL (web address, "mailto:...") or a local file with the desktop's handler; no result.
void ShellOpen(const QString& target);

}  // namespace glyphwell
