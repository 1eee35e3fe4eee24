// Renders the program's pictures to the PNG files the program loads: the window icon in every size
// (also for the desktop's icon theme), the toolbar pictures from their SVG sources and the splash
// picture, drawn here, each at 1x and @2x. The program shows ready bitmaps, so it needs no SVG
// renderer and the splash looks the same whatever fonts the desktop has.
// Usage: render_pictures <resources folder>   (run it again after changing a source picture)
#include <QApplication>
#include <QDir>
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

bool RenderSplash(const QString& iconSvg, const QString& png, int scale) {
  QImage image(300 * scale, 200 * scale, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.scale(scale, scale);
  PaintSplash(painter, iconSvg);
  painter.end();
  return image.save(png);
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
  }
  for (const char* name : {"copyline", "autocopy_on", "autocopy_off", "export", "numbersystem", "font"}) {
    const QString source = dir.filePath(QStringLiteral("toolbar/%1.svg").arg(QLatin1String(name)));
    for (int scale : {1, 2}) {
      const QImage picture = RenderSvg(source, 22 * scale);
      const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
      ok &= !picture.isNull() && picture.save(dir.filePath(QStringLiteral("toolbar/%1%2.png").arg(QLatin1String(name), suffix)));
    }
  }
  dir.mkpath(QStringLiteral("splash"));
  ok &= RenderSplash(dir.filePath("icons/glyphwell.svg"), dir.filePath("splash/splash.png"), 1);
  ok &= RenderSplash(dir.filePath("icons/glyphwell.svg"), dir.filePath("splash/splash@2x.png"), 2);
  if (!ok) std::fprintf(stderr, "render_pictures: a picture could not be rendered\n");
  return ok ? 0 : 1;
}
