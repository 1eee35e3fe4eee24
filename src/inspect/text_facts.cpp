/*
 * Takes UTF-16 text apart with ICU: it steps through code points, finds user-perceived characters
 * with a character break iterator, counts length as UTF-8 bytes, UTF-16 units, code points and
 * characters, normalizes to and tests the four normal forms, and names the scripts of the words,
 * flagging words that mix scripts and letters that pass for another script's. CodePointAt is the
 * one stepping rule the rest share; a lone surrogate is counted as a code point of its own.
 * GraphemeIndex keeps its break iterator open and a start offset every kGraphemeStride characters,
 * so At resumes from the nearest one instead of from the text's start. The index holds only a
 * view, so the text must outlive it. ExamineScripts first judges each word with the spoof checker,
 * then, in a text of two scripts or more, looks for whole words written in one script that read as
 * another; ScriptsText and NormalFormsText turn the results into sentences.
 */
#include "inspect/text_facts.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>
#include <unicode/uset.h>
#include <unicode/uspoof.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>

#include "base/hex_digits.h"
#include "chars/char_facts.h"
#include "chars/char_names.h"

namespace glyphwell {

namespace {

// ICU's UChar is a 16-bit unit like char16_t, so the view's units go to ICU unchanged.
const UChar* Units(std::u16string_view text) { return reinterpret_cast<const UChar*>(text.data()); }
// ICU takes every length as int32_t.
int32_t Length(std::u16string_view text) { return static_cast<int32_t>(text.size()); }

// The code point at `at`, and how many units it takes; a lone surrogate is its own unit.
char32_t CodePointAt(std::u16string_view text, std::size_t at, std::size_t& length) {
  const char16_t unit = text[at];
  // A lead unit followed by a trail becomes one code point: u"\xD83D\xDE00" at 0 gives U+1F600
  // with length 2. A lead at the end, or one before a non-trail, falls through and is returned as
  // itself.
  if (U16_IS_LEAD(unit) && at + 1 < text.size() && U16_IS_TRAIL(text[at + 1])) {
    length = 2;
    return U16_GET_SUPPLEMENTARY(unit, text[at + 1]);
  }
  length = 1;
  return unit;
}

// U+00E9 takes 2 bytes, U+20AC 3, U+1F600 4. A lone surrogate counts 3, as many as the U+FFFD that
// ToUtf8 writes in its place, so counts and encoded text agree.
std::size_t Utf8Length(char32_t c) {
  if (c < 0x80) return 1;
  if (c < 0x800) return 2;
  if (c < 0x10000) return 3;
  return 4;
}

// The instances are ICU's shared ones and are never closed here.
const UNormalizer2* Normalizer(NormalForm form) {
  UErrorCode status = U_ZERO_ERROR;
  switch (form) {
    case NormalForm::Nfc: return unorm2_getNFCInstance(&status);
    case NormalForm::Nfd: return unorm2_getNFDInstance(&status);
    case NormalForm::Nfkc: return unorm2_getNFKCInstance(&status);
    case NormalForm::Nfkd: return unorm2_getNFKDInstance(&status);
  }
  return nullptr;
}

// A script of its own: neither shared (Common), nor taken from the letter before (Inherited), nor
// unassigned.
UScriptCode OwnScript(char32_t c) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
  if (U_FAILURE(status) || script == USCRIPT_COMMON || script == USCRIPT_INHERITED || script == USCRIPT_UNKNOWN) {
    // USCRIPT_INVALID_CODE stands for "no script of its own" throughout this file.
    return USCRIPT_INVALID_CODE;
  }
  return script;
}

// What a word is made of, for the mixed-script check: an identifier's pieces as much as prose's.
bool InWord(char32_t c) {
  // Letters, marks, decimal digits and connector punctuation such as "_", so "a_1" is one word and
  // a space or hyphen ends it.
  return (U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_ND_MASK | U_GC_PC_MASK)) != 0;
}

struct SpoofCloser {
  void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};
struct CheckResultCloser {
  void operator()(USpoofCheckResult* result) const { uspoof_closeCheckResult(result); }
};

