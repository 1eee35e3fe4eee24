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

// Writes the bytes as the whole content of the file at path, by the rules of WriteFileContent.
FileError WriteWholeFile(const QString& path, std::string_view bytes);

}  // namespace glyphwell
