// Renders the program's pictures to the files the program loads: the window icon and the toolbar
// pictures (PAM, from their SVG sources), the splash picture (PPM, drawn here), and the icon as PNG
// in every size for the desktop's icon theme. The program itself shows
// only ready bitmaps, at 1x and @2x, so no SVG renderer or text layout runs before its window shows.
// Usage: render_pictures <resources folder>   (run it again after changing a source picture)
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <iterator>

namespace {

QImage RenderSvg(const QString& svg, int size) {
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) return {};
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  return image;
}

// A PAM of 8-bit samples with straight alpha, which the program reads in place, uncompressed.
bool SavePam(const QImage& image, const QString& path) {
  if (image.isNull()) return false;
  const QImage straight = image.convertToFormat(QImage::Format_RGBA8888);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  file.write(QStringLiteral("P7\nWIDTH %1\nHEIGHT %2\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n")
                 .arg(straight.width())
                 .arg(straight.height())
                 .toLatin1());
  for (int y = 0; y < straight.height(); ++y) {
    file.write(reinterpret_cast<const char*>(straight.constScanLine(y)), straight.width() * 4);
  }
  return file.error() == QFileDevice::NoError;
}

// The splash picture on its 300 by 200 design grid.
void PaintSplash(QPainter& painter, const QString& iconSvg) {
  constexpr double kWidth = 300.0;
  constexpr double kHeight = 200.0;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0.0, QColor(0x3a, 0x6f, 0xc4));
  sky.setColorAt(0.75, QColor(0x1c, 0x3f, 0x7a));
  sky.setColorAt(1.0, QColor(0x10, 0x24, 0x48));
  painter.fillRect(QRectF(0, 0, kWidth, kHeight), sky);

  // Faint code points in the background hint at what the program is for.
  QFont backdrop(QStringLiteral("DejaVu Sans"));
  backdrop.setPixelSize(13);
  painter.setFont(backdrop);
  painter.setPen(QColor(255, 255, 255, 38));
  const QString codes[] = {QStringLiteral("&#65;"), QStringLiteral("0x41"),      QStringLiteral("&amp;"),
                           QStringLiteral("1000001"), QStringLiteral("VK_RETURN"), QStringLiteral("&copy;"),
                           QStringLiteral("0x7F"),   QStringLiteral("&#169;")};
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 3; ++column) {
      const QString& code = codes[(row * 3 + column) % std::size(codes)];
      painter.drawText(QPointF(12 + column * 98 + (row % 2) * 30, 110 + row * 18), code);
    }
  }

  QSvgRenderer(iconSvg).render(&painter, QRectF(24, 26, 56, 56));

  QFont title(QStringLiteral("DejaVu Sans"));
  title.setPixelSize(34);
  title.setBold(true);
  painter.setFont(title);
  painter.setPen(Qt::white);
  painter.drawText(QRectF(92, 22, 200, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Glyphwell"));

  QFont subtitle(QStringLiteral("DejaVu Sans"));
  subtitle.setPixelSize(12);
  painter.setFont(subtitle);
  painter.setPen(QColor(0xff, 0xd9, 0xa0));
  painter.drawText(QRectF(94, 64, 196, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Character and key codes"));

  painter.fillRect(QRectF(0, 168, kWidth, 32), QColor(0, 0, 0, 90));
  QFont version(QStringLiteral("DejaVu Sans"));
  version.setPixelSize(11);
  painter.setFont(version);
  painter.setPen(QColor(255, 255, 255, 190));
  painter.drawText(QRectF(150, 168, 140, 32), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Version 1.0"));
}

// The splash is kept as a binary PPM: the program draws it before anything else, and reads it
// straight from its own file without unpacking.
bool RenderSplash(const QString& iconSvg, const QString& ppm, int scale) {
  QImage image(300 * scale, 200 * scale, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.scale(scale, scale);
  PaintSplash(painter, iconSvg);
  painter.end();
  return image.save(ppm, "PPM");
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_pictures <resources folder>\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  bool ok = true;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString source = dir.filePath(size < 22 ? "icons/glyphwell-16.svg" : "icons/glyphwell.svg");
    const QImage icon = RenderSvg(source, size);
    ok &= !icon.isNull() && icon.save(dir.filePath(QStringLiteral("icons/glyphwell-%1.png").arg(size)));
    const bool windowIcon = size != 22 && size <= 64;  // the sizes the program gives its windows
    if (windowIcon) ok &= SavePam(icon, dir.filePath(QStringLiteral("icons/glyphwell-%1.pam").arg(size)));
  }
  for (const char* name : {"copyline", "autocopy_on", "autocopy_off", "export", "numbersystem", "font"}) {
    const QString source = dir.filePath(QStringLiteral("toolbar/%1.svg").arg(QLatin1String(name)));
    ok &= SavePam(RenderSvg(source, 22), dir.filePath(QStringLiteral("toolbar/%1.pam").arg(QLatin1String(name))));
    ok &= SavePam(RenderSvg(source, 44), dir.filePath(QStringLiteral("toolbar/%1@2x.pam").arg(QLatin1String(name))));
  }
  dir.mkpath(QStringLiteral("splash"));
  ok &= RenderSplash(dir.filePath("icons/glyphwell.svg"), dir.filePath("splash/splash.ppm"), 1);
  ok &= RenderSplash(dir.filePath("icons/glyphwell.svg"), dir.filePath("splash/splash@2x.ppm"), 2);
  if (!ok) std::fprintf(stderr, "render_pictures: a picture could not be rendered\n");
  return ok ? 0 : 1;
}
