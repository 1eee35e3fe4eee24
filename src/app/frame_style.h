#pragma once

#include <QHash>
#include <QPixmap>
#include <QProxyStyle>

#include <optional>

namespace glyphwell {

// The desktop's own style, with changes of method and none of looks: a tall group box frame is
// drawn from a cached strip of the style's own drawing instead of being drawn afresh. The options
// panel's frames are tall, and Qt's painter hands a translucent fill of more than about a hundred
// lines to worker threads and waits for them; that was the dearest part of every table switch.
// Check boxes' boxes are drawn from a picture of the style's own drawing, as Fusion itself does for
// buttons. Styles other than Fusion, whose frames may not repeat down their middle, are left as they are.
class FrameStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // Takes ownership of the style it wraps.
  explicit FrameStyle(QStyle* base);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

  // A tall scroll bar is drawn from a kept picture of the style's drawing while it looks the same.
  // Fusion fills its groove with one gradient the bar's full height, which Qt's painter splits
  // among worker threads and waits for: on a busy machine the wait is the dearest part of the bar.
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;

  // The menu bar and toolbar ask for their extension arrows while the main window is being built.
  // Fusion reads them through Qt's image reader, which for them loads every image format plug-in
  // on the system (and the libraries those need) before the window can show; the same pictures
  // are read here directly.
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;

  // Fusion, whose item views draw nothing under an item that is neither selected nor alternate:
  // such a cell lies on its list's plain background.
  bool IsFusion() const;

  // Rows of a frame drawn from the strip: the top piece holds the title and the corners, the
  // middle piece is repeated, the bottom piece closes the frame. No piece is taller than the
  // painter draws without help from other threads.
  static constexpr int kTopRows = 64;
  static constexpr int kMiddleRows = 64;
  static constexpr int kBottomRows = 32;

 private:
  struct StripKey {
    int width;
    int height;  // a frame no taller than a strip is kept whole; 0 for a strip
    qreal ratio;
    qint64 palette;
    int state;
    int fontHeight;
    bool titled;
    bool checkable;
    friend bool operator==(const StripKey&, const StripKey&) = default;
    friend size_t qHash(const StripKey& key, size_t seed = 0) {
      return qHashMulti(seed, key.width, key.height, key.ratio, key.palette, key.state, key.fontHeight, key.titled, key.checkable);
    }
  };
  const QPixmap& Strip(const StripKey& key, const QStyleOption* option, const QWidget* widget) const;

  // How a control looks at a size: the pixel ratio painted at, the colours (and which of the
  // palette's groups is in force), the state bits its drawing reads, and the screen's dots per inch.
  struct Look {
    QSize size;
    qreal ratio;
    qint64 palette;
    int colorGroup;
    int state;
    qreal dpi;
    friend bool operator==(const Look&, const Look&) = default;
    friend size_t qHash(const Look& look, size_t seed = 0) {
      return qHashMulti(seed, look.size.width(), look.size.height(), look.ratio, look.palette, look.colorGroup,
                        look.state, look.dpi);
    }
  };
  static Look LookOf(const QStyleOption* option, QPainter* painter, int stateBits);

  // A check box's box, drawn once per look: Fusion strokes its outline and tick with antialiasing,
  // which for the dozen boxes of a panel was a tenth of every table switch.
  bool DrawCachedBox(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
  mutable QHash<Look, QPixmap> boxes_;

  // A scroll bar's look and everything else of its option that Fusion's drawing of a bar reads.
  struct BarKey {
    Look look;
    int subControls;
    int activeSubControls;
    int orientation;
    int direction;
    int minimum, maximum, position, value, singleStep, pageStep;
    bool upsideDown;
    friend bool operator==(const BarKey&, const BarKey&) = default;
    friend size_t qHash(const BarKey& key, size_t seed = 0) {
      return qHashMulti(seed, key.look, key.subControls, key.activeSubControls, key.position, key.maximum, key.pageStep);
    }
  };
  mutable QHash<BarKey, QPixmap> bars_;  // a null picture: a bar that did not come out opaque

  mutable QHash<StripKey, QPixmap> strips_;
};

// The pixel ratio of what is really painted on: a widget rendered into a picture (a grab) paints
// through its own device, whose ratio is its screen's, not the picture's.
qreal TargetRatio(QPainter* painter);

// A painter that lays a kept picture down exactly as the drawing it replaces: no scaling, no
// fading, plain "over".
bool PlainPainter(const QPainter* painter);

// The picture really painted on, when a kept picture of the same make-up can be laid on it exactly
// as the drawing it replaces: a plain painter, on whole pixels, at a whole pixel ratio. Null when
// the painter draws on anything else.
const QImage* ExactTarget(QPainter* painter);

// The colour a widget is filled with before it paints, when that fill is one opaque colour.
std::optional<QColor> SolidBackground(const QWidget* widget);

// Wraps the application's style (the one the desktop, -style or QT_STYLE_OVERRIDE chose) in a
// FrameStyle, once; widgets made afterwards use it.
void InstallFrameStyle();

}  // namespace glyphwell
