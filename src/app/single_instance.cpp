#include "app/single_instance.h"

#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace glyphwell {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr char kComing = 'K';

// A running copy answers in a moment, from a thread that nothing else keeps busy; a start waits no
// longer than this for it, whatever the peer does.
constexpr milliseconds kAnswerWait{2000};
// A name taken but not listened on is a copy between the two steps for no more than a moment.
constexpr milliseconds kRefusedWait{200};
// How long the running copy gives a start that connected to say what it wants.
constexpr milliseconds kRequestWait{500};
// Starts waiting to be heard at one time; a further one pushes out the one that waited longest.
constexpr std::size_t kMostWaiting = 16;
constexpr milliseconds kComeForwardInterval{500};

struct Address {
  sockaddr_un address{};
  socklen_t length = 0;
  const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&address); }
};

// A leading zero byte puts the name in the abstract namespace.
Address AbstractAddress(const std::string& name) {
  Address result;
  result.address.sun_family = AF_UNIX;
  const std::size_t size = std::min(name.size(), sizeof result.address.sun_path - 1);
  std::memcpy(result.address.sun_path + 1, name.data(), size);
  result.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + size);
  return result;
}

// Named through the folder's descriptor: the folder checked is the folder used, and a runtime
// folder of any length fits the address.
Address AddressIn(int folder, const std::string& name) {
  Address result;
  result.address.sun_family = AF_UNIX;
  const int size = std::snprintf(result.address.sun_path, sizeof result.address.sun_path, "/proc/self/fd/%d/%s",
                                 folder, name.c_str());
  result.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + static_cast<std::size_t>(size) + 1);
  return result;
}

// The folder of ours in the runtime folder, made when missing; -1 unless it is a folder (not a
// link) that this user owns and no one else may enter.
int OpenOwnFolder(const std::filesystem::path& runtimeFolder) {
  if (!runtimeFolder.is_absolute()) return -1;
  const std::filesystem::path path = runtimeFolder / "glyphwell";
  ::mkdir(path.c_str(), 0700);
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat status {};
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
      (status.st_mode & 077) == 0) {
    return fd;
  }
  ::close(fd);
  return -1;
}

bool PeerIsThisUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

int MillisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
  return static_cast<int>(std::clamp<long long>(left, 0, 60'000));
}

enum class Asked { Answered, OtherUser, Silent };

// Sends all of the bytes by the deadline.
bool SendAll(int fd, std::string_view bytes, Clock::time_point deadline) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(sent));
      continue;
    }
    if (sent < 0 && errno != EAGAIN && errno != EINTR) return false;
    pollfd writable{fd, POLLOUT, 0};
    if (::poll(&writable, 1, MillisecondsUntil(deadline)) == 0) return false;
  }
  return true;
}

// Hands the copy behind the address a request (the encoded bytes). Nothing here blocks: a full
// backlog, a name bound without a listener, and a peer that never answers all end at the deadline.
// A name that no one listens on is retried for `refusedWait`.
Asked Ask(const Address& address, std::string_view request, milliseconds refusedWait = kRefusedWait) {
  const auto start = Clock::now();
  const auto deadline = start + kAnswerWait;
  for (;;) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return Asked::Silent;
    if (::connect(fd, address.Get(), address.length) == 0) {
      if (!PeerIsThisUser(fd)) {
        ::close(fd);
        return Asked::OtherUser;
      }
      char answer = 0;
      pollfd waiting{fd, POLLIN, 0};
      bool answered = false;
      if (SendAll(fd, request, deadline)) {
        int ready = 0;
        while ((ready = ::poll(&waiting, 1, MillisecondsUntil(deadline))) < 0 && errno == EINTR) {}
        answered = ready > 0 && ::recv(fd, &answer, 1, 0) == 1 && answer == kComing;
      }
      ::close(fd);
      return answered ? Asked::Answered : Asked::Silent;
    }
    const int error = errno;
    ::close(fd);
    // A full backlog, which a running copy soon takes in, or a copy between taking the name and
    // listening on it: try again shortly.
    const bool full = error == EAGAIN || error == EINTR;
    const bool refused = error == ECONNREFUSED || error == ENOENT;
    const auto now = Clock::now();
    if (!(full && now < deadline) && !(refused && now < start + refusedWait)) return Asked::Silent;
    ::usleep(20'000);
  }
}

}  // namespace

