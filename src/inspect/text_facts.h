#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace glyphwell {

// A text's length as each kind of program measures it: UTF-8 bytes (Go, Rust, C), UTF-16 units
// (JavaScript, Java, C#), code points (Python) and user-perceived characters (Swift, and people).
// A surrogate without its partner counts as one code point of three UTF-8 bytes, as the
// replacement character it becomes in UTF-8 would.
struct TextCounts {
  std::size_t utf8Bytes = 0;
  std::size_t utf16Units = 0;
  std::size_t codePoints = 0;
  std::size_t graphemes = 0;
  bool operator==(const TextCounts&) const = default;
};

// Where each user-perceived character (extended grapheme cluster) starts, in UTF-16 units, then
// the text's length: one more offset than there are clusters; {0} for an empty text.
std::vector<std::uint32_t> GraphemeStarts(std::u16string_view text);
// Hands each user-perceived character's start and end (in UTF-16 units) to `take`, in order, until
// it returns false: a text of any length walked without a list of them.
void ForEachGrapheme(std::u16string_view text, const std::function<bool(std::size_t, std::size_t)>& take);

// Where a text's user-perceived characters lie, found without listing them all: their count, and
// where every `kGraphemeStride`-th one starts, so that the one around any unit is found by reading
// at most that many on from there. The text must outlive the index and stay as it is.
inline constexpr std::size_t kGraphemeStride = 256;

class GraphemeIndex {
 public:
  struct Place {
    std::size_t number = 0;   // from 0
    std::uint32_t start = 0;  // in UTF-16 units
    std::uint32_t end = 0;
  };

  GraphemeIndex() = default;
  explicit GraphemeIndex(std::u16string_view text);
  GraphemeIndex(GraphemeIndex&& other) noexcept;
  GraphemeIndex& operator=(GraphemeIndex&& other) noexcept;
  ~GraphemeIndex();

  std::size_t Count() const { return count_; }
  // The user-perceived character that holds the unit at `offset`, below the text's length.
  Place At(std::uint32_t offset) const;

 private:
  std::u16string_view text_;
  std::vector<std::uint32_t> checkpoints_;
  std::size_t count_ = 0;
  void* breaks_ = nullptr;  // ICU's character break iterator over the text
};

// The counts of text[begin, end), `graphemes` left at 0: that needs the cluster starts.
TextCounts CountUnits(std::u16string_view text, std::size_t begin, std::size_t end);
// All four counts of a whole text.
TextCounts CountText(std::u16string_view text);

enum class NormalForm { Nfc, Nfd, Nfkc, Nfkd };
inline constexpr NormalForm kNormalForms[] = {NormalForm::Nfc, NormalForm::Nfd, NormalForm::Nfkc, NormalForm::Nfkd};
std::string_view NormalFormName(NormalForm form);  // "NFC"

std::u16string Normalize(std::u16string_view text, NormalForm form);
bool IsNormalized(std::u16string_view text, NormalForm form);

// A letter that looks like one of another script, inside a word whose letters mix scripts.
struct LookAlike {
  char32_t codePoint = 0;
  std::string looksLike;  // the UTF-8 text it is taken for, "a"
  std::string script;     // that text's script, "Latin"; empty when it has none of its own
};

// What the scripts of a text's letters say about it.
struct ScriptFacts {
  std::vector<std::string> scripts;  // long names, sorted, Common and Inherited left out
  // Letters of more than one script inside one word. Scripts that one writing system uses together
  // (Han with Hiragana and Katakana, Han with Hangul) count as one.
  bool mixedScript = false;
  // In such words, the letters of the word's lesser scripts that the spoof checker takes for
  // letters of its main one; and in a text of several scripts, the letters of a word all of one
  // that the spoof checker reads as a word of another of them ("раураl" among Latin words). Each
  // code point once, mixed words' first.
  std::vector<LookAlike> lookAlikes;
};
ScriptFacts ExamineScripts(std::u16string_view text);

// "U+0430 CYRILLIC SMALL LETTER A looks like Latin a".
std::string LookAlikeText(const LookAlike& lookAlike);

// For people: "in NFC and NFKC; not in NFD or NFKD", "in NFC, NFD, NFKC and NFKD".
std::string NormalFormsText(std::u16string_view text);
// For people: "Scripts: Cyrillic, Latin. Letters of several scripts in one word: U+0430 ... a",
// or "... Letters that look like another script: ..." where no word mixes them;
// "Scripts: none" for a text without letters of a script of their own.
std::string ScriptsText(const ScriptFacts& facts);

// Code points to UTF-16 and back; a lone surrogate stays as it is.
std::u16string ToUtf16(std::u32string_view codePoints);
std::u32string ToCodePoints(std::u16string_view text);
std::string ToUtf8(std::u16string_view text);

}  // namespace glyphwell
