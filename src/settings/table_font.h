#pragma once

namespace glyphwell {

class MainWindow;

// The stored table font (FontName, FontSize) given to the three lists at start-up.
void ApplyTableFont(MainWindow& window);

}  // namespace glyphwell
