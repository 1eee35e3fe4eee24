#include "cli/inspect_command.h"

#include <optional>
#include <string>
#include <vector>

#include "base/hex_digits.h"
#include "chars/char_facts.h"
#include "chars/char_flags.h"
#include "chars/char_names.h"
#include "cli/command_line.h"
#include "inspect/text_facts.h"
#include "unicode/unicode_find.h"

namespace glyphwell {

namespace {

// An invalid byte, and where the valid text stood when it came.
struct InvalidByte {
  std::uint64_t offset;
  unsigned char byte;
  std::size_t unitsBefore;
};

std::string Plural(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string JsonBool(bool value) { return value ? "true" : "false"; }

// Written as it is made: the four forms of a long text are each as long as the text.
void WriteSummaryJson(std::u16string_view text, const TextCounts& counts, std::ostream& out) {
  out << "{\"utf8_bytes\":" << counts.utf8Bytes << ",\"utf16_units\":" << counts.utf16Units
      << ",\"codepoints\":" << counts.codePoints << ",\"graphemes\":" << counts.graphemes;
  std::string normalized;
  for (const NormalForm form : kNormalForms) {
    std::string key(NormalFormName(form));
    for (char& c : key) c = static_cast<char>(c - 'A' + 'a');
    out << ",\"" << key << "\":" << JsonString(ToUtf8(Normalize(text, form)));
    normalized += ",\"is_" + key + "\":" + JsonBool(IsNormalized(text, form));
  }
  out << normalized;
  const ScriptFacts scripts = ExamineScripts(text);
  out << ",\"scripts\":[";
  for (std::size_t i = 0; i < scripts.scripts.size(); ++i) out << (i ? "," : "") << JsonString(scripts.scripts[i]);
  out << "],\"mixed_script\":" << JsonBool(scripts.mixedScript) << ",\"confusables\":[";
  for (std::size_t i = 0; i < scripts.lookAlikes.size(); ++i) {
    out << (i ? ",\"U+" : "\"U+") << UpperHex(scripts.lookAlikes[i].codePoint, 4) << "\"";
  }
  out << "]}\n";
}

// For people: each language's count, named by who reports it.
std::string CountsLine(const TextCounts& counts) {
  return Plural(counts.utf8Bytes, "UTF-8 byte", "UTF-8 bytes") + " (Go, Rust, C), " +
         Plural(counts.utf16Units, "UTF-16 unit", "UTF-16 units") + " (JavaScript, Java, C#), " +
         Plural(counts.codePoints, "code point", "code points") + " (Python), " +
         Plural(counts.graphemes, "user-perceived character", "user-perceived characters") + " (Swift)\n";
}

// The sequence's name for a named emoji sequence, the Unicode name for one code point.
std::optional<std::string> GraphemeName(std::u32string_view codePoints) {
  if (codePoints.size() == 1) return CharacterName(codePoints.front());
  if (const std::optional<std::string_view> name = SequenceName(codePoints)) return std::string(*name);
  return std::nullopt;
}

std::string GraphemeRecord(std::u16string_view grapheme, bool json) {
  const std::u32string codePoints = ToCodePoints(grapheme);
  const TextCounts counts = CountUnits(grapheme, 0, grapheme.size());
  const std::optional<std::string> name = GraphemeName(codePoints);
  std::vector<std::string> codes;
  for (const char32_t c : codePoints) codes.push_back("U+" + UpperHex(c, 4));
  if (json) {
    std::string line = "{\"grapheme\":" + JsonString(ToUtf8(grapheme)) + ",\"codepoints\":[";
    for (std::size_t i = 0; i < codes.size(); ++i) line += (i ? "," : "") + JsonString(codes[i]);
    return line + "],\"name\":" + (name ? JsonString(*name) : "null") +
           ",\"utf8_bytes\":" + std::to_string(counts.utf8Bytes) +
           ",\"utf16_units\":" + std::to_string(counts.utf16Units) + "}\n";
  }
  // A control would move the terminal's cursor or ring its bell: it is shown by its short name.
  std::string shown;
  for (const char32_t c : codePoints) {
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    shown += control ? ShownForm(c) : Utf8Encode(c);
  }
  std::string line = shown + " ";
  for (const std::string& code : codes) line += " " + code;
  line += "  " + name.value_or("-") + "  UTF-8 " + std::to_string(counts.utf8Bytes) + ", UTF-16 " +
          std::to_string(counts.utf16Units) + "\n";
  return line;
}

}  // namespace

int InspectUtf8(std::string_view bytes, bool json, std::ostream& out, std::ostream& err) {
  // Straight to UTF-16, the form ICU works in: 64 MB of input never passes through four bytes a
  // code point.
  std::u16string text;
  text.reserve(bytes.size());
  std::vector<InvalidByte> invalid;
  for (std::size_t at = 0, length = 1; at < bytes.size(); at += length) {
    length = 1;
    if (const std::optional<char32_t> c = DecodeUtf8At(bytes, at, length)) {
      text += ToUtf16(std::u32string_view(&*c, 1));
    } else {
      invalid.push_back({at, static_cast<unsigned char>(bytes[at]), text.size()});
    }
  }
  TextCounts counts = CountUnits(text, 0, text.size());
  ForEachGrapheme(text, [&](std::size_t, std::size_t) { return ++counts.graphemes, true; });
  if (json) WriteSummaryJson(text, counts, out);
  else out << CountsLine(counts);
  auto nextInvalid = invalid.begin();
  const auto reportInvalidUpTo = [&](std::size_t unit) {
    for (; nextInvalid != invalid.end() && nextInvalid->unitsBefore <= unit; ++nextInvalid) {
      ReportInvalidByte(nextInvalid->offset, nextInvalid->byte, json, out, err);
    }
  };
  ForEachGrapheme(text, [&](std::size_t start, std::size_t end) {
    reportInvalidUpTo(start);
    out << GraphemeRecord(std::u16string_view(text).substr(start, end - start), json);
    return static_cast<bool>(out);  // no one to write to any more
  });
  reportInvalidUpTo(text.size());
  return invalid.empty() ? 0 : 1;
}

}  // namespace glyphwell
