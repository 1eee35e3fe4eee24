#include <QDirIterator>
#include <QFile>
#include <QTemporaryFile>
#include <QIcon>
#include <QImage>
#include <QTest>

#include "app/program_icon.h"

using namespace glyphwell;

// The program reads its own pictures without Qt's image reader; they must come out as Qt reads them.
class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void readsEveryPictureAsQtDoes() {
    EnsureProgramResources();
    int pictures = 0;
    for (QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
      const QString path = it.next();
      if (path.startsWith(QLatin1String(":/qt-project.org"))) continue;  // Qt's own
      QImage expected(path);
      QVERIFY2(!expected.isNull(), qPrintable(path));
      expected = expected.convertToFormat(expected.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                    : QImage::Format_RGB32);
      expected.setDevicePixelRatio(1.0);  // Qt takes it from an "@2x" name; the callers set it
      QCOMPARE(ReadPicture(path), expected);
      ++pictures;
    }
    QVERIFY(pictures >= 19);  // five icon sizes, twelve toolbar pictures, the splash and its twin
  }

  void missingOrBrokenPictureIsNull() {
    QVERIFY(ReadPicture(QStringLiteral(":/toolbar/none.png")).isNull());
    QTemporaryFile broken;
    QVERIFY(broken.open());
    QFile real(QStringLiteral(":/splash/splash.png"));
    QVERIFY(real.open(QIODevice::ReadOnly));
    broken.write(real.read(200));  // a PNG cut short
    broken.close();
    QVERIFY(ReadPicture(broken.fileName()).isNull());
  }

  void twinServesRatio2() {
    const QPixmap plain = PictureForRatio(QStringLiteral(":/splash/splash.png"), 1.0);
    const QPixmap sharp = PictureForRatio(QStringLiteral(":/splash/splash.png"), 2.0);
    QCOMPARE(sharp.deviceIndependentSize(), plain.deviceIndependentSize());
    QCOMPARE(sharp.size(), plain.size() * 2);

    const QIcon icon = PictureIcon(QStringLiteral(":/toolbar/font.png"));
    QCOMPARE(icon.pixmap(QSize(22, 22), 2.0).size(), QSize(44, 44));
    QCOMPARE(icon.pixmap(QSize(22, 22), 1.0).size(), QSize(22, 22));
  }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
