/*
 * Gives a code point its name. The control table is searched first; every other code point goes to
 * ICU's name data, limited to the Unicode Name property. If ICU fails, returns an empty name, or
 * gives a name that does not fit the buffer, the result is nothing.
 */
#include "chars/char_names.h"

#include <algorithm>
#include <array>
#include <string_view>

// The C API only: the core links ICU's common library and nothing of its C++ side.
#define U_SHOW_CPLUSPLUS_API 0
#include <unicode/uchar.h>

namespace glyphwell {
namespace {

// One entry for each C0 control, for DEL and for each C1 control.
struct ControlName {
  char32_t codePoint;
  std::string_view name;
};

// The controls have no Unicode name, and ICU offers only "<control-0000>" for them. Each goes by
// its first "control" alias of Unicode's NameAliases.txt; the three controls without one (which
// no standard defines) by their "figment" alias.
constexpr auto kControlNames = std::to_array<ControlName>({
    {0x0000, "NULL"},
    {0x0001, "START OF HEADING"},
    {0x0002, "START OF TEXT"},
    {0x0003, "END OF TEXT"},
    {0x0004, "END OF TRANSMISSION"},
    {0x0005, "ENQUIRY"},
    {0x0006, "ACKNOWLEDGE"},
    {0x0007, "ALERT"},
    {0x0008, "BACKSPACE"},
    {0x0009, "CHARACTER TABULATION"},
    {0x000A, "LINE FEED"},
    {0x000B, "LINE TABULATION"},
    {0x000C, "FORM FEED"},
    {0x000D, "CARRIAGE RETURN"},
    {0x000E, "SHIFT OUT"},
    {0x000F, "SHIFT IN"},
    {0x0010, "DATA LINK ESCAPE"},
    {0x0011, "DEVICE CONTROL ONE"},
    {0x0012, "DEVICE CONTROL TWO"},
    {0x0013, "DEVICE CONTROL THREE"},
    {0x0014, "DEVICE CONTROL FOUR"},
    {0x0015, "NEGATIVE ACKNOWLEDGE"},
    {0x0016, "SYNCHRONOUS IDLE"},
    {0x0017, "END OF TRANSMISSION BLOCK"},
    {0x0018, "CANCEL"},
    {0x0019, "END OF MEDIUM"},
    {0x001A, "SUBSTITUTE"},
    {0x001B, "ESCAPE"},
    {0x001C, "INFORMATION SEPARATOR FOUR"},
    {0x001D, "INFORMATION SEPARATOR THREE"},
    {0x001E, "INFORMATION SEPARATOR TWO"},
    {0x001F, "INFORMATION SEPARATOR ONE"},
    {0x007F, "DELETE"},
    {0x0080, "PADDING CHARACTER"},
    {0x0081, "HIGH OCTET PRESET"},
    {0x0082, "BREAK PERMITTED HERE"},
    {0x0083, "NO BREAK HERE"},
    {0x0084, "INDEX"},
    {0x0085, "NEXT LINE"},
    {0x0086, "START OF SELECTED AREA"},
    {0x0087, "END OF SELECTED AREA"},
    {0x0088, "CHARACTER TABULATION SET"},
    {0x0089, "CHARACTER TABULATION WITH JUSTIFICATION"},
    {0x008A, "LINE TABULATION SET"},
    {0x008B, "PARTIAL LINE FORWARD"},
    {0x008C, "PARTIAL LINE BACKWARD"},
    {0x008D, "REVERSE LINE FEED"},
    {0x008E, "SINGLE SHIFT TWO"},
    {0x008F, "SINGLE SHIFT THREE"},
    {0x0090, "DEVICE CONTROL STRING"},
    {0x0091, "PRIVATE USE ONE"},
    {0x0092, "PRIVATE USE TWO"},
    {0x0093, "SET TRANSMIT STATE"},
    {0x0094, "CANCEL CHARACTER"},
    {0x0095, "MESSAGE WAITING"},
    {0x0096, "START OF GUARDED AREA"},
    {0x0097, "END OF GUARDED AREA"},
    {0x0098, "START OF STRING"},
    {0x0099, "SINGLE GRAPHIC CHARACTER INTRODUCER"},
    {0x009A, "SINGLE CHARACTER INTRODUCER"},
    {0x009B, "CONTROL SEQUENCE INTRODUCER"},
    {0x009C, "STRING TERMINATOR"},
    {0x009D, "OPERATING SYSTEM COMMAND"},
    {0x009E, "PRIVACY MESSAGE"},
    {0x009F, "APPLICATION PROGRAM COMMAND"},
});

// 32 C0 controls, DEL and 32 C1 controls make 65, so dropping or adding an entry breaks the build.
static_assert(kControlNames.size() == 65);

}  // namespace

std::optional<std::string> CharacterName(char32_t codePoint) {
  // A linear search over 65 entries, so the table needs no particular order.
  const auto control = std::find_if(kControlNames.begin(), kControlNames.end(),
                                    [codePoint](const ControlName& c) { return c.codePoint == codePoint; });
  if (control != kControlNames.end()) return std::string(control->name);

  // The buffer holds names up to 255 bytes; the check below refuses a longer one instead of
  // cutting it.
  char buffer[256];
  UErrorCode status = U_ZERO_ERROR;
  // U_UNICODE_CHAR_NAME asks for the Name property only, so no alias comes back for code points
  // that have a real name.
  const int32_t length =
      u_charName(static_cast<UChar32>(codePoint), U_UNICODE_CHAR_NAME, buffer, sizeof buffer, &status);
  // Private use, unassigned code points and noncharacters have an empty name.
  if (U_FAILURE(status) || length <= 0 || length >= static_cast<int32_t>(sizeof buffer)) return std::nullopt;
  // The length excludes the terminating NUL, so the string holds exactly the name's bytes.
  return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace glyphwell
