#include "keys/key_press.h"

#include <gtest/gtest.h>

#include <string>

namespace glyphwell {
namespace {

std::string Joined(const std::vector<std::string_view>& list) {
  std::string text;
  for (const std::string_view item : list) text += (text.empty() ? "" : " ") + std::string(item);
  return text;
}

// A press as X11 and Wayland report it: the X keycode (evdev + 8) and the keysym tell the key
// apart where the toolkit's key is the same for both sides.
TEST(KeyPress, TellsThePressedKeyApart) {
  struct Case {
    const char* what;
    KeyPress press;
    const char* code;
    const char* key;
    int evdev;
    const char* evdevName;
    const char* location;
  };
  const Case cases[] = {
      {"right Alt", {18, 108, 0xFFEA, "Alt_R", "", "", false, false, true}, "AltRight", "Alt", 100, "KEY_RIGHTALT", "right"},
      {"AltGr", {18, 108, 0xFE03, "ISO_Level3_Shift", "", "", false, false, false, true}, "AltRight", "AltGraph", 100,
       "KEY_RIGHTALT", "right"},
      {"right Ctrl", {17, 105, 0xFFE4, "Control_R", "", "", false, true}, "ControlRight", "Control", 97, "KEY_RIGHTCTRL", "right"},
      {"left Shift", {16, 50, 0xFFE1, "Shift_L", "", "", true}, "ShiftLeft", "Shift", 42, "KEY_LEFTSHIFT", "left"},
      {"right Shift", {16, 62, 0xFFE2, "Shift_R", "", "", true}, "ShiftRight", "Shift", 54, "KEY_RIGHTSHIFT", "right"},
      {"keypad Enter", {13, 104, 0xFF8D, "KP_Enter", "\r", "\r"}, "NumpadEnter", "Enter", 96, "KEY_KPENTER", "keypad"},
      {"Enter", {13, 36, 0xFF0D, "Return", "\r", "\r"}, "Enter", "Enter", 28, "KEY_ENTER", "standard"},
      {"keypad 1 without Num Lock", {35, 87, 0xFF9C, "KP_End", "", ""}, "Numpad1", "End", 79, "KEY_KP1", "keypad"},
      {"Shift+a", {65, 38, 0x41, "A", "A", "A", true}, "KeyA", "A", 30, "KEY_A", "standard"},
      {"Ctrl+a keeps its letter", {65, 38, 0x61, "a", "a", "\x01", false, true}, "KeyA", "a", 30, "KEY_A", "standard"},
      {"a dead key", {0, 21, 0xFE51, "dead_acute", "", ""}, "Equal", "Dead", 13, "KEY_EQUAL", "standard"},
      {"Cyrillic ef", {65, 38, 0x6C6, "Cyrillic_ef", "\xD1\x84", "\xD1\x84"}, "KeyA", "\xD1\x84", 30, "KEY_A", "standard"},
      {"F13 in the default keymap", {124, 191, 0x1008FF81, "XF86Tools", "", ""}, "F13", "F13", 183, "KEY_F13", "standard"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const KeyPressFacts facts = DescribeKeyPress(c.press);
    EXPECT_EQ(facts.vk, c.press.vk);
    EXPECT_EQ(facts.code.value_or("(none)"), c.code);
    EXPECT_EQ(facts.key.value_or("(none)"), c.key);
    EXPECT_EQ(facts.xKeycode, c.press.scanCode);
    ASSERT_TRUE(facts.evdev);
    EXPECT_EQ(facts.evdev->value, c.evdev);
    EXPECT_EQ(facts.evdev->name, c.evdevName);
    ASSERT_TRUE(facts.location);
    EXPECT_EQ(LocationName(*facts.location), c.location);
    EXPECT_EQ(facts.keysym, c.press.keysym);
    EXPECT_EQ(facts.keysymName, c.press.keysymName);
  }
}

TEST(KeyPress, SaysNothingWhereThePlatformTellsNothing) {
  // Offscreen and synthetic events carry no native codes: no code, evdev or side is guessed.
  KeyPress press;
  press.vk = 16;
  press.shift = true;
  const KeyPressFacts facts = DescribeKeyPress(press);
  EXPECT_FALSE(facts.code || facts.xKeycode || facts.evdev || facts.keysym || facts.location || facts.key);
  EXPECT_EQ(Joined(facts.modifiers), "Shift");
  // A typed character still tells the key value, and the keypad flag the keypad.
  press = {};
  press.text = "7";
  press.keypad = true;
  const KeyPressFacts digit = DescribeKeyPress(press);
  EXPECT_EQ(digit.key, "7");
  EXPECT_EQ(digit.location, KeyLocation::Keypad);
  // A key the table does not name keeps its numbers.
  press = {};
  press.scanCode = 8 + 600;
  const KeyPressFacts unknown = DescribeKeyPress(press);
  ASSERT_TRUE(unknown.evdev);
  EXPECT_EQ(unknown.evdev->value, 600);
  EXPECT_TRUE(unknown.evdev->name.empty());
  EXPECT_FALSE(unknown.code);
}

TEST(KeyPress, ModifiersAndTextAsAReaderSeesThem) {
  KeyPress press{0, 0, 0, "", "", "\t"};
  press.shift = press.control = press.alt = press.altGraph = press.meta = true;
  const KeyPressFacts facts = DescribeKeyPress(press);
  EXPECT_EQ(Joined(facts.modifiers), "Shift Control Alt AltGraph Meta");
  EXPECT_EQ(facts.text, "\\u0009");  // a control character typed shows as its escape
  // A modifier key is held while it goes down, whether or not the toolkit says so.
  const KeyPressFacts rightCtrl = DescribeKeyPress({17, 105, 0xFFE4, "Control_R", "", ""});
  EXPECT_EQ(Joined(rightCtrl.modifiers), "Control");
  EXPECT_EQ(KeysymValueText(0xFF0D), "0xFF0D");
  EXPECT_EQ(KeysymValueText(0x20), "0x0020");
  EXPECT_EQ(HidUsageText({0x0C, 0x224}), "0x0C:0x224");
}

}  // namespace
}  // namespace glyphwell
