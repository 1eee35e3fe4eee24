#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include "services/path_text.h"
#include "app/main_window.h"
#include "app/placement.h"
#include "services/desktop.h"
#include "services/twips.h"
#include "support/fake_services.h"
#include "tables/table_list.h"
#include "tables/tables_panel.h"

using namespace glyphwell;

// The main window's smallest size, and its place kept in settings.ini between runs. The offscreen
// screen is 800 by 800 pixels at 96 dpi; the main window's smallest size is 700 by 590.
class PlacementTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;
  FakeServices services_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<MainWindow> window_;

  void WriteSettings(const QByteArray& windowPos) {
    QFile file(PathText(state_->SettingsPath));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[General]\r\nOpenedTable=1\r\n[WindowPos]\r\n" + windowPos);
  }
  QByteArray SettingsText() {
    QFile file(PathText(state_->SettingsPath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

 private slots:
  void init() {
    state_ = std::make_unique<AppState>(services_);
    state_->AppFolder = PathOf(folder_.path() + QLatin1Char('/'));
    state_->SettingsPath = state_->AppFolder / "settings.ini";
    window_ = std::make_unique<MainWindow>(*state_);
  }
  void cleanup() {
    window_.reset();
    state_.reset();
  }

  void keepsItsMinimumSize() {
    QCOMPARE(window_->minimumSize(), QSize(700, 590));
    window_->show();
    window_->resize(300, 200);
    QCOMPARE(window_->size(), QSize(700, 590));
    window_->resize(760, 595);
    QCOMPARE(window_->size(), QSize(760, 595));
    window_->resize(650, 800);
    QCOMPARE(window_->size(), QSize(700, 800));
  }

  void listsAndTabsTakeTheExtraSpace() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    const QRect panel = window_->findChild<QGroupBox*>("fraRightMenu")->geometry();
    const QSize tabs = window_->Tables().size();
    window_->resize(780, 700);
    QTRY_COMPARE(window_->Tables().width(), tabs.width() + 80);
    QCOMPARE(window_->Tables().height(), tabs.height() + 110);
    QCOMPARE(window_->findChild<QGroupBox*>("fraRightMenu")->width(), panel.width());
    QCOMPARE(window_->findChild<QGroupBox*>("fraRightMenu")->x(), panel.x() + 80);  // still against the right edge
    QCOMPARE(window_->List(TableKind::Ascii)->width(), window_->Tables().currentWidget()->width());
  }

  // The documented widths hold at the default fonts; a larger platform font widens the options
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
    MainWindow window(*state_);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const int least = TwipsToPixels(kOptionsPanelTwips);
    const int wider = window.findChild<QGroupBox*>("fraRightMenu")->width() - least;
    QVERIFY(wider >= 0);
    if (scale == 1.0) QCOMPARE(wider, 0);
    QCOMPARE(window.minimumWidth(), std::min(700 + wider, 800));  // within the 800-pixel screen
    QCOMPARE(window.minimumHeight(), 590);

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

  void restoresTheStoredPlace_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<bool>("maximized");
    QTest::newRow("no keys: centred") << QByteArray() << QPoint(50, 105) << false;
    QTest::newRow("a place in twips") << QByteArray("XfrmMain=1500\r\nYfrmMain=60\r\nWasMaximizedfrmMain=0\r\n")
                                      << QPoint(100, 4) << false;
    QTest::newRow("Y of 0: centred") << QByteArray("XfrmMain=200\r\nYfrmMain=0\r\n") << QPoint(50, 105) << false;
    QTest::newRow("past the right and bottom edges")
        << QByteArray("XfrmMain=12000\r\nYfrmMain=9000\r\n") << QPoint(100, 210 - 67) << false;
    QTest::newRow("maximised") << QByteArray("XfrmMain=-60\r\nYfrmMain=-60\r\nWasMaximizedfrmMain=1\r\n")
                               << QPoint(50, 105) << true;
  }
  void restoresTheStoredPlace() {
    QFETCH(QByteArray, stored);
    QFETCH(QPoint, place);
    QFETCH(bool, maximized);
    WriteSettings(stored);
    RestoreWindowPlacement(*window_);
    QCOMPARE(window_->isMaximized(), maximized);
    QCOMPARE(maximized ? window_->normalGeometry().topLeft() : window_->frameGeometry().topLeft(), place);
  }

  void savesTheOuterPlaceInTwipsAndRestoresIt() {
    WriteSettings({});
    window_->show();
    window_->move(90, 7);
    SaveWindowPlacement(*window_);
    QVERIFY(SettingsText().endsWith("[WindowPos]\r\nXfrmMain=1350\r\nYfrmMain=105\r\nWasMaximizedfrmMain=0\r\n"));

    MainWindow next(*state_);
    RestoreWindowPlacement(next);
    QCOMPARE(next.frameGeometry().topLeft(), QPoint(90, 7));
  }

  void savesAMaximisedWindowAsItStands() {
    WriteSettings({});
    window_->showMaximized();
    QVERIFY(window_->isMaximized());
    SaveWindowPlacement(*window_);
    const QPoint corner = window_->frameGeometry().topLeft();
    QVERIFY(SettingsText().contains("XfrmMain=" + QByteArray::number(PixelsToTwips(corner.x())) + "\r\n"));
    QVERIFY(SettingsText().contains("WasMaximizedfrmMain=1\r\n"));
  }

  void centringFollowsTheScreen() {
    window_->move(3, 4);
    CenterFormHorizontally(*window_);
    QCOMPARE(window_->frameGeometry().topLeft(), QPoint(50, 4));
    CenterFormVertically(*window_);
    QCOMPARE(window_->frameGeometry().topLeft(), QPoint(50, 105));
  }

  void topmostOnAndOffKeepsPlaceAndSize() {
    window_->show();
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
