/*
 * Builds every cell text of the three tables from a code. Simple rules over code ranges (digits,
 * letters, numpad and function keys) make most texts, and fixed tables searched by code fill in
 * the rest. Each public procedure tries its rule ranges first, all inclusive at both ends; the key
 * procedures then try ranges that get a fixed caption, and last comes a table lookup. A code that
 * matches nothing gets an empty string. RowTexts gathers one row's texts in column order for a
 * given table, and CharText supplies the CHAR column.
 */
#include "tables/table_data.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "convert/number_text.h"

namespace glyphwell {

namespace {

// One entry of a lookup table: a code and the text shown for it.
struct CodeText {
  int code;
  std::string_view text;
};

// An inclusive span of codes: {58, 64} covers the seven codes 58 through 64.
struct CodeRange {
  int first;
  int last;
};

// Searches the table from the front, so the table need not be sorted and the first entry with the
// code wins. A code with no entry gives an empty string, which the callers pass on as a blank
// cell.
template <std::size_t N>
std::string Lookup(const std::array<CodeText, N>& table, Code code) {
  auto it = std::find_if(table.begin(), table.end(), [code](const CodeText& e) { return e.code == code; });
  return it == table.end() ? std::string() : std::string(it->text);
}

// True when the code lies in any of the spans, both ends included.
template <std::size_t N>
bool InRanges(const std::array<CodeRange, N>& ranges, Code code) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [code](const CodeRange& r) { return code >= r.first && code <= r.last; });
}

// Inclusive at both ends, so Between(57, 48, 57) holds.
bool Between(Code code, int first, int last) { return code >= first && code <= last; }

// Indexed directly by the code, so it must hold exactly one entry for each of 0..31, in order.
constexpr std::array<std::string_view, 32> kControlAbbreviations = {
    "NULL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS", "TAB", "LF",  "VT",  "FF", "CR", "SO", "SI",
    "DLE",  "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US",
};

// 174 is the registered sign in Windows-1252; "Trade Mark Sign" names 153.
constexpr auto kCharacterDescriptions = std::to_array<CodeText>({
    {0, "Null"}, {1, "Start Of Heading"}, {2, "Start Of Text"}, {3, "End Of Text"},
    {4, "End Of Transmission"}, {5, "Enquiry"}, {6, "Acknowledge"}, {7, "Bell"}, {8, "Backspace"},
    {9, "Horizontal Tab"}, {10, "NL Line Feed, New Line"}, {11, "Vertical Tab"},
    {12, "NP Form Feed, New Page"}, {13, "Carriage Return"}, {14, "Shift Out"}, {15, "Shift In"},
    {16, "Data Link Escape"}, {17, "Device Control 1"}, {18, "Device Control 2"},
    {19, "Device Control 3"}, {20, "Device Control 4"}, {21, "Negative Acknowledge"},
    {22, "Synchronous Idle"}, {23, "End Of Transmission Block"}, {24, "Cancel"},
    {25, "End Of Medium"}, {26, "Substitute (EOF)"}, {27, "Escape"}, {28, "File Separator"},
    {29, "Group Separator"}, {30, "Record Separator"}, {31, "Unit Separator"}, {32, "Space"},
    {33, "Exclamation Mark"}, {34, "Double Quotes"}, {35, "Number Sign"}, {36, "Dollar Sign"},
    {37, "Percent Sign"}, {38, "Ampersand"}, {39, "Single Quote"}, {40, "Opening Parenthesis"},
    {41, "Closing Parenthesis"}, {42, "Asterisk"}, {43, "Plus Sign"}, {44, "Comma"},
    {45, "Minus Sign / Hyphen"}, {46, "Period"}, {47, "Slash"}, {58, "Colon"}, {59, "Semicolon"},
    {60, "Less Than Sign"}, {61, "Equals Sign"}, {62, "Greater Than Sign"}, {63, "Question Mark"},
    {64, "At Symbol"}, {91, "Opening Bracket"}, {92, "Backslash"}, {93, "Closing Bracket"},
    {94, "Circumflex / Caret"}, {95, "Underscore"}, {96, "Accent"}, {123, "Opening Brace"},
    {124, "Pipe / Vertical Bar"}, {125, "Closing Brace"}, {126, "Tilde / Equivalency"},
    {128, "Euro"}, {134, "Cross"}, {135, "Double Cross"}, {160, "Non-breaking Space"},
    {164, "Currency Sign"}, {166, "Broken Vertical Bar"}, {167, "Section Sign"},
    {168, "Spacing Diaeresis"}, {169, "Copyright Sign"}, {171, "Double Angle Quotes"},
    {172, "Not Sign"}, {173, "Soft Hyphen"}, {174, "Registered Trade Mark Sign"},
    {180, "Spacing Acute / Acute Accent "}, {181, "Micro Sign"}, {182, "Pilcrow Sign / Paragraph"},
    {183, "Middle Dot"}, {247, "Divide"},
});

