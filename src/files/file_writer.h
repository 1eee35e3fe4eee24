#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>
#include <system_error>

namespace glyphwell {

struct WriteOptions {
  // How long a pipe or device may take no byte at all before the write gives up with ETIMEDOUT,
  // so that a reader that stalls cannot hold the program for ever.
  std::chrono::milliseconds stallLimit = std::chrono::seconds(5);
  // Asked with the bytes written so far before each write and, while the target takes none, at
  // least every tenth of a second, on the writing thread; false stops the write with ECANCELED,
  // which then leaves the file as any failed write does. A write on a thread of its own can so be
  // followed and cancelled.
  std::function<bool(std::size_t written)> progress = nullptr;
};

// Makes `bytes` the whole content of the file at `path`; an empty error code is success, any
// other carries the system's error number.
//
// A regular file is replaced by a complete new file written beside it and renamed over it, keeping
// its permissions, so that a failure halfway leaves the old file as it was. Where the folder
// refuses the new file, or the file has other hard links or another owner (a rename would break
// the links or take it over), the file itself is written where it stands, with room reserved first
// and, where it can be read, the old content put back if the write fails. A file whose owner may
// not write it is refused, for root as well. A device, pipe or folder named as the target is
// written as it stands, never replaced; one that takes no byte for the stall limit gives
// ETIMEDOUT, a pipe whose reader has gone EPIPE (SIGPIPE must be ignored). A link is followed to
// the file it names and stays a link, by FinalTarget's rules.
std::error_code WriteFileContent(const std::filesystem::path& path, std::string_view bytes,
                                 const WriteOptions& options = {});

// Where a write to `path` lands: `path` itself, or where the chain of links it starts ends. A
// link to a name that is not there yet ends at that name, so that the write makes the file the
// link names instead of replacing the link. A loop, a chain longer than the system follows, or a
// link that cannot be read or followed is an error (ELOOP, EACCES, ENOTDIR...), and nothing may be
// written then.
std::error_code FinalTarget(const std::filesystem::path& path, std::string& target);

// The same for content held as pieces, written one after another without being joined first.
std::error_code WriteFileContent(const std::filesystem::path& path, std::span<const std::string_view> pieces,
                                 const WriteOptions& options = {});

// Removes the temporary files that writes killed before their rename left in `folder` (this
// writer's own names only, and never one a live write still holds). Best effort: it reports nothing.
void RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

}  // namespace glyphwell
