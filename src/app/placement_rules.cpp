#include "app/placement_rules.h"

#include <algorithm>

#include "settings/read_rules.h"

namespace glyphwell {

namespace {

// The near edge wins over the far one, so that a window larger than the area keeps its title bar.
double KeepWithin(double start, double length, double areaStart, double areaLength) {
  return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

// The stored place, before it is kept on the available area.
Placement PlaceByStoredTexts(const StoredPlacement& stored, const PlacementArea& area) {
  const double spareWidth = area.screenWidth - area.windowWidth;
  const double spareHeight = area.screenHeight - area.windowHeight;
  Placement place;
  place.maximized = NumericValue(stored.wasMaximized) == 1.0;
  const auto centred = [&] {
    place.left = spareWidth / 2;
    place.top = spareHeight / 2;
    return place;
  };

  if (stored.x.empty()) return centred();
  const double x = NumericValue(stored.x);
  if (x < 0) return centred();
  place.left = x > spareWidth ? spareWidth : x;

  // A top edge at exactly 0 was never told apart from "no position", and is centred like one.
  if (stored.y.empty() || stored.y == "0") return centred();
  const double y = NumericValue(stored.y);
  if (y < 0) return centred();
  place.top = y < spareHeight ? y : spareHeight - 1000;
  return place;
}

}  // namespace

Box KeepOnArea(const Box& outer, const Box& area) {
  return {KeepWithin(outer.left, outer.width, area.left, area.width),
          KeepWithin(outer.top, outer.height, area.top, area.height), outer.width, outer.height};
}

Placement PlaceWindow(const StoredPlacement& stored, const PlacementArea& area) {
  Placement place = PlaceByStoredTexts(stored, area);
  // On a screen hardly taller than the window, 1000 twips above the bottom is above the top; and
  // a window larger than the screen would be centred with its title bar off it.
  const Box kept = KeepOnArea({place.left, place.top, area.windowWidth, area.windowHeight}, area.available);
  place.left = kept.left;
  place.top = kept.top;
  return place;
}

}  // namespace glyphwell
