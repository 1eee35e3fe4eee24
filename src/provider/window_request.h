#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glyphwell {

// What a start or the search provider asks of the running window through the single-instance
// channel. On the channel a request is its kind's byte; all but ComeForward follow it with the
// text's length (four bytes, most significant first) and the text in UTF-8. A lone 'F' stays what
// a plain second start has always sent.
struct WindowRequest {
  enum class Kind : char {
    ComeForward = 'F',       // bring the window forward
    Copy = 'C',              // put the text on the clipboard, the window left where it is
    OpenFind = 'O',          // bring the window forward with the find open on the text
    InspectClipboard = 'I',  // bring the window forward with Inspect Text on the clipboard's text
  };
  Kind kind = Kind::ComeForward;
  std::string text;

  friend bool operator==(const WindowRequest&, const WindowRequest&) = default;
};

// A longer text is no request of ours: the channel refuses it rather than hold it in memory.
inline constexpr std::size_t kMostRequestText = 64 * 1024;

std::string EncodeWindowRequest(const WindowRequest& request);

// Reads one request from bytes as they arrive.
class WindowRequestReader {
 public:
  enum class State { Incomplete, Complete, Invalid };

  // Takes the bytes that arrived; once Complete or Invalid, further bytes change nothing.
  State Add(std::string_view bytes);
  // How many more bytes the request needs at least: what to read next without taking a byte of
  // anything after it.
  std::size_t Wanted() const;
  const WindowRequest& Request() const { return request_; }

 private:
  State state_ = State::Incomplete;
  std::string header_;  // the kind and, for a text, its length
  std::size_t length_ = 0;
  WindowRequest request_;
};

// The window's own options for a desktop's actions: `--open-find [QUERY]` (the find focused, with
// QUERY in it) and `--inspect-clipboard`; `--` may stand before QUERY, which may then begin with a
// dash. Nothing when the arguments hold none of them; `error` says what is wrong when they name one
// but are not right.
std::optional<WindowRequest> ParseWindowOptions(const std::vector<std::string>& arguments, std::string& error);

}  // namespace glyphwell
