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

// Rows of samples stored after a header, read where they lie: the picture is converted once, into
// the format Qt draws fastest, and nothing is unpacked.
QImage StoredRows(const uchar* data, qsizetype size, qsizetype at, long width, long height, int channels,
                  QImage::Format stored, QImage::Format drawn) {
  const qsizetype rowBytes = static_cast<qsizetype>(width) * channels;
  if (size - at < rowBytes * height) return {};
  const QImage rows(data + at, static_cast<int>(width), static_cast<int>(height), rowBytes, stored);
  return rows.convertToFormat(drawn);
}

// A header field of at most a million; -1 when there is none.
long HeaderNumber(const uchar* data, qsizetype size, qsizetype& at) {
  long value = 0;
  const qsizetype first = at;
  while (at < size && std::isdigit(data[at]) && value <= 1'000'000) value = value * 10 + (data[at++] - '0');
  return at == first || value > 1'000'000 ? -1 : value;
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
    return HeaderNumber(data, size, at);
  };
  const long width = number();
  const long height = number();
  const long maxValue = number();
  // One blank ends the header; the pixels follow, three bytes each.
  if (width <= 0 || height <= 0 || maxValue != 255 || at >= size || !std::isspace(data[at])) return {};
  return StoredRows(data, size, at + 1, width, height, 3, QImage::Format_RGB888, QImage::Format_RGB32);
}

// A PAM (P7) of 8-bit red, green, blue and (not premultiplied) alpha samples: the toolbar pictures
// and the window icon are stored so, uncompressed, because unpacking their PNGs took a millisecond
// of every start before the window could show.
QImage ReadArbitraryMapFile(const uchar* data, qsizetype size) {
  constexpr qsizetype kLongestHeader = 512;
  long width = -1, height = -1, depth = -1, maxValue = -1;
  bool rgbAlpha = false;
  qsizetype at = 2;  // past "P7"
  // One field a line ("WIDTH 22"); comments start with '#'; "ENDHDR" ends the header.
  while (true) {
    while (at < size && at < kLongestHeader && std::isspace(data[at])) ++at;
    if (at >= size || at >= kLongestHeader) return {};
    qsizetype end = at;
    while (end < size && data[end] != '\n') ++end;
    if (end >= size) return {};
    const QByteArray line(reinterpret_cast<const char*>(data + at), end - at);
    const qsizetype gap = line.indexOf(' ');
    const QByteArray name = gap < 0 ? line.trimmed() : line.left(gap);
    const QByteArray value = gap < 0 ? QByteArray() : line.mid(gap + 1).trimmed();
    qsizetype valueAt = 0;
    const long number = HeaderNumber(reinterpret_cast<const uchar*>(value.constData()), value.size(), valueAt);
    const long whole = valueAt == value.size() ? number : -1;
    if (name == "ENDHDR") {
      at = end + 1;
      break;
    }
    if (name == "WIDTH") width = whole;
    else if (name == "HEIGHT") height = whole;
    else if (name == "DEPTH") depth = whole;
    else if (name == "MAXVAL") maxValue = whole;
    else if (name == "TUPLTYPE") rgbAlpha = value == "RGB_ALPHA";
    else if (!name.startsWith('#')) return {};
    at = end + 1;
  }
  if (width <= 0 || height <= 0 || depth != 4 || maxValue != 255 || !rgbAlpha) return {};
  return StoredRows(data, size, at, width, height, 4, QImage::Format_RGBA8888, QImage::Format_ARGB32_Premultiplied);
}

// The pictures stored uncompressed, told by their first bytes; null for anything else.
QImage ReadStoredPicture(const uchar* data, qsizetype size) {
  if (size < 2 || data[0] != 'P') return {};
  if (data[1] == '6') return ReadPixmapFile(data, size);
  if (data[1] == '7') return ReadArbitraryMapFile(data, size);
  return {};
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
    if (size >= 2 && data[0] == 'P') return ReadStoredPicture(data, size);
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  if (bytes.startsWith("P6") || bytes.startsWith("P7")) {
    return ReadStoredPicture(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
  }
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
  for (int size : {16, 24, 32, 48, 64}) sizes << QStringLiteral(":/icons/glyphwell-%1.pam").arg(size);
  return IconOfPictures(sizes);
}

}  // namespace glyphwell
