#include "app/splash_window.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include "app/program_icon.h"
#include "app/twips.h"
#include "product.h"

namespace glyphwell {

namespace {

// The picture is designed on a 300 by 200 grid and scaled to the window, so it is drawn sharp at any
// device pixel ratio instead of being stretched from a bitmap.
constexpr double kDesignWidth = 300.0;
constexpr double kDesignHeight = 200.0;

QString ProductText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

}  // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("frmSplash");
  setWindowTitle(ProductText(kProductName));
  setWindowIcon(ProgramIcon());
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(ScaleFrom96Dpi(300), ScaleFrom96Dpi(200));

  shpBorder = new QFrame(this);
  shpBorder->setObjectName("shpBorder");
  shpBorder->setFrameStyle(QFrame::Box | QFrame::Plain);
  shpBorder->setLineWidth(1);
  QPalette borderPalette = shpBorder->palette();
  borderPalette.setColor(QPalette::WindowText, Qt::black);
  shpBorder->setPalette(borderPalette);
  shpBorder->setAttribute(Qt::WA_TransparentForMouseEvents);
  shpBorder->setGeometry(rect());

  lblInfo = new QLabel(tr("Loading the code tables\u2026"), this);
  lblInfo->setObjectName("lblInfo");
  lblInfo->setAttribute(Qt::WA_TranslucentBackground);
  lblInfo->setAttribute(Qt::WA_TransparentForMouseEvents);
  QFont infoFont(QStringLiteral("Trebuchet MS"));
  infoFont.setPointSizeF(8.25);
  lblInfo->setFont(infoFont);
  QPalette infoPalette = lblInfo->palette();
  infoPalette.setColor(QPalette::WindowText, Qt::white);
  lblInfo->setPalette(infoPalette);
  // A substitute font may run wider than the one the line was measured for; never cut the text.
  const int infoWidth = std::max(TwipsToPixels(1995), lblInfo->sizeHint().width());
  lblInfo->setGeometry(TwipsToPixels(150), TwipsToPixels(2640), std::min(infoWidth, width() - TwipsToPixels(150)),
                       lblInfo->sizeHint().height());

  tmrHide = new QTimer(this);
  tmrHide->setObjectName("tmrHide");
  tmrHide->setInterval(400);
  tmrHide->setSingleShot(true);
  connect(tmrHide, &QTimer::timeout, this, &QWidget::close);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
}

void SplashWindow::StartHideTimer() { tmrHide->start(); }

void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(width() / kDesignWidth, height() / kDesignHeight);

  QLinearGradient sky(0, 0, 0, kDesignHeight);
  sky.setColorAt(0.0, QColor(0x3a, 0x6f, 0xc4));
  sky.setColorAt(0.75, QColor(0x1c, 0x3f, 0x7a));
  sky.setColorAt(1.0, QColor(0x10, 0x24, 0x48));
  painter.fillRect(QRectF(0, 0, kDesignWidth, kDesignHeight), sky);

  // Faint code points in the background hint at what the program is for.
  QFont backdrop(QStringLiteral("Verdana"));
  backdrop.setPixelSize(13);
  painter.setFont(backdrop);
  painter.setPen(QColor(255, 255, 255, 38));
  const QString codes[] = {QStringLiteral("&#65;"), QStringLiteral("0x41"), QStringLiteral("&amp;"),
                           QStringLiteral("1000001"), QStringLiteral("VK_RETURN"), QStringLiteral("&copy;"),
                           QStringLiteral("0x7F"), QStringLiteral("&#169;")};
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 3; ++column) {
      const QString& code = codes[(row * 3 + column) % std::size(codes)];
      painter.drawText(QPointF(12 + column * 98 + (row % 2) * 30, 110 + row * 18), code);
    }
  }

  ProgramIcon().paint(&painter, QRect(24, 26, 56, 56));

  QFont title(QStringLiteral("Trebuchet MS"));
  title.setPixelSize(34);
  title.setBold(true);
  painter.setFont(title);
  painter.setPen(Qt::white);
  painter.drawText(QRectF(92, 22, 200, 44), Qt::AlignLeft | Qt::AlignVCenter, ProductText(kProductName));

  QFont subtitle(QStringLiteral("Trebuchet MS"));
  subtitle.setPixelSize(12);
  painter.setFont(subtitle);
  painter.setPen(QColor(0xff, 0xd9, 0xa0));
  painter.drawText(QRectF(94, 64, 196, 18), Qt::AlignLeft | Qt::AlignVCenter, tr("Character and key codes"));

  painter.fillRect(QRectF(0, 168, kDesignWidth, 32), QColor(0, 0, 0, 90));
  QFont version(QStringLiteral("Trebuchet MS"));
  version.setPixelSize(11);
  painter.setFont(version);
  painter.setPen(QColor(255, 255, 255, 190));
  painter.drawText(QRectF(150, 168, 140, 32), Qt::AlignRight | Qt::AlignVCenter,
                   tr("Version %1").arg(ProductText(kProductVersion)));
}

void SplashWindow::mousePressEvent(QMouseEvent*) { close(); }

void SplashWindow::keyPressEvent(QKeyEvent*) { close(); }

void SplashWindow::closeEvent(QCloseEvent* event) {
  tmrHide->stop();
  QWidget::closeEvent(event);
}

}  // namespace glyphwell