// Only codes below 160 are looked up here, since EntityName answers 160..255 from
// kLatin1EntityNames first. Codes not listed have no reference and get an empty HTML2 cell.
constexpr auto kEntityReferences = std::to_array<CodeText>({
    {34, "&quot;"}, {38, "&amp;"}, {60, "&lt;"}, {62, "&gt;"}, {128, "&euro;"},
    {131, "&#402;"}, {133, "&#8230;"}, {134, "&#8224;"}, {135, "&#8225;"}, {137, "&#8240;"},
    {140, "&#338;"}, {149, "&#8226;"}, {150, "&#8211;"}, {151, "&#8212;"}, {153, "&#8482;"},
});

// The HTML 4.01 Latin-1 entity names of 160..255, in code order.
constexpr std::array<std::string_view, 96> kLatin1EntityNames = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",
    "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",
    "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12",
    "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde",
    "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",
    "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",
    "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

// Named constants for the key codes that KeyConstant does not build from a rule; digits, letters,
// numpad keys and F keys never reach this table.
constexpr auto kKeyConstants = std::to_array<CodeText>({
    {1, "VK_LBUTTON"}, {2, "VK_RBUTTON"}, {3, "VK_CANCEL"}, {4, "VK_MBUTTON"}, {5, "VK_XBUTTON1"},
    {6, "VK_XBUTTON2"}, {8, "VK_BACK"}, {9, "VK_TAB"}, {12, "VK_CLEAR"}, {13, "VK_RETURN"},
    {16, "VK_SHIFT"}, {17, "VK_CONTROL"}, {18, "VK_MENU"}, {19, "VK_PAUSE"}, {20, "VK_CAPITAL"},
    {21, "VK_KANA"}, {23, "VK_JUNJA"}, {24, "VK_FINAL"}, {25, "VK_KANJI"}, {27, "VK_ESCAPE"},
    {28, "VK_CONVERT"}, {29, "VK_NONCONVERT"}, {30, "VK_ACCEPT"}, {31, "VK_MODECHANGE"},
    {32, "VK_SPACE"}, {33, "VK_PRIOR"}, {34, "VK_NEXT"}, {35, "VK_END"}, {36, "VK_HOME"},
    {37, "VK_LEFT"}, {38, "VK_UP"}, {39, "VK_RIGHT"}, {40, "VK_DOWN"}, {41, "VK_SELECT"},
    {42, "VK_PRINT"}, {43, "VK_EXECUTE"}, {44, "VK_SNAPSHOT"}, {45, "VK_INSERT"}, {46, "VK_DELETE"},
    {47, "VK_HELP"}, {91, "VK_LWIN"}, {92, "VK_RWIN"}, {93, "VK_APPS"}, {95, "VK_SLEEP"},
    {106, "VK_MULTIPLY"}, {107, "VK_ADD"}, {108, "VK_SEPARATOR"}, {109, "VK_SUBTRACT"},
    {110, "VK_DECIMAL"}, {111, "VK_DIVIDE"}, {144, "VK_NUMLOCK"}, {145, "VK_SCROLL"},
    {160, "VK_LSHIFT"}, {161, "VK_RSHIFT"}, {162, "VK_LCONTROL"}, {163, "VK_RCONTROL"},
    {164, "VK_LMENU"}, {165, "VK_RMENU"}, {166, "VK_BROWSER_BACK"}, {167, "VK_BROWSER_FORWARD"},
    {168, "VK_BROWSER_REFRESH"}, {169, "VK_BROWSER_STOP"}, {170, "VK_BROWSER_SEARCH"},
    {171, "VK_BROWSER_FAVORITES"}, {172, "VK_BROWSER_HOME"}, {173, "VK_VOLUME_MUTE"},
    {174, "VK_VOLUME_DOWN"}, {175, "VK_VOLUME_UP"}, {176, "VK_MEDIA_NEXT_TRACK"},
    {177, "VK_MEDIA_PREV_TRACK"}, {178, "VK_MEDIA_STOP"}, {179, "VK_MEDIA_PLAY_PAUSE"},
    {180, "VK_LAUNCH_MAIL"}, {181, "VK_LAUNCH_MEDIA_SELECT"}, {182, "VK_LAUNCH_APP1"},
    {183, "VK_LAUNCH_APP2"}, {186, "VK_OEM_1"}, {187, "VK_OEM_PLUS"}, {188, "VK_OEM_COMMA"},
    {189, "VK_OEM_MINUS"}, {190, "VK_OEM_PERIOD"}, {191, "VK_OEM_2"}, {192, "VK_OEM_3"},
    {219, "VK_OEM_4"}, {220, "VK_OEM_5"}, {221, "VK_OEM_6"}, {222, "VK_OEM_7"}, {223, "VK_OEM_8"},
    {226, "VK_OEM_102"}, {229, "VK_PROCESSKEY"}, {231, "VK_PACKET"}, {246, "VK_ATTN"},
    {247, "VK_CRSEL"}, {248, "VK_EXSEL"}, {249, "VK_EREOF"}, {250, "VK_PLAY"}, {251, "VK_ZOOM"},
    {252, "VK_NONAME"}, {253, "VK_PA1"}, {254, "VK_OEM_CLEAR"},
});

