#pragma once

#include <string>

namespace glyphwell {

// The stored WindowPos texts of one window, as the settings file gave them ("" when absent).
struct StoredPlacement {
  std::string x;
  std::string y;
  std::string wasMaximized;
};

// Sizes in twips: the screen, and the window's outer rectangle.
struct PlacementArea {
  double screenWidth = 0;
  double screenHeight = 0;
  double windowWidth = 0;
  double windowHeight = 0;
};

// Where the window goes (outer left and top in twips, relative to the screen) and whether it
// starts maximised. A maximised window keeps the place as the one it returns to.
struct Placement {
  bool maximized = false;
  double left = 0;
  double top = 0;
  bool operator==(const Placement&) const = default;
};

// The rules that turn stored texts into a place: no X, a negative X or Y, or a Y of exactly "0"
// centre the window; an X past the right edge puts it flush right; a Y past the bottom puts it
// 1000 twips above the place where its bottom would meet the screen's.
Placement PlaceWindow(const StoredPlacement& stored, const PlacementArea& area);

}  // namespace glyphwell
