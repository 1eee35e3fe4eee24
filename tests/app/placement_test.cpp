#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QAction>
#include <QStatusBar>
#include <QTest>
#include <QTreeView>

#include "services/path_text.h"
#include "app/main_window.h"
#include "app/placement.h"
#include "services/desktop.h"
#include "services/twips.h"
#include "support/fake_services.h"
#include "support/program_folder.h"
#include "tables/table_list.h"
#include "tables/tables_panel.h"

using namespace glyphwell;

// A style that keeps no room for a window manager's frame: the frame then comes as a surprise once
// the window is shown, as a window manager's title bar taller than the style's own would.
class NoRoomForFrameStyle : public QProxyStyle {
 public:
  NoRoomForFrameStyle() : QProxyStyle(QApplication::style()->name()) {}
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_TitleBarHeight || metric == PM_MdiSubWindowFrameWidth) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// The main window's smallest size, and its place kept in settings.ini between runs. The offscreen
// screen is 800 by 800 pixels at 96 dpi; the main window's smallest size is 700 by 590.
// Where a stored place puts a window that is taller than the tables' least height.
enum Anchor { AsStored, Centred, AboveTheBottom };

class PlacementTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> folder_;
  FakeServices services_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<MainWindow> window_;

  // The settings.ini a start reads: the ASCII table, other sections given, the window's place.
  void WriteSettings(const QByteArray& windowPos, const QByteArray& otherSections = {}) {
    QFile file(folder_->filePath(QStringLiteral("settings.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[General]\r\nOpenedTable=1\r\n" + otherSections + "[WindowPos]\r\n" + windowPos);
  }
  // A run of the program from the test's folder.
  std::unique_ptr<MainWindow> Run(AppState& state) { return StartProgram(state, PathOf(folder_->path())); }
  // The test's window, started with the details pane closed and at its least size: the tables' own
  // geometry, with the status line alone. The pane's share is tested on its own.
  void StartWithoutPane() {
    WriteSettings({}, "[Extras]\r\nDetailsShown=0\r\n");
    state_ = std::make_unique<AppState>(services_);
    window_ = Run(*state_);
  }
  QByteArray SettingsText() {
    QFile file(PathText(state_->SettingsPath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Runs the current row again in a program of its own, on one 1920 by 1080 screen at twice the
  // scale; what fails there fails here.
  void RunOnTwiceTheScale() {
    QTemporaryDir configFolder;
    QVERIFY(configFolder.isValid());
    QFile config(configFolder.filePath(QStringLiteral("screen.json")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920, "height": 1080,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config.fileName());
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("%1:%2").arg(QLatin1String(QTest::currentTestFunction()),
                                           QLatin1String(QTest::currentDataTag()))});
    QVERIFY(run.waitForFinished(-1));
    const QByteArray output = run.readAll();
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
    // The program's start and end, and the row: a row that is not found runs nothing and fails nothing.
    QVERIFY2(output.contains("Totals: 3 passed, 0 failed"), output.constData());
  }

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    services_ = FakeServices();
  }
  void cleanup() {
    window_.reset();
    state_.reset();
    folder_.reset();
  }

  // The tables and the options panel keep their least area of 700 by 590; the status line and
  // the details pane, docked, add theirs.
  void keepsItsMinimumSize() {
    StartWithoutPane();
    const int status = window_->findChild<QStatusBar*>("sbrStatus")->sizeHint().height();
    const QSize least(700, 590 + status);
    QCOMPARE(window_->minimumSize(), least);
    QCOMPARE(window_->size(), least);  // a pane closed in the settings leaves no room behind at start
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->findChild<QAction*>("mnuDetailsPane")->trigger();  // shows the pane
    const QSize withPane = window_->minimumSize();
    QVERIFY(withPane.height() > least.height());
    QCOMPARE(withPane.width(), 700);
    window_->findChild<QAction*>("mnuDetailsPane")->trigger();  // and closes it again
    QCOMPARE(window_->minimumSize(), least);
    window_->resize(300, 200);
    QCOMPARE(window_->size(), least);
    window_->resize(760, least.height() + 5);
    QCOMPARE(window_->size(), QSize(760, least.height() + 5));
    window_->resize(650, 800);
    QCOMPARE(window_->size(), QSize(700, 800));
  }

  void listsAndTabsTakeTheExtraSpace() {
    StartWithoutPane();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    const QRect panel = window_->findChild<QGroupBox*>("fraRightMenu")->geometry();
    const QSize tabs = window_->Tables().size();
    window_->resize(window_->size() + QSize(80, 110));
    QTRY_COMPARE(window_->Tables().width(), tabs.width() + 80);
    QCOMPARE(window_->Tables().height(), tabs.height() + 110);
    QCOMPARE(window_->findChild<QGroupBox*>("fraRightMenu")->width(), panel.width());
    QCOMPARE(window_->findChild<QGroupBox*>("fraRightMenu")->x(), panel.x() + 80);  // still against the right edge
    QCOMPARE(window_->List(TableKind::Ascii)->width(), window_->Tables().currentWidget()->width());
  }

  // The base widths hold at the default fonts; a larger platform font widens the options
  // panel, and the window's least width with it, until no text in the panel is cut.
  void largerFontWidensTheOptionsPanel_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("default font") << 1.0;
    QTest::newRow("a third larger") << 4.0 / 3.0;
    QTest::newRow("half as large again") << 1.5;
  }
  void largerFontWidensTheOptionsPanel() {
    QFETCH(double, scale);
    const QFont platform = QApplication::font();
    const auto restore = qScopeGuard([&platform] { QApplication::setFont(platform); });
    QFont larger = platform;
    larger.setPointSizeF(platform.pointSizeF() * scale);
    QApplication::setFont(larger);
    StartWithoutPane();
    MainWindow& window = *window_;
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const int least = TwipsToPixels(kOptionsPanelTwips);
    const int wider = window.findChild<QGroupBox*>("fraRightMenu")->width() - least;
    QVERIFY(wider >= 0);
    if (scale == 1.0) QCOMPARE(wider, 0);
    QCOMPARE(window.minimumWidth(), std::min(700 + wider, 800));  // within the 800-pixel screen
    QCOMPARE(window.minimumHeight(), 590 + window.ExtraLeastSize().height());  // the status line's

    // Every caption in the panel, on both of its pages, has the room it asks for: the style's
    // place for a button's or a frame's text holds it, and a wrapped label takes no more than its
    // two lines.
    const auto fits = [](const QRect& place, const QFontMetrics& metrics, const QString& text) {
      return place.width() >= metrics.size(Qt::TextShowMnemonic, text).width();
    };
    QGroupBox* panel = window.findChild<QGroupBox*>("fraRightMenu");
    const auto inside = [panel](const QWidget* control) {
      return control->mapTo(panel, QPoint(control->width(), 0)).x() <= panel->contentsRect().right() + 1;
    };
    for (int table : {1, 3}) {
      window.Tables().setCurrentIndex(table - 1);
      QApplication::processEvents();
      for (auto* button : panel->findChildren<QAbstractButton*>()) {
        if (!button->isVisible()) continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool check = qobject_cast<QCheckBox*>(button);
        const QRect place = button->style()->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
        QVERIFY2(fits(place, button->fontMetrics(), button->text()) && inside(button), qPrintable(button->text()));
      }
      for (auto* frame : panel->findChildren<QGroupBox*>()) {
        if (!frame->isVisible()) continue;
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        QVERIFY2(label.right() < frame->width() && fits(label, frame->fontMetrics(), frame->title()) && inside(frame),
                 qPrintable(frame->title()));
      }
      for (auto* label : panel->findChildren<QLabel*>()) {
        if (!label->isVisible()) continue;
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->contentsRect().width(), 1 << 20),
                                                               Qt::TextWordWrap, label->text());
        QVERIFY2(needed.height() <= label->contentsRect().height() && inside(label), qPrintable(label->text()));
      }
    }
    if (scale > 1.0) QVERIFY(wider > 0);
  }

  // Places on the 800 by 800 screen for a window of the tables' least height, 590; a taller one
  // (the status line, the details pane) sits higher by half its extra height when centred, and by
  // all of it when kept above the bottom.
  void restoresTheStoredPlace_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<bool>("maximized");
    QTest::newRow("no keys: centred") << QByteArray() << QPoint(50, 105) << int(Centred) << false;
    QTest::newRow("a place in twips") << QByteArray("XfrmMain=1500\r\nYfrmMain=60\r\nWasMaximizedfrmMain=0\r\n")
                                      << QPoint(100, 4) << int(AsStored) << false;
    QTest::newRow("Y of 0: centred") << QByteArray("XfrmMain=200\r\nYfrmMain=0\r\n") << QPoint(50, 105) << int(Centred)
                                     << false;
    QTest::newRow("past the right and bottom edges")
        << QByteArray("XfrmMain=12000\r\nYfrmMain=9000\r\n") << QPoint(100, 210 - 67) << int(AboveTheBottom) << false;
    QTest::newRow("maximised") << QByteArray("XfrmMain=-60\r\nYfrmMain=-60\r\nWasMaximizedfrmMain=1\r\n")
                               << QPoint(50, 105) << int(Centred) << true;
  }
  void restoresTheStoredPlace() {
    QFETCH(QByteArray, stored);
    QFETCH(QPoint, place);
    QFETCH(int, anchor);
    QFETCH(bool, maximized);
    // The window alone, before it is shown and framed, at the tables' least height: the window
    // start-up places is as tall as the details pane it is built with, too tall on this screen for
    // a place kept above the bottom.
    AppState state(services_);
    state.SettingsPath = PathOf(folder_->filePath(QStringLiteral("settings.ini")));
    MainWindow window(state);
    window.SetDetailsPlacement({false, QStringLiteral("bottom"), false});
    window.resize(window.minimumSize());
    const int taller = window.frameGeometry().height() - 590;
    if (anchor == Centred) place.ry() -= taller / 2;
    if (anchor == AboveTheBottom) place.ry() -= taller;
    WriteSettings(stored);
    RestoreWindowPlacement(window);
    QCOMPARE(window.isMaximized(), maximized);
    QCOMPARE(maximized ? window.normalGeometry().topLeft() : window.frameGeometry().topLeft(), place);
  }

  // At twice the scale a 1920 by 1080 screen is 960 by 540 pixels, shorter than the window's least
  // height: still the whole window, frame included, lies on the screen's available area, and the
  // least size leaves room for the frame. That holds with the room the style keeps for a frame
  // before the window is framed, and with none, where only the fit once the frame is known keeps
  // it. The rows run again in a program of their own on such a screen.
  void fitsAScreenShorterThanItsLeastSize_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("roomForFrame");
    const std::pair<const char*, QByteArray> places[] = {
        {"first start: centred", QByteArray()},
        {"an ordinary place", "XfrmMain=1500\r\nYfrmMain=900\r\n"},
        {"past the bottom: 1000 twips above is off the top", "XfrmMain=1500\r\nYfrmMain=9000\r\n"},
        {"past the right edge", "XfrmMain=30000\r\nYfrmMain=900\r\n"},
        {"maximised, then restored", "XfrmMain=1500\r\nYfrmMain=9000\r\nWasMaximizedfrmMain=1\r\n"},
    };
    for (const auto& [name, stored] : places) {
      QTest::addRow("%s, room kept for the frame", name) << stored << true;
      QTest::addRow("%s, no room kept", name) << stored << false;
    }
  }
  void fitsAScreenShorterThanItsLeastSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen->devicePixelRatio() != 2) return RunOnTwiceTheScale();
    QCOMPARE(screen->geometry(), QRect(0, 0, 960, 540));
    QFETCH(QByteArray, stored);
    QFETCH(bool, roomForFrame);
    const QString style = QApplication::style()->name();
    const auto restore = qScopeGuard([&style] { QApplication::setStyle(style); });
    if (!roomForFrame) QApplication::setStyle(new NoRoomForFrameStyle);
    WriteSettings(stored);
    state_ = std::make_unique<AppState>(services_);
    window_ = Run(*state_);
    MainWindow& window = *window_;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect available = window.screen()->availableGeometry();
    const auto where = [&window] {
      QString text;
      QDebug(&text) << "frame" << window.frameGeometry() << "window" << window.geometry();
      return text.toLocal8Bit();
    };
    QTRY_VERIFY2(available.contains(window.frameGeometry()), where().constData());
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    QVERIFY2(window.minimumHeight() + frame.height() <= available.height(), where().constData());
    if (stored.contains("WasMaximizedfrmMain=1")) {
      QVERIFY(window.isMaximized());
      window.showNormal();
      QTRY_VERIFY2(available.contains(window.frameGeometry()), where().constData());
    }
  }

  void savesTheOuterPlaceInTwipsAndRestoresIt() {
    StartWithoutPane();
    WriteSettings({});
    window_->move(90, 7);
    SaveWindowPlacement(*window_);
    QVERIFY(SettingsText().endsWith("[WindowPos]\r\nXfrmMain=1350\r\nYfrmMain=105\r\nWasMaximizedfrmMain=0\r\n"));

    AppState nextState(services_);
    const std::unique_ptr<MainWindow> next = Run(nextState);
    QCOMPARE(next->frameGeometry().topLeft(), QPoint(90, 7));
  }

  void savesAMaximisedWindowAsItStands() {
    StartWithoutPane();
    WriteSettings({});
    window_->showMaximized();
    QVERIFY(window_->isMaximized());
    SaveWindowPlacement(*window_);
    const QPoint corner = window_->frameGeometry().topLeft();
    QVERIFY(SettingsText().contains("XfrmMain=" + QByteArray::number(PixelsToTwips(corner.x())) + "\r\n"));
    QVERIFY(SettingsText().contains("WasMaximizedfrmMain=1\r\n"));
  }

  void topmostOnAndOffKeepsPlaceAndSize() {
    StartWithoutPane();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->setGeometry(40, 3, 720, 592);
    const QRect before = window_->geometry();
    SetAlwaysOnTop(window_.get(), true);
    QVERIFY(window_->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    SetAlwaysOnTop(window_.get(), false);
    QVERIFY(!window_->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(window_->geometry(), before);
    QVERIFY(window_->isVisible());
  }
};

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
