/*
 * Reads a number text typed into the converter against the system on show, and words the outcome
 * as the note shown beside the number box. ReadNumberEntry tries, in order, plain digits, the five
 * prefixes, a trailing h and a lone U or &, and otherwise falls back to Refusal. Each path yields
 * a NumberEntry, which NumberEntryNote turns into a sentence. The digit checks go through
 * FirstRejectedCharacter, so a text past kLongestNumberText fails them all. ReadNumber,
 * ParseDecimalText and ParseInBase turn accepted digits into a value, throwing OverflowError above
 * 2147483647.
 */
#include "convert/number_input.h"

#include <algorithm>
#include <array>
#include <set>

#include <unicode/uchar.h>

#include "chars/char_facts.h"
#include "chars/char_flags.h"
#include "convert/parse_in_base.h"

namespace glyphwell {

namespace {

// Only ASCII digit classes pass; an unknown system allows nothing, so FirstRejectedCharacter
// refuses it at position 0.
bool IsAllowed(unsigned char c, int system) {
  switch (system) {
    case kDecimalSystem:
      return IsInRange(c, '0', '9');
    case kHexadecimalSystem:
      return IsInRange(c, '0', '9') || IsInRange(c, 'A', 'F') || IsInRange(c, 'a', 'f');
    case kOctalSystem:
      return IsInRange(c, '0', '7');
    case kBinarySystem:
      return IsInRange(c, '0', '1');
    default:
      return false;
  }
}

struct Prefix {
  std::string_view spelling;  // as the note spells it; matched in either case
  int system;
};
// No two spellings share their first two characters in either case, so at most one can match a
// text.
constexpr std::array<Prefix, 5> kPrefixes = {{
    {"0x", kHexadecimalSystem},
    {"U+", kHexadecimalSystem},
    {"&H", kHexadecimalSystem},
    {"0o", kOctalSystem},
    {"0b", kBinarySystem},
}};

// Only ASCII A to Z is lowered, so a byte of a multibyte UTF-8 character never matches a prefix or
// the h.
char LowerAscii(char c) { return IsInRange(c, 'A', 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The four-iterator form of std::equal also requires equal lengths.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// An empty text passes, which lets a prefix with no digits yet, such as 0x, be taken as Marked.
bool AllDigitsOf(std::string_view text, int system) { return !FirstRejectedCharacter(text, system); }

// Why `part` (which starts at `offset` in the whole text) does not pass as digits of `system`.
NumberEntry Refusal(std::string_view part, std::size_t offset, int system) {
  NumberEntry entry;
  entry.system = system;
  std::set<char32_t> seen;
  // Decodes UTF-8 so that a multibyte character counts once; undecodable bytes count as U+FFFD. In
  // decimal, 12z4z refuses z once, at position 2.
  for (std::size_t i = 0; i < part.size();) {
    std::size_t length = 1;
    const char32_t c = DecodeUtf8At(part, i, length).value_or(U'\uFFFD');
    // Non-ASCII is refused before the cast, which would otherwise truncate U+0130 to the byte of
    // '0' and let it pass.
    if (c >= 0x80 || !IsAllowed(static_cast<unsigned char>(c), system)) {
      if (entry.refused.empty()) entry.position = offset + i;
      if (seen.insert(c).second) entry.refused.push_back(c);
    }
    i += length;
  }
  // Every character is allowed, so only the length failed. With 32768 hex digits after 0x, the
  // position is 2 + 32767 = 32769.
  if (entry.refused.empty()) {
    entry.outcome = NumberEntry::Outcome::TooLong;
    entry.position = offset + kLongestNumberText;
  } else {
    entry.outcome = NumberEntry::Outcome::Refused;
  }
  return entry;
}

// The marker views a static spelling or literal, so it outlives the entry.
NumberEntry Marked(std::string_view digits, int system, std::string_view marker, bool trailing) {
  NumberEntry entry;
  entry.outcome = NumberEntry::Outcome::Marked;
  entry.system = system;
  entry.digits = digits;
  entry.marker = marker;
  entry.trailing = trailing;
  return entry;
}

std::string_view SystemAdjective(int system) {
  switch (system) {
    case kDecimalSystem: return "decimal";
    case kHexadecimalSystem: return "hexadecimal";
    case kOctalSystem: return "octal";
    case kBinarySystem: return "binary";
    default: return "known";
  }
}

// Only octal takes "an"; the other adjectives start with a consonant.
std::string OneOfSystem(int system) {
  return (system == kOctalSystem ? "an " : "a ") + std::string(SystemAdjective(system));
}

// A refused character as the note names it: one that cannot be seen by a short name, a mark or
// symbol in quotes, so that a comma or a point does not read as the sentence's own.
std::string NoteName(char32_t c) {
  if (c == U' ') return "a space";
  const std::string shown = ShownForm(c);
  const auto category = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(c)));
  const bool markOrSymbol = u_ispunct(static_cast<UChar32>(c)) || category == U_MATH_SYMBOL ||
                            category == U_CURRENCY_SYMBOL || category == U_MODIFIER_SYMBOL ||
                            category == U_OTHER_SYMBOL;
  return markOrSymbol ? "\u201C" + shown + "\u201D" : shown;
}

std::string RefusalNote(const NumberEntry& entry) {
  constexpr std::size_t kNamed = 3;  // more would make the note longer than the window is wide
  const std::size_t count = entry.refused.size();
  const std::size_t named = std::min(count, kNamed);
  std::string note;
  for (std::size_t i = 0; i < named; ++i) {
    // With three refused the note reads "A, B and C"; with five it reads "A, B, C and 2 more",
    // since the " and " joins only when every refused character is named.
    if (i > 0) note += (i + 1 == named && count == named) ? " and " : ", ";
    note += NoteName(entry.refused[i]);
  }
  if (count > named) note += " and " + std::to_string(count - named) + " more";
  note += count == 1 ? " is not " + OneOfSystem(entry.system) + " digit"
                     : " are not " + std::string(SystemAdjective(entry.system)) + " digits";
  // Only this name starts with a lower-case article; it is capitalised to open the sentence.
  if (note.starts_with("a space")) note[0] = 'A';
  return note;
}

}  // namespace

std::optional<std::size_t> FirstRejectedCharacter(std::string_view text, int system) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The length test comes first, so 32768 allowed characters are refused at 32767. Checking is
    // byte by byte, so any non-ASCII byte fails.
    if (i >= kLongestNumberText || !IsAllowed(static_cast<unsigned char>(text[i]), system)) return i;
  }
  return std::nullopt;
}

