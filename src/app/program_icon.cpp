#include "app/program_icon.h"

#include <QFile>
#include <QResource>
#include <QtGlobal>

#include <cctype>

#include <png.h>

// Outside the namespace, as the macro requires. The resources live in a static library, whose
// unreferenced objects the linker would otherwise drop.
static void InitProgramResources() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(glyphwell);
    return true;
  }();
  (void)registered;
}

namespace glyphwell {

namespace {

QString TwinPath(const QString& path) {
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? path + QStringLiteral("@2x") : path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

// A binary PPM (P6, 8 bits a channel): the splash is stored so, uncompressed, because it is drawn
// before anything else and unpacking a PNG of its size was a millisecond of every start.
QImage ReadPixmapFile(const uchar* data, qsizetype size) {
  qsizetype at = 2;  // past "P6"
  auto number = [&]() -> long {
    // Blanks and comments may stand between the header's fields.
    while (at < size && (std::isspace(data[at]) || data[at] == '#')) {
      if (data[at] == '#') {
        while (at < size && data[at] != '\n') ++at;
      } else {
        ++at;
      }
    }
    long value = 0;
    const qsizetype first = at;
    while (at < size && std::isdigit(data[at]) && value <= 1'000'000) value = value * 10 + (data[at++] - '0');
    return at == first || value > 1'000'000 ? -1 : value;
  };
  const long width = number();
  const long height = number();
  const long maxValue = number();
  // One blank ends the header; the pixels follow, three bytes each.
  if (width <= 0 || height <= 0 || maxValue != 255 || at >= size || !std::isspace(data[at])) return {};
  ++at;
  const qsizetype rowBytes = static_cast<qsizetype>(width) * 3;
  if (size - at < rowBytes * height) return {};
  const QImage rows(data + at, static_cast<int>(width), static_cast<int>(height), rowBytes, QImage::Format_RGB888);
  return rows.convertToFormat(QImage::Format_RGB32);
}

QImage ReadPngFile(const QByteArray& bytes) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.constData(), static_cast<size_t>(bytes.size()))) return {};
  // A picture without transparency (the splash) is read as it is drawn, with no pass to premultiply.
  const bool opaque = (png.format & PNG_FORMAT_FLAG_ALPHA) == 0;
  // QImage's 32-bit formats hold one 0xAARRGGBB word per pixel, so the byte order follows the machine's.
  png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  QImage image(static_cast<int>(png.width), static_cast<int>(png.height),
               opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
  if (image.isNull() ||
      !png_image_finish_read(&png, nullptr, image.bits(), static_cast<png_int_32>(image.bytesPerLine()), nullptr)) {
    png_image_free(&png);
    return {};
  }
  return opaque ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

void EnsureProgramResources() { InitProgramResources(); }

QImage ReadPicture(const QString& path) {
  InitProgramResources();
  // A picture stored uncompressed in the program is read where it lies, without a copy.
  const QResource resource(path);
  if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data()) {
    const uchar* data = resource.data();
    const qint64 size = resource.size();
    if (size >= 2 && data[0] == 'P' && data[1] == '6') return ReadPixmapFile(data, size);
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  if (bytes.startsWith("P6")) return ReadPixmapFile(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
  return ReadPngFile(bytes);
}

QPixmap PictureForRatio(const QString& path, qreal ratio) {
  if (ratio > 1.0) {
    const QImage twin = ReadPicture(TwinPath(path));
    if (!twin.isNull()) {
      QPixmap pixmap = QPixmap::fromImage(twin);
      pixmap.setDevicePixelRatio(2.0);
      return pixmap;
    }
  }
  return QPixmap::fromImage(ReadPicture(path));
}

QIcon PictureIcon(const QString& path) {
  QIcon icon;
  const QImage plain = ReadPicture(path);
  if (!plain.isNull()) icon.addPixmap(QPixmap::fromImage(plain));
  QImage twin = ReadPicture(TwinPath(path));
  if (!twin.isNull()) {
    twin.setDevicePixelRatio(2.0);
    icon.addPixmap(QPixmap::fromImage(twin));
  }
  return icon;
}

QIcon IconOfPictures(const QStringList& paths) {
  QIcon icon;
  for (const QString& path : paths) {
    const QImage picture = ReadPicture(path);
    if (picture.isNull()) return {};
    icon.addPixmap(QPixmap::fromImage(picture));
  }
  return icon;
}

QIcon ProgramIcon() {
  QStringList sizes;
  for (int size : {16, 24, 32, 48, 64}) sizes << QStringLiteral(":/icons/glyphwell-%1.png").arg(size);
  return IconOfPictures(sizes);
}

}  // namespace glyphwell
