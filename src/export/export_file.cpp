#include "export/export_file.h"

#include <QFile>

#include <cstring>
#include <filesystem>

#include "files/file_writer.h"

namespace glyphwell {

FileError WriteWholeFile(const QString& path, std::string_view bytes) {
  const std::error_code error = WriteFileContent(std::filesystem::path(QFile::encodeName(path).toStdString()), bytes);
  if (!error) return {};
  return {error.value(), QString::fromLocal8Bit(std::strerror(error.value()))};
}

}  // namespace glyphwell
