#pragma once

#include <QString>

#include <functional>
#include <string_view>

namespace glyphwell {

// The one way a text reaches the clipboard. The text is Windows-1252; an empty text changes nothing.
// Failures are reported to the user here and never handed back.
void SetClipboardText(std::string_view ansiText);

// The steps of a copy that can fail, so that tests can make each one fail. A step left empty
// behaves as on a working desktop; setText may throw to stand for a failure anywhere else.
struct ClipboardSeam {
  std::function<bool()> unlock;  // the text is ready to hand over
  std::function<bool()> open;
  std::function<void(const QString&)> setText;
  std::function<bool()> close;
};
void SetClipboardSeam(ClipboardSeam seam);  // an empty seam restores the real clipboard

}  // namespace glyphwell
