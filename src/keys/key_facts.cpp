/*
 * Relates each number from 1 to 254 (the virtual-key codes) to the physical keys that send it, the
 * key values, browser keyCode, X11 keysyms and HID usages, and answers lookups by number, by evdev
 * code, by keysym number and by name. Three constexpr tables hold the data: physical keys,
 * keysyms, and one row per code that names its keys and keysyms in space-separated lists. Static
 * asserts check at compile time that every such name resolves and that no two keys share an evdev
 * code or code value. Describe joins a row with the other two tables into KeyFacts. AllKeyFacts
 * builds all 254 once, and the public lookups read from that cache.
 */
#include "keys/key_facts.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "base/hex_digits.h"
#include "tables/table_data.h"

namespace glyphwell {

namespace {

// K, C, D and B each build a HidUsage from a fixed page number and the usage given, so a table row
// can spell a usage as one short call on the page its trailing comment names.
constexpr HidUsage K(int usage) { return {0x07, usage}; }  // keyboard page
constexpr HidUsage C(int usage) { return {0x0C, usage}; }  // consumer page
constexpr HidUsage D(int usage) { return {0x01, usage}; }  // generic desktop page
constexpr HidUsage B(int usage) { return {0x09, usage}; }  // button page

// Short aliases that keep each physical-key row on one line. Describe copies no location into
// KeyFacts; callers see it only through PhysicalKeys().
constexpr KeyLocation kLeft = KeyLocation::Left;
constexpr KeyLocation kRight = KeyLocation::Right;
constexpr KeyLocation kPad = KeyLocation::Keypad;
constexpr KeyLocation kStd = KeyLocation::Standard;

// The keys: the W3C code values and the USB HID usages from the UI Events code and HID usage
// tables, the evdev names and numbers from the kernel's input-event-codes.h, related as the
// kernel's HID driver relates them. A key without a code value is named by its evdev name.
constexpr PhysicalKey kPhysicalKeys[] = {
    {"KeyA", {"KEY_A", 30}, {K(0x04)}, kStd},
    {"KeyB", {"KEY_B", 48}, {K(0x05)}, kStd},
    {"KeyC", {"KEY_C", 46}, {K(0x06)}, kStd},
    {"KeyD", {"KEY_D", 32}, {K(0x07)}, kStd},
    {"KeyE", {"KEY_E", 18}, {K(0x08)}, kStd},
    {"KeyF", {"KEY_F", 33}, {K(0x09)}, kStd},
    {"KeyG", {"KEY_G", 34}, {K(0x0A)}, kStd},
    {"KeyH", {"KEY_H", 35}, {K(0x0B)}, kStd},
    {"KeyI", {"KEY_I", 23}, {K(0x0C)}, kStd},
    {"KeyJ", {"KEY_J", 36}, {K(0x0D)}, kStd},
    {"KeyK", {"KEY_K", 37}, {K(0x0E)}, kStd},
    {"KeyL", {"KEY_L", 38}, {K(0x0F)}, kStd},
    {"KeyM", {"KEY_M", 50}, {K(0x10)}, kStd},
    {"KeyN", {"KEY_N", 49}, {K(0x11)}, kStd},
    {"KeyO", {"KEY_O", 24}, {K(0x12)}, kStd},
    {"KeyP", {"KEY_P", 25}, {K(0x13)}, kStd},
    {"KeyQ", {"KEY_Q", 16}, {K(0x14)}, kStd},
    {"KeyR", {"KEY_R", 19}, {K(0x15)}, kStd},
    {"KeyS", {"KEY_S", 31}, {K(0x16)}, kStd},
    {"KeyT", {"KEY_T", 20}, {K(0x17)}, kStd},
    {"KeyU", {"KEY_U", 22}, {K(0x18)}, kStd},
    {"KeyV", {"KEY_V", 47}, {K(0x19)}, kStd},
    {"KeyW", {"KEY_W", 17}, {K(0x1A)}, kStd},
    {"KeyX", {"KEY_X", 45}, {K(0x1B)}, kStd},
    {"KeyY", {"KEY_Y", 21}, {K(0x1C)}, kStd},
    {"KeyZ", {"KEY_Z", 44}, {K(0x1D)}, kStd},
    {"Digit1", {"KEY_1", 2}, {K(0x1E)}, kStd},
    {"Digit2", {"KEY_2", 3}, {K(0x1F)}, kStd},
    {"Digit3", {"KEY_3", 4}, {K(0x20)}, kStd},
    {"Digit4", {"KEY_4", 5}, {K(0x21)}, kStd},
    {"Digit5", {"KEY_5", 6}, {K(0x22)}, kStd},
    {"Digit6", {"KEY_6", 7}, {K(0x23)}, kStd},
    {"Digit7", {"KEY_7", 8}, {K(0x24)}, kStd},
    {"Digit8", {"KEY_8", 9}, {K(0x25)}, kStd},
    {"Digit9", {"KEY_9", 10}, {K(0x26)}, kStd},
    {"Digit0", {"KEY_0", 11}, {K(0x27)}, kStd},
    {"Enter", {"KEY_ENTER", 28}, {K(0x28)}, kStd},
    {"Escape", {"KEY_ESC", 1}, {K(0x29)}, kStd},
    {"Backspace", {"KEY_BACKSPACE", 14}, {K(0x2A)}, kStd},
    {"Tab", {"KEY_TAB", 15}, {K(0x2B)}, kStd},
    {"Space", {"KEY_SPACE", 57}, {K(0x2C)}, kStd},
    {"Minus", {"KEY_MINUS", 12}, {K(0x2D)}, kStd},
    {"Equal", {"KEY_EQUAL", 13}, {K(0x2E)}, kStd},
    {"BracketLeft", {"KEY_LEFTBRACE", 26}, {K(0x2F)}, kStd},
    {"BracketRight", {"KEY_RIGHTBRACE", 27}, {K(0x30)}, kStd},
    {"Backslash", {"KEY_BACKSLASH", 43}, {K(0x31)}, kStd},
    {"Semicolon", {"KEY_SEMICOLON", 39}, {K(0x33)}, kStd},
    {"Quote", {"KEY_APOSTROPHE", 40}, {K(0x34)}, kStd},
    {"Backquote", {"KEY_GRAVE", 41}, {K(0x35)}, kStd},
    {"Comma", {"KEY_COMMA", 51}, {K(0x36)}, kStd},
    {"Period", {"KEY_DOT", 52}, {K(0x37)}, kStd},
    {"Slash", {"KEY_SLASH", 53}, {K(0x38)}, kStd},
    {"CapsLock", {"KEY_CAPSLOCK", 58}, {K(0x39)}, kStd},
    {"F1", {"KEY_F1", 59}, {K(0x3A)}, kStd},
    {"F2", {"KEY_F2", 60}, {K(0x3B)}, kStd},
    {"F3", {"KEY_F3", 61}, {K(0x3C)}, kStd},
    {"F4", {"KEY_F4", 62}, {K(0x3D)}, kStd},
    {"F5", {"KEY_F5", 63}, {K(0x3E)}, kStd},
    {"F6", {"KEY_F6", 64}, {K(0x3F)}, kStd},
    {"F7", {"KEY_F7", 65}, {K(0x40)}, kStd},
    {"F8", {"KEY_F8", 66}, {K(0x41)}, kStd},
    {"F9", {"KEY_F9", 67}, {K(0x42)}, kStd},
    {"F10", {"KEY_F10", 68}, {K(0x43)}, kStd},
    {"F11", {"KEY_F11", 87}, {K(0x44)}, kStd},
    {"F12", {"KEY_F12", 88}, {K(0x45)}, kStd},
    {"PrintScreen", {"KEY_SYSRQ", 99}, {K(0x46)}, kStd},
    {"ScrollLock", {"KEY_SCROLLLOCK", 70}, {K(0x47)}, kStd},
    {"Pause", {"KEY_PAUSE", 119}, {K(0x48)}, kStd},
    {"Insert", {"KEY_INSERT", 110}, {K(0x49)}, kStd},
    {"Home", {"KEY_HOME", 102}, {K(0x4A)}, kStd},
    {"PageUp", {"KEY_PAGEUP", 104}, {K(0x4B)}, kStd},
    {"Delete", {"KEY_DELETE", 111}, {K(0x4C)}, kStd},
    {"End", {"KEY_END", 107}, {K(0x4D)}, kStd},
    {"PageDown", {"KEY_PAGEDOWN", 109}, {K(0x4E)}, kStd},
    {"ArrowRight", {"KEY_RIGHT", 106}, {K(0x4F)}, kStd},
    {"ArrowLeft", {"KEY_LEFT", 105}, {K(0x50)}, kStd},
    {"ArrowDown", {"KEY_DOWN", 108}, {K(0x51)}, kStd},
    {"ArrowUp", {"KEY_UP", 103}, {K(0x52)}, kStd},
    {"NumLock", {"KEY_NUMLOCK", 69}, {K(0x53)}, kStd},
    {"NumpadDivide", {"KEY_KPSLASH", 98}, {K(0x54)}, kPad},
    {"NumpadMultiply", {"KEY_KPASTERISK", 55}, {K(0x55)}, kPad},
    {"NumpadSubtract", {"KEY_KPMINUS", 74}, {K(0x56)}, kPad},
    {"NumpadAdd", {"KEY_KPPLUS", 78}, {K(0x57)}, kPad},
    {"NumpadEnter", {"KEY_KPENTER", 96}, {K(0x58)}, kPad},
    {"Numpad1", {"KEY_KP1", 79}, {K(0x59)}, kPad},
    {"Numpad2", {"KEY_KP2", 80}, {K(0x5A)}, kPad},
    {"Numpad3", {"KEY_KP3", 81}, {K(0x5B)}, kPad},
    {"Numpad4", {"KEY_KP4", 75}, {K(0x5C)}, kPad},
    {"Numpad5", {"KEY_KP5", 76}, {K(0x5D)}, kPad},
    {"Numpad6", {"KEY_KP6", 77}, {K(0x5E)}, kPad},
    {"Numpad7", {"KEY_KP7", 71}, {K(0x5F)}, kPad},
    {"Numpad8", {"KEY_KP8", 72}, {K(0x60)}, kPad},
    {"Numpad9", {"KEY_KP9", 73}, {K(0x61)}, kPad},
    {"Numpad0", {"KEY_KP0", 82}, {K(0x62)}, kPad},
    {"NumpadDecimal", {"KEY_KPDOT", 83}, {K(0x63)}, kPad},
    {"IntlBackslash", {"KEY_102ND", 86}, {K(0x64)}, kStd},
    {"ContextMenu", {"KEY_COMPOSE", 127}, {K(0x65)}, kStd},
    {"Power", {"KEY_POWER", 116}, {K(0x66)}, kStd},
    {"NumpadEqual", {"KEY_KPEQUAL", 117}, {K(0x67)}, kPad},
    {"F13", {"KEY_F13", 183}, {K(0x68)}, kStd},
    {"F14", {"KEY_F14", 184}, {K(0x69)}, kStd},
    {"F15", {"KEY_F15", 185}, {K(0x6A)}, kStd},
    {"F16", {"KEY_F16", 186}, {K(0x6B)}, kStd},
    {"F17", {"KEY_F17", 187}, {K(0x6C)}, kStd},
    {"F18", {"KEY_F18", 188}, {K(0x6D)}, kStd},
    {"F19", {"KEY_F19", 189}, {K(0x6E)}, kStd},
    {"F20", {"KEY_F20", 190}, {K(0x6F)}, kStd},
    {"F21", {"KEY_F21", 191}, {K(0x70)}, kStd},
    {"F22", {"KEY_F22", 192}, {K(0x71)}, kStd},
    {"F23", {"KEY_F23", 193}, {K(0x72)}, kStd},
    {"F24", {"KEY_F24", 194}, {K(0x73)}, kStd},
    {"Open", {"KEY_OPEN", 134}, {K(0x74)}, kStd},  // HID "Keyboard Execute"
    {"Help", {"KEY_HELP", 138}, {K(0x75)}, kStd},
    {"Select", {"KEY_FRONT", 132}, {K(0x77)}, kStd},
    {"Again", {"KEY_AGAIN", 129}, {K(0x79)}, kStd},
    {"Undo", {"KEY_UNDO", 131}, {K(0x7A)}, kStd},
    {"Cut", {"KEY_CUT", 137}, {K(0x7B)}, kStd},
    {"Copy", {"KEY_COPY", 133}, {K(0x7C)}, kStd},
    {"Paste", {"KEY_PASTE", 135}, {K(0x7D)}, kStd},
    {"Find", {"KEY_FIND", 136}, {K(0x7E)}, kStd},
    // Media keys send the consumer page; a few keyboards send the keyboard page's twin.
    {"AudioVolumeMute", {"KEY_MUTE", 113}, {C(0xE2), K(0x7F)}, kStd},
    {"AudioVolumeUp", {"KEY_VOLUMEUP", 115}, {C(0xE9), K(0x80)}, kStd},
    {"AudioVolumeDown", {"KEY_VOLUMEDOWN", 114}, {C(0xEA), K(0x81)}, kStd},
    {"NumpadComma", {"KEY_KPCOMMA", 121}, {K(0x85)}, kPad},
    {"IntlRo", {"KEY_RO", 89}, {K(0x87)}, kStd},
    {"KanaMode", {"KEY_KATAKANAHIRAGANA", 93}, {K(0x88)}, kStd},
    {"IntlYen", {"KEY_YEN", 124}, {K(0x89)}, kStd},
    {"Convert", {"KEY_HENKAN", 92}, {K(0x8A)}, kStd},
    {"NonConvert", {"KEY_MUHENKAN", 94}, {K(0x8B)}, kStd},
    {"Lang1", {"KEY_HANGEUL", 122}, {K(0x90)}, kStd},
    {"Lang2", {"KEY_HANJA", 123}, {K(0x91)}, kStd},
    {"Lang3", {"KEY_KATAKANA", 90}, {K(0x92)}, kStd},
    {"Lang4", {"KEY_HIRAGANA", 91}, {K(0x93)}, kStd},
    {"Lang5", {"KEY_ZENKAKUHANKAKU", 85}, {K(0x94)}, kStd},
    {"ControlLeft", {"KEY_LEFTCTRL", 29}, {K(0xE0)}, kLeft},
    {"ShiftLeft", {"KEY_LEFTSHIFT", 42}, {K(0xE1)}, kLeft},
    {"AltLeft", {"KEY_LEFTALT", 56}, {K(0xE2)}, kLeft},
    {"MetaLeft", {"KEY_LEFTMETA", 125}, {K(0xE3)}, kLeft},
    {"ControlRight", {"KEY_RIGHTCTRL", 97}, {K(0xE4)}, kRight},
    {"ShiftRight", {"KEY_RIGHTSHIFT", 54}, {K(0xE5)}, kRight},
    {"AltRight", {"KEY_RIGHTALT", 100}, {K(0xE6)}, kRight},
    {"MetaRight", {"KEY_RIGHTMETA", 126}, {K(0xE7)}, kRight},
    {"Sleep", {"KEY_SLEEP", 142}, {D(0x82)}, kStd},
    {"WakeUp", {"KEY_WAKEUP", 143}, {D(0x83)}, kStd},
    {"BrightnessUp", {"KEY_BRIGHTNESSUP", 225}, {C(0x6F)}, kStd},
    {"BrightnessDown", {"KEY_BRIGHTNESSDOWN", 224}, {C(0x70)}, kStd},
    {"MediaPlay", {"KEY_PLAYCD", 200}, {C(0xB0)}, kStd},
    {"MediaPause", {"KEY_PAUSECD", 201}, {C(0xB1)}, kStd},
    {"MediaRecord", {"KEY_RECORD", 167}, {C(0xB2)}, kStd},
    {"MediaFastForward", {"KEY_FASTFORWARD", 208}, {C(0xB3)}, kStd},
    {"MediaRewind", {"KEY_REWIND", 168}, {C(0xB4)}, kStd},
    {"MediaTrackNext", {"KEY_NEXTSONG", 163}, {C(0xB5)}, kStd},
    {"MediaTrackPrevious", {"KEY_PREVIOUSSONG", 165}, {C(0xB6)}, kStd},
    {"MediaStop", {"KEY_STOPCD", 166}, {C(0xB7)}, kStd},
    {"Eject", {"KEY_EJECTCD", 161}, {C(0xB8)}, kStd},
    {"MediaPlayPause", {"KEY_PLAYPAUSE", 164}, {C(0xCD)}, kStd},
    {"MediaSelect", {"KEY_CONFIG", 171}, {C(0x183)}, kStd},
    {"LaunchMail", {"KEY_MAIL", 155}, {C(0x18A)}, kStd},
    {"LaunchApp2", {"KEY_CALC", 140}, {C(0x192)}, kStd},
    {"LaunchApp1", {"KEY_FILE", 144}, {C(0x194)}, kStd},
    {"BrowserSearch", {"KEY_SEARCH", 217}, {C(0x221)}, kStd},
    {"BrowserHome", {"KEY_HOMEPAGE", 172}, {C(0x223)}, kStd},
    {"BrowserBack", {"KEY_BACK", 158}, {C(0x224)}, kStd},
    {"BrowserForward", {"KEY_FORWARD", 159}, {C(0x225)}, kStd},
    {"BrowserStop", {"KEY_STOP", 128}, {C(0x226)}, kStd},
    {"BrowserRefresh", {"KEY_REFRESH", 173}, {C(0x227)}, kStd},
    {"BrowserFavorites", {"KEY_BOOKMARKS", 156}, {C(0x22A)}, kStd},
    {"ZoomToggle", {"KEY_ZOOM", 372}, {C(0x232)}, kStd},
    // Keys the code values leave out.
    {"", {"KEY_PRINT", 210}, {C(0x208)}, kStd},
    {"", {"KEY_COMPUTER", 157}, {}, kStd},
    {"", {"KEY_MEDIA", 226}, {}, kStd},
    {"", {"KEY_PLAY", 207}, {}, kStd},
    // Mouse buttons: the button page numbers them, Windows calls the fourth and fifth X1 and X2.
    {"", {"BTN_LEFT", 0x110}, {B(1)}, kStd},
    {"", {"BTN_RIGHT", 0x111}, {B(2)}, kStd},
    {"", {"BTN_MIDDLE", 0x112}, {B(3)}, kStd},
    {"", {"BTN_SIDE", 0x113}, {B(4)}, kStd},
    {"", {"BTN_EXTRA", 0x114}, {B(5)}, kStd},
};

// The keysyms the key table names, as xkbcommon names them, each with the W3C key value of a
// named key (empty for a character, whose key value is the character).
struct KeysymEntry {
  // FindKeysym matches this name exactly, case included. Keysyms() hands these facts out in table
  // order.
  KeysymFact keysym;
  // Empty means the keysym types a character. NamedKeyOfKeysym treats empty as having no named
  // key, so 0x61 gives nothing while 0xFF0D gives "Enter".
  std::string_view keyValue;
};

// Several keysyms give one key value: Return and KP_Enter both give "Enter", Print and Sys_Req
// both give "PrintScreen". Every keysym a row below names must appear here under exactly that
// name, or EveryNameResolves stops the build. NamedKeyOfKeysym takes the first entry with a given
// number.
constexpr KeysymEntry kKeysyms[] = {
    {{"space", 0x20}, ""},         {{"exclam", 0x21}, ""},       {{"quotedbl", 0x22}, ""},
    {{"numbersign", 0x23}, ""},    {{"dollar", 0x24}, ""},       {{"percent", 0x25}, ""},
    {{"ampersand", 0x26}, ""},     {{"apostrophe", 0x27}, ""},   {{"parenleft", 0x28}, ""},
    {{"parenright", 0x29}, ""},    {{"asterisk", 0x2A}, ""},     {{"plus", 0x2B}, ""},
    {{"comma", 0x2C}, ""},         {{"minus", 0x2D}, ""},        {{"period", 0x2E}, ""},
    {{"slash", 0x2F}, ""},         {{"0", 0x30}, ""},            {{"1", 0x31}, ""},
    {{"2", 0x32}, ""},             {{"3", 0x33}, ""},            {{"4", 0x34}, ""},
    {{"5", 0x35}, ""},             {{"6", 0x36}, ""},            {{"7", 0x37}, ""},
    {{"8", 0x38}, ""},             {{"9", 0x39}, ""},            {{"colon", 0x3A}, ""},
    {{"semicolon", 0x3B}, ""},     {{"less", 0x3C}, ""},         {{"equal", 0x3D}, ""},
    {{"greater", 0x3E}, ""},       {{"question", 0x3F}, ""},     {{"at", 0x40}, ""},
    {{"A", 0x41}, ""}, {{"B", 0x42}, ""}, {{"C", 0x43}, ""}, {{"D", 0x44}, ""}, {{"E", 0x45}, ""},
    {{"F", 0x46}, ""}, {{"G", 0x47}, ""}, {{"H", 0x48}, ""}, {{"I", 0x49}, ""}, {{"J", 0x4A}, ""},
    {{"K", 0x4B}, ""}, {{"L", 0x4C}, ""}, {{"M", 0x4D}, ""}, {{"N", 0x4E}, ""}, {{"O", 0x4F}, ""},
    {{"P", 0x50}, ""}, {{"Q", 0x51}, ""}, {{"R", 0x52}, ""}, {{"S", 0x53}, ""}, {{"T", 0x54}, ""},
    {{"U", 0x55}, ""}, {{"V", 0x56}, ""}, {{"W", 0x57}, ""}, {{"X", 0x58}, ""}, {{"Y", 0x59}, ""},
    {{"Z", 0x5A}, ""},
    {{"bracketleft", 0x5B}, ""},   {{"backslash", 0x5C}, ""},    {{"bracketright", 0x5D}, ""},
    {{"asciicircum", 0x5E}, ""},   {{"underscore", 0x5F}, ""},   {{"grave", 0x60}, ""},
    {{"a", 0x61}, ""}, {{"b", 0x62}, ""}, {{"c", 0x63}, ""}, {{"d", 0x64}, ""}, {{"e", 0x65}, ""},
    {{"f", 0x66}, ""}, {{"g", 0x67}, ""}, {{"h", 0x68}, ""}, {{"i", 0x69}, ""}, {{"j", 0x6A}, ""},
    {{"k", 0x6B}, ""}, {{"l", 0x6C}, ""}, {{"m", 0x6D}, ""}, {{"n", 0x6E}, ""}, {{"o", 0x6F}, ""},
    {{"p", 0x70}, ""}, {{"q", 0x71}, ""}, {{"r", 0x72}, ""}, {{"s", 0x73}, ""}, {{"t", 0x74}, ""},
    {{"u", 0x75}, ""}, {{"v", 0x76}, ""}, {{"w", 0x77}, ""}, {{"x", 0x78}, ""}, {{"y", 0x79}, ""},
    {{"z", 0x7A}, ""},
    {{"braceleft", 0x7B}, ""},     {{"bar", 0x7C}, ""},          {{"braceright", 0x7D}, ""},
    {{"asciitilde", 0x7E}, ""},
    {{"3270_EraseEOF", 0xFD06}, "EraseEof"},
    {{"3270_PA1", 0xFD0A}, ""},
    {{"3270_Attn", 0xFD0E}, "Attn"},
    {{"3270_Play", 0xFD16}, "Play"},
    {{"3270_ExSelect", 0xFD1B}, "ExSel"},
    {{"3270_CursorSelect", 0xFD1C}, "CrSel"},
    {{"ISO_Level3_Shift", 0xFE03}, "AltGraph"},
    {{"ISO_Left_Tab", 0xFE20}, "Tab"},
    {{"BackSpace", 0xFF08}, "Backspace"},
    {{"Tab", 0xFF09}, "Tab"},
    {{"Clear", 0xFF0B}, "Clear"},
    {{"Return", 0xFF0D}, "Enter"},
    {{"Pause", 0xFF13}, "Pause"},
    {{"Scroll_Lock", 0xFF14}, "ScrollLock"},
    {{"Sys_Req", 0xFF15}, "PrintScreen"},
    {{"Escape", 0xFF1B}, "Escape"},
    {{"Multi_key", 0xFF20}, "Compose"},
    {{"Kanji", 0xFF21}, "KanjiMode"},
    {{"Muhenkan", 0xFF22}, "NonConvert"},
    {{"Henkan_Mode", 0xFF23}, "Convert"},
    {{"Hiragana_Katakana", 0xFF27}, "HiraganaKatakana"},
    {{"Hangul", 0xFF31}, "HangulMode"},
    {{"Hangul_Hanja", 0xFF34}, "HanjaMode"},
    {{"Home", 0xFF50}, "Home"},
    {{"Left", 0xFF51}, "ArrowLeft"},
    {{"Up", 0xFF52}, "ArrowUp"},
    {{"Right", 0xFF53}, "ArrowRight"},
    {{"Down", 0xFF54}, "ArrowDown"},
    {{"Prior", 0xFF55}, "PageUp"},
    {{"Next", 0xFF56}, "PageDown"},
    {{"End", 0xFF57}, "End"},
    {{"Select", 0xFF60}, "Select"},
    {{"Print", 0xFF61}, "PrintScreen"},
    {{"Execute", 0xFF62}, "Execute"},
    {{"Insert", 0xFF63}, "Insert"},
    {{"Menu", 0xFF67}, "ContextMenu"},
    {{"Cancel", 0xFF69}, "Cancel"},
    {{"Help", 0xFF6A}, "Help"},
    {{"Break", 0xFF6B}, "Cancel"},
    {{"Mode_switch", 0xFF7E}, "ModeChange"},
    {{"Num_Lock", 0xFF7F}, "NumLock"},
    {{"KP_Enter", 0xFF8D}, "Enter"},
    {{"KP_Home", 0xFF95}, "Home"},
    {{"KP_Left", 0xFF96}, "ArrowLeft"},
    {{"KP_Up", 0xFF97}, "ArrowUp"},
    {{"KP_Right", 0xFF98}, "ArrowRight"},
    {{"KP_Down", 0xFF99}, "ArrowDown"},
    {{"KP_Prior", 0xFF9A}, "PageUp"},
    {{"KP_Next", 0xFF9B}, "PageDown"},
    {{"KP_End", 0xFF9C}, "End"},
    {{"KP_Begin", 0xFF9D}, "Clear"},
    {{"KP_Insert", 0xFF9E}, "Insert"},
    {{"KP_Delete", 0xFF9F}, "Delete"},
    {{"KP_Multiply", 0xFFAA}, ""},
    {{"KP_Add", 0xFFAB}, ""},
    {{"KP_Separator", 0xFFAC}, ""},
    {{"KP_Subtract", 0xFFAD}, ""},
    {{"KP_Decimal", 0xFFAE}, ""},
    {{"KP_Divide", 0xFFAF}, ""},
    {{"KP_0", 0xFFB0}, ""}, {{"KP_1", 0xFFB1}, ""}, {{"KP_2", 0xFFB2}, ""}, {{"KP_3", 0xFFB3}, ""},
    {{"KP_4", 0xFFB4}, ""}, {{"KP_5", 0xFFB5}, ""}, {{"KP_6", 0xFFB6}, ""}, {{"KP_7", 0xFFB7}, ""},
    {{"KP_8", 0xFFB8}, ""}, {{"KP_9", 0xFFB9}, ""},
    {{"F1", 0xFFBE}, "F1"},   {{"F2", 0xFFBF}, "F2"},   {{"F3", 0xFFC0}, "F3"},   {{"F4", 0xFFC1}, "F4"},
    {{"F5", 0xFFC2}, "F5"},   {{"F6", 0xFFC3}, "F6"},   {{"F7", 0xFFC4}, "F7"},   {{"F8", 0xFFC5}, "F8"},
    {{"F9", 0xFFC6}, "F9"},   {{"F10", 0xFFC7}, "F10"}, {{"F11", 0xFFC8}, "F11"}, {{"F12", 0xFFC9}, "F12"},
    {{"F13", 0xFFCA}, "F13"}, {{"F14", 0xFFCB}, "F14"}, {{"F15", 0xFFCC}, "F15"}, {{"F16", 0xFFCD}, "F16"},
    {{"F17", 0xFFCE}, "F17"}, {{"F18", 0xFFCF}, "F18"}, {{"F19", 0xFFD0}, "F19"}, {{"F20", 0xFFD1}, "F20"},
    {{"F21", 0xFFD2}, "F21"}, {{"F22", 0xFFD3}, "F22"}, {{"F23", 0xFFD4}, "F23"}, {{"F24", 0xFFD5}, "F24"},
    {{"Shift_L", 0xFFE1}, "Shift"},
    {{"Shift_R", 0xFFE2}, "Shift"},
    {{"Control_L", 0xFFE3}, "Control"},
    {{"Control_R", 0xFFE4}, "Control"},
    {{"Caps_Lock", 0xFFE5}, "CapsLock"},
    {{"Meta_L", 0xFFE7}, "Meta"},
    {{"Meta_R", 0xFFE8}, "Meta"},
    {{"Alt_L", 0xFFE9}, "Alt"},
    {{"Alt_R", 0xFFEA}, "Alt"},
    {{"Super_L", 0xFFEB}, "Meta"},
    {{"Super_R", 0xFFEC}, "Meta"},
    {{"Delete", 0xFFFF}, "Delete"},
    {{"XF86AudioLowerVolume", 0x1008FF11}, "AudioVolumeDown"},
    {{"XF86AudioMute", 0x1008FF12}, "AudioVolumeMute"},
    {{"XF86AudioRaiseVolume", 0x1008FF13}, "AudioVolumeUp"},
    {{"XF86AudioPlay", 0x1008FF14}, "MediaPlayPause"},
    {{"XF86AudioStop", 0x1008FF15}, "MediaStop"},
    {{"XF86AudioPrev", 0x1008FF16}, "MediaTrackPrevious"},
    {{"XF86AudioNext", 0x1008FF17}, "MediaTrackNext"},
    {{"XF86HomePage", 0x1008FF18}, "BrowserHome"},
    {{"XF86Mail", 0x1008FF19}, "LaunchMail"},
    {{"XF86Search", 0x1008FF1B}, "BrowserSearch"},
    {{"XF86Calculator", 0x1008FF1D}, "LaunchApplication2"},
    {{"XF86Back", 0x1008FF26}, "BrowserBack"},
    {{"XF86Forward", 0x1008FF27}, "BrowserForward"},
    {{"XF86Stop", 0x1008FF28}, "BrowserStop"},
    {{"XF86Refresh", 0x1008FF29}, "BrowserRefresh"},
    {{"XF86Sleep", 0x1008FF2F}, "Standby"},
    {{"XF86Favorites", 0x1008FF30}, "BrowserFavorites"},
    {{"XF86AudioPause", 0x1008FF31}, "MediaPause"},
    {{"XF86AudioMedia", 0x1008FF32}, "LaunchMediaPlayer"},
    {{"XF86MyComputer", 0x1008FF33}, "LaunchApplication1"},
    // The default keymap puts these on F13 to F18.
    {{"XF86Launch5", 0x1008FF45}, "F14"},
    {{"XF86Launch6", 0x1008FF46}, "F15"},
    {{"XF86Launch7", 0x1008FF47}, "F16"},
    {{"XF86Launch8", 0x1008FF48}, "F17"},
    {{"XF86Launch9", 0x1008FF49}, "F18"},
    {{"XF86Explorer", 0x1008FF5D}, "LaunchApplication1"},
    {{"XF86Reload", 0x1008FF73}, "BrowserRefresh"},
    {{"XF86Tools", 0x1008FF81}, "F13"},
};

// Second names for numbers that the main table lists under another name. FindKeysByName accepts
// them by comparing numbers, so "Page_Up" finds the row listing Prior (0xFF55) and reports
// "Prior". FindKeysym never reads this list, so a row cannot name a keysym by an alias.
constexpr KeysymFact kKeysymAliases[] = {
    {"quoteright", 0x27}, {"quoteleft", 0x60},     {"Henkan", 0xFF23},     {"Page_Up", 0xFF55},
    {"Page_Down", 0xFF56}, {"script_switch", 0xFF7E}, {"KP_Page_Up", 0xFF9A}, {"KP_Page_Down", 0xFF9B},
};

// One virtual-key code in every layer. Keys are named by their code value (by their evdev name
// where they have none); lists are separated by spaces. The key values are those of the US
// layout, unshifted then shifted; the keyCode is what Chromium-based browsers report, which is
// the virtual-key code itself except for the sided modifiers; the keysyms are those the default
// keymap gives the keys, and those that Chromium and the program map to the code.
struct KeyRow {
  // FindRow scans for the first row with this number, so a number used twice would hide its later
  // row. A number with no row (7, 10, 11 …) still gets facts from Describe, holding only the
  // number and its constant name.
  int vk;
  // Each name is resolved by FindPhysicalKey: a code value, or the evdev name of a key whose code
  // is empty ("KEY_PRINT"). The order here sets the order of codes, evdev facts and HID usages in
  // the facts. Empty for a number that no listed key sends.
  std::string_view keys;
  // Describe drops empty entries, so {"Cancel"} yields one key value and {} yields none.
  std::array<std::string_view, 2> values;
  // Differs from vk only for the sided modifiers: 160 and 161 both report 16, 164 and 165 both
  // report 18.
  int keyCode;  // -1: none
  // The first name listed is the one KeyFormText gives for "keysym", so in row 13 that is Return
  // rather than KP_Enter.
  std::string_view keysyms;
  // A default HidUsage has page 0, which AddHid skips. Only the rows for 246, 247 and 248 fill it.
  std::array<HidUsage, 1> hid;  // a usage no listed key carries
};

// One key can sit in several rows: Pause under 3 and 19, Numpad5 under 12 and 101, ShiftLeft under
// both 16 and 160. So a name lookup can return several codes for one key.
constexpr KeyRow kKeyRows[] = {
    {1, "BTN_LEFT", {}, -1, "", {}},
    {2, "BTN_RIGHT", {}, -1, "", {}},
    {3, "Pause", {"Cancel"}, 3, "Break", {}},  // Ctrl+Pause
    {4, "BTN_MIDDLE", {}, -1, "", {}},
    {5, "BTN_SIDE", {}, -1, "", {}},
    {6, "BTN_EXTRA", {}, -1, "", {}},
    {8, "Backspace", {"Backspace"}, 8, "BackSpace", {}},
    {9, "Tab", {"Tab"}, 9, "Tab ISO_Left_Tab", {}},
    {12, "Numpad5", {"Clear"}, 12, "KP_Begin Clear", {}},  // keypad 5 without Num Lock
    {13, "Enter NumpadEnter", {"Enter"}, 13, "Return KP_Enter", {}},
    {16, "ShiftLeft ShiftRight", {"Shift"}, 16, "Shift_L Shift_R", {}},
    {17, "ControlLeft ControlRight", {"Control"}, 17, "Control_L Control_R", {}},
    {18, "AltLeft AltRight", {"Alt", "AltGraph"}, 18, "Alt_L Alt_R ISO_Level3_Shift Meta_L Meta_R", {}},
    {19, "Pause", {"Pause"}, 19, "Pause", {}},
    {20, "CapsLock", {"CapsLock"}, 20, "Caps_Lock", {}},
    {21, "Lang1 KanaMode", {"HangulMode", "KanaMode"}, 21, "Hangul Hiragana_Katakana", {}},
    {23, "", {"JunjaMode"}, 23, "", {}},
    {24, "", {"FinalMode"}, 24, "", {}},
    {25, "Lang2", {"HanjaMode", "KanjiMode"}, 25, "Hangul_Hanja Kanji", {}},
    {27, "Escape", {"Escape"}, 27, "Escape", {}},
    {28, "Convert", {"Convert"}, 28, "Henkan_Mode", {}},
    {29, "NonConvert", {"NonConvert"}, 29, "Muhenkan", {}},
    {30, "", {"Accept"}, 30, "", {}},
    {31, "", {"ModeChange"}, 31, "Mode_switch", {}},
    {32, "Space", {" "}, 32, "space", {}},
    // The keypad's navigation keys without Num Lock give the same codes as the dedicated keys.
    {33, "PageUp Numpad9", {"PageUp"}, 33, "Prior KP_Prior", {}},
    {34, "PageDown Numpad3", {"PageDown"}, 34, "Next KP_Next", {}},
    {35, "End Numpad1", {"End"}, 35, "End KP_End", {}},
    {36, "Home Numpad7", {"Home"}, 36, "Home KP_Home", {}},
    {37, "ArrowLeft Numpad4", {"ArrowLeft"}, 37, "Left KP_Left", {}},
    {38, "ArrowUp Numpad8", {"ArrowUp"}, 38, "Up KP_Up", {}},
    {39, "ArrowRight Numpad6", {"ArrowRight"}, 39, "Right KP_Right", {}},
    {40, "ArrowDown Numpad2", {"ArrowDown"}, 40, "Down KP_Down", {}},
    {41, "Select", {"Select"}, 41, "Select", {}},
    {42, "KEY_PRINT", {"Print"}, 42, "", {}},
    {43, "Open", {"Execute"}, 43, "Execute", {}},
    {44, "PrintScreen", {"PrintScreen"}, 44, "Print Sys_Req", {}},
    {45, "Insert Numpad0", {"Insert"}, 45, "Insert KP_Insert", {}},
    {46, "Delete NumpadDecimal", {"Delete"}, 46, "Delete KP_Delete", {}},
    {47, "Help", {"Help"}, 47, "Help", {}},
    {48, "Digit0", {"0", ")"}, 48, "0 parenright", {}},
    {49, "Digit1", {"1", "!"}, 49, "1 exclam", {}},
    {50, "Digit2", {"2", "@"}, 50, "2 at", {}},
    {51, "Digit3", {"3", "#"}, 51, "3 numbersign", {}},
    {52, "Digit4", {"4", "$"}, 52, "4 dollar", {}},
    {53, "Digit5", {"5", "%"}, 53, "5 percent", {}},
    {54, "Digit6", {"6", "^"}, 54, "6 asciicircum", {}},
    {55, "Digit7", {"7", "&"}, 55, "7 ampersand", {}},
    {56, "Digit8", {"8", "*"}, 56, "8 asterisk", {}},
    {57, "Digit9", {"9", "("}, 57, "9 parenleft", {}},
    {65, "KeyA", {"a", "A"}, 65, "a A", {}},
    {66, "KeyB", {"b", "B"}, 66, "b B", {}},
    {67, "KeyC", {"c", "C"}, 67, "c C", {}},
    {68, "KeyD", {"d", "D"}, 68, "d D", {}},
    {69, "KeyE", {"e", "E"}, 69, "e E", {}},
    {70, "KeyF", {"f", "F"}, 70, "f F", {}},
    {71, "KeyG", {"g", "G"}, 71, "g G", {}},
    {72, "KeyH", {"h", "H"}, 72, "h H", {}},
    {73, "KeyI", {"i", "I"}, 73, "i I", {}},
    {74, "KeyJ", {"j", "J"}, 74, "j J", {}},
    {75, "KeyK", {"k", "K"}, 75, "k K", {}},
    {76, "KeyL", {"l", "L"}, 76, "l L", {}},
    {77, "KeyM", {"m", "M"}, 77, "m M", {}},
    {78, "KeyN", {"n", "N"}, 78, "n N", {}},
    {79, "KeyO", {"o", "O"}, 79, "o O", {}},
    {80, "KeyP", {"p", "P"}, 80, "p P", {}},
    {81, "KeyQ", {"q", "Q"}, 81, "q Q", {}},
    {82, "KeyR", {"r", "R"}, 82, "r R", {}},
    {83, "KeyS", {"s", "S"}, 83, "s S", {}},
    {84, "KeyT", {"t", "T"}, 84, "t T", {}},
    {85, "KeyU", {"u", "U"}, 85, "u U", {}},
    {86, "KeyV", {"v", "V"}, 86, "v V", {}},
    {87, "KeyW", {"w", "W"}, 87, "w W", {}},
    {88, "KeyX", {"x", "X"}, 88, "x X", {}},
    {89, "KeyY", {"y", "Y"}, 89, "y Y", {}},
    {90, "KeyZ", {"z", "Z"}, 90, "z Z", {}},
    {91, "MetaLeft", {"Meta"}, 91, "Super_L", {}},
    {92, "MetaRight", {"Meta"}, 92, "Super_R", {}},
    {93, "ContextMenu", {"ContextMenu"}, 93, "Menu", {}},
    {95, "Sleep", {"Standby"}, 95, "XF86Sleep", {}},
    {96, "Numpad0", {"0"}, 96, "KP_0", {}},
    {97, "Numpad1", {"1"}, 97, "KP_1", {}},
    {98, "Numpad2", {"2"}, 98, "KP_2", {}},
    {99, "Numpad3", {"3"}, 99, "KP_3", {}},
    {100, "Numpad4", {"4"}, 100, "KP_4", {}},
    {101, "Numpad5", {"5"}, 101, "KP_5", {}},
    {102, "Numpad6", {"6"}, 102, "KP_6", {}},
    {103, "Numpad7", {"7"}, 103, "KP_7", {}},
    {104, "Numpad8", {"8"}, 104, "KP_8", {}},
    {105, "Numpad9", {"9"}, 105, "KP_9", {}},
    {106, "NumpadMultiply", {"*"}, 106, "KP_Multiply", {}},
    {107, "NumpadAdd", {"+"}, 107, "KP_Add", {}},
    {108, "", {}, 108, "KP_Separator", {}},
    {109, "NumpadSubtract", {"-"}, 109, "KP_Subtract", {}},
    // Many layouts put a comma on this key: its keysym is then KP_Separator.
    {110, "NumpadDecimal", {"."}, 110, "KP_Decimal KP_Separator", {}},
    {111, "NumpadDivide", {"/"}, 111, "KP_Divide", {}},
    {112, "F1", {"F1"}, 112, "F1", {}},
    {113, "F2", {"F2"}, 113, "F2", {}},
    {114, "F3", {"F3"}, 114, "F3", {}},
    {115, "F4", {"F4"}, 115, "F4", {}},
    {116, "F5", {"F5"}, 116, "F5", {}},
    {117, "F6", {"F6"}, 117, "F6", {}},
    {118, "F7", {"F7"}, 118, "F7", {}},
    {119, "F8", {"F8"}, 119, "F8", {}},
    {120, "F9", {"F9"}, 120, "F9", {}},
    {121, "F10", {"F10"}, 121, "F10", {}},
    {122, "F11", {"F11"}, 122, "F11", {}},
    {123, "F12", {"F12"}, 123, "F12", {}},
    {124, "F13", {"F13"}, 124, "F13 XF86Tools", {}},
    {125, "F14", {"F14"}, 125, "F14 XF86Launch5", {}},
    {126, "F15", {"F15"}, 126, "F15 XF86Launch6", {}},
    {127, "F16", {"F16"}, 127, "F16 XF86Launch7", {}},
    {128, "F17", {"F17"}, 128, "F17 XF86Launch8", {}},
    {129, "F18", {"F18"}, 129, "F18 XF86Launch9", {}},
    {130, "F19", {"F19"}, 130, "F19", {}},
    {131, "F20", {"F20"}, 131, "F20", {}},
    {132, "F21", {"F21"}, 132, "F21", {}},
    {133, "F22", {"F22"}, 133, "F22", {}},
    {134, "F23", {"F23"}, 134, "F23", {}},
    {135, "F24", {"F24"}, 135, "F24", {}},
    {144, "NumLock", {"NumLock"}, 144, "Num_Lock", {}},
    {145, "ScrollLock", {"ScrollLock"}, 145, "Scroll_Lock", {}},
    {160, "ShiftLeft", {"Shift"}, 16, "Shift_L", {}},
    {161, "ShiftRight", {"Shift"}, 16, "Shift_R", {}},
    {162, "ControlLeft", {"Control"}, 17, "Control_L", {}},
    {163, "ControlRight", {"Control"}, 17, "Control_R", {}},
    {164, "AltLeft", {"Alt"}, 18, "Alt_L Meta_L", {}},
    {165, "AltRight", {"Alt", "AltGraph"}, 18, "Alt_R ISO_Level3_Shift Meta_R", {}},
    {166, "BrowserBack", {"BrowserBack"}, 166, "XF86Back", {}},
    {167, "BrowserForward", {"BrowserForward"}, 167, "XF86Forward", {}},
    {168, "BrowserRefresh", {"BrowserRefresh"}, 168, "XF86Reload XF86Refresh", {}},
    {169, "BrowserStop", {"BrowserStop"}, 169, "Cancel XF86Stop", {}},  // the default keymap says Cancel
    {170, "BrowserSearch", {"BrowserSearch"}, 170, "XF86Search", {}},
    {171, "BrowserFavorites", {"BrowserFavorites"}, 171, "XF86Favorites", {}},
    {172, "BrowserHome", {"BrowserHome"}, 172, "XF86HomePage", {}},
    {173, "AudioVolumeMute", {"AudioVolumeMute"}, 173, "XF86AudioMute", {}},
    {174, "AudioVolumeDown", {"AudioVolumeDown"}, 174, "XF86AudioLowerVolume", {}},
    {175, "AudioVolumeUp", {"AudioVolumeUp"}, 175, "XF86AudioRaiseVolume", {}},
    {176, "MediaTrackNext", {"MediaTrackNext"}, 176, "XF86AudioNext", {}},
    {177, "MediaTrackPrevious", {"MediaTrackPrevious"}, 177, "XF86AudioPrev", {}},
    {178, "MediaStop", {"MediaStop"}, 178, "XF86AudioStop", {}},
    {179, "MediaPlayPause", {"MediaPlayPause"}, 179, "XF86AudioPlay XF86AudioPause", {}},
    {180, "LaunchMail", {"LaunchMail"}, 180, "XF86Mail", {}},
    {181, "MediaSelect KEY_MEDIA", {"LaunchMediaPlayer"}, 181, "XF86AudioMedia XF86Tools", {}},
    {182, "LaunchApp1 KEY_COMPUTER", {"LaunchApplication1"}, 182, "XF86MyComputer XF86Explorer", {}},
    {183, "LaunchApp2", {"LaunchApplication2"}, 183, "XF86Calculator", {}},
    {186, "Semicolon", {";", ":"}, 186, "semicolon colon", {}},
    {187, "Equal", {"=", "+"}, 187, "equal plus", {}},
    {188, "Comma", {",", "<"}, 188, "comma less", {}},
    {189, "Minus", {"-", "_"}, 189, "minus underscore", {}},
    {190, "Period", {".", ">"}, 190, "period greater", {}},
    {191, "Slash", {"/", "?"}, 191, "slash question", {}},
    {192, "Backquote", {"`", "~"}, 192, "grave asciitilde", {}},
    {219, "BracketLeft", {"[", "{"}, 219, "bracketleft braceleft", {}},
    {220, "Backslash", {"\\", "|"}, 220, "backslash bar", {}},
    {221, "BracketRight", {"]", "}"}, 221, "bracketright braceright", {}},
    {222, "Quote", {"'", "\""}, 222, "apostrophe quotedbl", {}},
    {223, "", {}, 223, "", {}},  // on no US key; which key carries it varies with the layout
    {226, "IntlBackslash", {"<", ">"}, 226, "less greater", {}},
    {229, "", {"Process"}, 229, "", {}},  // what browsers report while an input method composes
    {246, "", {"Attn"}, 246, "3270_Attn", {K(0x9A)}},
    {247, "", {"CrSel"}, 247, "3270_CursorSelect", {K(0xA3)}},
    {248, "", {"ExSel"}, 248, "3270_ExSelect", {K(0xA4)}},
    {249, "", {"EraseEof"}, 249, "3270_EraseEOF", {}},
    {250, "", {"Play"}, 250, "3270_Play", {}},
    {251, "ZoomToggle", {"ZoomToggle"}, 251, "", {}},
    {253, "", {}, 253, "3270_PA1", {}},  // the W3C key values have no PA1
    {254, "", {"Clear"}, 254, "", {}},
};

// These keys are the strings KeyFormText compares against. An entry added here gets no text from
// KeyFormText until it has a branch there too.
constexpr KeyForm kKeyForms[] = {
    {"code", "W3C code value"},
    {"evdev", "evdev name"},
    {"keysym", "X11 keysym name"},
};

// Calls `each` with every name of a space-separated list.
template <typename Each>
constexpr void ForEachName(std::string_view list, Each each) {
  // For "Tab ISO_Left_Tab" the first pass finds the space at 3, hands "Tab" on and drops four
  // characters. The second finds no space, hands "ISO_Left_Tab" whole (substr to npos takes the
  // rest) and stops. An empty list calls nothing.
  while (!list.empty()) {
    const std::size_t space = list.find(' ');
    // A space at 0 comes from a leading or doubled space, and the empty name before it is skipped.
    if (space != 0) each(list.substr(0, space));
    if (space == std::string_view::npos) break;
    list.remove_prefix(space + 1);
  }
}

// Constexpr so the static asserts can call it. A key that has a code value answers only to that
// code, never to its evdev name: "KEY_ENTER" finds nothing, while "KEY_PRINT" finds its entry
// because that entry's code is empty. Returns nullptr when nothing matches.
constexpr const PhysicalKey* FindPhysicalKey(std::string_view name) {
  for (const PhysicalKey& key : kPhysicalKeys) {
    if (key.code.empty() ? key.evdev.name == name : key.code == name) return &key;
  }
  return nullptr;
}

// Searches main names only, exactly and case-sensitively, so "Page_Up" or "return" find nothing
// here.
constexpr const KeysymFact* FindKeysym(std::string_view name) {
  for (const KeysymEntry& entry : kKeysyms) {
    if (entry.keysym.name == name) return &entry.keysym;
  }
  return nullptr;
}

// A name in a row that names no key or keysym would drop out of the facts unseen.
constexpr bool EveryNameResolves() {
  // Describe dereferences what FindPhysicalKey and FindKeysym return without a check. This
  // compile-time walk is what keeps those results non-null: a misspelled name in any row stops the
  // build.
  bool resolves = true;
  for (const KeyRow& row : kKeyRows) {
    ForEachName(row.keys, [&](std::string_view name) { resolves = resolves && FindPhysicalKey(name) != nullptr; });
    ForEachName(row.keysyms, [&](std::string_view name) { resolves = resolves && FindKeysym(name) != nullptr; });
  }
  return resolves;
}
static_assert(EveryNameResolves(), "a key row names a key or keysym the tables lack");

// A pressed key is looked up by its evdev code, and a row's key by its name: each must be one key.
constexpr bool EveryKeyOnce() {
  // Each pair is compared once, only at compile time. The evdev test also makes FindPhysicalKey's
  // lookup by evdev name unique for code-less keys, and makes PhysicalKeyOfEvdev's first match its
  // only match.
  for (std::size_t i = 0; i < std::size(kPhysicalKeys); ++i) {
    for (std::size_t j = i + 1; j < std::size(kPhysicalKeys); ++j) {
      const PhysicalKey& a = kPhysicalKeys[i];
      const PhysicalKey& b = kPhysicalKeys[j];
      // Skipped when the first key has no evdev name, so such keys may share the empty name and
      // its number.
      if (!a.evdev.name.empty() && (a.evdev.value == b.evdev.value || a.evdev.name == b.evdev.name)) return false;
      // Empty codes may repeat: all the code-less keys share "".
      if (!a.code.empty() && a.code == b.code) return false;
    }
  }
  return true;
}
static_assert(EveryKeyOnce(), "two keys share an evdev code or a code value");

// Returns the first row with this number, or nullptr, in which case Describe returns facts without
// codes, keys or keysyms.
const KeyRow* FindRow(int vk) {
  for (const KeyRow& row : kKeyRows) {
    if (row.vk == vk) return &row;
  }
  return nullptr;
}

// Skips page 0, the value an unfilled usage holds, and any usage already listed, keeping
// first-seen order. Row 13 (Enter NumpadEnter) gives keyboard 0x28 then 0x58, and a usage shared
// by two keys of one row is listed once.
void AddHid(std::vector<HidUsage>& list, HidUsage usage) {
  if (usage.page != 0 && std::find(list.begin(), list.end(), usage) == list.end()) list.push_back(usage);
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  // std::toupper gets an unsigned char because a negative char argument is undefined. It works per
  // byte, so a multi-byte UTF-8 letter is not case-folded as one character.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// Compares ignoring case, so "enter", "ENTER" and "Enter" are the same name.
bool SameName(std::string_view a, std::string_view b) { return Upper(a) == Upper(b); }

bool StartsWithUpper(std::string_view upper, std::string_view prefix) {
  // `upper` must already be upper-cased; the prefixes are written in capitals. The size test is
  // strict, so "KEY_" alone is not taken as a prefix with nothing after it and is searched as a
  // whole name in every layer.
  return upper.size() > prefix.size() && upper.substr(0, prefix.size()) == prefix;
}

// Joins one row with the key and keysym tables. For 13 it gives codes Enter and NumpadEnter; evdev
// KEY_ENTER 28 and KEY_KPENTER 96; HID keyboard 0x28 and 0x58; key value "Enter"; keyCode 13; and
// keysyms Return 0xFF0D and KP_Enter 0xFF8D.
KeyFacts Describe(int vk) {
  KeyFacts facts;
  facts.vk = vk;
  // rfind with position 0 tests only whether the text starts with "VK_". Any other text leaves
  // vkName unset, which FindKeysByName reads as having no constant.
  if (std::string constant = KeyConstant(static_cast<Code>(vk)); constant.rfind("VK_", 0) == 0) {
    facts.vkName = std::move(constant);
  }
  const KeyRow* row = FindRow(vk);
  if (row == nullptr) return facts;
  ForEachName(row->keys, [&facts](std::string_view name) {
    // Never null: EveryNameResolves checked every row name at compile time.
    const PhysicalKey* key = FindPhysicalKey(name);
    // A code-less key adds only its evdev fact, so 42 (KEY_PRINT) has no codes and KeyFormText
    // gives it no "code".
    if (!key->code.empty()) facts.codes.push_back(key->code);
    if (!key->evdev.name.empty()) facts.evdev.push_back(key->evdev);
    for (const HidUsage usage : key->hid) AddHid(facts.hid, usage);
  });
  // The row's own usages come after those of its keys.
  for (const HidUsage usage : row->hid) AddHid(facts.hid, usage);
  for (const std::string_view value : row->values) {
    if (!value.empty()) facts.keys.push_back(value);
  }
  // A keyCode of -1 leaves the field as KeyFacts declares it.
  if (row->keyCode >= 0) facts.keyCode = row->keyCode;
  // Never null for the same compile-time reason. The keysyms keep the row's order.
  ForEachName(row->keysyms, [&facts](std::string_view name) { facts.keysyms.push_back(*FindKeysym(name)); });
  return facts;
}

// Codes 1 to 254, in order: find looks through all of them at every keystroke.
const std::vector<KeyFacts>& AllKeyFacts() {
  // Built on the first call and kept for the program's life. C++ runs this initialisation once
  // even if several threads call at the same time. Slot vk-1 holds code vk, which DescribeKey's
  // indexing relies on.
  static const std::vector<KeyFacts> all = [] {
    std::vector<KeyFacts> facts;
    for (int vk = 1; vk <= 254; ++vk) facts.push_back(Describe(vk));
    return facts;
  }();
  return all;
}

}  // namespace

std::string_view LocationName(KeyLocation location) {
  switch (location) {
    // Every enumerator has a name here. The empty view after the switch is returned only for a
    // value cast from outside them.
    case KeyLocation::Standard: return "standard";
    case KeyLocation::Left: return "left";
    case KeyLocation::Right: return "right";
    case KeyLocation::Keypad: return "keypad";
  }
  return {};
}

std::optional<KeyFacts> DescribeKey(int vk) {
  // Outside 1 to 254 there is no slot. Inside, the cached facts are returned as a copy, even for a
  // code with no row.
  if (vk < 1 || vk > 254) return std::nullopt;
  return AllKeyFacts()[static_cast<std::size_t>(vk - 1)];
}

// A view of the static table, valid for the program's life, in table order.
std::span<const PhysicalKey> PhysicalKeys() { return kPhysicalKeys; }

// Linear search. EveryKeyOnce allows at most one match, so 30 gives the KeyA entry and 0x110 the
// BTN_LEFT one. An unknown number gives nullptr.
const PhysicalKey* PhysicalKeyOfEvdev(int evdev) {
  for (const PhysicalKey& key : kPhysicalKeys) {
    if (!key.evdev.name.empty() && key.evdev.value == evdev) return &key;
  }
  return nullptr;
}

std::span<const KeysymFact> Keysyms() {
  // A span of KeysymFact cannot view the KeysymEntry table, so the keysym parts are copied once
  // into a vector kept for the program's life, in table order.
  static const std::vector<KeysymFact> keysyms = [] {
    std::vector<KeysymFact> all;
    for (const KeysymEntry& entry : kKeysyms) all.push_back(entry.keysym);
    return all;
  }();
  return keysyms;
}

// A view of the static alias table.
std::span<const KeysymFact> KeysymAliases() { return kKeysymAliases; }

std::optional<std::string_view> NamedKeyOfKeysym(std::uint32_t keysym) {
  // Takes the first entry that has this number and a non-empty key value. 0xFF8D gives "Enter". A
  // character keysym such as 0x61, or a number not in the table, gives nullopt.
  for (const KeysymEntry& entry : kKeysyms) {
    if (entry.keysym.value == keysym && !entry.keyValue.empty()) return entry.keyValue;
  }
  return std::nullopt;
}

// Returns at most one match per code, in ascending code order because AllKeyFacts is ordered that
// way. Within a code, the first layer to match wins, tried as constant, code, key, keysym, evdev.
// So "enter" yields 13 through its code "Enter", though its key value and KEY_ENTER would also
// match. "1" yields both 49 and 97, since both rows carry the key value "1".
std::vector<KeyNameMatch> FindKeysByName(std::string_view name) {
  // A prefix names its layer and leaves the name as that layer spells it; without one every layer
  // is tried, and evdev names and constants answer to their names without prefix as well.
  struct Prefix {
    std::string_view text;
    std::string_view layer;
    std::string_view spelled;  // what the layer's names begin with instead
  };
  // The matched prefix is replaced by `spelled`, so the rest is compared the way the layer's names
  // begin: "XF86XK_AudioMute" becomes XF86AUDIOMUTE, "xkb_key_Return" becomes RETURN, "KEY_ENTER"
  // keeps its KEY_. No prefix selects the "code" or "key" layer, so those are searched only for
  // unprefixed names.
  constexpr Prefix kPrefixes[] = {{"XKB_KEY_", "keysym", ""}, {"XF86XK_", "keysym", "XF86"}, {"XK_", "keysym", ""},
                                  {"KEY_", "evdev", "KEY_"},  {"BTN_", "evdev", "BTN_"},    {"VK_", "constant", "VK_"}};
  // Upper-cased so the prefixes match in any case; every later comparison ignores case as well.
  std::string wanted = Upper(name);
  std::string_view layer;
  for (const Prefix& prefix : kPrefixes) {
    // The first matching prefix sets the layer and the search stops there.
    if (StartsWithUpper(wanted, prefix.text)) {
      layer = prefix.layer;
      wanted = std::string(prefix.spelled) + wanted.substr(prefix.text.size());
      break;
    }
  }
  // An unprefixed name leaves the layer empty, which lets every layer through.
  const auto in = [&layer](std::string_view which) { return layer.empty() || layer == which; };
  // Unprefixed, KEY_ENTER answers to ENTER and VK_RETURN to RETURN; a button keeps its BTN_, or
  // LEFT would name the mouse button too.
  const auto bareIs = [&](std::string_view full, std::string_view prefix) {
    // The table's full name must begin with the prefix as written in capitals, and the rest must
    // equal the wanted name ignoring case: "enter" matches KEY_ENTER, and "return" matches a
    // constant VK_RETURN.
    return layer.empty() && full.substr(0, prefix.size()) == prefix && SameName(full.substr(prefix.size()), wanted);
  };

  std::vector<KeyNameMatch> found;
  for (const KeyFacts& facts : AllKeyFacts()) {
    std::optional<KeyNameMatch> match;
    // Keeps only the first hit for this code. `spelled` is the table's spelling, not the caller's,
    // so "return" is reported as "Return".
    const auto hit = [&](std::string_view which, std::string_view spelled) {
      if (!match) match = KeyNameMatch{facts.vk, which, std::string(spelled)};
    };
    // Unset for codes whose constant did not start with VK_, which are then never found as
    // constants.
    if (in("constant") && facts.vkName && (SameName(*facts.vkName, wanted) || bareIs(*facts.vkName, "VK_"))) {
      hit("constant", *facts.vkName);
    }
    if (in("code")) {
      for (const std::string_view code : facts.codes) {
        if (SameName(code, wanted)) hit("code", code);
      }
    }
    if (in("key")) {
      for (const std::string_view key : facts.keys) {
        if (SameName(key, wanted)) hit("key", key);
      }
    }
    if (in("keysym")) {
      for (const KeysymFact& keysym : facts.keysyms) {
        // An alias counts when its number equals this keysym's number. "Henkan" (0xFF23) finds row
        // 28 through Henkan_Mode and reports "Henkan_Mode".
        bool named = SameName(keysym.name, wanted);
        for (const KeysymFact& alias : kKeysymAliases) {
          named = named || (alias.value == keysym.value && SameName(alias.name, wanted));
        }
        if (named) hit("keysym", keysym.name);
      }
    }
    if (in("evdev")) {
      for (const EvdevFact& evdev : facts.evdev) {
        // Only KEY_ names answer bare; BTN_ names must be given whole.
        if (SameName(evdev.name, wanted) || bareIs(evdev.name, "KEY_")) hit("evdev", evdev.name);
      }
    }
    // Codes that matched nothing are left out, so an unknown name gives an empty list.
    if (match) found.push_back(std::move(*match));
  }
  return found;
}

std::span<const KeyForm> KeyForms() { return kKeyForms; }

// Gives the first entry of the chosen list. For 13: "code" gives "Enter", "evdev" gives
// "KEY_ENTER", "keysym" gives "Return". For 1: "evdev" gives "BTN_LEFT" but "code" gives nullopt.
// A code outside 1 to 254, an empty list or an unknown form key also gives nullopt.
std::optional<std::string> KeyFormText(std::string_view key, int vk) {
  const std::optional<KeyFacts> facts = DescribeKey(vk);
  if (!facts) return std::nullopt;
  if (key == "code" && !facts->codes.empty()) return std::string(facts->codes.front());
  if (key == "evdev" && !facts->evdev.empty()) return std::string(facts->evdev.front().name);
  if (key == "keysym" && !facts->keysyms.empty()) return std::string(facts->keysyms.front().name);
  return std::nullopt;
}

}  // namespace glyphwell
