#include "export/export_file.h"

#include <QFile>

#include <cstring>
#include <filesystem>

#include "files/file_writer.h"
#include "services/path_text.h"

namespace glyphwell {

FileError WriteWholeFile(const QString& path, std::string_view bytes) {
  const std::error_code error = WriteFileContent(PathOf(path), bytes);
  if (!error) return {};
  return {error.value(), QString::fromLocal8Bit(std::strerror(error.value()))};
}

}  // namespace glyphwell
