/*
 * Turns window requests into bytes for the single-instance channel and reads them back as they
 * arrive, and turns the window's own command-line options into a request. Encoding writes the kind
 * byte, then, for all but ComeForward, the length and the text. WindowRequestReader fills its
 * header and then its text across any number of Add calls, while Wanted tells the caller how much
 * to read next so that no byte of a following message is taken.
 */
#include "provider/window_request.h"

#include <algorithm>

namespace glyphwell {

namespace {

constexpr std::size_t kHeader = 5;  // kind and length

bool KnownKind(char kind) {
  using Kind = WindowRequest::Kind;
  for (const Kind known : {Kind::ComeForward, Kind::Copy, Kind::OpenFind, Kind::InspectClipboard}) {
    if (kind == static_cast<char>(known)) return true;
  }
  return false;
}

}  // namespace

std::string EncodeWindowRequest(const WindowRequest& request) {
  std::string bytes(1, static_cast<char>(request.kind));
  if (request.kind == WindowRequest::Kind::ComeForward) return bytes;
  const auto length = static_cast<unsigned long>(request.text.size());
  // Four bytes, most significant first: a length of 300 becomes 0, 0, 1, 44.
  for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>((length >> shift) & 0xFFu);
  return bytes + request.text;
}

WindowRequestReader::State WindowRequestReader::Add(std::string_view bytes) {
  while (state_ == State::Incomplete && !bytes.empty()) {
    // The kind byte comes alone, so that an unknown kind is refused before any more is read.
    if (header_.empty()) {
      header_ += bytes.front();
      bytes.remove_prefix(1);
      if (!KnownKind(header_[0])) return state_ = State::Invalid;
      request_.kind = static_cast<WindowRequest::Kind>(header_[0]);
      if (request_.kind == WindowRequest::Kind::ComeForward) return state_ = State::Complete;
      // The continue skips the completion check below, which would otherwise see length_ and the
      // text both at zero and end a Copy before its length arrives.
      continue;
    }
    if (header_.size() < kHeader) {
      const std::size_t take = std::min(kHeader - header_.size(), bytes.size());
      header_.append(bytes.substr(0, take));
      bytes.remove_prefix(take);
      if (header_.size() < kHeader) break;
      length_ = 0;
      for (std::size_t i = 1; i < kHeader; ++i) length_ = (length_ << 8) | static_cast<unsigned char>(header_[i]);
      // The length is checked before any text is held, so a claimed length above the limit costs
      // no memory.
      if (length_ > kMostRequestText) return state_ = State::Invalid;
    } else {
      const std::size_t take = std::min(length_ - request_.text.size(), bytes.size());
      request_.text.append(bytes.substr(0, take));
      bytes.remove_prefix(take);
    }
    // A zero length completes the request as soon as the header does.
    if (request_.text.size() == length_) state_ = State::Complete;
  }
  return state_;
}

std::size_t WindowRequestReader::Wanted() const {
  if (state_ != State::Incomplete) return 0;
  // One byte at first, since a ComeForward needs nothing after its kind.
  if (header_.size() < kHeader) return header_.empty() ? 1 : kHeader - header_.size();
  return length_ - request_.text.size();
}

std::optional<WindowRequest> ParseWindowOptions(const std::vector<std::string>& arguments, std::string& error) {
  // Only the first argument chooses the option.
  if (arguments.empty()) return std::nullopt;
  const std::string& option = arguments.front();
  if (option == "--inspect-clipboard") {
    // An error still returns the request, so the caller must check error before acting on it.
    if (arguments.size() > 1) error = "--inspect-clipboard takes no arguments";
    return WindowRequest{WindowRequest::Kind::InspectClipboard, {}};
  }
  if (option != "--open-find") return std::nullopt;
  std::size_t first = 1;
  // After "--", a QUERY such as "-x" is taken as text; without it, "-x" is an error, though a lone
  // "-" passes as a query.
  if (arguments.size() > 1 && arguments[1] == "--") first = 2;
  if (arguments.size() > first + 1) error = "--open-find takes one QUERY at most";
  else if (first == 1 && arguments.size() == 2 && arguments[1].starts_with("-") && arguments[1] != "-")
    error = "unknown option '" + arguments[1] + "'; put -- before a QUERY that begins with a dash";
  WindowRequest request{WindowRequest::Kind::OpenFind, {}};
  if (arguments.size() > first) request.text = arguments[first];
  if (request.text.size() > kMostRequestText) error = "the QUERY of --open-find is too long";
  return request;
}

}  // namespace glyphwell
