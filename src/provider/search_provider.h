#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <vector>

#include "provider/provider_dbus_types.h"
#include "provider/provider_matches.h"
#include "provider/window_request.h"

namespace glyphwell {

// Where the desktops find the provider on the session bus; the install rules' files name the same.
inline constexpr char kProviderBusName[] = "org.example.glyphwell.SearchProvider";
inline constexpr char kShellProviderPath[] = "/org/example/glyphwell/SearchProvider";
inline constexpr char kRunnerPath[] = "/org/example/glyphwell/KRunner";

// What the provider asks of the rest of the program.
struct ProviderHooks {
  // Hands a request to the running window: false when none runs or it did not take it.
  std::function<bool(const WindowRequest&)> handOver;
  // Starts the program with these arguments, on its own: false when it could not be started.
  std::function<bool(const QStringList&)> start;
  // Whether the clipboard holds a copy this process put there; Qt's clipboard when not given.
  std::function<bool()> ownsClipboard;
};

// The provider's work behind both desktops' interfaces: matches, copies and their lifetime.
// A copy goes to the running window, which keeps the clipboard for as long as it runs; until the
// window has it, or with no window, the provider owns the clipboard itself and stays until another
// program takes it. Without a call or a clipboard to keep for `idle`, the provider ends.
class SearchProviderService : public QObject {
  Q_OBJECT

 public:
  SearchProviderService(ProviderHooks hooks, std::chrono::milliseconds idle, QObject* parent = nullptr);

  std::vector<ProviderMatch> Find(const QString& query);
  // Every id the caller sends, at most kMostMatches of them: ids that name nothing are left out.
  std::vector<ProviderMatch> Matches(const QStringList& ids);
  void Copy(const QString& id);
  // The window, with the find open on the query.
  void OpenFind(const QString& query);

 signals:
  // Idle, and no copy of the provider's own on the clipboard: the process may end.
  void finished();

 private:
  void Touch();
  void Notify(const ProviderMatch& match);

  ProviderHooks hooks_;
  QTimer idle_;
};

// org.gnome.Shell.SearchProvider2. Each meta has the character as its name, its code points and
// Unicode name as its description, a drawn picture, and the text to copy.
class ShellSearchProvider : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

 public:
  explicit ShellSearchProvider(SearchProviderService& service, QObject* parent = nullptr);

 public slots:
  QStringList GetInitialResultSet(const QStringList& terms);
  QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
  QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
  void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
  void LaunchSearch(const QStringList& terms, uint timestamp);

 private:
  SearchProviderService& service_;
};

// org.kde.krunner1: the same matches and the same copy; a second action shows the match in the
// window's find.
class RunnerPlugin : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")

 public:
  explicit RunnerPlugin(SearchProviderService& service, QObject* parent = nullptr);

 public slots:
  QList<RunnerAction> Actions();
  QList<RunnerMatch> Match(const QString& query);
  void Run(const QString& matchId, const QString& actionId);

 private:
  SearchProviderService& service_;
};

// The match drawn on a light tile of size x size pixels, readable on a dark or a light desktop: the
// characters themselves, or a label in a dotted box for one that draws nothing.
QImage MatchPicture(const ProviderMatch& match, int size);
DBusIconData IconDataOf(const QImage& picture);
// The text that names the match in a result list: the characters, or the label of one that
// draws nothing ("TAB").
QString MatchTitle(const ProviderMatch& match);

// The provider's process: no window and no tray, on the session bus only. Returns its exit status.
int RunSearchProvider(int argc, char* argv[], ProviderHooks hooks);

}  // namespace glyphwell
