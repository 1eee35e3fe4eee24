/*
 * Runs VirtualKeyFromEvent over a table of key events and checks the Windows virtual-key code it
 * returns. Each event is given as a Qt key, keypad and control flags, X keycode, keysym, and
 * release and auto-repeat flags. The cases cover offscreen events with no native codes, where only
 * the Qt key is left, and keys found by their place on the keyboard rather than the character
 * typed. They also cover Wayland and X11 variants of one key, and events that must give 0, such as
 * an auto-repeated release or an event with nothing known.
 */
#include <gtest/gtest.h>

#include "lookup/key_map.h"

using namespace glyphwell;

namespace {

// Named flags keep the aggregate initialisers readable; fields left out take their defaults.
constexpr bool kRelease = true;
constexpr bool kRepeat = true;

// One case: a label for output, the event's fields, and the expected code, with 0 for none.
struct KeyCase {
  const char* what;
  KeyEventFields event;
  int vk;
};

// GoogleTest calls this to print a parameter, so a failing case is named by its label rather than
// shown as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

// Fields: key, keypad, control, scan code (X keycode), keysym, release, auto-repeat.
const KeyCase kCases[] = {
    {"Shift+a is VK_A", {qtkey::kA, false, false, 38, 0x41}, 65},
    {"letter offscreen", {qtkey::kA, false, false, 0, 0}, 65},
    {"Ctrl+letter", {qtkey::kZ, false, true, 52, 0x7a}, 90},
    {"right Shift released", {qtkey::kShift, false, false, 62, 0xFFE2, kRelease}, 16},
    {"right Ctrl", {qtkey::kControl, false, false, 105, 0xFFE4}, 17},
    {"AltGr", {qtkey::kAltGr, false, false, 108, 0xFE03}, 18},
    {"Shift+left Alt arrives as Meta", {qtkey::kMeta, false, false, 64, 0xFFE7}, 18},
    {"left Win, X11", {qtkey::kMeta, false, false, 133, 0xFFEB}, 91},
    {"right Win, X11", {qtkey::kMeta, false, false, 134, 0xFFEC}, 92},
    {"right Win, Wayland", {qtkey::kSuperR, false, false, 134, 0xFFEC}, 92},
    {"Win offscreen", {qtkey::kMeta, false, false, 0, 0}, 91},
    {"numpad 1, X11", {qtkey::k0 + 1, true, false, 87, 0xFFB1}, 97},
    {"numpad 1, Wayland", {qtkey::k0 + 1, false, false, 87, 0xFFB1}, 97},
    {"numpad 0 offscreen", {qtkey::k0, true, false, 0, 0}, 96},
    {"numpad End, NumLock off", {qtkey::kEnd, true, false, 87, 0xFF9C}, 35},
    {"numpad 5, NumLock off", {qtkey::kClear, true, false, 84, 0xFF9D}, 12},
    {"numpad separator", {qtkey::kComma, true, false, 91, 0xFFAC}, 110},
    {"numpad operators", {qtkey::kAsterisk, true, false, 63, 0xFFAA}, 106},
    {"numpad Enter", {qtkey::kEnter, true, false, 104, 0xFF8D}, 13},
    {"numpad slash, Wayland", {qtkey::kSlash, false, false, 106, 0xFFAF}, 111},
    {"plus on the main keys", {qtkey::kPlus, false, false, 21, 0x2B}, 187},
    {"Shift+1", {'!', false, false, 10, 0x21}, 49},
    {"Shift+1 offscreen", {'!', false, false, 0, 0}, 49},
    {"Shift+0 offscreen", {')', false, false, 0, 0}, 48},
    {"AZERTY digit key", {'&', false, false, 10, 0x26}, 49},
    {"German u-umlaut by place", {0xDC, false, false, 34, 0xFC}, 219},
    {"Cyrillic letter by place", {0x0424, false, false, 38, 0x6C6}, 65},
    {"OEM keys offscreen", {'?', false, false, 0, 0}, 191},
    {"backslash offscreen", {'\\', false, false, 0, 0}, 220},
    {"ISO key next to Shift", {'<', false, false, 94, 0x3C}, 226},
    {"Ctrl+Pause", {0, false, true, 127, 0xFF6B}, 3},
    {"Pause", {qtkey::kPause, false, false, 127, 0xFF13}, 19},
    {"F13 has no keysym of its own", {qtkey::kTools, false, false, 191, 0x1008FF81}, 124},
    {"F24", {0, false, false, 202, 0}, 135},
    {"F12", {qtkey::kF1 + 11, false, false, 96, 0xFFC9}, 123},
    {"Shift+Tab", {qtkey::kBacktab, false, false, 23, 0xFE20}, 9},
    {"Space", {qtkey::kSpace, false, false, 65, 0x20}, 32},
    {"Left", {qtkey::kLeft, false, false, 113, 0xFF51}, 37},
    {"Calculator Qt cannot name", {0, false, false, 148, 0x1008FF1D}, 183},
    {"My Computer arrives as media", {qtkey::kLaunchMedia, false, false, 165, 0x1008FF33}, 182},
    {"media select", {qtkey::kLaunchMedia, false, false, 234, 0x1008FF32}, 181},
    {"browser stop", {qtkey::kCancel, false, false, 136, 0xFF69}, 169},
    {"play/pause", {qtkey::kMediaPlay, false, false, 172, 0x1008FF14}, 179},
    {"auto-repeated release", {qtkey::kA, false, false, 38, 0x61, kRelease, kRepeat}, 0},
    {"auto-repeated press still counts", {qtkey::kA, false, false, 38, 0x61, false, kRepeat}, 65},
    {"nothing known", {0, false, false, 0, 0}, 0},
    {"unknown position", {0x1234, false, false, 255, 0}, 0},
};

// Parameterised on KeyCase, so each entry of kCases runs as its own test.
class KeyMapTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyMapTest, GivesTheWindowsCode) {
  EXPECT_EQ(VirtualKeyFromEvent(GetParam().event), GetParam().vk) << GetParam().what;
}

// Makes one instance per kCases entry, each named by the Keys prefix, the suite and test names,
// and the entry's position.
INSTANTIATE_TEST_SUITE_P(Keys, KeyMapTest, testing::ValuesIn(kCases));

}  // namespace
