#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glyphwell {

// An X11 keysym as xkbcommon names it: "Return", 0xFF0D.
struct KeysymFact {
  std::string_view name;
  std::uint32_t value;
};

// A Linux input event code as <linux/input-event-codes.h> names it: "KEY_ENTER", 28.
struct EvdevFact {
  std::string_view name;
  int value;
};

// A USB HID usage: page 0x07 (keyboard), 0x0C (consumer), 0x01 (generic desktop), 0x09 (buttons).
struct HidUsage {
  int page = 0;
  int usage = 0;
  friend bool operator==(const HidUsage&, const HidUsage&) = default;
};

// Where a key sits, as KeyboardEvent.location tells it.
enum class KeyLocation { Standard, Left, Right, Keypad };
std::string_view LocationName(KeyLocation location);  // "standard", "left", "right", "keypad"

// One key of a keyboard, or a mouse button, as each layer names it.
struct PhysicalKey {
  std::string_view code;       // the W3C KeyboardEvent.code value; empty where it has none
  EvdevFact evdev;             // name empty where Linux has none
  std::array<HidUsage, 2> hid; // page 0: none
  KeyLocation location = KeyLocation::Standard;
};

// What every layer calls the keys of one Windows virtual-key code. A layer with nothing for the
// code has an empty list.
struct KeyFacts {
  int vk = 0;
  std::optional<std::string> vkName;    // the table's constant; none where it has "(no constant)"
  std::vector<std::string_view> codes;  // W3C code values, the main keyboard's key first
  std::vector<std::string_view> keys;   // W3C key values: named keys, or the US layout's characters
  std::optional<int> keyCode;           // the legacy keyCode as Chromium-based browsers report it
  std::vector<KeysymFact> keysyms;
  std::vector<EvdevFact> evdev;
  std::vector<HidUsage> hid;
};

// The facts of a virtual-key code 1 to 254; nothing for any other number.
std::optional<KeyFacts> DescribeKey(int vk);

// Every physical key the program knows, and the one an evdev code belongs to (nothing for an
// unknown code).
std::span<const PhysicalKey> PhysicalKeys();
const PhysicalKey* PhysicalKeyOfEvdev(int evdev);

// Every keysym the key table names, and the other names xkbcommon accepts for some of them
// ("Page_Up" for "Prior").
std::span<const KeysymFact> Keysyms();
std::span<const KeysymFact> KeysymAliases();

// The W3C key value of a keysym that names a key rather than a character ("Enter" for Return);
// nothing for the keysyms of characters.
std::optional<std::string_view> NamedKeyOfKeysym(std::uint32_t keysym);

// A virtual-key code that a name stands for, and in which layer: "code", "key", "keysym",
// "evdev" or "constant".
struct KeyNameMatch {
  int vk;
  std::string_view layer;
  std::string name;  // as the layer spells it
};

// The virtual-key codes a name stands for, in code order, each once: a W3C code or key value,
// an X11 keysym name, an evdev name or a virtual-key constant, matched without regard to case.
// A prefix names its layer and is then required to match there: "XK_" (also "XKB_KEY_",
// "XF86XK_") for keysyms, "KEY_" or "BTN_" for evdev, "VK_" for constants; without one every
// layer is tried, evdev names and constants without their prefixes too ("ENTER", "RETURN").
std::vector<KeyNameMatch> FindKeysByName(std::string_view name);

// The copy forms of the key table after its numbered ones: the W3C code value, the evdev name,
// the keysym name. Each gives the key's first value in that layer, nothing where it has none.
struct KeyForm {
  std::string_view key;      // what the settings file stores
  std::string_view caption;  // what the copy list shows
};
std::span<const KeyForm> KeyForms();
std::optional<std::string> KeyFormText(std::string_view key, int vk);

}  // namespace glyphwell
