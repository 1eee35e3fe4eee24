#pragma once

#include <cstdint>

namespace glyphwell {

// The Qt::Key values the mapping needs. The core sees no Qt header, so they are spelled out here;
// a UI test holds them against Qt's own enumeration.
namespace qtkey {
inline constexpr int kSpace = 0x20;
inline constexpr int kAsterisk = 0x2a;
inline constexpr int kPlus = 0x2b;
inline constexpr int kComma = 0x2c;
inline constexpr int kMinus = 0x2d;
inline constexpr int kPeriod = 0x2e;
inline constexpr int kSlash = 0x2f;
inline constexpr int k0 = 0x30;
inline constexpr int k9 = 0x39;
inline constexpr int kA = 0x41;
inline constexpr int kZ = 0x5a;
inline constexpr int kEscape = 0x01000000;
inline constexpr int kTab = 0x01000001;
inline constexpr int kBacktab = 0x01000002;
inline constexpr int kBackspace = 0x01000003;
inline constexpr int kReturn = 0x01000004;
inline constexpr int kEnter = 0x01000005;
inline constexpr int kInsert = 0x01000006;
inline constexpr int kDelete = 0x01000007;
inline constexpr int kPause = 0x01000008;
inline constexpr int kPrint = 0x01000009;
inline constexpr int kSysReq = 0x0100000a;
inline constexpr int kClear = 0x0100000b;
inline constexpr int kHome = 0x01000010;
inline constexpr int kEnd = 0x01000011;
inline constexpr int kLeft = 0x01000012;
inline constexpr int kUp = 0x01000013;
inline constexpr int kRight = 0x01000014;
inline constexpr int kDown = 0x01000015;
inline constexpr int kPageUp = 0x01000016;
inline constexpr int kPageDown = 0x01000017;
inline constexpr int kShift = 0x01000020;
inline constexpr int kControl = 0x01000021;
inline constexpr int kMeta = 0x01000022;
inline constexpr int kAlt = 0x01000023;
inline constexpr int kCapsLock = 0x01000024;
inline constexpr int kNumLock = 0x01000025;
inline constexpr int kScrollLock = 0x01000026;
inline constexpr int kF1 = 0x01000030;
inline constexpr int kF24 = 0x01000047;
inline constexpr int kSuperL = 0x01000053;
inline constexpr int kSuperR = 0x01000054;
inline constexpr int kMenu = 0x01000055;
inline constexpr int kHelp = 0x01000058;
inline constexpr int kBack = 0x01000061;
inline constexpr int kForward = 0x01000062;
inline constexpr int kStop = 0x01000063;
inline constexpr int kRefresh = 0x01000064;
inline constexpr int kVolumeDown = 0x01000070;
inline constexpr int kVolumeMute = 0x01000071;
inline constexpr int kVolumeUp = 0x01000072;
inline constexpr int kMediaPlay = 0x01000080;
inline constexpr int kMediaStop = 0x01000081;
inline constexpr int kMediaPrevious = 0x01000082;
inline constexpr int kMediaNext = 0x01000083;
inline constexpr int kMediaPause = 0x01000085;
inline constexpr int kMediaTogglePlayPause = 0x01000086;
inline constexpr int kHomePage = 0x01000090;
inline constexpr int kFavorites = 0x01000091;
inline constexpr int kSearch = 0x01000092;
inline constexpr int kLaunchMail = 0x010000a0;
inline constexpr int kLaunchMedia = 0x010000a1;
inline constexpr int kCalculator = 0x010000cb;
inline constexpr int kExplorer = 0x010000d5;
inline constexpr int kReload = 0x010000e6;
inline constexpr int kTools = 0x010000f1;
inline constexpr int kAltGr = 0x01001103;
inline constexpr int kCancel = 0x01020001;
inline constexpr int kSleep = 0x01020004;
}  // namespace qtkey

// The Alt key's virtual-key code, which the key box also needs when the menu bar takes Alt from it.
inline constexpr int kVkMenu = 18;

// What a key event says about its key, as the toolkit reports it on Linux. Native codes are 0
// where the platform gives none (offscreen, synthetic events).
struct KeyEventFields {
  int key = 0;                    // the Qt::Key value
  bool keypad = false;            // the keypad modifier (X11 sets it, Wayland does not)
  bool control = false;           // Control is held
  std::uint32_t scanCode = 0;     // X keycode: the evdev code + 8, on X11 and Wayland alike
  std::uint32_t nativeKey = 0;    // the X keysym
  bool release = false;
  bool autoRepeat = false;
};

// The Windows virtual-key code that the same key carries in a Windows key message, so that a key
// finds the row it finds there: letters by their letter under any modifier, digits and punctuation
// by their place on a US keyboard whatever the layout, the two Shifts, Ctrls and Alts as the generic
// 16, 17 and 18. 0 when the key has no code or the event is not to be searched (an auto-repeated
// release).
int VirtualKeyFromEvent(const KeyEventFields& event);

}  // namespace glyphwell
