#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace glyphwell {

// Profile (INI) files read and written by the rules of the Windows profile routines, so that a
// settings file written by either side reads the same on the other. Texts are Windows-1252 bytes.

// The value of `key` in `section`, "" when the file, section or key is absent. Never creates the file.
std::string GetProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key);

// How long a write of a profile file waits for another copy of the program writing the same file.
// Copies end together at logout, and a save takes milliseconds; one that holds the file longer has
// hung, and waiting on it for good would lose this copy's options as well.
inline constexpr std::chrono::milliseconds kProfileLockPatience = std::chrono::seconds(3);

// Sets `key` in `section` to `value`, keeping every other byte of the file and the name of an
// existing key as the file spells it. Written by WriteFileContent's rules, read and written under
// the file's lock (FileLock). False when the write was refused (a read-only file, a missing file in
// a folder that takes no new file, a path that is no regular file); the old file is then untouched.
bool WriteProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                        std::string_view value);

// The settings file a first start writes: 27 lines, each ended by CR LF.
std::string DefaultSettingsText();

// Thousands of times what the program ever writes (a few kilobytes), so that a file the user padded
// with notes still loads; a file beyond it is someone else's, not a settings file, and loading it
// would cost every start and every save time and memory in proportion.
inline constexpr std::uintmax_t kLargestProfileFile = std::uintmax_t{16} << 20;

// The whole content of a regular file (or a link to one), read once. A pipe, device or folder is
// never opened for reading, so that nothing can block or feed the program without end; their
// error is ENODEV (EISDIR for a folder). A file larger than kLargestProfileFile gives EFBIG.
struct FileContent {
  std::string bytes;
  std::error_code error;  // ENOENT for a missing file
};
FileContent ReadRegularFile(const std::filesystem::path& file);

// A profile file's content parsed once: any number of reads, then any number of changes, then one
// write of the whole. Reads and writes follow the rules of GetProfileString and WriteProfileString.
// A UTF-8 byte order mark at the start is passed over in reading and kept in writing.
// The text is held once; the changed file is handed out as pieces of it and of the changed lines.
class ProfileDocument {
 public:
  explicit ProfileDocument(std::string text);

  std::string Get(std::string_view section, std::string_view key) const;
  // False when the key's value already stands in the file as given (blanks around it and the line's
  // end aside): nothing then needs writing.
  bool Set(std::string_view section, std::string_view key, std::string_view value);
  bool Changed() const { return !edits_.empty() || !appended_.empty(); }
  // The file with every change, in order; the pieces point into this document.
  std::vector<std::string_view> Pieces() const;

 private:
  // Offsets, not views: the document may be moved, and a short text moves with it.
  struct Section {
    std::size_t nameAt;
    std::size_t nameLength;
    std::size_t body;  // offset of the line after the header
    std::size_t end;   // offset of the next header, or the text's end
  };
  struct KeyPlace {
    std::size_t line;     // offset of the key's line
    std::size_t next;     // offset after its line end
    std::string_view key; // as the file spells it
    std::string_view value;  // blanks around it removed
  };
  struct Edit {
    std::size_t offset;   // where the replaced bytes start in the text
    std::size_t length;   // how many are replaced (0: an insertion)
    std::string section;  // whose key the edit writes
    std::string key;
    std::string text;     // what stands there instead
  };
  struct NewSection {
    std::string name;
    std::vector<std::pair<std::string, std::string>> keys;
  };

  const Section* FindSection(std::string_view name) const;
  std::optional<KeyPlace> FindKey(const Section& section, std::string_view key) const;
  Edit* FindEdit(std::string_view section, std::string_view key);
  const Edit* FindEdit(std::string_view section, std::string_view key) const;

  std::string text_;
  std::size_t markLength_;  // of a UTF-8 byte order mark at the start, 0 without one
  std::vector<Section> sections_;
  std::vector<Edit> edits_;          // in the order made; put in text order when written
  std::deque<NewSection> appended_;  // sections the file lacked, added at its end
  mutable std::deque<std::string> pieceTexts_;  // texts made for Pieces(), stable while it lives
};

}  // namespace glyphwell
