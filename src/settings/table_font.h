#pragma once

class QWidget;

namespace glyphwell {

struct AppState;
class StoredSettings;
class TablesPanel;

// The font chosen by the user, given to the three lists at once and stored (FontName, FontSize).
void ChooseTableFont(const AppState& state, const TablesPanel& tables, QWidget* parent);

// The stored table font (FontName, FontSize) given to the three lists at start-up.
void ApplyTableFont(const AppState& state, const TablesPanel& tables);
void ApplyTableFont(const StoredSettings& stored, const TablesPanel& tables);

}  // namespace glyphwell
