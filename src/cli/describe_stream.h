#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace glyphwell {

// Describes UTF-8 text handed over in pieces as if it were one text: a sequence cut between two
// pieces is joined, and an invalid byte is reported at its offset in the whole. Between pieces it
// keeps only the few bytes of a cut sequence, so memory stays bounded however long the text runs.
class DescribeStream {
 public:
  DescribeStream(bool json, std::ostream& out, std::ostream& err) : json_(json), out_(out), err_(err) {}

  void Add(std::string_view piece);
  // The end of the text: the bytes of a sequence it leaves unfinished are invalid.
  void Finish();
  bool FoundInvalid() const { return invalid_; }

 private:
  // Describes what `text` holds and returns how many bytes it took; unless `last`, a sequence cut
  // off by its end is left for the next piece.
  std::size_t DescribeFrom(std::string_view text, bool last);
  void Character(char32_t codePoint);
  void InvalidByte(unsigned char byte);

  bool json_;
  std::ostream& out_;
  std::ostream& err_;
  std::string pending_;         // the start of a sequence cut off by the last piece
  std::uint64_t offset_ = 0;    // of the next byte to describe, in the whole text
  bool invalid_ = false;
  // Text repeats its characters: the last one's line is kept rather than made again.
  char32_t lastCodePoint_ = 0xFFFFFFFF;
  std::string lastLine_;
};

}  // namespace glyphwell