bool IsPrefixStart(std::string_view text) {
  return text.size() == 1 && (LowerAscii(text[0]) == 'u' || text[0] == '&');
}

NumberEntry ReadNumberEntry(std::string_view text, int system) {
  // Rule 1: in Hexadecimal, 0b1 stays the digits B1.
  if (AllDigitsOf(text, system)) {
    NumberEntry entry;
    entry.system = system;
    entry.digits = text;
    return entry;
  }
  // A prefix whose digits do not fit it may still be the digits of a trailing h (0Bh): its
  // refusal waits until that reading has failed too.
  std::optional<NumberEntry> prefixRefusal;
  for (const Prefix& prefix : kPrefixes) {
    // The size test guards substr against a shorter text.
    if (text.size() < 2 || !SameIgnoringCase(text.substr(0, 2), prefix.spelling)) continue;
    const std::string_view digits = text.substr(2);
    if (AllDigitsOf(digits, prefix.system)) return Marked(digits, prefix.system, prefix.spelling, false);
    prefixRefusal = Refusal(digits, 2, prefix.system);
    // Rule 2 failed; the refusal waits for rule 3.
    break;
  }
  // In Decimal, 0Bh fails as binary after 0b, then 0B reads as hexadecimal here.
  if (text.size() >= 2 && LowerAscii(text.back()) == 'h') {
    const std::string_view digits = text.substr(0, text.size() - 1);
    if (AllDigitsOf(digits, kHexadecimalSystem)) return Marked(digits, kHexadecimalSystem, "h", true);
  }
  if (prefixRefusal) return *prefixRefusal;
  if (IsPrefixStart(text)) {
    NumberEntry entry;
    entry.outcome = NumberEntry::Outcome::PrefixStart;
    entry.system = kHexadecimalSystem;  // what the prefix will name; nothing changes until it does
    // The lone character stands for its whole prefix: u and U give U+, & gives &H.
    entry.marker = text[0] == '&' ? "&H" : "U+";
    return entry;
  }
  // Rule 5: the refusal is measured against the system on show, from position 0.
  return Refusal(text, 0, system);
}

std::string NumberEntryNote(const NumberEntry& entry) {
  switch (entry.outcome) {
    case NumberEntry::Outcome::Digits:
      return {};
    case NumberEntry::Outcome::Marked:
    case NumberEntry::Outcome::PrefixStart:
      // A PrefixStart never has trailing set, so it falls to the marker's note, such as "U+ starts
      // a hexadecimal number".
      if (entry.trailing) return "A trailing h marks a hexadecimal number";
      return std::string(entry.marker) + " starts " + OneOfSystem(entry.system) + " number";
    case NumberEntry::Outcome::TooLong:
      return "A number has at most " + std::to_string(kLongestNumberText) + " digits";
    case NumberEntry::Outcome::Refused:
      return RefusalNote(entry);
  }
  return {};
}

// Accumulates in 64 bits and checks after every digit, so the value never passes 10 × 2147483647 +
// 9. For 2147483648 the last step reaches 2147483648, above the limit, and throws.
std::int32_t ParseDecimalText(std::string_view text) {
  std::int64_t value = 0;
  for (char c : text) {
    // Gives -1 even after some digits have been read.
    if (!IsInRange(c, '0', '9')) return -1;
    value = value * 10 + (c - '0');
    if (value > kLargestNumber) throw OverflowError("number above 2147483647");
  }
  return static_cast<std::int32_t>(value);
}

std::int32_t ReadNumber(std::string_view text, int system) {
  switch (system) {
    case kDecimalSystem:
      return ParseDecimalText(text);
    case kHexadecimalSystem:
      return ParseInBase(text, 16);
    case kOctalSystem:
      return ParseInBase(text, 8);
    case kBinarySystem:
      return ParseInBase(text, 2);
    default:
      return -1;
  }
}

}  // namespace glyphwell