// Codes whose Constant cell shows the kNoConstant caption. These ranges are checked before
// kKeyConstants, so a code listed in both would show the caption.
constexpr auto kNoConstantCodes = std::to_array<CodeRange>({
    {7, 7}, {10, 11}, {14, 15}, {22, 22}, {26, 26}, {58, 64}, {94, 94}, {136, 143}, {146, 159},
    {184, 185}, {193, 218}, {224, 225}, {227, 228}, {230, 230}, {232, 245},
});

// Descriptions for the key codes that KeyDescription does not build from a rule or answer with a
// range caption.
constexpr auto kKeyDescriptions = std::to_array<CodeText>({
    {1, "Left MOUSE button"}, {2, "Right MOUSE button"}, {3, "Cancel Key (Shift+Break)"},
    {4, "Middle MOUSE button"}, {5, "X1 MOUSE button"}, {6, "X2 MOUSE button"},
    {8, "Backspace Key"}, {9, "Tabulator Key"}, {12, "Clear Key (Numpad 5)"}, {13, "Enter Key"},
    {16, "Shift Key"}, {17, "Control Key"}, {18, "Alt Key"}, {19, "Pause Key"},
    {20, "CapsLock Key"}, {21, "Also: VK_HANGUL; IME Kana and Hangul Mode"}, {23, "IME Junja Mode"},
    {24, "IME Final Mode"}, {25, "Also: VK_HANJA; IME Hanja and Kanji Mode"}, {27, "Escape Key"},
    {28, "IME Convert"}, {29, "IME NonConvert"}, {30, "IME Accept"},
    {31, "IME Mode Change Request"}, {32, "Spacebar"}, {33, "Page Up Key"}, {34, "Page Down Key"},
    {35, "End Key"}, {36, "Home Key"}, {37, "Left Key"}, {38, "Up Key"}, {39, "Right Key"},
    {40, "Down Key"}, {41, "Select Key"}, {42, "Print Key"}, {43, "Execute Key"},
    {44, "Print Screen Key"}, {45, "Insert Key "}, {46, "Delete Key "}, {47, "Help Key"},
    {91, "Left Windows Key"}, {92, "Right Windows Key"}, {93, "Applications Key"},
    {95, "Computer sleep key"}, {106, "Multiply Key (Numpad)"}, {107, "Add key (Numpad)"},
    {109, "Subtract Key (Numpad)"}, {110, "Decimal Key (Numpad)"}, {111, "Divide Key (Numpad)"},
    {144, "Num Lock Key"}, {145, "Scroll Lock key"}, {160, "Left Shift Key"},
    {161, "Right Shift Key"}, {162, "Left Control Key"}, {163, "Right Control Key"},
    {164, "Left Alt Key"}, {165, "Right Alt Key"}, {166, "Browser Back Key"},
    {167, "Browser Forward Key"}, {168, "Browser Refresh Key"}, {169, "Browser Stop Key"},
    {170, "Browser Search Key"}, {171, "Browser Favorites Key"}, {172, "Browser Start And Home Key"},
    {173, "Volume Mute Key"}, {174, "Volume Down Key"}, {175, "Volume Up Key"},
    {176, "Next Track Key"}, {177, "Previous Track Key"}, {178, "Stop Media Key"},
    {179, "Play/pause Media Key"}, {180, "Start Mail Key"}, {181, "Select Media Key"},
    {182, "Start Application 1 Key"}, {183, "Start Application 2 Key"},
    {186, "Misc chars. US: ';:' Key"}, {187, "'+' Key"}, {188, "',' Key"}, {189, "'-' Key"},
    {190, "'.' Key"}, {191, "Misc chars. US: '/?' Key"}, {192, "Misc chars. US: '`~' key"},
    {219, "Misc chars. US: '[{' Key"}, {220, "Misc chars. US: '\\|' Key"},
    {221, "Misc chars. US: ']}' Key"}, {222, "Misc chars. US: Quotes Key"}, {223, "Misc chars"},
    {226, "Misc chars. US: Bracket / Backslash Key"},
    {229, "IME Process Key"}, {231, "Used to pass unicode characters"}, {246, "Attn Key"},
    {247, "Crsel Key"}, {248, "Exsel Key"}, {249, "Erase EOF Key"}, {250, "Play Key"},
    {251, "Zoom Key"}, {253, "Pa1 Key"}, {254, "Clear Key"},
});

