/*
 * Reading and writing raw file descriptors. ReadChunks passes each read to a callback until end of
 * input, an early stop or an error. DescriptorOutput is a stream buffer that gathers output in
 * buffer_ and hands it to write(2) through WriteOut. WriteOut keeps the first error, and Drain,
 * sync and the destructor each empty the buffer through it.
 */
#include "cli/standard_streams.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace glyphwell {

namespace {

// Waits until `fd` is ready for `events`; a descriptor that was set non-blocking answers EAGAIN
// instead of waiting itself, and changing its flags would change them for every process sharing it.
void WaitFor(int fd, short events) {
  pollfd ready{fd, events, 0};
  // The timeout of -1 waits without end; a poll failure other than EINTR returns, leaving the next
  // read or write to report it.
  while (::poll(&ready, 1, -1) < 0 && errno == EINTR) {
  }
}

}  // namespace

std::error_code ReadChunks(int fd, std::span<char> buffer, const std::function<bool(std::string_view)>& take) {
  for (;;) {
    const ssize_t count = ::read(fd, buffer.data(), buffer.size());
    if (count > 0) {
      // A false from `take` ends reading with no error, even if input remains.
      if (!take(std::string_view(buffer.data(), static_cast<std::size_t>(count)))) return {};
    } else if (count == 0) {
      return {};
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      WaitFor(fd, POLLIN);
    } else if (errno != EINTR) {
      return {errno, std::system_category()};
    }
  }
}

DescriptorOutput::DescriptorOutput(int fd, std::size_t bufferSize) : fd_(fd), buffer_(bufferSize) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorOutput::~DescriptorOutput() { Drain(); }

bool DescriptorOutput::WriteOut(const char* bytes, std::size_t count) {
  // Once error_ is set the loop never runs, so every later call returns false.
  while (count > 0 && !error_) {
    const ssize_t written = ::write(fd_, bytes, count);
    if (written >= 0) {
      bytes += written;
      count -= static_cast<std::size_t>(written);
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      WaitFor(fd_, POLLOUT);
    } else if (errno != EINTR) {
      error_ = {errno, std::system_category()};
    }
  }
  return !error_;
}

bool DescriptorOutput::Drain() {
  const bool written = WriteOut(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  // The put area is reset even when the write failed, so those bytes are dropped rather than
  // written again.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return written;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  // A zero-sized buffer writes each character straight away.
  if (buffer_.empty()) {
    const char byte = traits_type::to_char_type(c);
    return WriteOut(&byte, 1) ? c : traits_type::eof();
  }
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize DescriptorOutput::xsputn(const char* bytes, std::streamsize count) {
  const auto size = static_cast<std::size_t>(count);
  if (size <= static_cast<std::size_t>(epptr() - pptr())) {
    std::memcpy(pptr(), bytes, size);
    pbump(static_cast<int>(size));
    return count;
  }
  if (!Drain()) return 0;
  // A piece at least as large as the buffer skips it. With 64 KiB, a 100 KiB piece goes straight
  // to the descriptor after the drain.
  if (size >= buffer_.size()) return WriteOut(bytes, size) ? count : 0;
  std::memcpy(pptr(), bytes, size);
  pbump(static_cast<int>(size));
  return count;
}

// Returning -1 makes the stream's flush set badbit.
int DescriptorOutput::sync() { return Drain() ? 0 : -1; }

}  // namespace glyphwell
