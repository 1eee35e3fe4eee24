#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keys/key_facts.h"

namespace glyphwell {

// What the toolkit tells of one key press. Native fields are 0 or empty where the platform gives
// none (offscreen, synthetic events).
struct KeyPress {
  int vk = 0;                   // the virtual-key code the press finds; 0 for none
  std::uint32_t scanCode = 0;   // the X keycode: the evdev code + 8, on X11 and Wayland alike
  std::uint32_t keysym = 0;
  std::string keysymName;       // as xkbcommon names it
  std::string keysymText;       // the keysym's character as UTF-8 (xkbcommon), empty for none
  std::string text;             // what the press typed, UTF-8
  bool shift = false, control = false, alt = false, altGraph = false, meta = false;
  bool keypad = false;          // the toolkit's keypad flag (X11 sets it, Wayland does not)
};

// That press as a browser and the layers below it name it. Nothing where the platform does not
// tell: no scan code means no code value, evdev code or location, rather than a guess.
struct KeyPressFacts {
  int vk = 0;
  std::optional<std::uint32_t> xKeycode;
  std::optional<EvdevFact> evdev;         // name empty for a code the table does not name
  std::optional<std::string_view> code;   // W3C code value
  std::optional<std::string> key;         // W3C key value
  std::optional<std::uint32_t> keysym;
  std::string keysymName;                 // empty where xkbcommon has none
  std::string text;                       // what the press typed; controls as \u escapes
  std::vector<std::string_view> modifiers;  // held, W3C names: "Shift", "Control", "Alt", "AltGraph", "Meta"
  std::optional<KeyLocation> location;
};

KeyPressFacts DescribeKeyPress(const KeyPress& press);

// Value texts shared by the pane, the copy forms and the command line.
std::string KeysymValueText(std::uint32_t keysym);  // "0xFF0D"
std::string HidByteText(int value);                 // "0x07", "0x28", "0x183"
std::string HidUsageText(const HidUsage& usage);    // "0x07:0x28"

}  // namespace glyphwell
