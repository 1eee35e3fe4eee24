#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/about_window.h"
#include "app/main_window.h"
#include "support/fake_services.h"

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
    QCOMPARE(about.lblInfo[0]->text(), QStringLiteral("Glyphwell 1.0"));
    QCOMPARE(about.lblInfo[3]->text(), QStringLiteral("Free tech support:"));
    QCOMPARE(about.lblInfo[5]->text(), QStringLiteral("Official website:"));
    QVERIFY(about.lblSupport->text().contains(QStringLiteral("support@glyphwell.example.org")));
    QVERIFY(about.lblWeb->text().contains(QStringLiteral("https://glyphwell.example.org")));
    QVERIFY(about.lblWeb->text().contains(QStringLiteral("color:#0000ff")));
    QCOMPARE(about.lblWeb->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(about.isModal());
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(!about.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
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
    QCOMPARE(services.opened, QStringList{target});
    QVERIFY(about.isVisible());
  }

  void okClosesTheBoxTheMenuOpened() {
    FakeServices services;
    AppState state(services);
    MainWindow window(state);
    window.show();
    QPointer<AboutWindow> seen;
    bool stillOpen = true;
    QTimer::singleShot(0, [&] {
      seen = window.findChild<AboutWindow*>();
      if (!seen) return;
      QVERIFY(seen->isVisible());
      QCOMPARE(seen->parentWidget(), &window);
      QCOMPARE(seen->cmdClose->shortcut(), QKeySequence(Qt::ALT | Qt::Key_O));  // the mnemonic of "&OK"
      QTest::mouseClick(seen->cmdClose, Qt::LeftButton);
      stillOpen = seen && seen->isVisible();
      if (stillOpen) seen->reject();
    });
    window.findChild<QAction*>("mnuAbout")->trigger();  // returns once the modal box is closed
    QVERIFY(!stillOpen);
    QVERIFY(!seen);  // destroyed once closed
  }
};

QTEST_MAIN(AboutTest)
#include "about_test.moc"
