#include "keys/key_press.h"

#include <utility>

#include "base/hex_digits.h"

namespace glyphwell {

namespace {

constexpr std::uint32_t kEvdevOffset = 8;
// Dead keys (dead_grave .. dead_greek and their kin) type nothing by themselves.
constexpr std::uint32_t kFirstDeadKeysym = 0xFE50;
constexpr std::uint32_t kLastDeadKeysym = 0xFE93;

// A text a browser would give as the key value: something visible, not a control character.
bool Printable(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

// The typed text with its control characters written as \u escapes, so that every one shows.
std::string VisibleText(std::string_view text) {
  std::string visible;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) visible += "\\u" + UpperHex(byte, 4);
    else visible += c;
  }
  return visible;
}

std::optional<std::string> KeyValue(const KeyPress& press) {
  if (press.keysym != 0) {
    if (const auto named = NamedKeyOfKeysym(press.keysym)) return std::string(*named);
    if (press.keysym >= kFirstDeadKeysym && press.keysym <= kLastDeadKeysym) return "Dead";
    if (Printable(press.keysymText)) return press.keysymText;
    return "Unidentified";
  }
  // Without a keysym only a typed character tells the key value; a control character does not.
  if (Printable(press.text)) return press.text;
  return std::nullopt;
}

}  // namespace

KeyPressFacts DescribeKeyPress(const KeyPress& press) {
  KeyPressFacts facts;
  facts.vk = press.vk;
  if (press.scanCode != 0) {
    facts.xKeycode = press.scanCode;
    if (press.scanCode >= kEvdevOffset) {
      const int evdev = static_cast<int>(press.scanCode - kEvdevOffset);
      const PhysicalKey* key = PhysicalKeyOfEvdev(evdev);
      facts.evdev = EvdevFact{key ? key->evdev.name : std::string_view(), evdev};
      if (key && !key->code.empty()) facts.code = key->code;
      facts.location = key ? key->location : KeyLocation::Standard;
    }
  } else if (press.keypad) {
    facts.location = KeyLocation::Keypad;
  }
  facts.key = KeyValue(press);
  if (press.keysym != 0) {
    facts.keysym = press.keysym;
    facts.keysymName = press.keysymName;
  }
  facts.text = VisibleText(press.text);
  // A modifier key counts as held while it goes down, as a browser's getModifierState() says; the
  // toolkits do not all report it so.
  const auto is = [&facts](std::string_view name) { return facts.key && *facts.key == name; };
  const std::pair<bool, std::string_view> held[] = {{press.shift || is("Shift"), "Shift"},
                                                    {press.control || is("Control"), "Control"},
                                                    {press.alt || is("Alt"), "Alt"},
                                                    {press.altGraph || is("AltGraph"), "AltGraph"},
                                                    {press.meta || is("Meta"), "Meta"}};
  for (const auto& [down, name] : held) {
    if (down) facts.modifiers.push_back(name);
  }
  return facts;
}

std::string KeysymValueText(std::uint32_t keysym) { return "0x" + UpperHex(keysym, 4); }
std::string HidByteText(int value) { return "0x" + UpperHex(static_cast<unsigned long>(value), 2); }
std::string HidUsageText(const HidUsage& usage) { return HidByteText(usage.page) + ":" + HidByteText(usage.usage); }

}  // namespace glyphwell
