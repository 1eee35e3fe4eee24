#include <gtest/gtest.h>

#include "app/placement_rules.h"

namespace glyphwell {
namespace {

// A 1280 x 800 screen and a 700 x 590 window, in twips: centred at (4650, 3075).
constexpr PlacementArea kArea{19200, 12000, 10500, 8850};
constexpr double kCentreLeft = 4350;
constexpr double kCentreTop = 1575;

struct PlacementCase {
  const char* what;
  StoredPlacement stored;
  Placement expected;
};

class PlaceWindowTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceWindowTest, FollowsTheStoredTexts) {
  const PlacementCase& c = GetParam();
  EXPECT_EQ(PlaceWindow(c.stored, kArea), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceWindowTest,
    ::testing::Values(
        PlacementCase{"first start: no keys", {"", "", ""}, {false, kCentreLeft, kCentreTop}},
        PlacementCase{"an ordinary place", {"1500", "900", "0"}, {false, 1500, 900}},
        PlacementCase{"Y of exactly 0 counts as no place", {"200", "0", "0"}, {false, kCentreLeft, kCentreTop}},
        PlacementCase{"Y of 00 is a place", {"200", "00", ""}, {false, 200, 0}},
        PlacementCase{"X of 0 is a place", {"0", "300", ""}, {false, 0, 300}},
        PlacementCase{"X missing", {"", "300", ""}, {false, kCentreLeft, kCentreTop}},
        PlacementCase{"Y missing", {"300", "", ""}, {false, kCentreLeft, kCentreTop}},
        PlacementCase{"X negative", {"-15", "300", ""}, {false, kCentreLeft, kCentreTop}},
        PlacementCase{"Y negative", {"300", "-15", ""}, {false, kCentreLeft, kCentreTop}},
        PlacementCase{"X past the right edge: flush right", {"19200", "300", ""}, {false, 8700, 300}},
        PlacementCase{"X exactly flush right", {"8700", "300", ""}, {false, 8700, 300}},
        PlacementCase{"Y past the bottom: 1000 above it", {"300", "12000", ""}, {false, 300, 2150}},
        PlacementCase{"Y exactly at the bottom limit", {"300", "3150", ""}, {false, 300, 2150}},
        PlacementCase{"Y just above the bottom limit", {"300", "3149", ""}, {false, 300, 3149}},
        PlacementCase{"maximised with a negative place", {"-60", "-60", "1"}, {true, kCentreLeft, kCentreTop}},
        PlacementCase{"maximised keeps its place to return to", {"1500", "900", "1"}, {true, 1500, 900}},
        PlacementCase{"WasMaximized other than 1", {"1500", "900", "2"}, {false, 1500, 900}},
        PlacementCase{"WasMaximized as 1.0", {"1500", "900", "1.0"}, {true, 1500, 900}},
        PlacementCase{"WasMaximized as text", {"1500", "900", "yes"}, {false, 1500, 900}},
        PlacementCase{"a text that is not a number reads 0", {"abc", "900", ""}, {false, 0, 900}},
        PlacementCase{"leading number of a text", {"120px", "75.5", ""}, {false, 120, 75.5}}));

}  // namespace
}  // namespace glyphwell
