#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace glyphwell {

// Makes `bytes` the whole content of the file at `path`; an empty error code is success, any
// other carries the system's error number.
//
// A regular file is replaced by a complete new file written beside it and renamed over it, keeping
// its permissions, so that a failure halfway leaves the old file as it was. Where the folder
// refuses the new file, or the file has other hard links or another owner (a rename would break
// the links or take it over), the file itself is written where it stands, so that a write the
// system allows still succeeds. A file whose owner may not write it is refused, for root as well.
// A device, pipe or folder named as the target is written as it stands, never replaced. A link is
// followed to the file it names.
std::error_code WriteFileContent(const std::filesystem::path& path, std::string_view bytes);

}  // namespace glyphwell