std::optional<ComeForwardPace::Clock::time_point> ComeForwardPace::Request(Clock::time_point now) {
  if (waiting_) return std::nullopt;
  waiting_ = true;
  if (!lastActed_ || now >= *lastActed_ + interval_) return now;
  return *lastActed_ + interval_;
}

void ComeForwardPace::Acted(Clock::time_point now) {
  lastActed_ = now;
  waiting_ = false;
}

std::string InstanceName(const std::filesystem::path& settingsFile) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a: the same name in every build
  for (const unsigned char byte : settingsFile.native()) hash = (hash ^ byte) * 1099511628211ull;
  char name[64];
  std::snprintf(name, sizeof name, "glyphwell-%u-%016llx", static_cast<unsigned>(::geteuid()),
                static_cast<unsigned long long>(hash));
  return name;
}

namespace {

std::filesystem::path RuntimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime ? runtime : "";
}

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& settingsFile, QObject* parent)
    : SingleInstance(settingsFile, RuntimeFolder(), WindowRequest{}, parent) {}

SingleInstance::SingleInstance(const std::filesystem::path& settingsFile, const WindowRequest& request, QObject* parent)
    : SingleInstance(settingsFile, RuntimeFolder(), request, parent) {}

SingleInstance::SingleInstance(const std::filesystem::path& settingsFile, const std::filesystem::path& runtimeFolder,
                               QObject* parent)
    : SingleInstance(settingsFile, runtimeFolder, WindowRequest{}, parent) {}

SingleInstance::SingleInstance(const std::filesystem::path& settingsFile, const std::filesystem::path& runtimeFolder,
                               const WindowRequest& request, QObject* parent)
    : QObject(parent), pace_(kComeForwardInterval), request_(EncodeWindowRequest(request)) {
  const std::string name = InstanceName(settingsFile);
  folder_ = runtimeFolder.empty() ? -1 : OpenOwnFolder(runtimeFolder);
  result_ = folder_ >= 0 ? StartInFolder(folder_, name) : StartAbstract(name);
  if (listening_ < 0) return;
  wake_ = ::eventfd(0, EFD_CLOEXEC);
  if (wake_ < 0) return;
  answering_ = std::thread([this] { Answer(); });
}

SingleInstance::~SingleInstance() {
  if (answering_.joinable()) {
    const std::uint64_t one = 1;
    if (::write(wake_, &one, sizeof one) == sizeof one) answering_.join();
    else answering_.detach();  // cannot happen with an eventfd; never hang the way out on it
  }
  if (listening_ >= 0) ::close(listening_);
  if (wake_ >= 0) ::close(wake_);
  // Still holding the lock, so no other copy has put its own socket there yet.
  if (!socketName_.empty()) ::unlinkat(folder_, socketName_.c_str(), 0);
  if (lock_ >= 0) ::close(lock_);
  if (folder_ >= 0) ::close(folder_);
}

SingleInstance::Start SingleInstance::StartInFolder(int folder, const std::string& name) {
  const std::string lockName = name + ".lock";
  const int lock = ::openat(folder, lockName.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (lock < 0) return StartAbstract(name);
  if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    ::close(lock);
    if (!held) return StartAbstract(name);
    // Only this user can take a lock in this folder: a copy of ours certainly runs on the file.
    return Ask(AddressIn(folder, name + ".socket"), request_) == Asked::Answered ? Start::HandedOver
                                                                                 : Start::Unanswered;
  }
  lock_ = lock;
  // A socket left by a copy that ended without tidying up is no one's now.
  socketName_ = name + ".socket";
  ::unlinkat(folder, socketName_.c_str(), 0);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  const Address address = AddressIn(folder, socketName_);
  if (fd >= 0 && ::bind(fd, address.Get(), address.length) == 0 && ::listen(fd, 16) == 0) {
    listening_ = fd;
  } else if (fd >= 0) {
    ::close(fd);
  }
  // Holding the lock makes this the one copy, even when later starts cannot reach it.
  return Start::First;
}

SingleInstance::Start SingleInstance::StartAbstract(const std::string& name) {
  const Address address = AbstractAddress(name);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return Start::Unchecked;
  if (::bind(fd, address.Get(), address.length) == 0 && ::listen(fd, 16) == 0) {
    listening_ = fd;
    return Start::First;
  }
  const bool taken = errno == EADDRINUSE;
  ::close(fd);
  if (!taken) return Start::Unchecked;
  // Anyone may hold the name: only an answer from a copy of ours hands the start over.
  return Ask(address, request_) == Asked::Answered ? Start::HandedOver : Start::Unchecked;
}

