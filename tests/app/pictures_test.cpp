/*
 * Checks the program's own picture reader, ReadPicture, against QImage. Each PNG and PPM in the
 * resources must decode to Qt's pixels, and the PAM window icons must match the PNGs of the same
 * size on disk. Hand-written PPM and PAM files must decode as their headers say, and cut,
 * malformed or missing files must give a null image. PictureForRatio and PictureIcon are also
 * checked for serving the "@2x" twin at a ratio of 2.
 */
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
    // Only PNG and PPM are walked, since Qt's reader, the reference here, cannot read PAM.
    for (QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.png"), QStringLiteral("*.ppm")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
      const QString path = it.next();
      if (path.startsWith(QLatin1String(":/qt-project.org"))) continue;  // Qt's own
      QImage expected(path);
      QVERIFY2(!expected.isNull(), qPrintable(path));
      // ReadPicture gives premultiplied ARGB for a picture with alpha and RGB32 otherwise, so the
      // reference is brought to the same format before the images are compared.
      expected = expected.convertToFormat(expected.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                    : QImage::Format_RGB32);
      expected.setDevicePixelRatio(1.0);  // Qt takes it from an "@2x" name; the callers set it
      QCOMPARE(ReadPicture(path), expected);
      ++pictures;
    }
    // The count is pinned, so a picture added to or dropped from the resources makes this fail
    // until the number is changed.
    QCOMPARE(pictures, 2);  // the splash and its twin
  }

  // Qt reads no PAM; the window icon's are checked against the PNGs the icon theme gets.
  void windowIconReadsAsItsPng() {
    for (int size : {16, 24, 32, 48, 64}) {
      const QString png = QStringLiteral(GLYPHWELL_RESOURCES "/icons/glyphwell-%1.png").arg(size);
      const QImage expected = QImage(png).convertToFormat(QImage::Format_ARGB32_Premultiplied);
      QVERIFY2(!expected.isNull(), qPrintable(png));
      // GLYPHWELL_RESOURCES names the resource folder on disk, so each PAM from the built-in
      // resources is compared with the PNG of its size.
      QCOMPARE(ReadPicture(QStringLiteral(":/icons/glyphwell-%1.pam").arg(size)), expected);
    }
    for (const char* name : {"copyline", "autocopy_on", "autocopy_off", "export", "numbersystem", "font"}) {
      const QString path = QStringLiteral(":/toolbar/%1.pam").arg(QLatin1String(name));
      QCOMPARE(ReadPicture(path).size(), QSize(22, 22));
      // Dropping the four characters of ".pam" and appending "@2x.pam" names the twin, which must
      // be twice as large on each side.
      QCOMPARE(ReadPicture(path.left(path.size() - 4) + QStringLiteral("@2x.pam")).size(), QSize(44, 44));
    }
  }

  // Straight alpha in the file, premultiplied in the picture; red, green and blue in that order.
  void arbitraryMapReadsItsSamples() {
    QTemporaryFile file;
    QVERIFY(file.open());
    // The comment line between WIDTH and HEIGHT must be skipped; the eight sample bytes are two
    // pixels of DEPTH 4.
    file.write(QByteArray("P7\nWIDTH 2\n# a comment\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n") +
               QByteArray("\xff\x00\x00\xff\x00\x00\xff\x80", 8));
    file.close();
    const QImage image = ReadPicture(file.fileName());
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(image.size(), QSize(2, 1));
    QCOMPARE(image.pixel(0, 0), qRgba(255, 0, 0, 255));
    QCOMPARE(qAlpha(image.pixel(1, 0)), 0x80);
    // Premultiplying scales each colour sample by alpha / 255, so a full blue sample at alpha 0x80
    // comes out as 0x80.
    QCOMPARE(image.pixel(1, 0), qRgba(0, 0, 0x80, 0x80));  // blue at half cover, premultiplied
  }

  // The pictures wanted before the window shows are read in place from the program, not unpacked.
  void splashIsStoredUncompressed() {
    EnsureProgramResources();
    for (const char* path : {":/splash/splash.ppm", ":/splash/splash@2x.ppm", ":/toolbar/font.pam", ":/icons/glyphwell-64.pam"}) {
      // A compressed resource would have to be unpacked before its bytes could be read, so each of
      // these four must be stored uncompressed.
      QCOMPARE(QResource(QString::fromLatin1(path)).compressionAlgorithm(), QResource::NoCompression);
    }
  }

  void missingOrBrokenPictureIsNull_data() {
    QTest::addColumn<QByteArray>("bytes");
    // Gives the first length bytes of a real file, or an empty array when it cannot be opened.
    auto head = [](const char* path, qint64 length) {
      QFile real(QString::fromLatin1(path));
      return real.open(QIODevice::ReadOnly) ? real.read(length) : QByteArray();
    };
    QTest::newRow("PNG cut short") << head(GLYPHWELL_RESOURCES "/icons/glyphwell-64.png", 200);
    QTest::newRow("PPM cut short") << head(":/splash/splash.ppm", 180014);
    QTest::newRow("PPM header only") << QByteArray("P6\n300 200\n255\n");
    // A MAXVAL above 255 must be refused even with the six bytes that one pixel of two-byte
    // samples would need.
    QTest::newRow("PPM of 16-bit samples") << QByteArray("P6 1 1 65535 ") + QByteArray(6, '\0');
    QTest::newRow("PPM size past reason") << QByteArray("P6 99999999999 1 255 ") + QByteArray(30, '\0');
    QTest::newRow("PPM without a size") << QByteArray("P6 # just a comment");
    QTest::newRow("PAM cut short") << head(":/toolbar/font.pam", 1000);
    QTest::newRow("PAM without its end") << QByteArray("P7\nWIDTH 1\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\n");
    QTest::newRow("PAM of three samples") << QByteArray("P7\nWIDTH 1\nHEIGHT 1\nDEPTH 3\nMAXVAL 255\nTUPLTYPE RGB\nENDHDR\nabc");
    QTest::newRow("PAM width not a number") << QByteArray("P7\nWIDTH 1x\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\nabcd");
    // Six hundred spaces before ENDHDR make the header longer than the reader accepts, though it
    // is otherwise well formed.
    QTest::newRow("PAM header past reason") << QByteArray("P7\n") + QByteArray(600, ' ') + QByteArray("ENDHDR\n");
  }
  void missingOrBrokenPictureIsNull() {
    QFETCH(QByteArray, bytes);
    // A name with no resource behind it gives a null image; this is checked again in each row.
    QVERIFY(ReadPicture(QStringLiteral(":/toolbar/none.pam")).isNull());
    // An empty array, from a file that failed to open, would test nothing.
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
    // At ratio 2 the twin is served: the same size in device-independent pixels, and twice the
    // pixels on each side.
    QCOMPARE(sharp.deviceIndependentSize(), plain.deviceIndependentSize());
    QCOMPARE(sharp.size(), plain.size() * 2);

    const QIcon icon = PictureIcon(QStringLiteral(":/toolbar/font.pam"));
    QCOMPARE(icon.pixmap(QSize(22, 22), 2.0).size(), QSize(44, 44));
    QCOMPARE(icon.pixmap(QSize(22, 22), 1.0).size(), QSize(22, 22));
  }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
