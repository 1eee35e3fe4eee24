#pragma once

#include <optional>

class QFont;
class QWidget;

namespace glyphwell {

struct AppState;
class StoredSettings;

// Asks for the tables' font, starting from the one they have, and stores the answer (FontName,
// FontSize). What comes back is the font to give the lists; nothing when the user cancelled or
// the name cannot be stored.
std::optional<QFont> ChooseTableFont(const AppState& state, const QFont& current, QWidget* parent);

// The stored table font (FontName, FontSize), as the lists get it at start-up.
QFont StoredTableFont(const AppState& state);
QFont StoredTableFont(const StoredSettings& stored);

}  // namespace glyphwell