class Spoofing {
 public:
  // On any failure checker_ stays empty, and the methods fall back: Mixed answers true and
  // Skeleton returns its input.
  Spoofing() {
    UErrorCode status = U_ZERO_ERROR;
    checker_.reset(uspoof_open(&status));
    if (U_FAILURE(status)) {
      checker_.reset();
      return;
    }
    // Only the restriction-level check is asked for, which is all Mixed reads.
    uspoof_setChecks(checker_.get(), USPOOF_RESTRICTION_LEVEL, &status);
    uspoof_setRestrictionLevel(checker_.get(), USPOOF_SINGLE_SCRIPT_RESTRICTIVE);
    result_.reset(uspoof_openCheckResult(&status));
    // Without a result object Mixed could not read the level, so the checker is dropped as well.
    if (U_FAILURE(status)) checker_.reset();
  }

  // Whether the word's letters belong to no one writing system: Latin with Cyrillic does, Han
  // with Hiragana does not.
  bool Mixed(std::u16string_view word) {
    // Callers ask only about words that already hold letters of two scripts, so without a checker
    // each such word counts as mixed.
    if (!checker_) return true;
    UErrorCode status = U_ZERO_ERROR;
    uspoof_check2(checker_.get(), Units(word), Length(word), result_.get(), &status);
    if (U_FAILURE(status)) return true;
    // Restriction levels rise from ASCII upward; a level above single-script restrictive means no
    // one script set covers the word.
    return uspoof_getCheckResultRestrictionLevel(result_.get(), &status) > USPOOF_SINGLE_SCRIPT_RESTRICTIVE;
  }

  // Whether every character is one in everyday use in `script`: ASCII for Latin (the look-alikes
  // that matter pass for addresses and names typed on any keyboard; the spoof checker also maps
  // letters to phonetic and rare ones, "ε" to "ꞓ", that no reader takes for a word), otherwise one
  // UTS #39 recommends for identifiers.
  bool Everyday(std::u16string_view text, UScriptCode script) const {
    if (script == USCRIPT_LATIN) {
      // Checked per UTF-16 unit: any unit at or above 0x80 fails, surrogates included.
      return std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit < 0x80; });
    }
    UErrorCode status = U_ZERO_ERROR;
    // The set belongs to ICU and is not freed here.
    const USet* recommended = uspoof_getRecommendedSet(&status);
    if (U_FAILURE(status)) return false;
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
      if (!uset_contains(recommended, static_cast<UChar32>(CodePointAt(text, at, length)))) return false;
    }
    return true;
  }

  std::u16string Skeleton(std::u16string_view text) {
    if (!checker_) return std::u16string(text);
    // A first guess at room; on overflow ICU reports the length it needs and the call is made
    // again with exactly that much.
    std::u16string skeleton(text.size() * 4 + 8, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = uspoof_getSkeleton(checker_.get(), 0, Units(text), Length(text),
                                        reinterpret_cast<UChar*>(skeleton.data()), Length(skeleton), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      skeleton.resize(static_cast<std::size_t>(length));
      status = U_ZERO_ERROR;
      length = uspoof_getSkeleton(checker_.get(), 0, Units(text), Length(text),
                                  reinterpret_cast<UChar*>(skeleton.data()), Length(skeleton), &status);
    }
    // On failure the input comes back unchanged, and callers read an unchanged skeleton as "not a
    // look-alike".
    if (U_FAILURE(status)) return std::u16string(text);
    skeleton.resize(static_cast<std::size_t>(length));
    return skeleton;
  }

 private:
  std::unique_ptr<USpoofChecker, SpoofCloser> checker_;
  std::unique_ptr<USpoofCheckResult, CheckResultCloser> result_;
};

