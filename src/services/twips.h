#pragma once

namespace glyphwell {

// Sizes kept in twips (1440 to the inch) meet pixels at the screen's logical dpi.
double LogicalDpi();
int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);
int ScaleFrom96Dpi(int pixels);

}  // namespace glyphwell
