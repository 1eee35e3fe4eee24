#pragma once

namespace glyphwell {

class MainWindow;

// The font chosen by the user, given to the three lists at once and stored (FontName, FontSize).
void ChooseTableFont(MainWindow& window);

// The stored table font (FontName, FontSize) given to the three lists at start-up.
void ApplyTableFont(MainWindow& window);

}  // namespace glyphwell
