/*
 * Checks how the main window moves between being shown without a tray icon and hidden with one.
 * Each test starts the program afresh from fake services that report a tray, so the window and the
 * shared AppState, whose TrayIcon the checks read, are new every time. Tests drive the window
 * through menu actions, HideToTray, showMinimized and simulated icon presses, then let the event
 * loop run where the window defers its handling.
 */
#include <QAction>
#include <QSystemTrayIcon>
#include <QTest>

#include "app/main_window.h"
#include "app/tray.h"
#include "support/fake_services.h"
#include "support/program_folder.h"

using namespace glyphwell;

// The window's two states, shown without an icon and hidden with one, and the ways between them.
class TrayTest : public QObject {
  Q_OBJECT

  FakeServices services_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<MainWindow> window_;

  // TrayIcon can be null, as it is after RemoveTrayIcon, so it is checked before asking whether
  // the icon is visible.
  bool IconShown() const { return state_->TrayIcon && state_->TrayIcon->isVisible(); }
  // The icon's press is answered once its own handling is over, as the event loop comes round.
  void Activate(QSystemTrayIcon::ActivationReason reason) {
    // Emitting the signal directly plays the part of a press the platform would report.
    emit state_->TrayIcon->activated(reason);
    QCoreApplication::processEvents();
  }

 private slots:
  void init() {
    services_ = FakeServices();
    services_.trayAvailable = true;
    state_ = std::make_unique<AppState>(services_);
    window_ = StartProgram(*state_);
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() {
    // The window goes before the AppState it was started from.
    window_.reset();
    state_.reset();
  }

  void hideCommandHidesWindowAndShowsIcon() {
    window_->findChild<QAction*>("mnuHideToSystray")->trigger();
    QVERIFY(!window_->isVisible());
    QVERIFY(IconShown());
    QCOMPARE(state_->TrayIcon->toolTip(), QStringLiteral("Glyphwell"));
    QVERIFY(!state_->TrayIcon->icon().isNull());
    // With no context menu, a right click restores the window just as a left click does, as
    // pressesOnTheIcon expects.
    QVERIFY(!state_->TrayIcon->contextMenu());
  }

  void pressesOnTheIcon_data() {
    QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
    QTest::addColumn<bool>("restores");
    QTest::newRow("left click") << QSystemTrayIcon::Trigger << true;
    QTest::newRow("right click") << QSystemTrayIcon::Context << true;
    // Middle clicks and unknown reasons leave the window hidden and the icon shown.
    QTest::newRow("middle click") << QSystemTrayIcon::MiddleClick << false;
    QTest::newRow("unknown") << QSystemTrayIcon::Unknown << false;
  }
  void pressesOnTheIcon() {
    QFETCH(QSystemTrayIcon::ActivationReason, reason);
    QFETCH(bool, restores);
    window_->HideToTray();
    Activate(reason);
    QCOMPARE(window_->isVisible(), restores);
    QCOMPARE(IconShown(), !restores);
    if (restores) QVERIFY(!window_->isMinimized());
  }

  void minimisingWithTheSwitchOnGoesToTheTray() {
    window_->findChild<QAction*>("mnuMinimizeToSystray")->setChecked(true);
    window_->showMinimized();
    // The move to the tray follows the minimise later, so the check is retried until it holds.
    QTRY_VERIFY(!window_->isVisible());
    QVERIFY(IconShown());
    Activate(QSystemTrayIcon::Trigger);
    QVERIFY(window_->isVisible());
    QVERIFY(!window_->isMinimized());
    QVERIFY(!IconShown());
  }

  void minimisingWithTheSwitchOffOnlyMinimises() {
    window_->findChild<QAction*>("mnuMinimizeToSystray")->setChecked(false);
    window_->showMinimized();
    QCoreApplication::processEvents();  // runs the minimise-to-tray the state change defers
    QVERIFY(window_->isVisible());
    QVERIFY(window_->isMinimized());
    QVERIFY(!IconShown());
  }

  void withoutATrayHidingMinimisesInstead() {
    // The flag is changed after start-up, so the test expects it to be read at the time hiding is
    // asked for.
    services_.trayAvailable = false;
    window_->findChild<QAction*>("mnuMinimizeToSystray")->setChecked(true);
    window_->findChild<QAction*>("mnuHideToSystray")->trigger();
    QVERIFY(window_->isVisible());
    QVERIFY(window_->isMinimized());
    QVERIFY(!IconShown());
    QCoreApplication::processEvents();  // the deferred minimise-to-tray must not loop or hide the window
    QVERIFY(window_->isVisible());
  }

  // Removal must cope with no icon yet, with an icon, and with one already removed.
  void removingIsHarmlessWithoutAnIcon() {
    RemoveTrayIcon(*window_);
    QVERIFY(!state_->TrayIcon);
    window_->HideToTray();
    RemoveTrayIcon(*window_);
    RemoveTrayIcon(*window_);
    QVERIFY(!IconShown());
  }
};

QTEST_MAIN(TrayTest)
#include "tray_test.moc"
