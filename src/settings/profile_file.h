#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace glyphwell {

// Profile (INI) files read and written by the rules of the Windows profile routines, so that a
// settings file written by either side reads the same on the other. Texts are Windows-1252 bytes.

// The value of `key` in `section`, "" when the file, section or key is absent. Never creates the file.
std::string GetProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key);

// Sets `key` in `section` to `value`, keeping every other byte of the file and the name of an
// existing key as the file spells it. Written by WriteFileContent's rules. False when the write was
// refused (a read-only file, a missing file in a folder that takes no new file, a path that is no
// regular file); the old file is then untouched.
bool WriteProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                        std::string_view value);

// The settings file a first start writes: 27 lines, each ended by CR LF.
std::string DefaultSettingsText();

}  // namespace glyphwell
