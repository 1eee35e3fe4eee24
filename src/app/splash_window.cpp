#include "app/splash_window.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <algorithm>

#include "product.h"
#include "services/desktop.h"
#include "services/pictures.h"
#include "services/product_text.h"
#include "services/twips.h"

namespace glyphwell {

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("frmSplash");
  setWindowTitle(ProductText(kProductName));
  picture_ = PictureIcon(QStringLiteral(":/splash/splash.png"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(ScaleFrom96Dpi(300), ScaleFrom96Dpi(200));

  border_ = new QFrame(this);
  border_->setObjectName("shpBorder");
  border_->setFrameStyle(QFrame::Box | QFrame::Plain);
  border_->setLineWidth(1);
  QPalette borderPalette = border_->palette();
  borderPalette.setColor(QPalette::WindowText, Qt::black);
  border_->setPalette(borderPalette);
  border_->setAttribute(Qt::WA_TransparentForMouseEvents);
  border_->setGeometry(rect());

  infoLabel_ = new QLabel(tr("Loading the code tables\u2026"), this);
  infoLabel_->setObjectName("lblInfo");
  infoLabel_->setAttribute(Qt::WA_TranslucentBackground);
  infoLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
  QFont infoFont(QStringLiteral("Trebuchet MS"));
  infoFont.setPointSizeF(8.25);
  infoLabel_->setFont(infoFont);
  QPalette infoPalette = infoLabel_->palette();
  infoPalette.setColor(QPalette::WindowText, Qt::white);
  infoLabel_->setPalette(infoPalette);
  // A substitute font may run wider than the one the line was measured for; never cut the text.
  const int infoWidth = std::max(TwipsToPixels(1995), infoLabel_->sizeHint().width());
  infoLabel_->setGeometry(TwipsToPixels(150), TwipsToPixels(2640), std::min(infoWidth, width() - TwipsToPixels(150)),
                          infoLabel_->sizeHint().height());

  hideTimer_ = new QTimer(this);
  hideTimer_->setObjectName("tmrHide");
  hideTimer_->setInterval(400);
  hideTimer_->setSingleShot(true);
  connect(hideTimer_, &QTimer::timeout, this, &QWidget::close);

  CenterOnScreen(*this, nullptr, ScreenArea::Whole);
}

void SplashWindow::StartHideTimer() { hideTimer_->start(); }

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
  hideTimer_->stop();
  QWidget::closeEvent(event);
}

}  // namespace glyphwell