// The script most of the word's letters are in (the first, on a tie).
UScriptCode MainScript(std::u16string_view word) {
  // A short vector, as a word holds few scripts. max_element keeps the first of equal counts, so
  // with two Latin and two Cyrillic letters the script met first wins.
  std::vector<std::pair<UScriptCode, int>> tally;
  for (std::size_t at = 0, length = 0; at < word.size(); at += length) {
    const UScriptCode script = OwnScript(CodePointAt(word, at, length));
    if (script == USCRIPT_INVALID_CODE) continue;
    auto entry = std::find_if(tally.begin(), tally.end(), [&](const auto& e) { return e.first == script; });
    if (entry == tally.end()) tally.emplace_back(script, 1);
    else ++entry->second;
  }
  if (tally.empty()) return USCRIPT_INVALID_CODE;
  return std::max_element(tally.begin(), tally.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

// The one script of the letters of `text` that have one of their own; none for none or several.
UScriptCode SoleScript(std::u16string_view text) {
  // Shared and inherited characters are skipped: "a1" gives Latin, "123" none, "aб" none.
  UScriptCode sole = USCRIPT_INVALID_CODE;
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
    const UScriptCode script = OwnScript(CodePointAt(text, at, length));
    if (script == USCRIPT_INVALID_CODE || script == sole) continue;
    if (sole != USCRIPT_INVALID_CODE) return USCRIPT_INVALID_CODE;
    sole = script;
  }
  return sole;
}

// A letter of the word not in the `main` script that looks like something of a script not its own.
void FindLookAlikes(std::u16string_view word, UScriptCode main, Spoofing& spoofing, std::vector<LookAlike>& found) {
  for (std::size_t at = 0, length = 0; at < word.size(); at += length) {
    const char32_t c = CodePointAt(word, at, length);
    const UScriptCode script = OwnScript(c);
    if (script == USCRIPT_INVALID_CODE || script == main) continue;
    // found is shared by every word of the text, so each code point is reported once however often
    // it appears.
    if (std::any_of(found.begin(), found.end(), [c](const LookAlike& l) { return l.codePoint == c; })) continue;
    const std::u16string skeleton = spoofing.Skeleton(word.substr(at, length));
    // The letter's own skeleton; when it is unchanged the letter is confusable with nothing.
    if (skeleton == word.substr(at, length)) continue;
    UScriptCode skeletonScript = USCRIPT_INVALID_CODE;
    // The script of the skeleton is that of its first letter with a script of its own.
    for (std::size_t s = 0, sLength = 0; s < skeleton.size() && skeletonScript == USCRIPT_INVALID_CODE; s += sLength) {
      skeletonScript = OwnScript(CodePointAt(skeleton, s, sLength));
    }
    // A letter that looks like one of its own script is not a cross-script look-alike.
    if (skeletonScript == script) continue;
    // The script is left empty when the skeleton has no letter with a script, such as a digit or a
    // sign.
    found.push_back({c, ToUtf8(skeleton),
                     skeletonScript == USCRIPT_INVALID_CODE ? std::string() : uscript_getName(skeletonScript)});
  }
}

// In a text of several scripts, a word all of one script that reads as a word of another of them
// ("раураl" in Cyrillic among Latin words): each of its letters that looks like that script's.
void FindWholeWordLookAlikes(std::u16string_view text, const std::vector<UScriptCode>& scripts, Spoofing& spoofing,
                             std::vector<LookAlike>& found) {
  // Whether a letter alone looks like an everyday one of another script, asked once a letter: a
  // word with a letter that does not is no look-alike, and costs no skeleton of its own.
  std::unordered_map<char32_t, bool> alike;
  const auto looksAlike = [&](char32_t c, UScriptCode script) {
    // try_emplace stores false at once and reports whether the letter is new, so the skeleton is
    // worked out only the first time a letter is met.
    const auto [entry, added] = alike.try_emplace(c, false);
    if (added) {
      const std::u16string letter = ToUtf16(std::u32string_view(&c, 1));
      const std::u16string skeleton = spoofing.Skeleton(letter);
      const UScriptCode other = SoleScript(skeleton);
      // It needs a changed skeleton, all of one other script, made of that script's everyday
      // letters.
      entry->second = skeleton != letter && other != USCRIPT_INVALID_CODE && other != script && spoofing.Everyday(skeleton, other);
    }
    return entry->second;
  };
  std::size_t wordStart = 0;
  const auto endWord = [&](std::size_t end) {
    const std::u16string_view word = text.substr(wordStart, end - wordStart);
    const UScriptCode script = SoleScript(word);
    // Words of no script, or of several, are left alone here; ExamineScripts has already judged
    // the mixed ones.
    if (script == USCRIPT_INVALID_CODE) return;
    for (std::size_t at = 0, length = 0; at < word.size(); at += length) {
      const char32_t c = CodePointAt(word, at, length);
      // The first letter that looks like nothing ends the check before the costlier skeleton of
      // the whole word.
      if (OwnScript(c) != USCRIPT_INVALID_CODE && !looksAlike(c, script)) return;
    }
    const std::u16string skeleton = spoofing.Skeleton(word);
    const UScriptCode lookalike = SoleScript(skeleton);
    // Only a word that reads as one of everyday letters: "мир" is "ʍᴎp" to the spoof checker.
    if (skeleton == word || lookalike == USCRIPT_INVALID_CODE || lookalike == script ||
        std::find(scripts.begin(), scripts.end(), lookalike) == scripts.end() ||
        !spoofing.Everyday(skeleton, lookalike)) {
      return;
    }
    // With the script read as main, every letter of the word that has a script is reported, since
    // all of them are of the other one.
    FindLookAlikes(word, lookalike, spoofing, found);
  };
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
    // Boundaries follow InWord for ASCII too; ASCII letters, digits and "_" fall in its
    // categories, so the words match those ExamineScripts finds.
    if (!InWord(CodePointAt(text, at, length))) {
      endWord(at);
      // The next word starts after the separator, whether it takes one unit or two.
      wordStart = at + length;
    }
  }
  // The last word has no separator after it and is closed here.
  endWord(text.size());
}

}  // namespace

