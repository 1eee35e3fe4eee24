#pragma once

#include <QString>

#include <filesystem>
#include <optional>

namespace glyphwell {

// A path for the user to read; bytes that are no text in the locale show as replacement characters.
QString PathText(const std::filesystem::path& path);

// The path as text that names the same file again, or nothing where its bytes are no text.
std::optional<QString> ExactPathText(const std::filesystem::path& path);

// A path the user typed or chose: the locale's bytes of the text.
std::filesystem::path PathOf(const QString& text);

}  // namespace glyphwell
