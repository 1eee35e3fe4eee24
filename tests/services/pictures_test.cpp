#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QTest>

#include "services/pictures.h"

using namespace glyphwell;

// The program's pictures come from its resource file through QIcon, sharp at pixel ratio 1 and 2.
class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void toolbarPicturesHaveTheirTwins_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (const char* name : {"copyline", "autocopy_on", "autocopy_off", "export", "numbersystem", "font"}) {
      QTest::newRow(name) << QStringLiteral(":/toolbar/%1.png").arg(QLatin1String(name)) << QSize(22, 22);
    }
    QTest::newRow("splash") << QStringLiteral(":/splash/splash.png") << QSize(300, 200);
  }
  // The test runs at pixel ratio 1 and again at 2 (QT_SCALE_FACTOR=2): the twin is read only where
  // a screen needs it.
  void toolbarPicturesHaveTheirTwins() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QIcon icon = PictureIcon(path);
    QVERIFY2(!icon.isNull(), qPrintable(path));
    const QPixmap plain = icon.pixmap(size, 1.0);
    QCOMPARE(plain.size(), size);
    if (qApp->devicePixelRatio() < 2) {
      QCOMPARE(icon.availableSizes(), (QList<QSize>{size}));
      return;
    }
    QCOMPARE(icon.availableSizes(), (QList<QSize>{size, size * 2}));
    const QPixmap sharp = icon.pixmap(size, 2.0);
    QCOMPARE(sharp.size(), size * 2);
    QCOMPARE(sharp.deviceIndependentSize(), QSizeF(size));
    // The twin is its own drawing, not the plain picture scaled up.
    QVERIFY(sharp.toImage() != plain.toImage().scaled(size * 2));
  }

  // The window icon is drawn for each size it is shown at, and matches the icon theme's PNGs.
  void programIconHoldsEverySize() {
    const QIcon icon = ProgramIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    for (int size : {16, 24, 32, 48, 64}) {
      const QImage expected = QImage(QStringLiteral(GLYPHWELL_RESOURCES "/icons/glyphwell-%1.png").arg(size));
      QVERIFY(!expected.isNull());
      QCOMPARE(icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(expected.format()), expected);
    }
  }

  void missingPictureIsNull() { QVERIFY(PictureIcon(QStringLiteral(":/toolbar/none.png")).pixmap(QSize(22, 22)).isNull()); }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