// take gets each character as a half-open range of UTF-16 units and returns false to stop. The
// empty locale asks for the root rules.
void ForEachGrapheme(std::u16string_view text, const std::function<bool(std::size_t, std::size_t)>& take) {
  if (text.empty()) return;
  UErrorCode status = U_ZERO_ERROR;
  UBreakIterator* breaks = ubrk_open(UBRK_CHARACTER, "", Units(text), Length(text), &status);
  if (U_FAILURE(status)) {
    // Without ICU's rules, each code point stands alone rather than the text going uncounted.
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
      // Called only for the length it sets.
      CodePointAt(text, at, length);
      if (!take(at, at + length)) return;
    }
    return;
  }
  std::size_t start = 0;
  // The iterator starts at boundary 0, so each ubrk_next gives the end of the next character.
  for (int32_t end = ubrk_next(breaks); end != UBRK_DONE; end = ubrk_next(breaks)) {
    if (!take(start, static_cast<std::size_t>(end))) break;
    start = static_cast<std::size_t>(end);
  }
  ubrk_close(breaks);
}

std::vector<std::uint32_t> GraphemeStarts(std::u16string_view text) {
  // Begins with 0 and adds every end, so the result has one entry more than there are characters
  // and ends at the text's length: "e" with U+0301, then "x", gives {0, 2, 3}; empty text gives
  // {0}.
  std::vector<std::uint32_t> starts{0};
  ForEachGrapheme(text, [&](std::size_t, std::size_t end) {
    starts.push_back(static_cast<std::uint32_t>(end));
    return true;
  });
  return starts;
}

// For empty text, or if ICU fails, there are no checkpoints and no iterator, and At must not be
// called.
GraphemeIndex::GraphemeIndex(std::u16string_view text) : text_(text) {
  if (text.empty()) return;
  UErrorCode status = U_ZERO_ERROR;
  UBreakIterator* breaks = ubrk_open(UBRK_CHARACTER, "", Units(text), Length(text), &status);
  if (U_FAILURE(status)) return;
  breaks_ = breaks;
  // The last boundary equals the text's length and opens no character, so the loop stops before
  // counting it.
  for (int32_t start = 0; start != UBRK_DONE && static_cast<std::size_t>(start) < text.size();
       start = ubrk_next(breaks)) {
    // Checkpoints are the starts of characters 0, kGraphemeStride, 2·kGraphemeStride and so on.
    if (count_ % kGraphemeStride == 0) checkpoints_.push_back(static_cast<std::uint32_t>(start));
    ++count_;
  }
}

GraphemeIndex::GraphemeIndex(GraphemeIndex&& other) noexcept { *this = std::move(other); }

GraphemeIndex& GraphemeIndex::operator=(GraphemeIndex&& other) noexcept {
  if (this == &other) return *this;
  if (breaks_) ubrk_close(static_cast<UBreakIterator*>(breaks_));
  text_ = other.text_;
  checkpoints_ = std::move(other.checkpoints_);
  count_ = other.count_;
  // The iterator changes owner; the source keeps none, so its destructor closes nothing.
  breaks_ = std::exchange(other.breaks_, nullptr);
  other.count_ = 0;
  other.checkpoints_.clear();
  return *this;
}

GraphemeIndex::~GraphemeIndex() {
  if (breaks_) ubrk_close(static_cast<UBreakIterator*>(breaks_));
}

