#pragma once

#include <vector>

#include "settings/settings_merge.h"

namespace glyphwell {

class MainWindow;
class StoredSettings;

// The main window's place between runs: WindowPos keys, in twips.
void RestoreWindowPlacement(MainWindow& window);
void RestoreWindowPlacement(MainWindow& window, const StoredSettings& stored);
void SaveWindowPlacement(MainWindow& window);
// The WindowPos keys as the window stands, for the save at shutdown.
std::vector<SettingEntry> PlacementEntries(MainWindow& window);

// The options panel's width at the default fonts, and its least width, in twips.
constexpr int kOptionsPanelTwips = 2985;

// The main window's smallest size, wider by as much as the options panel has widened for a larger
// font, and kept within the screen's available area, frame included, so that a small screen (or a
// large scale) can still show (and maximise) the whole window. The frame is known only once the
// window is shown: then the least size, the size and the place are fitted to it once more.
void ApplyMinimumSize(MainWindow& window);

}  // namespace glyphwell
