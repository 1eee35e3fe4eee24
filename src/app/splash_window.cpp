#include "app/splash_window.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include "product.h"
#include "services/pictures.h"
#include "services/twips.h"

namespace glyphwell {

namespace {

QString ProductText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

}  // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("frmSplash");
  setWindowTitle(ProductText(kProductName));
  picture_ = PictureIcon(QStringLiteral(":/splash/splash.png"));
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
  // A ready bitmap (with its @2x twin for sharp HiDPI screens): the splash must be on screen before
  // anything else, so it draws no text or vector shapes of its own.
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  picture_.paint(&painter, rect());
}

void SplashWindow::mousePressEvent(QMouseEvent*) { close(); }

void SplashWindow::keyPressEvent(QKeyEvent*) { close(); }

void SplashWindow::closeEvent(QCloseEvent* event) {
  tmrHide->stop();
  QWidget::closeEvent(event);
}

}  // namespace glyphwell
