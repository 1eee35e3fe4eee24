/*
 * Pins the placement rules with parameterised GoogleTest suites. PlaceWindow turns the three
 * stored texts (X, Y and WasMaximized) and a PlacementArea into a Placement, in twips. KeepOnArea
 * moves a window's outer box onto an available box, here in pixels. Each case carries a
 * description that is printed with a failure.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "app/placement_rules.h"

namespace glyphwell {
namespace {

// A 1280 x 800 screen, all of it free for windows, and a 700 x 590 window, in twips: centred at
// (4350, 1575).
constexpr PlacementArea kArea{19200, 12000, {0, 0, 19200, 12000}, 10500, 8850};
// (19200 - 10500) / 2 = 4350 and (12000 - 8850) / 2 = 1575: the window centred on the screen.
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

// A missing, negative or exactly "0" X or Y centres the window, while "00" and an X of 0 are
// places. A text reads as its leading number, or as 0. A window passing the right edge goes flush
// right at 19200 - 10500 = 8700. One whose bottom reaches the screen's bottom, from Y 3150 since
// 3150 + 8850 = 12000, moves to 1000 above it: 12000 - 8850 - 1000 = 2150. WasMaximized counts
// only when it reads as 1.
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

// Every place kept on the part of the screen left to windows, so that the title bar is within reach
// and the bottom edge shows wherever the window fits. At twice the scale a 1920 x 1080 screen is
// 960 x 540 pixels (14400 x 8100 twips): shorter than the window's least height of 590 (8850).
constexpr Box kWholeSmall{0, 0, 14400, 8100};
// The 8850-tall window does not fit the 8100 height, so its top goes to 0; centring across gives
// (14400 - 10500) / 2 = 1950.
constexpr PlacementArea kTaller{14400, 8100, kWholeSmall, 10500, 8850};
// A 7800-tall window is centred at 150, and 1000 above the bottom would be 8100 - 7800 - 1000 =
// -700, so its top is held at 0.
constexpr PlacementArea kNearlyAsTall{14400, 8100, kWholeSmall, 10500, 7800};
// A 10500-wide window on 9000 has its left edge at 0 while its top is centred as usual, at 1575.
constexpr PlacementArea kWider{9000, 12000, {0, 0, 9000, 12000}, 10500, 8850};
// The 1280 x 800 screen with a 40-pixel panel along one edge, or a 60-pixel dock along another.
constexpr PlacementArea kPanelAbove{19200, 12000, {0, 600, 19200, 11400}, 10500, 8850};
// Box holds left, top, width and height; at 19200 twips to 1280 pixels a pixel is 15 twips, so the
// panel is 600 and the dock 900.
constexpr PlacementArea kPanelBelow{19200, 12000, {0, 0, 19200, 11400}, 10500, 8850};
constexpr PlacementArea kDockLeft{19200, 12000, {900, 0, 18300, 12000}, 10500, 8850};
// The area ends at 18300 here, so flush right is 18300 - 10500 = 7800.
constexpr PlacementArea kDockRight{19200, 12000, {0, 0, 18300, 12000}, 10500, 8850};

struct AreaCase {
  const char* what;
  PlacementArea area;
  StoredPlacement stored;
  Placement expected;
};

// Lets GoogleTest name a failing parameter by its description instead of dumping its bytes.
void PrintTo(const AreaCase& c, std::ostream* out) { *out << c.what; }

class PlaceOnAreaTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(PlaceOnAreaTest, KeepsTheWindowOnTheAvailableArea) {
  const AreaCase& c = GetParam();
  const Placement place = PlaceWindow(c.stored, c.area);
  EXPECT_EQ(place, c.expected) << c.what;
  // Whatever the case, the top-left corner is on the area.
  EXPECT_GE(place.left, c.area.available.left) << c.what;
  EXPECT_GE(place.top, c.area.available.top) << c.what;
}

// The 1000-above move is taken from the screen's bottom, then the window is kept on the available
// area. Under a panel below, a Y of 12000 gives 2150, whose bottom at 11000 clears the panel. A Y
// of 3100, short of the 3150 limit, leaves the bottom at 11950 behind the panel, and it is pulled
// up to 11400 - 8850 = 2550. Centring uses the whole screen, and 1575 already clears a panel
// above.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceOnAreaTest,
    ::testing::Values(
        AreaCase{"taller than the screen, first start: centred across, top at the top",
                 kTaller, {"", "", ""}, {false, 1950, 0}},
        AreaCase{"taller than the screen, a place past the bottom", kTaller, {"1500", "9000", ""}, {false, 1500, 0}},
        AreaCase{"taller than the screen, an ordinary place", kTaller, {"1500", "900", ""}, {false, 1500, 0}},
        AreaCase{"taller than the screen, maximised", kTaller, {"1500", "900", "1"}, {true, 1500, 0}},
        AreaCase{"taller than the screen, a place above the top: centred, top at the top",
                 kTaller, {"1500", "-300", ""}, {false, 1950, 0}},
        AreaCase{"nearly as tall, first start: centred", kNearlyAsTall, {"", "", ""}, {false, 1950, 150}},
        AreaCase{"nearly as tall, past the bottom: 1000 above would be off the top",
                 kNearlyAsTall, {"1500", "9000", ""}, {false, 1500, 0}},
        AreaCase{"nearly as tall, exactly at the bottom limit", kNearlyAsTall, {"1500", "300", ""}, {false, 1500, 0}},
        AreaCase{"nearly as tall, just above the bottom limit", kNearlyAsTall, {"1500", "299", ""}, {false, 1500, 299}},
        AreaCase{"wider than the screen, first start: left edge on it", kWider, {"", "", ""}, {false, 0, 1575}},
        AreaCase{"wider than the screen, past the right edge", kWider, {"300", "900", ""}, {false, 0, 900}},
        AreaCase{"a panel above: a place under it", kPanelAbove, {"1500", "300", ""}, {false, 1500, 600}},
        AreaCase{"a panel above: centred clear of it", kPanelAbove, {"", "", ""}, {false, kCentreLeft, kCentreTop}},
        AreaCase{"a panel above: maximised returns below it", kPanelAbove, {"1500", "60", "1"}, {true, 1500, 600}},
        AreaCase{"a panel below: past the bottom, 1000 above clears it", kPanelBelow, {"300", "12000", ""},
                 {false, 300, 2150}},
        AreaCase{"a panel below: a bottom edge behind it", kPanelBelow, {"300", "3100", ""}, {false, 300, 2550}},
        AreaCase{"a dock on the left: a place behind it", kDockLeft, {"0", "900", ""}, {false, 900, 900}},
        AreaCase{"a dock on the left: flush right", kDockLeft, {"19200", "900", ""}, {false, 8700, 900}},
        AreaCase{"a dock on the right: flush right is behind it", kDockRight, {"19200", "900", ""}, {false, 7800, 900}},
        AreaCase{"a dock on the right: a place that clears it", kDockRight, {"7800", "900", ""}, {false, 7800, 900}}));

// In pixels, on a second screen to the right of a 1920-pixel one, below a 30-pixel panel.
constexpr Box kSecondScreen{1920, 30, 1280, 770};

// A window's outer box and where KeepOnArea must leave it; in every row the size is unchanged.
struct KeepCase {
  const char* what;
  Box outer;
  Box expected;
};

void PrintTo(const KeepCase& c, std::ostream* out) { *out << c.what; }

class KeepOnAreaTest : public ::testing::TestWithParam<KeepCase> {};

TEST_P(KeepOnAreaTest, MovesNoFurtherThanItMust) {
  const KeepCase& c = GetParam();
  // The area runs from x 1920 to 3200 and from y 30 to 800.
  EXPECT_EQ(KeepOnArea(c.outer, kSecondScreen), c.expected) << c.what;
}

// Each edge is crossed back by no more than it takes: 2600 + 700 passes 3200, so x becomes 3200 -
// 700 = 2500, and 300 + 590 passes 800, so y becomes 210. A box larger than the area has its
// top-left corner put at (1920, 30), wherever it started.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeepOnAreaTest,
    ::testing::Values(KeepCase{"on the area: stays", {2000, 100, 700, 590}, {2000, 100, 700, 590}},
                      KeepCase{"filling the area exactly: stays", {1920, 30, 1280, 770}, {1920, 30, 1280, 770}},
                      KeepCase{"on the screen to the left", {1500, 100, 700, 590}, {1920, 100, 700, 590}},
                      KeepCase{"off the right edge", {2600, 100, 700, 590}, {2500, 100, 700, 590}},
                      KeepCase{"under the panel", {2000, 10, 700, 590}, {2000, 30, 700, 590}},
                      KeepCase{"off the bottom", {2000, 300, 700, 590}, {2000, 210, 700, 590}},
                      KeepCase{"off the top and the left at once", {1000, -500, 700, 590}, {1920, 30, 700, 590}},
                      KeepCase{"larger than the area: its top-left corner on it", {1800, 0, 1400, 900},
                               {1920, 30, 1400, 900}},
                      KeepCase{"larger and far below: still its top-left corner", {2500, 2000, 1400, 900},
                               {1920, 30, 1400, 900}}));

}  // namespace
}  // namespace glyphwell
