#pragma once

class QWidget;

namespace glyphwell {

class MainWindow;

// The main window's place between runs: WindowPos keys, in twips.
void RestoreWindowPlacement(MainWindow& window);
void SaveWindowPlacement(MainWindow& window);

// The middle of the primary screen along one axis; a maximised window stays where it is.
void CenterFormHorizontally(QWidget& window);
void CenterFormVertically(QWidget& window);

// The main window's smallest size, kept within the screen so that a small screen can still show
// (and maximise) the whole window.
void ApplyMinimumSize(QWidget& window);

}  // namespace glyphwell
