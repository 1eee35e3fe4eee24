#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "app/splash_window.h"
#include "support/controls.h"

using namespace glyphwell;

// The picture that stands during start-up and goes by itself, or sooner on a click or key.
class SplashTest : public QObject {
  Q_OBJECT

  QPointer<SplashWindow> splash_;

 private slots:
  void init() {
    splash_ = new SplashWindow();
    splash_->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash_));
  }
  void cleanup() { delete splash_; }

  void isAFramelessPictureWithoutTaskBarEntry() {
    QCOMPARE(splash_->objectName(), QStringLiteral("frmSplash"));
    QCOMPARE(splash_->size(), QSize(300, 200));  // the offscreen screen has 96 dpi
    QVERIFY(splash_->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(splash_->windowType(), Qt::SplashScreen);
    QCOMPARE(Control<QFrame>(splash_, "shpBorder")->geometry(), splash_->rect());
    QVERIFY(splash_->rect().contains(Control<QLabel>(splash_, "lblInfo")->geometry()));
  }

  void staysUntilStartUpEndsThenClosesSoonAfter() {
    // Nothing but the hide timer closes it, and that runs only once start-up has ended.
    QVERIFY(!Control<QTimer>(splash_, "tmrHide")->isActive());
    QCoreApplication::processEvents();
    QVERIFY(splash_->isVisible());
    splash_->StartHideTimer();
    QVERIFY(Control<QTimer>(splash_, "tmrHide")->isActive());
    QVERIFY(Control<QTimer>(splash_, "tmrHide")->remainingTime() > 0);  // soon after, not at once
    QVERIFY(splash_->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!splash_, 1000);  // closing deletes it
  }

  void clickOrKeyClosesAtOnce_data() {
    QTest::addColumn<bool>("click");
    QTest::newRow("click") << true;
    QTest::newRow("key") << false;
  }
  void clickOrKeyClosesAtOnce() {
    QFETCH(bool, click);
    if (click) QTest::mouseClick(splash_, Qt::LeftButton, {}, QPoint(150, 100));
    else QTest::keyClick(splash_, Qt::Key_Space);
    QTRY_VERIFY(!splash_);
  }

  void drawsSharplyAtDevicePixelRatio2() {
    QImage image(splash_->size() * 2, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::magenta);
    splash_->render(&image);
    // The black outline is one device pixel, right at the edge, and the picture fills the rest.
    QCOMPARE(image.pixelColor(0, 100), QColor(Qt::black));
    QVERIFY(image.pixelColor(3, 100) != QColor(Qt::black));
    QVERIFY(image.pixelColor(300, 200) != QColor(Qt::magenta));
  }
};

QTEST_MAIN(SplashTest)
#include "splash_test.moc"
