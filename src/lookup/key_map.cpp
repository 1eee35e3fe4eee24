/*
 * Maps the fields of a Linux key event to the Windows virtual-key code the key tables list.
 * VirtualKeyFromEvent runs a chain of lookups in a fixed order and takes the first that answers.
 * The order is: keys only native codes reveal, modifiers, keypad keys, named keys, F1 to F24,
 * letters, then layout-dependent keys by their evdev position and, for events without a scan code,
 * by their US character. Keypad digits carry the same Qt key as top-row digits, so the keypad
 * check must run before any digit is read by position or character.
 */
#include "lookup/key_map.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace glyphwell {

namespace {

// X keysyms that tell what key() cannot.
constexpr std::uint32_t kSymBreak = 0xFF6B;
constexpr std::uint32_t kSymMetaL = 0xFFE7;
constexpr std::uint32_t kSymMetaR = 0xFFE8;
constexpr std::uint32_t kSymSuperR = 0xFFEC;
constexpr std::uint32_t kSymKeypadFirst = 0xFF80;  // KP_Space .. KP_9
constexpr std::uint32_t kSymKeypadLast = 0xFFBD;
constexpr std::uint32_t kSymCalculator = 0x1008FF1D;
constexpr std::uint32_t kSymMyComputer = 0x1008FF33;

// X keycodes (evdev + 8).
constexpr std::uint32_t kScanF13 = 191;
constexpr std::uint32_t kScanF24 = 202;
constexpr std::uint32_t kScanPause = 127;
constexpr std::uint32_t kScanCalculator = 148;
constexpr std::uint32_t kScanMyComputer = 165;
constexpr std::uint32_t kScanMediaSelect = 179;
constexpr std::uint32_t kScanAltL = 64;
constexpr std::uint32_t kScanAltR = 108;
constexpr std::uint32_t kScanWinR = 134;
// Subtracted from an X keycode to get the evdev code that kUsPositions is keyed by.
constexpr std::uint32_t kEvdevOffset = 8;

constexpr int kVkCancel = 3;
constexpr int kVkShift = 16;
constexpr int kVkControl = 17;
constexpr int kVkLeftWin = 91;
constexpr int kVkRightWin = 92;

// Several Qt keys share one code (Tab and Backtab both give 9, the three play/pause keys 179).
// Find returns the first match.
constexpr std::pair<int, int> kNamedKeys[] = {
    {qtkey::kBackspace, 8},       {qtkey::kTab, 9},
    {qtkey::kBacktab, 9},         {qtkey::kClear, 12},
    {qtkey::kReturn, 13},         {qtkey::kEnter, 13},
    {qtkey::kPause, 19},          {qtkey::kCapsLock, 20},
    {qtkey::kEscape, 27},         {qtkey::kSpace, 32},
    {qtkey::kPageUp, 33},         {qtkey::kPageDown, 34},
    {qtkey::kEnd, 35},            {qtkey::kHome, 36},
    {qtkey::kLeft, 37},           {qtkey::kUp, 38},
    {qtkey::kRight, 39},          {qtkey::kDown, 40},
    {qtkey::kPrint, 44},          {qtkey::kSysReq, 44},
    {qtkey::kInsert, 45},         {qtkey::kDelete, 46},
    {qtkey::kHelp, 47},           {qtkey::kMenu, 93},
    {qtkey::kSleep, 95},          {qtkey::kNumLock, 144},
    {qtkey::kScrollLock, 145},    {qtkey::kBack, 166},
    {qtkey::kForward, 167},       {qtkey::kRefresh, 168},
    {qtkey::kReload, 168},        {qtkey::kStop, 169},
    {qtkey::kCancel, 169},        {qtkey::kSearch, 170},
    {qtkey::kFavorites, 171},     {qtkey::kHomePage, 172},
    {qtkey::kVolumeMute, 173},    {qtkey::kVolumeDown, 174},
    {qtkey::kVolumeUp, 175},      {qtkey::kMediaNext, 176},
    {qtkey::kMediaPrevious, 177}, {qtkey::kMediaStop, 178},
    {qtkey::kMediaPlay, 179},     {qtkey::kMediaPause, 179},
    {qtkey::kMediaTogglePlayPause, 179}, {qtkey::kLaunchMail, 180},
    {qtkey::kLaunchMedia, 181},   {qtkey::kTools, 181},
    {qtkey::kExplorer, 182},      {qtkey::kCalculator, 183},
};

// The keys whose code on Windows depends on the layout: each evdev position takes the code of
// the key at that place on a US keyboard, so a key finds one row whatever the layout types.
constexpr std::pair<std::uint32_t, int> kUsPositions[] = {
    {2, 49},   {3, 50},   {4, 51},   {5, 52},   {6, 53},   {7, 54},   {8, 55},   {9, 56},
    {10, 57},  {11, 48},  {12, 189}, {13, 187}, {16, 'Q'}, {17, 'W'}, {18, 'E'}, {19, 'R'},
    {20, 'T'}, {21, 'Y'}, {22, 'U'}, {23, 'I'}, {24, 'O'}, {25, 'P'}, {26, 219}, {27, 221},
    {30, 'A'}, {31, 'S'}, {32, 'D'}, {33, 'F'}, {34, 'G'}, {35, 'H'}, {36, 'J'}, {37, 'K'},
    {38, 'L'}, {39, 186}, {40, 222}, {41, 192}, {43, 220}, {44, 'Z'}, {45, 'X'}, {46, 'C'},
    {47, 'V'}, {48, 'B'}, {49, 'N'}, {50, 'M'}, {51, 188}, {52, 190}, {53, 191}, {57, 32},
    {86, 226},
};

// Without a scan code (synthetic events) the character tells the key, read as a US layout.
constexpr std::pair<std::string_view, int> kUsCharacters[] = {
    {";:", 186}, {"=+", 187}, {",<", 188}, {"-_", 189}, {".>", 190}, {"/?", 191},
    {"`~", 192}, {"[{", 219}, {"\\|", 220}, {"]}", 221}, {"'\"", 222},
};
constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";  // index = the digit under it

// Searches a pair table in order and gives the mapped value of the first entry whose key equals
// `key`.
template <typename Key, std::size_t N>
std::optional<int> Find(const std::pair<Key, int> (&table)[N], Key key) {
  for (const auto& [from, to] : table) {
    if (from == key) return to;
  }
  return std::nullopt;
}

std::optional<int> FromNativeOnly(const KeyEventFields& e) {
  // F13 to F24 by keycode: 191 gives 124 and 202 gives 135.
  if (e.scanCode >= kScanF13 && e.scanCode <= kScanF24) return 124 + static_cast<int>(e.scanCode - kScanF13);
  // Pause held with Control, or a Break keysym, gives kVkCancel ahead of the Pause code that
  // kNamedKeys would give.
  if (e.nativeKey == kSymBreak || (e.scanCode == kScanPause && e.control)) return kVkCancel;
  if (e.nativeKey == kSymCalculator || e.scanCode == kScanCalculator) return 183;
  if (e.nativeKey == kSymMyComputer || e.scanCode == kScanMyComputer) return 182;
  if (e.scanCode == kScanMediaSelect) return 181;
  return std::nullopt;
}

// Qt reports modifier keys by role, so both sides of Shift, and both sides of Control, give one
// code.
std::optional<int> FromModifierKey(const KeyEventFields& e) {
  switch (e.key) {
    case qtkey::kShift: return kVkShift;
    case qtkey::kControl: return kVkControl;
    case qtkey::kAlt:
    case qtkey::kAltGr: return kVkMenu;
    case qtkey::kMeta:
    case qtkey::kSuperL:
    case qtkey::kSuperR:
      // With Shift held, left Alt arrives as Meta on X11.
      if (e.scanCode == kScanAltL || e.scanCode == kScanAltR || e.nativeKey == kSymMetaL || e.nativeKey == kSymMetaR) {
        return kVkMenu;
      }
      // Right Super is told apart by keycode, keysym or Qt key; anything else on these keys counts
      // as the left Windows key.
      if (e.scanCode == kScanWinR || e.nativeKey == kSymSuperR || e.key == qtkey::kSuperR) return kVkRightWin;
      return kVkLeftWin;
    default: return std::nullopt;
  }
}

std::optional<int> FromKeypad(const KeyEventFields& e) {
  // The keysym range also catches keypad keys that arrive without the keypad modifier.
  const bool keypad = e.keypad || (e.nativeKey >= kSymKeypadFirst && e.nativeKey <= kSymKeypadLast);
  if (!keypad) return std::nullopt;
  // Keypad 0 gives 96 and keypad 7 gives 103.
  if (e.key >= qtkey::k0 && e.key <= qtkey::k9) return 96 + (e.key - qtkey::k0);
  switch (e.key) {
    case qtkey::kAsterisk: return 106;
    case qtkey::kPlus: return 107;
    case qtkey::kMinus: return 109;
    // Many layouts put a comma on the keypad's decimal key; it is still the decimal key.
    case qtkey::kPeriod:
    case qtkey::kComma: return 110;
    case qtkey::kSlash: return 111;
    default: return std::nullopt;  // Enter, Clear and navigation are named keys
  }
}

std::optional<int> FromUsCharacter(int key) {
  // The Qt values of digit keys already equal their codes: '5' is 0x35.
  if (key >= qtkey::k0 && key <= qtkey::k9) return key;
  // Only printable ASCII can be read against the US tables; 0 and anything above '~' give no code.
  if (key <= 0 || key > 0x7e) return std::nullopt;
  const char c = static_cast<char>(key);
  if (const auto digit = kShiftedDigits.find(c); digit != std::string_view::npos) {
    // A shifted digit maps to its digit key: '!' sits at index 1 and gives 0x31.
    return qtkey::k0 + static_cast<int>(digit);
  }
  for (const auto& [characters, vk] : kUsCharacters) {
    if (characters.find(c) != std::string_view::npos) return vk;
  }
  return std::nullopt;
}

}  // namespace

int VirtualKeyFromEvent(const KeyEventFields& e) {
  // Auto-repeated releases are dropped so a held key searches once; its repeated presses still
  // map.
  if (e.release && e.autoRepeat) return 0;
  if (const auto vk = FromNativeOnly(e)) return *vk;
  if (const auto vk = FromModifierKey(e)) return *vk;
  if (const auto vk = FromKeypad(e)) return *vk;
  if (const auto vk = Find(kNamedKeys, e.key)) return *vk;
  if (e.key >= qtkey::kF1 && e.key <= qtkey::kF24) return 112 + (e.key - qtkey::kF1);
  // Letters keep their Qt value, which equals the uppercase code, whatever the layout or
  // modifiers.
  if (e.key >= qtkey::kA && e.key <= qtkey::kZ) return e.key;
  // X keycode 10 is evdev 2 and gives 49. A position missing from kUsPositions gives 0 without
  // trying the character.
  if (e.scanCode > kEvdevOffset) return Find(kUsPositions, e.scanCode - kEvdevOffset).value_or(0);
  // Keycodes 1 to 8 reach neither branch and give 0.
  if (e.scanCode == 0) return FromUsCharacter(e.key).value_or(0);
  return 0;
}

}  // namespace glyphwell
