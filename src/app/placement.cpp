#include "app/placement.h"

#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "app/main_window.h"
#include "app/placement_rules.h"
#include "services/twips.h"
#include "settings/settings.h"
#include "settings/settings_keys.h"
#include "tables/ansi_qt.h"

namespace glyphwell {

namespace {

// Positions are kept relative to the primary screen, where the stored values have always been
// measured from, whichever screen the window is on.
QRect PrimaryArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect();
}

// What panels and docks leave of the primary screen to windows.
QRect PrimaryAvailableArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

const QScreen* ScreenOf(const QWidget& window) {
  return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// The window manager's frame around the window: none until it has framed the window, which it
// does only once the window is shown, and none at all without a window manager.
QMargins FrameOf(const QWidget& window) {
  const QRect inner = window.geometry();
  const QRect outer = window.frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

Box BoxOf(const QRect& rect) {
  return {double(rect.x()), double(rect.y()), double(rect.width()), double(rect.height())};
}

// A Wayland compositor places windows itself and never tells a program where they stand: what Qt
// reports there is no place on screen, and storing it would lose the place a user last had.
bool WindowPositionsKnown() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

int TwipsToPixels(double twips) { return glyphwell::TwipsToPixels(static_cast<int>(std::lround(twips))); }

}  // namespace

void RestoreWindowPlacement(MainWindow& window) { RestoreWindowPlacement(window, StoredSettings(window.State())); }

void RestoreWindowPlacement(MainWindow& window, const StoredSettings& settings) {
  const QString name = window.objectName();
  const StoredPlacement stored{
      ToAnsi(settings.Value(settings_keys::kWindowPos, settings_keys::kXPrefix + name)),
      ToAnsi(settings.Value(settings_keys::kWindowPos, settings_keys::kYPrefix + name)),
      ToAnsi(settings.Value(settings_keys::kWindowPos, settings_keys::kWasMaximizedPrefix + name)),
  };
  const QRect screen = PrimaryArea();
  const QRect available = PrimaryAvailableArea().translated(-screen.topLeft());
  const QSize outer = window.frameGeometry().size();  // the frame is still unknown while hidden
  const auto twips = [](int pixels) { return static_cast<double>(PixelsToTwips(pixels)); };
  const Placement place = PlaceWindow(stored, {twips(screen.width()),
                                               twips(screen.height()),
                                               {twips(available.x()), twips(available.y()), twips(available.width()),
                                                twips(available.height())},
                                               twips(outer.width()),
                                               twips(outer.height())});
  // The place first, so that a maximised window returns there when the user restores it.
  window.move(screen.x() + TwipsToPixels(place.left), screen.y() + TwipsToPixels(place.top));
  if (place.maximized) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

std::vector<SettingEntry> PlacementEntries(MainWindow& window) {
  const QString name = window.objectName();
  std::vector<SettingEntry> entries;
  // As the window stands: maximised, minimised or hidden in the tray alike.
  if (WindowPositionsKnown()) {
    const QPoint place = window.frameGeometry().topLeft() - PrimaryArea().topLeft();
    entries.push_back(Entry(settings_keys::kWindowPos, settings_keys::kXPrefix + name, QString::number(PixelsToTwips(place.x()))));
    entries.push_back(Entry(settings_keys::kWindowPos, settings_keys::kYPrefix + name, QString::number(PixelsToTwips(place.y()))));
  }
  entries.push_back(Entry(settings_keys::kWindowPos, settings_keys::kWasMaximizedPrefix + name,
                          window.isMaximized() ? QStringLiteral("1") : QStringLiteral("0")));
  return entries;
}

void SaveWindowPlacement(MainWindow& window) { WriteSettings(window.State(), PlacementEntries(window)); }

namespace {

// The frame as far as it is known: until the window manager has framed the window, room for a
// frame as wide as the style's own window frames and with a title bar as tall as theirs. Too much
// room costs a little height on a small screen; too little leaves a window maximised from the
// start with a bottom edge off the screen, as the window manager keeps the least size it was given.
QMargins ExpectedFrame(const QWidget& window) {
  const QMargins known = FrameOf(window);
  if (!known.isNull()) return known;
  const QStyle* style = window.style();
  const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
  const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
  return {border, title + border, border, border};
}

// The least size, kept within what the screen leaves to windows once the frame is counted: at a
// large scale the least size can be taller than the screen, and a window held larger than its
// screen shows neither its bottom edge nor, once placed, always its title bar.
QSize LeastSize(MainWindow& window) {
  QSize minimum(glyphwell::TwipsToPixels(10500), glyphwell::TwipsToPixels(8850));
  if (const QWidget* panel = window.OptionsPanel()) {
    minimum.rwidth() += std::max(0, panel->minimumWidth() - glyphwell::TwipsToPixels(kOptionsPanelTwips));
  }
  minimum += window.ExtraLeastSize();
  if (const QScreen* screen = ScreenOf(window)) {
    minimum = minimum.boundedTo(screen->availableGeometry().size().shrunkBy(ExpectedFrame(window)));
  }
  return minimum;
}

// The first size and place are chosen before the window manager has framed the window, as if it
// had no frame. Once the frame is known and the window stands in its normal state (a window shown
// maximised waits until it is restored), the window is fitted again: the least size and the size
// within the available area, frame included, and, the first time, the place too. Later on only a
// window larger than its screen's available area (restored from maximised to a size chosen before
// the frame was known, or moved to a screen at a larger scale) is brought back within it; a place
// the user chose partly off the screen is theirs.
class FitWhenFramed : public QObject {
 public:
  static constexpr const char* kName = "fitWhenFramed";
  explicit FitWhenFramed(MainWindow& window) : QObject(&window), window_(window) {
    setObjectName(QLatin1String(kName));
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::WindowStateChange:
        // Once the events in hand are through, so that the window's state and geometry agree.
        if (watched == &window_ && !pending_) {
          pending_ = true;
          QTimer::singleShot(0, this, [this] {
            pending_ = false;
            Fit();
          });
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Fit() {
    if (!window_.isVisible()) return;
    const QMargins frame = FrameOf(window_);
    const QScreen* screen = ScreenOf(window_);
    if (!screen || frame.isNull()) return;
    if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) {
      // Only ever lower the least size here: a least size larger than the window resizes it, and a
      // window manager takes a resize of a maximised window as the end of its maximised state.
      window_.setMinimumSize(window_.minimumSize().boundedTo(LeastSize(window_)));
      if (window_.isMaximized()) maximizedSize_ = window_.size();
      return;
    }
    // Restored from maximised, but the size the window manager restores has not come yet: the
    // maximised size fits anyway, and the restored one comes with an event of its own.
    if (window_.size() == maximizedSize_) return;
    maximizedSize_ = QSize();
    window_.setMinimumSize(LeastSize(window_));
    const QRect available = screen->availableGeometry();
    const QSize fitting = window_.size().boundedTo(available.size().shrunkBy(frame));
    const bool shrink = fitting != window_.size();
    if (!shrink && placed_) return;
    placed_ = true;
    QRect outer(window_.frameGeometry().topLeft(), fitting.grownBy(frame));
    if (WindowPositionsKnown() && !available.contains(outer)) {
      const Box kept = KeepOnArea(BoxOf(outer), BoxOf(available));
      outer.moveTo(static_cast<int>(kept.left), static_cast<int>(kept.top));
    } else if (!shrink) {
      return;
    }
    // Place and size in one request, so that neither is sent with the other's stale value.
    window_.setGeometry(outer.marginsRemoved(frame));
  }

  MainWindow& window_;
  bool pending_ = false;
  bool placed_ = false;
  QSize maximizedSize_;
};

}  // namespace

void ApplyMinimumSize(MainWindow& window) {
  window.setMinimumSize(LeastSize(window));
  if (!window.findChild<QObject*>(QLatin1String(FitWhenFramed::kName), Qt::FindDirectChildrenOnly)) {
    new FitWhenFramed(window);
  }
}

}  // namespace glyphwell