// Codes described as "OEM specific". KeyDescription checks them before kUnassigned.
constexpr auto kOemSpecific = std::to_array<CodeRange>({
    {146, 150}, {225, 225}, {227, 228}, {230, 230}, {233, 245},
});

// Codes described as "Unassigned / Reserved", checked after kOemSpecific and before the
// kKeyDescriptions lookup.
constexpr auto kUnassigned = std::to_array<CodeRange>({
    {7, 7}, {10, 11}, {14, 15}, {22, 22}, {26, 26}, {58, 64}, {94, 94}, {136, 143}, {151, 159},
    {184, 185}, {193, 218}, {224, 224}, {232, 232}, {252, 252},
});

// One character for a value of 0..9: Digit(7) gives "7".
std::string Digit(int value) { return std::string(1, static_cast<char>('0' + value)); }
// The code's own byte as a one-character string, so 65 gives "A". This is meant for the digit and
// letter ranges, where the byte is printable.
std::string Letter(Code code) { return std::string(1, static_cast<char>(code)); }

}  // namespace

// Only 0..31 have an abbreviation; for example, 9 gives "TAB", and any other code gives an empty
// string.
std::string ControlCodeAbbreviation(Code code) {
  if (!Between(code, 0, 31)) return {};
  return std::string(kControlAbbreviations[static_cast<std::size_t>(code)]);
}

