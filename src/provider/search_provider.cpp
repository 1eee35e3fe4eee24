#include "provider/search_provider.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>

#include <cstdio>
#include <string>

#include "details/glyph_picture.h"

namespace glyphwell {

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kIdle{30'000};
// Big enough for the shell's list and grid at twice the scale; it scales the picture down.
constexpr int kPictureSize = 64;
// KRunner's match type for a match that may be what the user means, ranked by relevance.
constexpr int kPossibleMatch = 30;
const QString kIconName = QStringLiteral("glyphwell");
const QString kFindAction = QStringLiteral("find");

// The shell's words as one query; words past what is searched are not joined at all.
QString JoinTerms(const QStringList& terms) {
  QString query;
  for (const QString& term : terms) {
    if (query.size() > qsizetype{kMostQueryBytes}) break;
    if (!query.isEmpty()) query += QLatin1Char(' ');
    query += term.left(static_cast<qsizetype>(kMostQueryBytes) + 1);
  }
  return query;
}

// An id as MatchOfId reads it; one far too long to be any is not converted whole.
std::string IdText(const QString& id) { return id.left(256).toStdString(); }

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// A text drawn as large as fits the box.
void DrawFitted(QPainter& painter, const QRectF& box, const QString& text, qreal largest) {
  QFont font = painter.font();
  qreal size = largest;
  for (; size > 6; size *= 0.85) {
    font.setPixelSize(static_cast<int>(size));
    const QRectF bounds = QFontMetricsF(font).boundingRect(text);
    if (bounds.width() <= box.width() && bounds.height() <= box.height() * 1.3) break;
  }
  font.setPixelSize(static_cast<int>(size));
  painter.setFont(font);
  painter.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

QString MatchTitle(const ProviderMatch& match) {
  if (match.chars.size() == 1) {
    const GlyphPicture picture = PictureOf(match.chars[0]);
    if (picture.boxed) return Text(picture.text);
  }
  return Text(MatchText(match));
}

QImage MatchPicture(const ProviderMatch& match, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QRectF tile = QRectF(0, 0, size, size).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(QColor(0xB8, 0xB8, 0xB8));
  painter.setBrush(QColor(0xFA, 0xFA, 0xFA));
  painter.drawRoundedRect(tile, size / 8.0, size / 8.0);
  painter.setPen(QColor(0x20, 0x20, 0x20));
  const GlyphPicture picture = match.chars.size() == 1 ? PictureOf(match.chars[0]) : GlyphPicture{MatchText(match), false};
  const QRectF inner = tile.adjusted(size / 8.0, size / 8.0, -size / 8.0, -size / 8.0);
  if (picture.boxed) {
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(inner);
    painter.setPen(QColor(0x20, 0x20, 0x20));
    DrawFitted(painter, inner.adjusted(2, 2, -2, -2), Text(picture.text), size * 0.3);
  } else {
    DrawFitted(painter, inner, Text(picture.text), size * 0.62);
  }
  painter.end();
  return image.convertToFormat(QImage::Format_RGBA8888);
}

DBusIconData IconDataOf(const QImage& picture) {
  const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
  DBusIconData icon;
  icon.width = rgba.width();
  icon.height = rgba.height();
  icon.rowStride = static_cast<int>(rgba.bytesPerLine());
  icon.data = QByteArray(reinterpret_cast<const char*>(rgba.constBits()), static_cast<qsizetype>(rgba.sizeInBytes()));
  return icon;
}

SearchProviderService::SearchProviderService(ProviderHooks hooks, milliseconds idle, QObject* parent)
    : QObject(parent), hooks_(std::move(hooks)) {
  if (!hooks_.ownsClipboard) hooks_.ownsClipboard = [] { return QGuiApplication::clipboard()->ownsClipboard(); };
  idle_.setSingleShot(true);
  idle_.setInterval(idle);
  connect(&idle_, &QTimer::timeout, this, [this] {
    // The copy lives as long as its owner: ending now would empty the clipboard.
    if (hooks_.ownsClipboard()) idle_.start();
    else emit finished();
  });
  idle_.start();
}

void SearchProviderService::Touch() { idle_.start(); }

std::vector<ProviderMatch> SearchProviderService::Find(const QString& query) {
  Touch();
  // Cut before the conversion too: a query of megabytes costs no more than one of a line.
  const QString head = query.left(static_cast<qsizetype>(kMostQueryBytes));
  return ProviderMatches(head.toStdString());
}

std::vector<ProviderMatch> SearchProviderService::Matches(const QStringList& ids) {
  Touch();
  std::vector<ProviderMatch> matches;
  for (const QString& id : ids) {
    if (matches.size() == kMostMatches) break;
    if (auto match = MatchOfId(IdText(id))) matches.push_back(std::move(*match));
  }
  return matches;
}

void SearchProviderService::Copy(const QString& id) {
  Touch();
  const auto match = MatchOfId(IdText(id));
  if (!match) return;
  const std::string text = MatchText(*match);
  // Taken here first, then handed to the window, which takes it over where it can and keeps it
  // for as long as it runs. Where it cannot (an X server refuses a window whose last event is
  // older than the clipboard's owner, Wayland a window without the keyboard), the copy stays
  // this process's, and the process stays for it.
  QGuiApplication::clipboard()->setText(Text(text));
  if (hooks_.handOver) hooks_.handOver({WindowRequest::Kind::Copy, text});
  Notify(*match);
}

void SearchProviderService::OpenFind(const QString& query) {
  Touch();
  const QString head = query.left(static_cast<qsizetype>(kMostQueryBytes));
  // The query is handed to the program as one argument, after --: it is text to find and
  // nothing else, whatever it holds.
  if (hooks_.start) hooks_.start({QStringLiteral("--open-find"), QStringLiteral("--"), head});
}

void SearchProviderService::Notify(const ProviderMatch& match) {
  QDBusMessage notify = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
  const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("org.example.glyphwell")},
                          {QStringLiteral("transient"), true}};
  notify << QStringLiteral("Glyphwell") << 0u << kIconName << tr("Copied %1").arg(MatchTitle(match))
         << Text(MatchDescription(match)) << QStringList() << hints << -1;
  // Not waited for: a session without a notification service still has the copy.
  QDBusConnection::sessionBus().send(notify);
}

ShellSearchProvider::ShellSearchProvider(SearchProviderService& service, QObject* parent)
    : QObject(parent), service_(service) {}

QStringList ShellSearchProvider::GetInitialResultSet(const QStringList& terms) {
  QStringList ids;
  for (const ProviderMatch& match : service_.Find(JoinTerms(terms))) ids << Text(MatchId(match.chars));
  return ids;
}

// Searched anew: a search costs less than a frame, and a narrower query may rank differently.
QStringList ShellSearchProvider::GetSubsearchResultSet(const QStringList&, const QStringList& terms) {
  return GetInitialResultSet(terms);
}

QList<QVariantMap> ShellSearchProvider::GetResultMetas(const QStringList& identifiers) {
  QList<QVariantMap> metas;
  for (const ProviderMatch& match : service_.Matches(identifiers)) {
    metas << QVariantMap{
        {QStringLiteral("id"), Text(MatchId(match.chars))},
        {QStringLiteral("name"), MatchTitle(match)},
        {QStringLiteral("description"), Text(MatchDescription(match))},
        {QStringLiteral("icon-data"), QVariant::fromValue(IconDataOf(MatchPicture(match, kPictureSize)))},
        // A shell that copies by itself does so where a process without a window may not.
        {QStringLiteral("clipboardText"), Text(MatchText(match))},
    };
  }
  return metas;
}

void ShellSearchProvider::ActivateResult(const QString& identifier, const QStringList&, uint) {
  service_.Copy(identifier);
}

void ShellSearchProvider::LaunchSearch(const QStringList& terms, uint) { service_.OpenFind(JoinTerms(terms)); }

RunnerPlugin::RunnerPlugin(SearchProviderService& service, QObject* parent) : QObject(parent), service_(service) {}

QList<RunnerAction> RunnerPlugin::Actions() {
  return {{kFindAction, tr("Show in Glyphwell"), QStringLiteral("edit-find")}};
}

QList<RunnerMatch> RunnerPlugin::Match(const QString& query) {
  QList<RunnerMatch> matches;
  double relevance = 1.0;
  for (const ProviderMatch& match : service_.Find(query)) {
    matches << RunnerMatch{
        Text(MatchId(match.chars)), MatchTitle(match), kIconName, kPossibleMatch, relevance,
        {{QStringLiteral("subtext"), Text(MatchDescription(match))},
         {QStringLiteral("icon-data"), QVariant::fromValue(IconDataOf(MatchPicture(match, kPictureSize)))},
         {QStringLiteral("actions"), QStringList{kFindAction}}}};
    relevance -= 0.01;
  }
  return matches;
}

void RunnerPlugin::Run(const QString& matchId, const QString& actionId) {
  if (actionId == kFindAction) {
    if (const auto match = MatchOfId(IdText(matchId))) {
      service_.OpenFind(Text(MatchText(*match)));
    }
    return;
  }
  service_.Copy(matchId);
}

int RunSearchProvider(int argc, char* argv[], ProviderHooks hooks) {
  // The clipboard needs the session's display. Through X (Xwayland on a Wayland desktop, which
  // hands the copy on to Wayland's clipboard) a process without a window may own it; on Wayland
  // itself only a window with the keyboard may set it. So X is chosen wherever there is one,
  // whatever QT_QPA_PLATFORM says for the windows. Without any display the provider still
  // searches, and hands copies to a running window.
  std::vector<char*> arguments(argv, argv + argc);
  static char platformOption[] = "-platform";
  static char xcb[] = "xcb";
  static char offscreen[] = "offscreen";
  if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
    arguments.insert(arguments.begin() + 1, {platformOption, xcb});
  } else if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    arguments.insert(arguments.begin() + 1, {platformOption, offscreen});
  }
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  QGuiApplication app(count, arguments.data());
  QGuiApplication::setApplicationName(QStringLiteral("Glyphwell"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.glyphwell"));
  QGuiApplication::setQuitOnLastWindowClosed(false);
  if (!hooks.start) {
    // /proc/self/exe names this very program in the child that runs it, whatever bytes its path has.
    hooks.start = [](const QStringList& startArguments) {
      return QProcess::startDetached(QStringLiteral("/proc/self/exe"), startArguments);
    };
  }

  RegisterProviderDBusTypes();
  // The user's own session bus only: the provider is nobody else's to call.
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    std::fputs("glyphwell: the search provider needs a session bus, and there is none\n", stderr);
    return 1;
  }
  SearchProviderService service(std::move(hooks), kIdle);
  QObject::connect(&service, &SearchProviderService::finished, &app, &QCoreApplication::quit);
  ShellSearchProvider shell(service);
  RunnerPlugin runner(service);
  if (!bus.registerObject(QString::fromLatin1(kShellProviderPath), &shell, QDBusConnection::ExportAllSlots) ||
      !bus.registerObject(QString::fromLatin1(kRunnerPath), &runner, QDBusConnection::ExportAllSlots)) {
    std::fputs("glyphwell: the search provider could not offer its objects on the session bus\n", stderr);
    return 1;
  }
  if (!bus.registerService(QString::fromLatin1(kProviderBusName))) {
    std::fputs("glyphwell: a search provider already runs on this session bus\n", stderr);
    return 1;
  }
  return QGuiApplication::exec();
}

}  // namespace glyphwell
