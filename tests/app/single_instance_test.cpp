#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/single_instance.h"

using namespace glyphwell;
using Start = SingleInstance::Start;
using std::chrono::milliseconds;

namespace {

constexpr uid_t kOtherUser = 65534;  // nobody

struct Address {
  sockaddr_un address{};
  socklen_t length = 0;
};

Address PathAddress(const std::filesystem::path& path) {
  Address result;
  result.address.sun_family = AF_UNIX;
  std::strncpy(result.address.sun_path, path.c_str(), sizeof result.address.sun_path - 1);
  result.length = sizeof result.address;
  return result;
}

Address AbstractAddress(const std::string& name) {
  Address result;
  result.address.sun_family = AF_UNIX;
  std::memcpy(result.address.sun_path + 1, name.data(), name.size());
  result.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  return result;
}

int Connect(const Address& address, bool wait = false) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | (wait ? 0 : SOCK_NONBLOCK), 0);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address.address), address.length) == 0) return fd;
  ::close(fd);
  return -1;
}

// How a peer holds an address without ever answering on it.
enum class Hold { Nothing, BoundOnly, FullBacklog, Accepts };

// A process that holds an address and never answers, as another user where one is given. The child
// makes system calls only: the test process has threads.
class Squatter {
 public:
  Squatter(const Address& address, Hold hold, std::optional<uid_t> user) {
    int ready[2];
    if (hold == Hold::Nothing || ::pipe(ready) != 0) return;
    pid_t child = ::fork();
    if (child == 0) {
      ::close(ready[0]);
      const int fd = Squat(address, hold, user);
      const char answer = fd >= 0 ? 'R' : 'E';
      ::write(ready[1], &answer, 1);
      for (;;) {
        if (hold == Hold::Accepts) ::accept(fd, nullptr, nullptr);  // kept, never answered
        else ::pause();
      }
    }
    ::close(ready[1]);
    char answer = 0;
    ok_ = child > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 'R';
    ::close(ready[0]);
    pid_ = child;
  }
  ~Squatter() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  bool Ok() const { return ok_; }

 private:
  // The socket holding the address, or -1.
  static int Squat(const Address& address, Hold hold, std::optional<uid_t> user) {
    if (user && (::syscall(SYS_setgroups, 0, nullptr) != 0 || ::syscall(SYS_setgid, *user) != 0 ||
                 ::syscall(SYS_setuid, *user) != 0)) {
      return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address.address), address.length) != 0) return -1;
    if (hold == Hold::BoundOnly) return fd;
    if (::listen(fd, 0) != 0) return -1;
    if (hold == Hold::FullBacklog) {
      for (int i = 0; i < 64; ++i) {
        if (Connect(address) < 0) return fd;
      }
      return -1;
    }
    return fd;
  }

  pid_t pid_ = -1;
  bool ok_ = false;
};

// The times at which requests at the given times are acted upon, as the event loop would run them.
std::vector<int> ActTimes(const std::vector<int>& requests, int interval) {
  using Clock = ComeForwardPace::Clock;
  const Clock::time_point zero{};
  ComeForwardPace pace{milliseconds(interval)};
  std::vector<int> acted;
  std::optional<Clock::time_point> due;
  auto act = [&](Clock::time_point at) {
    pace.Acted(at);
    acted.push_back(static_cast<int>(std::chrono::duration_cast<milliseconds>(at - zero).count()));
  };
  for (int request : requests) {
    const Clock::time_point now = zero + milliseconds(request);
    if (due && *due <= now) act(*std::exchange(due, std::nullopt));
    if (const auto at = pace.Request(now)) {
      if (*at <= now) act(now);
      else due = at;
    }
  }
  if (due) act(*due);
  return acted;
}

}  // namespace

Q_DECLARE_METATYPE(Hold)

class SingleInstanceTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  std::filesystem::path runtime_;
  std::filesystem::path settings_;

  std::filesystem::path Own() const { return runtime_ / "glyphwell"; }
  std::filesystem::path InOwn(const char* ending) const { return Own() / (InstanceName(settings_) + ending); }
  Start StartAgain(const std::filesystem::path& runtime) const { return SingleInstance(settings_, runtime).Result(); }
  static bool CanBeAnotherUser() { return ::geteuid() == 0; }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    runtime_ = dir_->path().toStdString();
    // Each test a settings file, and so a channel, of its own.
    settings_ = runtime_ / "settings.ini";
  }
  void cleanup() { dir_.reset(); }

  void paceActsOncePerInterval_data() {
    QTest::addColumn<std::vector<int>>("requests");
    QTest::addColumn<std::vector<int>>("acted");
    QTest::newRow("one") << std::vector<int>{7} << std::vector<int>{7};
    QTest::newRow("far apart") << std::vector<int>{0, 600, 2000} << std::vector<int>{0, 600, 2000};
    QTest::newRow("at the interval's end") << std::vector<int>{0, 500} << std::vector<int>{0, 500};
    QTest::newRow("a burst") << std::vector<int>{0, 1, 2, 3, 499} << std::vector<int>{0, 500};
    QTest::newRow("late in the interval") << std::vector<int>{0, 900, 901} << std::vector<int>{0, 900, 1400};
    std::vector<int> flood;
    for (int t = 0; t <= 1200; t += 10) flood.push_back(t);
    QTest::newRow("a flood") << flood << std::vector<int>{0, 500, 1000, 1500};
  }
  void paceActsOncePerInterval() {
    QFETCH(std::vector<int>, requests);
    QFETCH(std::vector<int>, acted);
    QCOMPARE(ActTimes(requests, 500), acted);
  }

  // The GUI thread is taken by the second start all the while it asks: the first copy still answers,
  // and comes forward once its event loop runs again.
  void busyFirstCopyAnswersAndComesForwardLater_data() {
    QTest::addColumn<bool>("runtimeFolder");
    QTest::newRow("runtime folder") << true;
    QTest::newRow("abstract name") << false;
  }
  void busyFirstCopyAnswersAndComesForwardLater() {
    QFETCH(bool, runtimeFolder);
    const std::filesystem::path runtime = runtimeFolder ? runtime_ : std::filesystem::path();
    int cameForward = 0;
    auto first = std::make_unique<SingleInstance>(settings_, runtime);
    first->OnComeForward([&] { ++cameForward; });
    QCOMPARE(first->Result(), Start::First);
    QCOMPARE(std::filesystem::exists(InOwn(".socket")), runtimeFolder);

    QCOMPARE(StartAgain(runtime), Start::HandedOver);
    QCOMPARE(cameForward, 0);
    QTRY_COMPARE(cameForward, 1);

    // The copy that ends leaves the file to the next start.
    first.reset();
    QVERIFY(!std::filesystem::exists(InOwn(".socket")));
    QCOMPARE(StartAgain(runtime), Start::First);
  }

  void floodComesForwardOncePerInterval() {
    int cameForward = 0;
    SingleInstance first(settings_, runtime_);
    first.OnComeForward([&] { ++cameForward; });
    for (int round = 1; round <= 2; ++round) {
      for (int i = 0; i < 30; ++i) QCOMPARE(StartAgain(runtime_), Start::HandedOver);
      QTRY_COMPARE(cameForward, round);
    }
    QTest::qWait(1000);  // twice the interval: nothing more is left waiting
    QCOMPARE(cameForward, 2);
  }

  // A request beyond coming forward reaches the running copy whole, from a start and from the
  // search provider alike; the provider, which never becomes the copy, finds none when none runs.
  void requestsReachTheRunningCopy_data() {
    QTest::addColumn<bool>("runtimeFolder");
    QTest::newRow("runtime folder") << true;
    QTest::newRow("abstract name") << false;
  }
  void requestsReachTheRunningCopy() {
    QFETCH(bool, runtimeFolder);
    const std::filesystem::path runtime = runtimeFolder ? runtime_ : std::filesystem::path();
    const WindowRequest copy{WindowRequest::Kind::Copy, "\xE2\x98\x83"};
    QVERIFY(!HandToRunningCopy(settings_, runtime, copy));

    std::vector<WindowRequest> heard;
    int cameForward = 0;
    auto first = std::make_unique<SingleInstance>(settings_, runtime);
    first->OnRequest([&](const WindowRequest& request) { heard.push_back(request); });
    first->OnComeForward([&] { ++cameForward; });
    const WindowRequest find{WindowRequest::Kind::OpenFind, std::string(kMostRequestText, 'q')};
    QCOMPARE(SingleInstance(settings_, runtime, find).Result(), Start::HandedOver);
    QVERIFY(HandToRunningCopy(settings_, runtime, copy));
    QTRY_COMPARE(heard.size(), std::size_t{2});
    QVERIFY(heard[0] == find);
    QVERIFY(heard[1] == copy);
    QCOMPARE(cameForward, 0);

    first.reset();
    QVERIFY(!HandToRunningCopy(settings_, runtime, copy));
    QCOMPARE(StartAgain(runtime), Start::First);
  }

  // Starts that connect and say nothing, more of them than are heard at once, keep no one waiting.
  void silentStartsHoldNoAnswer() {
    SingleInstance first(settings_, runtime_);
    std::vector<int> silent;
    for (int i = 0; i < 20; ++i) silent.push_back(Connect(PathAddress(InOwn(".socket")), true));
    QVERIFY(silent.back() >= 0);
    QCOMPARE(StartAgain(runtime_), Start::HandedOver);
    for (int fd : silent) ::close(fd);
  }

  void socketOfACopyThatEndedIsTakenOver() {
    std::filesystem::create_directory(Own());
    std::filesystem::permissions(Own(), std::filesystem::perms::owner_all);
    const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const Address address = PathAddress(InOwn(".socket"));
    QCOMPARE(::bind(left, reinterpret_cast<const sockaddr*>(&address.address), address.length), 0);
    ::close(left);
    SingleInstance first(settings_, runtime_);
    QCOMPARE(first.Result(), Start::First);
    QCOMPARE(StartAgain(runtime_), Start::HandedOver);
  }

  // The lock is held, so a copy of this user's runs on the file, but it does not answer (stopped,
  // or hung): no second window, and no waiting for ever.
  void liveCopyThatDoesNotAnswerDefersTheStart_data() {
    QTest::addColumn<Hold>("hold");
    QTest::newRow("no socket yet") << Hold::Nothing;
    QTest::newRow("bound, not listening") << Hold::BoundOnly;
    QTest::newRow("full backlog") << Hold::FullBacklog;
    QTest::newRow("accepts, never answers") << Hold::Accepts;
  }
  void liveCopyThatDoesNotAnswerDefersTheStart() {
    QFETCH(Hold, hold);
    std::filesystem::create_directory(Own());
    std::filesystem::permissions(Own(), std::filesystem::perms::owner_all);
    const int lock = ::open(InOwn(".lock").c_str(), O_RDWR | O_CREAT, 0600);
    QCOMPARE(::flock(lock, LOCK_EX), 0);
    Squatter squatter(PathAddress(InOwn(".socket")), hold, std::nullopt);
    QVERIFY(hold == Hold::Nothing || squatter.Ok());
    QCOMPARE(StartAgain(runtime_), Start::Unanswered);
    ::close(lock);
  }

  // Whoever holds the abstract name without answering as a copy of this user's, the start goes on.
  void hostilePeerOnTheAbstractNameIsIgnored_data() {
    QTest::addColumn<Hold>("hold");
    QTest::addColumn<bool>("otherUser");
    QTest::newRow("another user, full backlog") << Hold::FullBacklog << true;
    QTest::newRow("another user, accepts and never answers") << Hold::Accepts << true;
    QTest::newRow("another user, bound only") << Hold::BoundOnly << true;
    QTest::newRow("this user, accepts and never answers") << Hold::Accepts << false;
    QTest::newRow("this user, full backlog") << Hold::FullBacklog << false;
  }
  void hostilePeerOnTheAbstractNameIsIgnored() {
    QFETCH(Hold, hold);
    QFETCH(bool, otherUser);
    if (otherUser && !CanBeAnotherUser()) QSKIP("another user needs root here");
    Squatter squatter(AbstractAddress(InstanceName(settings_)), hold,
                      otherUser ? std::optional<uid_t>(kOtherUser) : std::nullopt);
    QVERIFY(squatter.Ok());
    QCOMPARE(StartAgain({}), Start::Unchecked);
  }

  // A folder under the runtime folder that could be anyone's is not used; the abstract name serves,
  // for every start alike.
  void folderNotSurelyOursIsNotUsed_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("open to others") << "open";
    QTest::newRow("a link to a folder of ours") << "link";
    QTest::newRow("another user's, with a socket at our name") << "other";
  }
  void folderNotSurelyOursIsNotUsed() {
    QFETCH(QString, kind);
    namespace fs = std::filesystem;
    std::unique_ptr<Squatter> squatter;
    if (kind == "open") {
      fs::create_directory(Own());
      fs::permissions(Own(), fs::perms::all);
    } else if (kind == "link") {
      fs::create_directory(runtime_ / "real");
      fs::permissions(runtime_ / "real", fs::perms::owner_all);
      fs::create_directory_symlink(runtime_ / "real", Own());
    } else {
      if (!CanBeAnotherUser()) QSKIP("another user needs root here");
      fs::permissions(runtime_, fs::perms::all | fs::perms::sticky_bit);
      fs::create_directory(Own());
      QCOMPARE(::chown(Own().c_str(), kOtherUser, kOtherUser), 0);
      fs::permissions(Own(), fs::perms::owner_all);
      squatter = std::make_unique<Squatter>(PathAddress(InOwn(".socket")), Hold::Accepts, kOtherUser);
      QVERIFY(squatter->Ok());
    }
    SingleInstance first(settings_, runtime_);
    QCOMPARE(first.Result(), Start::First);
    QVERIFY(!fs::exists(InOwn(".lock")));
    QCOMPARE(StartAgain(runtime_), Start::HandedOver);
  }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
