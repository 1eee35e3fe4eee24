#include "keys/key_facts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "keys/key_press.h"

namespace glyphwell {
namespace {

template <typename List>
std::string Joined(const List& list) {
  std::string text;
  for (const auto& item : list) {
    if (!text.empty()) text += ' ';
    text += std::string(item);
  }
  return text;
}

std::string Keysyms(const KeyFacts& facts) {
  std::string text;
  for (const KeysymFact& keysym : facts.keysyms) text += (text.empty() ? "" : " ") + std::string(keysym.name) + "=" + KeysymValueText(keysym.value);
  return text;
}
std::string Evdev(const KeyFacts& facts) {
  std::string text;
  for (const EvdevFact& evdev : facts.evdev) text += (text.empty() ? "" : " ") + std::string(evdev.name) + "=" + std::to_string(evdev.value);
  return text;
}
std::string Hid(const KeyFacts& facts) {
  std::string text;
  for (const HidUsage& usage : facts.hid) text += (text.empty() ? "" : " ") + HidUsageText(usage);
  return text;
}

// The keys people look up most, in every layer. The W3C and HID values come from their public
// tables and nothing on the machine holds them, so they are pinned here; the evdev and keysym
// values are held against the system headers as well (system_headers_test.cpp).
TEST(KeyFacts, TheKeysPeopleUseMost) {
  struct Case {
    int vk;
    const char* codes;
    const char* keys;
    int keyCode;
    const char* keysyms;
    const char* evdev;
    const char* hid;
  };
  const Case cases[] = {
      {13, "Enter NumpadEnter", "Enter", 13, "Return=0xFF0D KP_Enter=0xFF8D", "KEY_ENTER=28 KEY_KPENTER=96", "0x07:0x28 0x07:0x58"},
      {16, "ShiftLeft ShiftRight", "Shift", 16, "Shift_L=0xFFE1 Shift_R=0xFFE2", "KEY_LEFTSHIFT=42 KEY_RIGHTSHIFT=54", "0x07:0xE1 0x07:0xE5"},
      {17, "ControlLeft ControlRight", "Control", 17, "Control_L=0xFFE3 Control_R=0xFFE4", "KEY_LEFTCTRL=29 KEY_RIGHTCTRL=97", "0x07:0xE0 0x07:0xE4"},
      {18, "AltLeft AltRight", "Alt AltGraph", 18, "Alt_L=0xFFE9 Alt_R=0xFFEA ISO_Level3_Shift=0xFE03 Meta_L=0xFFE7 Meta_R=0xFFE8",
       "KEY_LEFTALT=56 KEY_RIGHTALT=100", "0x07:0xE2 0x07:0xE6"},
      {165, "AltRight", "Alt AltGraph", 18, "Alt_R=0xFFEA ISO_Level3_Shift=0xFE03 Meta_R=0xFFE8", "KEY_RIGHTALT=100", "0x07:0xE6"},
      {160, "ShiftLeft", "Shift", 16, "Shift_L=0xFFE1", "KEY_LEFTSHIFT=42", "0x07:0xE1"},
      {27, "Escape", "Escape", 27, "Escape=0xFF1B", "KEY_ESC=1", "0x07:0x29"},
      {8, "Backspace", "Backspace", 8, "BackSpace=0xFF08", "KEY_BACKSPACE=14", "0x07:0x2A"},
      {9, "Tab", "Tab", 9, "Tab=0xFF09 ISO_Left_Tab=0xFE20", "KEY_TAB=15", "0x07:0x2B"},
      {32, "Space", " ", 32, "space=0x0020", "KEY_SPACE=57", "0x07:0x2C"},
      {38, "ArrowUp Numpad8", "ArrowUp", 38, "Up=0xFF52 KP_Up=0xFF97", "KEY_UP=103 KEY_KP8=72", "0x07:0x52 0x07:0x60"},
      {46, "Delete NumpadDecimal", "Delete", 46, "Delete=0xFFFF KP_Delete=0xFF9F", "KEY_DELETE=111 KEY_KPDOT=83", "0x07:0x4C 0x07:0x63"},
      {65, "KeyA", "a A", 65, "a=0x0061 A=0x0041", "KEY_A=30", "0x07:0x04"},
      {49, "Digit1", "1 !", 49, "1=0x0031 exclam=0x0021", "KEY_1=2", "0x07:0x1E"},
      {91, "MetaLeft", "Meta", 91, "Super_L=0xFFEB", "KEY_LEFTMETA=125", "0x07:0xE3"},
      {93, "ContextMenu", "ContextMenu", 93, "Menu=0xFF67", "KEY_COMPOSE=127", "0x07:0x65"},
      {97, "Numpad1", "1", 97, "KP_1=0xFFB1", "KEY_KP1=79", "0x07:0x59"},
      {116, "F5", "F5", 116, "F5=0xFFC2", "KEY_F5=63", "0x07:0x3E"},
      {124, "F13", "F13", 124, "F13=0xFFCA XF86Tools=0x1008FF81", "KEY_F13=183", "0x07:0x68"},
      {173, "AudioVolumeMute", "AudioVolumeMute", 173, "XF86AudioMute=0x1008FF12", "KEY_MUTE=113", "0x0C:0xE2 0x07:0x7F"},
      {174, "AudioVolumeDown", "AudioVolumeDown", 174, "XF86AudioLowerVolume=0x1008FF11", "KEY_VOLUMEDOWN=114", "0x0C:0xEA 0x07:0x81"},
      {175, "AudioVolumeUp", "AudioVolumeUp", 175, "XF86AudioRaiseVolume=0x1008FF13", "KEY_VOLUMEUP=115", "0x0C:0xE9 0x07:0x80"},
      {179, "MediaPlayPause", "MediaPlayPause", 179, "XF86AudioPlay=0x1008FF14 XF86AudioPause=0x1008FF31", "KEY_PLAYPAUSE=164", "0x0C:0xCD"},
      {166, "BrowserBack", "BrowserBack", 166, "XF86Back=0x1008FF26", "KEY_BACK=158", "0x0C:0x224"},
      {183, "LaunchApp2", "LaunchApplication2", 183, "XF86Calculator=0x1008FF1D", "KEY_CALC=140", "0x0C:0x192"},
      {186, "Semicolon", "; :", 186, "semicolon=0x003B colon=0x003A", "KEY_SEMICOLON=39", "0x07:0x33"},
      {187, "Equal", "= +", 187, "equal=0x003D plus=0x002B", "KEY_EQUAL=13", "0x07:0x2E"},
      {189, "Minus", "- _", 189, "minus=0x002D underscore=0x005F", "KEY_MINUS=12", "0x07:0x2D"},
      {222, "Quote", "' \"", 222, "apostrophe=0x0027 quotedbl=0x0022", "KEY_APOSTROPHE=40", "0x07:0x34"},
      {226, "IntlBackslash", "< >", 226, "less=0x003C greater=0x003E", "KEY_102ND=86", "0x07:0x64"},
      {95, "Sleep", "Standby", 95, "XF86Sleep=0x1008FF2F", "KEY_SLEEP=142", "0x01:0x82"},
      {1, "", "", -1, "", "BTN_LEFT=272", "0x09:0x01"},
      {229, "", "Process", 229, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vk);
    const std::optional<KeyFacts> facts = DescribeKey(c.vk);
    ASSERT_TRUE(facts);
    EXPECT_EQ(Joined(facts->codes), c.codes);
    EXPECT_EQ(Joined(facts->keys), c.keys);
    EXPECT_EQ(facts->keyCode.value_or(-1), c.keyCode);
    EXPECT_EQ(Keysyms(*facts), c.keysyms);
    EXPECT_EQ(Evdev(*facts), c.evdev);
    EXPECT_EQ(Hid(*facts), c.hid);
  }
}

// Every number 1 to 254 is a code with a record, empty where no layer has the key; the constant
// is the table's own, none where the table has "(no constant)".
TEST(KeyFacts, EveryCodeHasARecord) {
  for (int vk = 1; vk <= 254; ++vk) EXPECT_TRUE(DescribeKey(vk)) << vk;
  for (const int outside : {0, 255, -1, 256}) EXPECT_FALSE(DescribeKey(outside)) << outside;
  EXPECT_EQ(DescribeKey(13)->vkName, "VK_RETURN");
  EXPECT_EQ(DescribeKey(108)->vkName, "VK_SEPARATOR");
  const KeyFacts unassigned = *DescribeKey(7);
  EXPECT_FALSE(unassigned.vkName);
  EXPECT_TRUE(unassigned.codes.empty() && unassigned.keys.empty() && unassigned.keysyms.empty() &&
              unassigned.evdev.empty() && unassigned.hid.empty() && !unassigned.keyCode);
}

TEST(KeyFacts, FindsAKeyByAnyLayersName) {
  struct Case {
    const char* name;
    std::vector<int> codes;
    const char* layer;  // of the first match
  };
  const Case cases[] = {
      {"KEY_ENTER", {13}, "evdev"},
      {"key_enter", {13}, "evdev"},
      {"ENTER", {13}, "code"},           // code and key value Enter; evdev KEY_ENTER without its prefix
      {"XK_Return", {13}, "keysym"},
      {"Return", {13}, "constant"},      // VK_RETURN without its prefix, and the keysym
      {"XKB_KEY_Return", {13}, "keysym"},
      {"NumpadEnter", {13}, "code"},
      {"ArrowUp", {38}, "code"},
      {"F5", {116}, "constant"},            // VK_F5 without its prefix, the code and the key value
      {"AudioVolumeMute", {173}, "code"},
      {"XF86AudioMute", {173}, "keysym"},
      {"XF86XK_AudioMute", {173}, "keysym"},
      {"KEY_LEFTMETA", {91}, "evdev"},
      {"LEFTMETA", {91}, "evdev"},
      {"VK_LWIN", {91}, "constant"},
      {"ShiftLeft", {16, 160}, "code"},
      {"Shift", {16, 160, 161}, "constant"},  // VK_SHIFT, then the key value of all three
      {"Page_Up", {33}, "keysym"},            // xkbcommon's other name for Prior
      {"BTN_LEFT", {1}, "evdev"},
      {"KEY_BACK", {166}, "evdev"},           // a prefix keeps to its layer: not VK_BACK
      {"BACK", {8, 166}, "constant"},
      {"a", {65}, "constant"},              // VK_A without its prefix, the key value and the keysym
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<KeyNameMatch> found = FindKeysByName(c.name);
    std::vector<int> codes;
    for (const KeyNameMatch& match : found) codes.push_back(match.vk);
    EXPECT_EQ(codes, c.codes);
    if (!found.empty()) {
      EXPECT_EQ(found.front().layer, c.layer);
    }
  }
  // Left without a prefix is the arrow, never the mouse button (BTN_LEFT keeps its prefix).
  const auto left = FindKeysByName("Left");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left.front().vk, 37);
  for (const char* nothing : {"", "KEY_", "XK_Nothing", "VK_NOTHING", "Enterr", "KEY_Return"}) {
    EXPECT_TRUE(FindKeysByName(nothing).empty()) << nothing;
  }
}

TEST(KeyFacts, CopyFormsGiveTheFirstValueOfTheirLayer) {
  EXPECT_EQ(KeyFormText("code", 13), "Enter");
  EXPECT_EQ(KeyFormText("evdev", 13), "KEY_ENTER");
  EXPECT_EQ(KeyFormText("keysym", 13), "Return");
  EXPECT_EQ(KeyFormText("keysym", 173), "XF86AudioMute");
  EXPECT_FALSE(KeyFormText("code", 7));
  EXPECT_FALSE(KeyFormText("evdev", 229));
  EXPECT_FALSE(KeyFormText("nonsense", 13));
}

}  // namespace
}  // namespace glyphwell
