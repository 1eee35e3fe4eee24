/*
 * Checks the About box: its fixed texts and look, that each link hands its target to the services
 * object, and that the menu's box closes with OK and is destroyed. FakeServices records opened
 * targets instead of launching anything, so the link tests read services.opened. The menu test
 * starts the whole program and drives the modal box from a zero-delay timer, since triggering the
 * menu item blocks until the box closes.
 */
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/about_window.h"
#include "app/main_window.h"
#include "support/controls.h"
#include "support/fake_services.h"
#include "support/program_folder.h"

using namespace glyphwell;

// The About box: its texts, its two links and the ways to close it.
class AboutTest : public QObject {
  Q_OBJECT

 private slots:
  void showsNameAndLinks() {
    FakeServices services;
    AboutWindow about(services);
    QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QCOMPARE(Control<QLabel>(&about, "lblInfo0")->text(), QStringLiteral("Glyphwell 1.0"));
    QCOMPARE(Control<QLabel>(&about, "lblInfo3")->text(), QStringLiteral("Free tech support:"));
    QCOMPARE(Control<QLabel>(&about, "lblInfo5")->text(), QStringLiteral("Official website:"));
    QVERIFY(Control<QLabel>(&about, "lblSupport")->text().contains(QStringLiteral("support@glyphwell.example.org")));
    const QLabel* web = Control<QLabel>(&about, "lblWeb");
    QVERIFY(web->text().contains(QStringLiteral("https://glyphwell.example.org")));
    QCOMPARE(web->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(about.isModal());
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(!about.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    // Without an owner, in the middle of the primary screen's free area.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Allows a two-pixel gap, since halving odd sizes to centre the box can round either way.
    QVERIFY((about.frameGeometry().center() - area.center()).manhattanLength() <= 2);
  }

  void linksOpenTheirTargetsAndLeaveTheBoxOpen_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("target");
    QTest::newRow("support") << "lblSupport" << "mailto:support@glyphwell.example.org";
    QTest::newRow("web") << "lblWeb" << "https://glyphwell.example.org";
  }
  void linksOpenTheirTargetsAndLeaveTheBoxOpen() {
    QFETCH(QString, link);
    QFETCH(QString, target);
    FakeServices services;
    AboutWindow about(services);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* label = about.findChild<QLabel*>(link);
    QVERIFY(label);
    // A click on the link text, as the user makes it.
    const QPoint onText(label->fontMetrics().averageCharWidth() * 3, label->height() / 2);
    QTest::mouseClick(label, Qt::LeftButton, {}, onText);
    // Exactly one target is recorded, so one click opens the link once.
    QCOMPARE(services.opened, QStringList{target});
    QVERIFY(about.isVisible());
  }

  void okClosesTheBoxTheMenuOpened() {
    FakeServices services;
    AppState state(services);
    const std::unique_ptr<MainWindow> started = StartProgram(state);
    MainWindow& window = *started;
    QPointer<AboutWindow> seen;
    bool stillOpen = true;
    // A zero-delay timer fires inside the modal box's own event loop, once the box is up.
    QTimer::singleShot(0, [&] {
      seen = window.findChild<AboutWindow*>();
      if (!seen) return;
      QVERIFY(seen->isVisible());
      QCOMPARE(seen->parentWidget(), &window);
      auto* ok = Control<QPushButton>(seen, "cmdClose");
      QCOMPARE(ok->shortcut(), QKeySequence(Qt::ALT | Qt::Key_O));  // the mnemonic of "&OK"
      QTest::mouseClick(ok, Qt::LeftButton);
      // If OK did not close the box, reject closes it so that trigger returns and the test fails
      // on stillOpen instead of hanging.
      stillOpen = seen && seen->isVisible();
      if (stillOpen) seen->reject();
    });
    window.findChild<QAction*>("mnuAbout")->trigger();  // returns once the modal box is closed
    QVERIFY(!stillOpen);
    // The QPointer goes null when the box is deleted, so this shows it was destroyed, not just
    // hidden.
    QVERIFY(!seen);  // destroyed once closed
  }
};

QTEST_MAIN(AboutTest)
#include "about_test.moc"
