#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

#include "app/main_window.h"
#include "provider/search_provider.h"
#include "provider/window_actions.h"
#include "support/fake_services.h"
#include "support/program_folder.h"

using namespace glyphwell;
using std::chrono::milliseconds;

namespace {

// Pixels of the picture darker than its tile: the characters drawn.
int InkIn(const QImage& picture) {
  int ink = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor pixel = picture.pixelColor(x, y);
      if (pixel.alpha() == 255 && pixel.lightness() < 128) ++ink;
    }
  }
  return ink;
}

}  // namespace

// The provider's two interfaces, called as the desktops call them, and the window carrying out
// what the channel brings it.
class SearchProviderTest : public QObject {
  Q_OBJECT

  std::vector<WindowRequest> handedOver_;
  bool windowRuns_ = false;
  bool ownsClipboard_ = false;
  std::vector<QStringList> started_;
  std::unique_ptr<SearchProviderService> service_;

  ProviderHooks Hooks() {
    return {[this](const WindowRequest& request) {
              if (windowRuns_) handedOver_.push_back(request);
              return windowRuns_;
            },
            [this](const QStringList& arguments) {
              started_.push_back(arguments);
              return true;
            },
            [this] { return ownsClipboard_; }};
  }

 private slots:
  void init() {
    RegisterProviderDBusTypes();
    handedOver_.clear();
    started_.clear();
    windowRuns_ = false;
    ownsClipboard_ = false;
    service_ = std::make_unique<SearchProviderService>(Hooks(), milliseconds(60'000));
  }

  void shellFindsNamesAndCopies() {
    ShellSearchProvider shell(*service_);
    // The shell hands the query over in words.
    QCOMPARE(shell.GetInitialResultSet({QStringLiteral("em"), QStringLiteral("dash")}).value(0), QStringLiteral("2014"));
    const QStringList ids = shell.GetInitialResultSet({QStringLiteral("snowman")});
    QVERIFY(!ids.isEmpty());
    QCOMPARE(ids.front(), QStringLiteral("2603"));
    QCOMPARE(shell.GetSubsearchResultSet(ids, {QStringLiteral("snowman")}).front(), QStringLiteral("2603"));

    const QList<QVariantMap> metas = shell.GetResultMetas({ids.front(), QStringLiteral("not an id")});
    QCOMPARE(metas.size(), 1);
    QCOMPARE(metas[0]["id"].toString(), QStringLiteral("2603"));
    QCOMPARE(metas[0]["name"].toString(), QStringLiteral("\u2603"));
    QCOMPARE(metas[0]["description"].toString(), QStringLiteral("U+2603 SNOWMAN"));
    QCOMPARE(metas[0]["clipboardText"].toString(), QStringLiteral("\u2603"));
    const auto icon = metas[0]["icon-data"].value<DBusIconData>();
    QCOMPARE(icon.width, 64);
    QCOMPARE(icon.data.size(), qsizetype{icon.rowStride} * icon.height);

    // No window: the provider owns the copy. A window: the copy is handed to it too, to keep.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    shell.ActivateResult(ids.front(), {QStringLiteral("snowman")}, 0);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\u2603"));
    windowRuns_ = true;
    shell.ActivateResult(QStringLiteral("1F469-200D-1F4BB"), {}, 0);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\U0001F469\u200D\U0001F4BB"));
    QCOMPARE(handedOver_.size(), std::size_t{1});
    QVERIFY((handedOver_[0] == WindowRequest{WindowRequest::Kind::Copy, "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB"}));
    // An id the provider never gave names nothing to copy.
    shell.ActivateResult(QStringLiteral("D800"), {}, 0);
    QCOMPARE(handedOver_.size(), std::size_t{1});

    shell.LaunchSearch({QStringLiteral("-stylesheet=x"), QStringLiteral("man")}, 0);
    QCOMPARE(started_.size(), std::size_t{1});
    QCOMPARE(started_[0], (QStringList{"--open-find", "--", "-stylesheet=x man"}));
  }

  // However many ids or however long a query a caller sends, one answer stays a list's worth.
  void callersAskingTooMuchGetAListsWorth() {
    ShellSearchProvider shell(*service_);
    QStringList many;
    for (int i = 0; i < 1000; ++i) many << QStringLiteral("2603");
    QCOMPARE(shell.GetResultMetas(many).size(), qsizetype{kMostMatches});
    QVERIFY(shell.GetResultMetas({QString(1 << 20, QLatin1Char('2'))}).isEmpty());
    QVERIFY(shell.GetInitialResultSet({QString(1 << 20, QLatin1Char('a'))}).size() <= qsizetype{kMostMatches});
    QStringList words(1 << 20, QStringLiteral("snowman"));
    QVERIFY(shell.GetInitialResultSet(words).size() <= qsizetype{kMostMatches});
    RunnerPlugin runner(*service_);
    QVERIFY(runner.Match(QString(1 << 20, QChar(0xD800))).size() <= qsizetype{kMostMatches});
  }

  void runnerMatchesAndCopies() {
    RunnerPlugin runner(*service_);
    const QList<RunnerMatch> matches = runner.Match(QStringLiteral("snowman"));
    QVERIFY(!matches.isEmpty());
    QCOMPARE(matches[0].id, QStringLiteral("2603"));
    QCOMPARE(matches[0].text, QStringLiteral("\u2603"));
    QCOMPARE(matches[0].properties["subtext"].toString(), QStringLiteral("U+2603 SNOWMAN"));
    for (qsizetype i = 1; i < matches.size(); ++i) QVERIFY(matches[i].relevance < matches[i - 1].relevance);
    QCOMPARE(runner.Actions().size(), 1);

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    runner.Run(matches[0].id, QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\u2603"));
    runner.Run(matches[0].id, runner.Actions()[0].id);
    QCOMPARE(started_.size(), std::size_t{1});
    QCOMPARE(started_[0], (QStringList{"--open-find", "--", "\u2603"}));
  }

  // A picture for every kind of match: a character, a sequence, one that draws nothing (a boxed
  // label), a character no font has.
  void picturesShowTheMatch_data() {
    QTest::addColumn<QString>("id");
    QTest::newRow("letter") << "0041";
    QTest::newRow("snowman") << "2603";
    QTest::newRow("tab") << "0009";
    QTest::newRow("zero width space") << "200B";
    QTest::newRow("sequence") << "1F469-200D-1F4BB";
    QTest::newRow("private use") << "E000";
  }
  void picturesShowTheMatch() {
    QFETCH(QString, id);
    const auto match = MatchOfId(id.toStdString());
    QVERIFY(match);
    const QImage picture = MatchPicture(*match, 64);
    QCOMPARE(picture.size(), QSize(64, 64));
    QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);  // the tile's rounded corner
    QCOMPARE(picture.pixelColor(32, 2).lightness(), 250);  // the tile itself: light on any desktop
    QVERIFY(InkIn(picture) > 20);
  }

  // Idle and holding no copy of its own, the provider ends; while it holds one, it stays.
  // Idle and holding no copy of its own, the provider ends; while it holds one, it stays, and ends
  // once the copy is another's.
  void endsWhenIdleUnlessItHoldsTheCopy() {
    SearchProviderService service(Hooks(), milliseconds(100));
    QSignalSpy finished(&service, &SearchProviderService::finished);
    ownsClipboard_ = true;
    QVERIFY(!finished.wait(400));
    ownsClipboard_ = false;
    QVERIFY(finished.wait(5000));
  }

  void windowCarriesOutRequests() {
    FakeServices services;
    AppState state(services);
    std::unique_ptr<MainWindow> window = StartProgram(state);
    ActOnWindowRequest(*window, services, {WindowRequest::Kind::Copy, "\xE2\x98\x83"});
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\u2603"));

    ActOnWindowRequest(*window, services, {WindowRequest::Kind::OpenFind, "copyright"});
    auto* field = window->findChild<QLineEdit*>("txtFind");
    QVERIFY(field->isVisible());
    QCOMPARE(field->text(), QStringLiteral("copyright"));
    QCOMPARE(field->selectedText(), QStringLiteral("copyright"));

    QGuiApplication::clipboard()->setText(QStringLiteral("a\u200Bb"));
    ActOnWindowRequest(*window, services, {WindowRequest::Kind::InspectClipboard, ""});
    auto* text = window->findChild<QPlainTextEdit*>("txtText");
    QVERIFY(text);
    QVERIFY(text->window()->isVisible());
    QCOMPARE(text->toPlainText(), QStringLiteral("a\u200Bb"));
  }
};

QTEST_MAIN(SearchProviderTest)
#include "search_provider_test.moc"
