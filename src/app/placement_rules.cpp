#include "app/placement_rules.h"

#include "settings/read_rules.h"

namespace glyphwell {

Placement PlaceWindow(const StoredPlacement& stored, const PlacementArea& area) {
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

}  // namespace glyphwell
