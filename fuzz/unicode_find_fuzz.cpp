// The find across Unicode. Any text: what it finds is characters the Unicode view holds or known
// sequences, each once, within the limit. Any code point in any notation: the notation reads back
// as that code point and finds that character alone (or nothing, for one that is no character or
// in the tables). Any character's name finds it among the first.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#define U_SHOW_CPLUSPLUS_API 0
#include <unicode/uchar.h>

#include "chars/char_facts.h"
#include "chars/char_names.h"
#include "find/code_notation.h"
#include "unicode/unicode_find.h"

using namespace glyphwell;

namespace {

bool IsCharacter(char32_t cp) {
  if (cp > 0x10FFFF) return false;
  const int type = u_charType(static_cast<UChar32>(cp));
  return type != U_UNASSIGNED && type != U_PRIVATE_USE_CHAR && type != U_SURROGATE;
}

std::string Format(const char* format, unsigned long value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

std::string Utf8Bytes(char32_t cp, const char* format, const char* separator) {
  std::string text;
  for (const char byte : Utf8Encode(cp)) {
    if (!text.empty()) text += separator;
    text += Format(format, static_cast<unsigned char>(byte));
  }
  return text;
}

std::string Written(char32_t cp, int notation) {
  switch (notation) {
    case 0: return Format("U+%04lX", cp);
    case 1: return Format("0x%lX", cp);
    case 2: return Format("\\U%08lX", cp);
    case 3: return Format("\\u{%lx}", cp);
    case 4:
      if (cp < 0x10000) return Format("\\u%04lX", cp);
      return Format("\\u%04lX", 0xD800 + ((cp - 0x10000) >> 10)) + Format("\\u%04lX", 0xDC00 + ((cp - 0x10000) & 0x3FF));
    case 5: return Format("&#%lu;", cp);
    case 6: return Format("&#x%lX;", cp);
    case 7: return Utf8Bytes(cp, "%%%02lX", "");
    case 8: return Utf8Bytes(cp, "%02lX", " ");
    default: return Utf8Encode(cp);
  }
}

void CheckResults(const std::vector<UnicodeFound>& found, std::size_t limit) {
  if (found.size() > limit) std::abort();
  std::set<std::u32string> seen;
  for (const UnicodeFound& f : found) {
    if (!seen.insert(f.chars).second || f.match.empty()) std::abort();
    if (f.sequence) {
      if (SequenceName(f.chars) != f.name) std::abort();
    } else if (f.chars.size() != 1 || f.chars[0] < 0x100 || !IsCharacter(f.chars[0]) || f.name.empty()) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const int mode = data.ConsumeIntegralInRange<int>(0, 2);
  if (mode == 0) {
    const std::size_t limit = data.ConsumeIntegralInRange<std::size_t>(0, 64);
    const std::string query = data.ConsumeRemainingBytesAsString();
    (void)ParseCodeNotation(query);
    CheckResults(FindUnicode(query, limit), limit);
    return 0;
  }
  const char32_t cp = data.ConsumeIntegralInRange<char32_t>(0, 0x10FFFF);
  if (mode == 1) {
    const int notation = data.ConsumeIntegralInRange<int>(0, 9);
    if (cp >= 0xD800 && cp <= 0xDFFF && notation >= 7) return 0;  // UTF-8 has no surrogates
    const std::string text = Written(cp, notation);
    // One byte's two hex digits alone ("41", "4E") are no notation but a number or a word.
    if (notation == 8 && cp < 0x80) return 0;
    if (notation != 9) {  // the character itself is no notation
      const auto named = ParseCodeNotation(text);
      if (!named || named->value != cp) std::abort();
    }
    const auto found = FindUnicode(text);
    CheckResults(found, SIZE_MAX);
    const bool expected = cp >= 0x100 && IsCharacter(cp);
    if (found.size() != (expected ? 1u : 0u) || (expected && found.front().chars != std::u32string(1, cp))) std::abort();
    return 0;
  }
  if (cp < 0x100 || !IsCharacter(cp)) return 0;
  // Among the whole names: another character's alias or emoji name may be the same ("sun").
  const auto found = FindUnicode(*CharacterName(cp), 4);
  if (std::none_of(found.begin(), found.end(), [&](const UnicodeFound& f) { return f.chars == std::u32string(1, cp); })) {
    std::abort();
  }
  return 0;
}