void SingleInstance::Answer() {
  struct Waiting {
    int fd;
    Clock::time_point deadline;
    WindowRequestReader reader;
  };
  std::vector<Waiting> waiting;
  std::vector<pollfd> polled;
  for (;;) {
    polled.assign({{wake_, POLLIN, 0}, {listening_, POLLIN, 0}});
    auto next = Clock::time_point::max();
    for (const Waiting& start : waiting) {
      polled.push_back({start.fd, POLLIN, 0});
      next = std::min(next, start.deadline);
    }
    const int timeout = waiting.empty() ? -1 : MillisecondsUntil(next);
    if (::poll(polled.data(), polled.size(), timeout) < 0 && errno != EINTR) break;
    if (polled[0].revents) break;

    const auto now = Clock::now();
    // Each waiting start that spoke, hung up or ran out of time is done with.
    std::vector<Waiting> still;
    for (std::size_t i = 0; i < waiting.size(); ++i) {
      Waiting& start = waiting[i];
      if (polled[i + 2].revents) {
        // Only the request's own bytes are read: a start that sends more is not heard beyond them.
        char bytes[4096];
        const ssize_t got = ::recv(start.fd, bytes, std::min(sizeof bytes, start.reader.Wanted()), 0);
        const auto state = got > 0 ? start.reader.Add(std::string_view(bytes, static_cast<std::size_t>(got)))
                                   : WindowRequestReader::State::Invalid;
        if (state == WindowRequestReader::State::Incomplete && now < start.deadline) {
          still.push_back(std::move(start));
          continue;
        }
        if (state == WindowRequestReader::State::Complete) {
          ::send(start.fd, &kComing, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
          const WindowRequest& request = start.reader.Request();
          if (request.kind == WindowRequest::Kind::ComeForward) {
            // However many starts ask while the window is busy, it hears of them once.
            if (!posted_.exchange(true)) QMetaObject::invokeMethod(this, &SingleInstance::Requested, Qt::QueuedConnection);
          } else {
            QMetaObject::invokeMethod(this, [this, request] { Handle(request); }, Qt::QueuedConnection);
          }
        }
        ::close(start.fd);
      } else if (now >= start.deadline) {
        ::close(start.fd);
      } else {
        still.push_back(std::move(start));
      }
    }
    waiting.swap(still);

    if (polled[1].revents) {
      for (int fd; (fd = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;) {
        if (!PeerIsThisUser(fd)) {
          ::close(fd);
          continue;
        }
        if (waiting.size() >= kMostWaiting) {
          ::close(waiting.front().fd);
          waiting.erase(waiting.begin());
        }
        waiting.push_back({fd, Clock::now() + kRequestWait, {}});
      }
    }
  }
  for (const Waiting& start : waiting) ::close(start.fd);
}

void SingleInstance::Requested() {
  posted_ = false;
  const auto now = Clock::now();
  const auto at = pace_.Request(now);
  if (!at) return;
  if (*at <= now) {
    ComeForward();
  } else {
    QTimer::singleShot(std::chrono::ceil<milliseconds>(*at - now), this, &SingleInstance::ComeForward);
  }
}

void SingleInstance::ComeForward() {
  pace_.Acted(Clock::now());
  if (comeForward_) comeForward_();
}

void SingleInstance::Handle(const WindowRequest& request) {
  if (handle_) handle_(request);
}

bool HandToRunningCopy(const std::filesystem::path& settingsFile, const WindowRequest& request) {
  return HandToRunningCopy(settingsFile, RuntimeFolder(), request);
}

bool HandToRunningCopy(const std::filesystem::path& settingsFile, const std::filesystem::path& runtimeFolder,
                       const WindowRequest& request) {
  const std::string name = InstanceName(settingsFile);
  const std::string bytes = EncodeWindowRequest(request);
  // The lock is left alone: held for a moment by this process, it would turn a window starting
  // just then away. A name no one listens on means no copy runs, with no wait for one starting.
  const int folder = runtimeFolder.empty() ? -1 : OpenOwnFolder(runtimeFolder);
  if (folder < 0) return Ask(AbstractAddress(name), bytes, milliseconds(0)) == Asked::Answered;
  const bool taken = Ask(AddressIn(folder, name + ".socket"), bytes, milliseconds(0)) == Asked::Answered;
  ::close(folder);
  return taken;
}

}  // namespace glyphwell
