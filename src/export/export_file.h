#pragma once

#include <QString>

#include <string_view>

namespace glyphwell {

// The platform's own error number and description of a failed file operation; number 0 is success.
struct FileError {
  int number = 0;
  QString description;
  explicit operator bool() const { return number != 0; }
};

// Writes the bytes as the whole content of the file at path. The bytes go to a temporary file
// beside it that replaces the file only once complete, so a failure never leaves a half-written
// file where a good one stood; the temporary file is removed on failure. A device, pipe or folder
// named as the target is written as it stands, never replaced.
FileError WriteWholeFile(const QString& path, std::string_view bytes);

}  // namespace glyphwell