// Needs at least one checkpoint and an offset below the text's length. It moves the iterator the
// index holds, so two calls must not run at once.
GraphemeIndex::Place GraphemeIndex::At(std::uint32_t offset) const {
  // upper_bound then one step back gives the last checkpoint at or before offset.
  const auto checkpoint = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), offset) - 1;
  Place place;
  // The character number starts from the checkpoint's index times the stride and grows by one per
  // step, so an offset in character 2·kGraphemeStride + 1 is found two steps after the third
  // checkpoint.
  place.number = static_cast<std::size_t>(checkpoint - checkpoints_.begin()) * kGraphemeStride;
  place.start = *checkpoint;
  auto* breaks = static_cast<UBreakIterator*>(breaks_);
  for (int32_t end = ubrk_following(breaks, static_cast<int32_t>(place.start));; end = ubrk_next(breaks)) {
    // DONE means the character runs to the end of the text.
    place.end = end == UBRK_DONE ? static_cast<std::uint32_t>(text_.size()) : static_cast<std::uint32_t>(end);
    if (place.end > offset) return place;
    place.start = place.end;
    ++place.number;
  }
}

// begin and end are UTF-16 offsets: "é" then U+1F600 give 3 units, 2 code points and 2 + 4 = 6
// UTF-8 bytes.
TextCounts CountUnits(std::u16string_view text, std::size_t begin, std::size_t end) {
  TextCounts counts;
  counts.utf16Units = end - begin;
  for (std::size_t at = begin, length = 0; at < end; at += length) {
    counts.utf8Bytes += Utf8Length(CodePointAt(text, at, length));
    ++counts.codePoints;
  }
  return counts;
}

TextCounts CountText(std::u16string_view text) {
  TextCounts counts = CountUnits(text, 0, text.size());
  // The comma operator counts the character and still returns true, so every one is visited.
  ForEachGrapheme(text, [&](std::size_t, std::size_t) { return ++counts.graphemes, true; });
  return counts;
}

std::string_view NormalFormName(NormalForm form) {
  switch (form) {
    case NormalForm::Nfc: return "NFC";
    case NormalForm::Nfd: return "NFD";
    case NormalForm::Nfkc: return "NFKC";
    case NormalForm::Nfkd: return "NFKD";
  }
  return {};
}

// NFD and NFKD can lengthen text, so the first buffer is a guess; on overflow it is sized to the
// length ICU reports and filled again. On failure the text comes back as it was.
std::u16string Normalize(std::u16string_view text, NormalForm form) {
  const UNormalizer2* normalizer = Normalizer(form);
  std::u16string out(text.size() + 16, u'\0');
  UErrorCode status = U_ZERO_ERROR;
  int32_t length =
      unorm2_normalize(normalizer, Units(text), Length(text), reinterpret_cast<UChar*>(out.data()), Length(out), &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    out.resize(static_cast<std::size_t>(length));
    status = U_ZERO_ERROR;
    length = unorm2_normalize(normalizer, Units(text), Length(text), reinterpret_cast<UChar*>(out.data()),
                              Length(out), &status);
  }
  if (U_FAILURE(status)) return std::u16string(text);
  out.resize(static_cast<std::size_t>(length));
  return out;
}

bool IsNormalized(std::u16string_view text, NormalForm form) {
  UErrorCode status = U_ZERO_ERROR;
  const UBool normalized = unorm2_isNormalized(Normalizer(form), Units(text), Length(text), &status);
  // A failed test counts as not normalized, so that form is listed under "not in".
  return U_SUCCESS(status) && normalized;
}

ScriptFacts ExamineScripts(std::u16string_view text) {
  ScriptFacts facts;
  std::vector<UScriptCode> seen;
  Spoofing spoofing;
  std::size_t wordStart = 0;
  UScriptCode wordScript = USCRIPT_INVALID_CODE;
  bool wordMixes = false;  // letters of two scripts at least; the spoof checker says whether they mix
  const auto endWord = [&](std::size_t end) {
    const std::u16string_view word = text.substr(wordStart, end - wordStart);
    // The spoof checker is asked only about words whose letters were seen in two scripts or more.
    if (wordMixes && spoofing.Mixed(word)) {
      facts.mixedScript = true;
      // The script the word reads as: "раураl" is Latin's "paypal", whatever most letters are.
      const UScriptCode readAs = SoleScript(spoofing.Skeleton(word));
      FindLookAlikes(word, readAs != USCRIPT_INVALID_CODE ? readAs : MainScript(word), spoofing, facts.lookAlikes);
    }
    // Reset so the next word starts with no script.
    wordScript = USCRIPT_INVALID_CODE;
    wordMixes = false;
  };
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
    const char32_t c = CodePointAt(text, at, length);
    // ASCII, most of many a text, is told apart without ICU's tables.
    const bool ascii = c < 0x80;
    // OR-ing 0x20 folds A–Z onto a–z ('Q', 0x51, becomes 'q', 0x71), while '@' becomes '`' and
    // stays out of range.
    const bool letter = ascii && ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
    if (ascii ? !(letter || (c >= '0' && c <= '9') || c == '_') : !InWord(c)) {
      endWord(at);
      wordStart = at + length;
      continue;
    }
    // ASCII digits and "_" belong to the word but have no script.
    const UScriptCode script = ascii ? (letter ? USCRIPT_LATIN : USCRIPT_INVALID_CODE) : OwnScript(c);
    if (script == USCRIPT_INVALID_CODE) continue;
    // seen keeps scripts in the order first met and feeds the whole-word look-alike check.
    if (std::find(seen.begin(), seen.end(), script) == seen.end()) seen.push_back(script);
    if (wordScript == USCRIPT_INVALID_CODE) wordScript = script;
    else if (script != wordScript) wordMixes = true;
  }
  endWord(text.size());
  // Only a text of two scripts or more can hold a word that reads as another of its scripts.
  if (seen.size() > 1) FindWholeWordLookAlikes(text, seen, spoofing, facts.lookAlikes);
  for (const UScriptCode script : seen) facts.scripts.emplace_back(uscript_getName(script));
  // Script names come out in alphabetical order, not the order of the text.
  std::sort(facts.scripts.begin(), facts.scripts.end());
  return facts;
}

