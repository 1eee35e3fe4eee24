#include "unicode/collected_lines.h"

#include "base/hex_digits.h"
#include "chars/char_facts.h"
#include "chars/char_flags.h"
#include "chars/char_names.h"
#include "unicode/kept_lists.h"

// The C API only: the core links ICU's common library and nothing of its C++ side.
#define U_SHOW_CPLUSPLUS_API 0
#include <unicode/uchar.h>

namespace glyphwell {

namespace {

std::string Notation(char32_t codePoint) { return "U+" + UpperHex(codePoint, 4); }

std::string Utf8Of(std::u32string_view chars) {
  std::string text;
  for (const char32_t c : chars) {
    if (IsScalarValue(c)) text += Utf8Encode(c);
  }
  return text;
}

// What a name list says of a code point without a name.
std::string Unnamed(char32_t codePoint) {
  const CharFlagSet flags = FlagsOf(codePoint);
  if (Has(flags, CharFlag::LoneSurrogate) || !IsScalarValue(codePoint)) return "(not a character)";
  if (Has(flags, CharFlag::Noncharacter)) return "(noncharacter)";
  if (Has(flags, CharFlag::PrivateUse)) return "(private use)";
  return "(unassigned)";
}

std::string Described(std::u32string_view character, const SequenceNamer& sequenceName) {
  std::string codes;
  for (const char32_t c : character) codes += ' ' + Notation(c);
  if (character.size() == 1) {
    const char32_t c = character.front();
    // A control, an invisible character or a lone mark is shown so that the line can be read.
    return ShownForm(c) + codes + ' ' + CharacterName(c).value_or(Unnamed(c));
  }
  std::optional<std::string_view> name = sequenceName ? sequenceName(character) : std::nullopt;
  return Utf8Of(character) + codes + ' ' + std::string(name.value_or("(sequence)"));
}

// Every emoji sequence starts with an emoji followed by a presentation selector, a joiner, a
// keycap, a skin tone, a second flag letter or a tag; any other text is not looked up at all.
bool MayStartSequence(std::u32string_view text) {
  if (text.size() < 2 || !u_hasBinaryProperty(static_cast<UChar32>(text[0]), UCHAR_EMOJI)) return false;
  const char32_t next = text[1];
  return next == 0xFE0F || next == 0x200D || next == 0x20E3 || (next >= 0x1F3FB && next <= 0x1F3FF) ||
         (next >= 0x1F1E6 && next <= 0x1F1FF) || (next >= 0xE0020 && next <= 0xE007F);
}

// Numbers and codes are words to be told apart; escapes and references spell one string.
bool JoinedBySpace(std::string_view form) { return form == "unicode" || form == "utf8" || form == "hex"; }

}  // namespace

std::vector<CharForm> LineForms() {
  std::vector<CharForm> forms = {{kTextLineForm, "Text as collected"}, {kDescribedLineForm, "Character, U+ code and name"}};
  for (const CharForm& form : CharForms()) forms.push_back(form);
  return forms;
}

std::vector<std::u32string> CollectedCharacters(std::u32string_view text, const SequenceNamer& sequenceName) {
  std::vector<std::u32string> characters;
  while (!text.empty()) {
    std::size_t length = 1;
    if (sequenceName && MayStartSequence(text)) {
      for (std::size_t tried = std::min(text.size(), kLongestKeptSequence); tried > 1; --tried) {
        if (sequenceName(text.substr(0, tried))) {
          length = tried;
          break;
        }
      }
    }
    characters.emplace_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return characters;
}

std::optional<std::string> CharacterLine(std::u32string_view character, std::string_view form,
                                         const SequenceNamer& sequenceName) {
  if (character.empty()) return std::nullopt;
  if (form == kDescribedLineForm) return Described(character, sequenceName);
  std::string line;
  for (const char32_t c : character) {
    if (!IsScalarValue(c)) return std::nullopt;
    const std::optional<std::string> text = CharFormText(form, c);
    if (!text) return std::nullopt;
    if (!line.empty() && JoinedBySpace(form)) line += ' ';
    line += *text;
  }
  return line;
}

CollectedCopy CopyCollected(std::u32string_view text, std::string_view form, const SequenceNamer& sequenceName) {
  CollectedCopy copy;
  const std::vector<std::u32string> characters = CollectedCharacters(text, sequenceName);
  if (form == kTextLineForm) {
    copy.text = Utf8Of(text);
    copy.characters = characters.size();
    return copy;
  }
  for (const std::u32string& character : characters) {
    const std::optional<std::string> line = CharacterLine(character, form, sequenceName);
    if (!line) {
      ++copy.left_out;
      continue;
    }
    if (copy.characters++ > 0) copy.text += '\n';
    copy.text += *line;
  }
  return copy;
}

}  // namespace glyphwell
