/*
 * Tests how window requests are framed. EncodeWindowRequest turns a request into bytes. A
 * WindowRequestReader is fed those bytes through Add, in pieces, and answers Incomplete, Complete
 * or Invalid, while Wanted tells how many more bytes it needs. ParseWindowOptions turns
 * command-line arguments into a request and an error text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "provider/window_request.h"

using namespace glyphwell;
using Kind = WindowRequest::Kind;
using State = WindowRequestReader::State;

namespace {

// Every request survives the channel whole, however the bytes are cut on the way.
TEST(WindowRequest, ReadsBackWhatWasSentInAnyPieces) {
  // The cases cover an empty text, a multibyte text, a text holding a NUL byte (so the length is
  // counted, not ended by a terminator) and a text of exactly kMostRequestText bytes.
  const std::vector<WindowRequest> requests = {
      {Kind::ComeForward, ""},
      {Kind::Copy, "\xE2\x98\x83"},
      {Kind::OpenFind, ""},
      {Kind::OpenFind, std::string("a\0b", 3)},
      {Kind::InspectClipboard, ""},
      {Kind::Copy, std::string(kMostRequestText, 'x')},
  };
  for (const WindowRequest& request : requests) {
    const std::string bytes = EncodeWindowRequest(request);
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, bytes.size()}) {
      WindowRequestReader reader;
      State state = State::Incomplete;
      for (std::size_t at = 0; at < bytes.size(); at += piece) {
        // Completion may come only with the last piece, at piece sizes 1, 3 and the whole; a
        // reader that finished earlier would leave bytes of its own request unread.
        ASSERT_EQ(state, State::Incomplete) << at;
        ASSERT_GE(reader.Wanted(), 1u);
        state = reader.Add(std::string_view(bytes).substr(at, piece));
      }
      EXPECT_EQ(state, State::Complete);
      EXPECT_EQ(reader.Request(), request);
      EXPECT_EQ(reader.Wanted(), 0u);
    }
  }
}

TEST(WindowRequest, RefusesUnknownKindsAndOverlongTexts) {
  const std::vector<std::string> refused = {
      "X", std::string("\0", 1), "K",
      std::string("C\x00\x01\x00\x01", 5),  // one byte beyond the longest text
      std::string("O\xFF\xFF\xFF\xFF", 5),
  };
  for (const std::string& bytes : refused) {
    WindowRequestReader reader;
    EXPECT_EQ(reader.Add(bytes), State::Invalid) << bytes;
    // Invalid is final: a later Add does not bring the reader back.
    EXPECT_EQ(reader.Add("F"), State::Invalid);
  }
}

// A request that stops short of its length is not one, and a reader takes no byte beyond it.
TEST(WindowRequest, WantsExactlyTheRestOfTheRequest) {
  WindowRequestReader reader;
  // The header is a kind letter and four length bytes, high byte first, so 0,0,0,3 asks for three
  // bytes of text.
  EXPECT_EQ(reader.Add(std::string("C\0\0\0\x03", 5)), State::Incomplete);
  EXPECT_EQ(reader.Wanted(), 3u);
  EXPECT_EQ(reader.Add("ab"), State::Incomplete);
  EXPECT_EQ(reader.Wanted(), 1u);
  EXPECT_EQ(reader.Add("cdef"), State::Complete);
  EXPECT_EQ(reader.Request().text, "abc");
}

// window tells whether ParseWindowOptions returns a request at all, and error tells whether it
// fills the error text; kind and text are checked only for a request that comes back without an
// error.
struct OptionCase {
  std::vector<std::string> arguments;
  bool window;   // the arguments are the window's
  Kind kind;
  std::string text;
  bool error;
};

// Arguments without a window option give no request. After --open-find, a lone - or anything after
// -- is taken as text. A dash-led word without --, a second word or a text longer than
// kMostRequestText is an error.
TEST(WindowRequest, ParsesTheWindowsOptions) {
  const std::vector<OptionCase> cases = {
      {{}, false, Kind::ComeForward, "", false},
      {{"--find", "x"}, false, Kind::ComeForward, "", false},
      {{"--open-find"}, true, Kind::OpenFind, "", false},
      {{"--open-find", "snowman"}, true, Kind::OpenFind, "snowman", false},
      {{"--open-find", "--", "-x"}, true, Kind::OpenFind, "-x", false},
      {{"--open-find", "-"}, true, Kind::OpenFind, "-", false},
      {{"--open-find", "--", "--"}, true, Kind::OpenFind, "--", false},
      {{"--open-find", "-x"}, true, Kind::OpenFind, "-x", true},
      {{"--open-find", "a", "b"}, true, Kind::OpenFind, "a", true},
      {{"--open-find", std::string(kMostRequestText + 1, 'a')}, true, Kind::OpenFind, "", true},
      {{"--inspect-clipboard"}, true, Kind::InspectClipboard, "", false},
      {{"--inspect-clipboard", "x"}, true, Kind::InspectClipboard, "", true},
  };
  for (const OptionCase& c : cases) {
    std::string error;
    const auto request = ParseWindowOptions(c.arguments, error);
    const std::string first = c.arguments.empty() ? "(none)" : c.arguments.front() + " ...";
    ASSERT_EQ(request.has_value(), c.window) << first;
    EXPECT_EQ(!error.empty(), c.error) << first << ": " << error;
    if (!request || c.error) continue;
    EXPECT_EQ(request->kind, c.kind);
    EXPECT_EQ(request->text, c.text);
  }
}

}  // namespace
