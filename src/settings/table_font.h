#pragma once

#include <QFont>

#include <functional>
#include <optional>

class QWidget;

namespace glyphwell {

class MainWindow;

// Asks the user for a font, starting from `preset`; nothing when the chooser is cancelled.
// Tests put their own answer in place of the dialog; an empty chooser restores it.
using FontChooser = std::function<std::optional<QFont>(const QFont& preset, QWidget* parent)>;
void SetFontChooser(FontChooser chooser);

// The font chosen by the user, given to the three lists at once and stored (FontName, FontSize).
void ChooseTableFont(MainWindow& window);

// The stored table font (FontName, FontSize) given to the three lists at start-up.
void ApplyTableFont(MainWindow& window);

}  // namespace glyphwell
