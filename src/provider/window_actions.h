#pragma once

#include "provider/window_request.h"

class QWidget;

namespace glyphwell {

class DesktopServices;

// Carries out a request on the main window, found by its controls' names: Copy puts the text on
// the clipboard (on X a round trip later); OpenFind opens the find with the text in it (the text selected, so that typing
// replaces it); InspectClipboard opens Inspect Text on the clipboard's text. Bringing the window
// forward is the caller's.
void ActOnWindowRequest(QWidget& window, DesktopServices& services, const WindowRequest& request);

}  // namespace glyphwell
