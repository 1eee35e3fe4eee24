#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <streambuf>
#include <string_view>
#include <system_error>
#include <vector>

namespace glyphwell {

// Reads the file `fd` to its end, handing each piece to `take` as it arrives, so that no input,
// however long, is held whole. Interrupted reads are retried, and a descriptor left non-blocking by
// whoever opened it is waited on rather than taken for an error. `take` returns false to stop
// early. The error of the read that failed; none at the end of the input or an early stop.
std::error_code ReadChunks(int fd, std::span<char> buffer, const std::function<bool(std::string_view)>& take);

// A stream buffer over a file descriptor that keeps the first error of write(2), for a message
// that says what went wrong. Once a write has failed, every later one fails too.
class DescriptorOutput : public std::streambuf {
 public:
  explicit DescriptorOutput(int fd, std::size_t bufferSize = 64 * 1024);
  DescriptorOutput(const DescriptorOutput&) = delete;
  DescriptorOutput& operator=(const DescriptorOutput&) = delete;
  ~DescriptorOutput() override;

  std::error_code Error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int sync() override;

 private:
  bool WriteOut(const char* bytes, std::size_t count);
  bool Drain();

  int fd_;
  std::vector<char> buffer_;
  std::error_code error_;
};

}  // namespace glyphwell
