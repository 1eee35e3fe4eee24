/*
 * Converts twips and 96-dpi pixel sizes to the primary screen's logical dpi, assuming 96 when no
 * screen exists.
 */
#include "services/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace glyphwell {

double LogicalDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInchX() : 96.0;
}

// At 144 dpi, 1440 twips give 144 pixels; lround takes halves away from zero.
int TwipsToPixels(int twips) { return static_cast<int>(std::lround(twips * LogicalDpi() / 1440.0)); }
int PixelsToTwips(int pixels) { return static_cast<int>(std::lround(pixels * 1440.0 / LogicalDpi())); }
int ScaleFrom96Dpi(int pixels) { return static_cast<int>(std::lround(pixels * LogicalDpi() / 96.0)); }

}  // namespace glyphwell
