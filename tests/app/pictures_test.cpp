#include <QDirIterator>
#include <QFile>
#include <QTemporaryFile>
#include <QIcon>
#include <QImage>
#include <QResource>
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
    for (QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.png"), QStringLiteral("*.ppm")}, QDir::Files,
                         QDirIterator::Subdirectories);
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

  // The splash is read in place from the program, not unpacked.
  void splashIsStoredUncompressed() {
    EnsureProgramResources();
    for (const char* path : {":/splash/splash.ppm", ":/splash/splash@2x.ppm"}) {
      QCOMPARE(QResource(QString::fromLatin1(path)).compressionAlgorithm(), QResource::NoCompression);
    }
  }

  void missingOrBrokenPictureIsNull_data() {
    QTest::addColumn<QByteArray>("bytes");
    auto head = [](const char* path, qint64 length) {
      QFile real(QString::fromLatin1(path));
      return real.open(QIODevice::ReadOnly) ? real.read(length) : QByteArray();
    };
    QTest::newRow("PNG cut short") << head(":/toolbar/font.png", 200);
    QTest::newRow("PPM cut short") << head(":/splash/splash.ppm", 180014);
    QTest::newRow("PPM header only") << QByteArray("P6\n300 200\n255\n");
    QTest::newRow("PPM of 16-bit samples") << QByteArray("P6 1 1 65535 ") + QByteArray(6, '\0');
    QTest::newRow("PPM size past reason") << QByteArray("P6 99999999999 1 255 ") + QByteArray(30, '\0');
    QTest::newRow("PPM without a size") << QByteArray("P6 # just a comment");
  }
  void missingOrBrokenPictureIsNull() {
    QFETCH(QByteArray, bytes);
    QVERIFY(ReadPicture(QStringLiteral(":/toolbar/none.png")).isNull());
    QVERIFY(!bytes.isEmpty());
    QTemporaryFile broken;
    QVERIFY(broken.open());
    broken.write(bytes);
    broken.close();
    QVERIFY(ReadPicture(broken.fileName()).isNull());
  }

  // A PPM with comments in its header, as other tools write them, reads too.
  void pixmapFileWithCommentsReads() {
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(QByteArray("P6\n# made by hand\n2 1\n# depth\n255\n") + QByteArray("\xff\x00\x00\x00\x00\xff", 6));
    file.close();
    const QImage image = ReadPicture(file.fileName());
    QCOMPARE(image.size(), QSize(2, 1));
    QCOMPARE(image.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(1, 0), qRgb(0, 0, 255));
  }

  void twinServesRatio2() {
    const QPixmap plain = PictureForRatio(QStringLiteral(":/splash/splash.ppm"), 1.0);
    const QPixmap sharp = PictureForRatio(QStringLiteral(":/splash/splash.ppm"), 2.0);
    QCOMPARE(sharp.deviceIndependentSize(), plain.deviceIndependentSize());
    QCOMPARE(sharp.size(), plain.size() * 2);

    const QIcon icon = PictureIcon(QStringLiteral(":/toolbar/font.png"));
    QCOMPARE(icon.pixmap(QSize(22, 22), 2.0).size(), QSize(44, 44));
    QCOMPARE(icon.pixmap(QSize(22, 22), 1.0).size(), QSize(22, 22));
  }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
