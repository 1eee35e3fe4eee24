#include "app/single_instance.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace glyphwell {

namespace {

constexpr char kComeForward = 'F';
constexpr char kComing = 'K';

// The socket's address: the user and the settings file, hashed so that any path fits.
sockaddr_un AddressFor(const std::filesystem::path& settingsFile, socklen_t& length) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a: the same name in every build
  for (const unsigned char byte : settingsFile.native()) hash = (hash ^ byte) * 1099511628211ull;
  char name[64];
  const int size = std::snprintf(name, sizeof name, "glyphwell-%u-%016llx", static_cast<unsigned>(::getuid()),
                                 static_cast<unsigned long long>(hash));
  sockaddr_un address {};
  address.sun_family = AF_UNIX;
  // A leading zero byte puts the name in the abstract namespace.
  std::memcpy(address.sun_path + 1, name, static_cast<std::size_t>(size));
  length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + static_cast<std::size_t>(size));
  return address;
}

// Another user may hold a name in the abstract namespace too; only our own user's copy counts.
bool PeerIsThisUser(int fd) {
  ucred peer {};
  socklen_t size = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

// Waits a little for one byte: the running copy may be busy, but not for ever.
bool ReadByte(int fd, char& byte, int milliseconds) {
  pollfd waiting{fd, POLLIN, 0};
  while (::poll(&waiting, 1, milliseconds) < 0) {
    if (errno != EINTR) return false;
  }
  return (waiting.revents & POLLIN) && ::recv(fd, &byte, 1, 0) == 1;
}

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& settingsFile, QObject* parent) : QObject(parent) {
  socklen_t length = 0;
  const sockaddr_un address = AddressFor(settingsFile, length);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 && ::listen(fd, 8) == 0) {
    listening_ = fd;
    result_ = Start::First;
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SingleInstance::Accept);
    return;
  }
  const bool taken = errno == EADDRINUSE;
  ::close(fd);
  if (!taken) return;

  const int peer = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (peer < 0) return;
  char answer = 0;
  if (::connect(peer, reinterpret_cast<const sockaddr*>(&address), length) == 0 && PeerIsThisUser(peer) &&
      ::send(peer, &kComeForward, 1, MSG_NOSIGNAL) == 1 && ReadByte(peer, answer, 5000) && answer == kComing) {
    result_ = Start::HandedOver;
  }
  ::close(peer);
}

SingleInstance::~SingleInstance() {
  if (listening_ >= 0) ::close(listening_);
}

void SingleInstance::Accept() {
  const int fd = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (fd < 0) return;
  char request = 0;
  // A start that connects and says nothing gets no more than a moment.
  if (PeerIsThisUser(fd) && ReadByte(fd, request, 1000) && request == kComeForward) {
    if (comeForward_) comeForward_();
    ::send(fd, &kComing, 1, MSG_NOSIGNAL);
  }
  ::close(fd);
}

}  // namespace glyphwell
