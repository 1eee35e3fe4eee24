#pragma once

#include <QObject>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "provider/window_request.h"

namespace glyphwell {

// Requests to come forward are acted upon at most once per interval: the first at once, all that
// follow within the interval together once at its end. A start run in a loop must not keep the
// window manager raising and activating the window without pause.
class ComeForwardPace {
 public:
  using Clock = std::chrono::steady_clock;

  explicit ComeForwardPace(Clock::duration interval) : interval_(interval) {}

  // When a request made at `now` is to be acted upon; nothing when one is already waiting, which
  // then stands for this one too.
  std::optional<Clock::time_point> Request(Clock::time_point now);
  void Acted(Clock::time_point now);

 private:
  Clock::duration interval_;
  std::optional<Clock::time_point> lastActed_;
  bool waiting_ = false;
};

// The name of the channel of the copy that runs on a settings file: the user and the file, hashed
// so that any path fits. In the user's runtime folder the channel is glyphwell/NAME.socket, held
// by whoever holds the lock on glyphwell/NAME.lock; without one it is NAME in the abstract namespace.
std::string InstanceName(const std::filesystem::path& settingsFile);

// One running copy of the program per settings file. The first start holds the channel; a later
// start asks that copy to come forward and ends.
//
// The channel lives in a folder of the user's own under $XDG_RUNTIME_DIR, which no other user can
// enter, so whoever holds its lock is certainly a copy of this user's. Where there is no such
// folder, the channel is a name in the abstract namespace, which any user can take first: there a
// peer of another user, or one that does not answer in time, is ignored and the start goes on.
// The running copy answers from a thread of its own, so that a window busy for seconds still
// answers at once and comes forward when it is free.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // First: this copy holds the channel. HandedOver: another copy runs and was asked to come
  // forward, so this one should end. Unanswered: a copy of this user's certainly runs on the file
  // but did not answer in time (it is stopped, or hangs); this one should end without a window.
  // Unchecked: the channel could not be had (another user's, a silent peer's, or the system
  // refuses); this copy runs without the check.
  enum class Start { First, HandedOver, Unanswered, Unchecked };

  // The runtime folder is $XDG_RUNTIME_DIR. A later start hands the running copy `request`.
  explicit SingleInstance(const std::filesystem::path& settingsFile, QObject* parent = nullptr);
  SingleInstance(const std::filesystem::path& settingsFile, const WindowRequest& request, QObject* parent = nullptr);
  // An empty runtime folder means none: the abstract name serves.
  SingleInstance(const std::filesystem::path& settingsFile, const std::filesystem::path& runtimeFolder,
                 QObject* parent = nullptr);
  SingleInstance(const std::filesystem::path& settingsFile, const std::filesystem::path& runtimeFolder,
                 const WindowRequest& request, QObject* parent = nullptr);
  ~SingleInstance() override;

  Start Result() const { return result_; }

  // What a later start asks of this copy.
  void OnComeForward(std::function<void()> comeForward) { comeForward_ = std::move(comeForward); }
  // What a later start or the search provider asks beyond coming forward, in the order asked.
  void OnRequest(std::function<void(const WindowRequest&)> handle) { handle_ = std::move(handle); }

 private:
  Start StartInFolder(int folder, const std::string& name);
  Start StartAbstract(const std::string& name);
  void Answer();  // the answering thread
  void Requested();
  void Handle(const WindowRequest& request);
  void ComeForward();

  Start result_ = Start::Unchecked;
  int folder_ = -1;
  int lock_ = -1;
  int listening_ = -1;
  int wake_ = -1;
  std::string socketName_;  // in folder_, removed on the way out
  std::thread answering_;
  std::atomic<bool> posted_ = false;
  ComeForwardPace pace_;
  std::function<void()> comeForward_;
  std::function<void(const WindowRequest&)> handle_;
  std::string request_;  // what this start says to a copy that runs: the request's bytes
};

// Hands the request to the copy that runs on the settings file, without ever becoming that copy
// (the search provider, which has no window): true when a copy took it, false when none runs or
// the one that runs did not answer in time.
bool HandToRunningCopy(const std::filesystem::path& settingsFile, const WindowRequest& request);
bool HandToRunningCopy(const std::filesystem::path& settingsFile, const std::filesystem::path& runtimeFolder,
                       const WindowRequest& request);

}  // namespace glyphwell
