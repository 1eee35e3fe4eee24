#pragma once

#include <string>

namespace glyphwell {

// The stored WindowPos texts of one window, as the settings file gave them ("" when absent).
struct StoredPlacement {
  std::string x;
  std::string y;
  std::string wasMaximized;
};

// A rectangle by its left and top edges and its size.
struct Box {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  bool operator==(const Box&) const = default;
};

// Sizes in twips: the screen, the part of it that panels and docks leave to windows (relative to
// the screen's top-left corner), and the window's outer rectangle.
struct PlacementArea {
  double screenWidth = 0;
  double screenHeight = 0;
  Box available;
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
// centre the window on the screen; an X past the right edge puts it flush right; a Y past the
// bottom puts it 1000 twips above the place where its bottom would meet the screen's. Whatever
// place they give is then kept on the available area (KeepOnArea).
Placement PlaceWindow(const StoredPlacement& stored, const PlacementArea& area);

// The place nearest to `outer` (any unit, the same as the area's) at which all of it lies on the
// area. Where it is wider or taller than the area, its left or top edge meets the area's: the
// title bar and the window's menu stay within reach, and only the far side falls off.
Box KeepOnArea(const Box& outer, const Box& area);

}  // namespace glyphwell