// Digits and letters are built from the code: 55 gives "Number 7", 66 gives "Capital Letter B" and
// 98 gives "Small Letter b". Every other code comes from kCharacterDescriptions.
std::string CharacterDescription(Code code) {
  if (Between(code, 48, 57)) return "Number " + Digit(code - 48);
  if (Between(code, 65, 90)) return "Capital Letter " + Letter(code);
  if (Between(code, 97, 122)) return "Small Letter " + Letter(code);
  return Lookup(kCharacterDescriptions, code);
}

// Codes 160..255 take their name by position, at code − 160: 169 is index 9, "copy", giving
// "&copy;", and 200 is index 40, giving "&Egrave;".
std::string EntityName(Code code) {
  if (Between(code, 160, 255)) {
    return "&" + std::string(kLatin1EntityNames[static_cast<std::size_t>(code - 160)]) + ";";
  }
  return Lookup(kEntityReferences, code);
}

// Digits and capitals use their own character (65 gives "VK_A"). The numpad counts from 96 (99
// gives "VK_NUMPAD3"), and the F keys count from 111, so 112 gives "VK_F1" and 135 gives "VK_F24".
// Codes in no range and not in kKeyConstants give an empty string.
std::string KeyConstant(Code code) {
  if (Between(code, 48, 57) || Between(code, 65, 90)) return "VK_" + Letter(code);
  if (Between(code, 96, 105)) return "VK_NUMPAD" + FormatDec(code - 96);
  if (Between(code, 112, 135)) return "VK_F" + FormatDec(code - 111);
  if (InRanges(kNoConstantCodes, code)) return std::string(kNoConstant);
  return Lookup(kKeyConstants, code);
}

// The rules match KeyConstant's: 50 gives "Key 2", 66 gives "B letter", 101 gives "Key 5 (Numpad)"
// and 113 gives "F2 Key". Range captions come before the table lookup.
std::string KeyDescription(Code code) {
  if (Between(code, 48, 57)) return "Key " + Letter(code);
  if (Between(code, 65, 90)) return Letter(code) + " letter";
  if (Between(code, 96, 105)) return "Key " + FormatDec(code - 96) + " (Numpad)";
  if (Between(code, 112, 135)) return "F" + FormatDec(code - 111) + " Key";
  if (InRanges(kOemSpecific, code)) return "OEM specific";
  if (InRanges(kUnassigned, code)) return "Unassigned / Reserved";
  return Lookup(kKeyDescriptions, code);
}

// Codes below 32 show their abbreviation, since the raw control byte has no visible glyph. Every
// other code becomes one byte with that value in the tables' 8-bit encoding. The cast goes through
// unsigned char so that codes from 128 up keep their byte value when stored in char.
std::string CharText(Code code) {
  if (Between(code, 0, 31)) return ControlCodeAbbreviation(code);
  return std::string(1, static_cast<char>(static_cast<unsigned char>(code)));
}

// The order of each list must match the column order of the table's headers. The HTML table's
// third column is the numeric reference, so 65 gives "&#65;".
std::vector<std::string> RowTexts(TableKind table, Code code) {
  switch (table) {
    case TableKind::Ascii:
      return {FormatDec(code), CharText(code), FormatHex(code), FormatOct(code), FormatBinary(code),
              CharacterDescription(code)};
    case TableKind::Html:
      return {FormatDec(code), CharText(code), "&#" + FormatDec(code) + ";", EntityName(code),
              CharacterDescription(code)};
    case TableKind::VirtualKey:
      return {FormatDec(code), KeyConstant(code), FormatHex(code), KeyDescription(code)};
  }
  // Reached only for a value outside the three kinds; the row then has no texts.
  return {};
}

}  // namespace glyphwell