std::string LookAlikeText(const LookAlike& lookAlike) {
  std::string text = "U+" + UpperHex(lookAlike.codePoint, 4);
  // The name part is left out when CharacterName finds none, as is the script word when it is
  // empty.
  if (const std::optional<std::string> name = CharacterName(lookAlike.codePoint)) text += " " + *name;
  text += " looks like ";
  if (!lookAlike.script.empty()) text += lookAlike.script + " ";
  return text + lookAlike.looksLike;
}

namespace {

// "A", "A or B", "A, B or C", with `last` as the final joining word.
std::string Listed(const std::vector<std::string_view>& items, std::string_view last) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " " + std::string(last) + " " : ", ";
    text += items[i];
  }
  return text;
}

}  // namespace

std::string NormalFormsText(std::u16string_view text) {
  std::vector<std::string_view> in;
  std::vector<std::string_view> out;
  // Each form is tested in kNormalForms' order: a precomposed "é" is in the composed forms and not
  // in the decomposed ones. Empty text is in all of them.
  for (const NormalForm form : kNormalForms) (IsNormalized(text, form) ? in : out).push_back(NormalFormName(form));
  if (out.empty()) return "in " + Listed(in, "and");
  if (in.empty()) return "in none of NFC, NFD, NFKC and NFKD";
  return "in " + Listed(in, "and") + "; not in " + Listed(out, "or");
}

std::string ScriptsText(const ScriptFacts& facts) {
  std::string text = "Scripts: ";
  if (facts.scripts.empty()) text += "none";
  for (std::size_t i = 0; i < facts.scripts.size(); ++i) text += (i ? ", " : "") + facts.scripts[i];
  // A mixed word takes the first heading; only without one are look-alikes flagged under the
  // second. A text with neither keeps the script list alone.
  if (facts.mixedScript) text += ". Letters of several scripts in one word";
  else if (!facts.lookAlikes.empty()) text += ". Letters that look like another script";
  else return text;
  for (std::size_t i = 0; i < facts.lookAlikes.size(); ++i) {
    text += (i ? "; " : ": ") + LookAlikeText(facts.lookAlikes[i]);
  }
  return text;
}

// The size reserved is a lower bound, since each code point above U+FFFF takes two units, a lead
// and a trail.
std::u16string ToUtf16(std::u32string_view codePoints) {
  std::u16string text;
  text.reserve(codePoints.size());
  for (const char32_t c : codePoints) {
    if (c >= 0x10000) {
      text += static_cast<char16_t>(U16_LEAD(c));
      text += static_cast<char16_t>(U16_TRAIL(c));
    } else {
      text += static_cast<char16_t>(c);
    }
  }
  return text;
}

std::u32string ToCodePoints(std::u16string_view text) {
  std::u32string codePoints;
  // Lone surrogates come through as code points of their own value.
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) codePoints += CodePointAt(text, at, length);
  return codePoints;
}

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
    const char32_t c = CodePointAt(text, at, length);
    // Each lone surrogate becomes U+FFFD, so the result holds no encoded surrogate.
    out += Utf8Encode(c >= 0xD800 && c <= 0xDFFF ? char32_t{0xFFFD} : c);
  }
  return out;
}

}  // namespace glyphwell
