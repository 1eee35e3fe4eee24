/*
 * DescribeStream decodes UTF-8 arriving in pieces. Add joins any bytes held back from the last
 * piece with the new one, and DescribeFrom walks that text. Each character's line goes to `out`
 * through Character, and each invalid byte is reported through InvalidByte. Finish must come after
 * the last Add, so that bytes still held back are judged at last.
 */
#include "cli/describe_stream.h"

#include <optional>

#include "base/hex_digits.h"
#include "chars/char_facts.h"
#include "cli/command_line.h"

namespace glyphwell {

namespace {

// How many bytes the sequence that `lead` starts claims; 1 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

// A line for people: the notation, the character where it can be shown, the name, the UTF-8 bytes.
std::string DescribeText(char32_t cp) {
  const std::optional<CharFacts> facts = DescribeCodePoint(cp);
  if (!facts) return {};
  std::string line = facts->notation + "  ";
  const bool control = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
  if (!control) line += Utf8Encode(cp);
  else line += "   ";
  line += "  " + facts->name.value_or("(no name)") + "  UTF-8 " + facts->utf8;
  return line;
}

}  // namespace

void DescribeStream::Add(std::string_view piece) {
  // With nothing held back, the piece is described in place and only its cut tail is copied.
  if (pending_.empty()) {
    pending_ = piece.substr(DescribeFrom(piece, false));
    return;
  }
  const std::string joined = pending_ + std::string(piece);
  pending_ = joined.substr(DescribeFrom(joined, false));
}

void DescribeStream::Finish() {
  DescribeFrom(pending_, true);
  pending_.clear();
}

std::size_t DescribeStream::DescribeFrom(std::string_view text, bool last) {
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // A piece ending in E2 82, whose lead claims 3 bytes, stops here; those 2 bytes become
    // pending_.
    if (!last && text.size() - at < SequenceLength(lead)) break;
    std::size_t length = 1;
    if (const std::optional<char32_t> cp = DecodeUtf8At(text, at, length)) Character(*cp);
    else InvalidByte(lead);
    at += length;
    // offset_ grows with every byte taken, across pieces, so reports give offsets in the whole
    // text.
    offset_ += length;
  }
  return at;
}

void DescribeStream::Character(char32_t codePoint) {
  // 0xFFFFFFFF is above every code point, so the first character always builds its line.
  if (codePoint != lastCodePoint_) {
    lastLine_ = (json_ ? DescribeJson(codePoint) : DescribeText(codePoint)) + '\n';
    lastCodePoint_ = codePoint;
  }
  out_ << lastLine_;
}

void DescribeStream::InvalidByte(unsigned char byte) {
  invalid_ = true;
  ReportInvalidByte(offset_, byte, json_, out_, err_);
}

}  // namespace glyphwell
