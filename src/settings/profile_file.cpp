#include "settings/profile_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <optional>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/file_lock.h"
#include "files/file_writer.h"

namespace glyphwell {

namespace {

constexpr std::size_t kMaxValueLength = 254;  // what a 255-character buffer holds besides its terminator
constexpr std::string_view kLineEnd = "\r\n";

// Editors that save UTF-8 may put this before the first line.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return lower(x) == lower(y);
         });
}

// One line of the text: its bytes run from begin to textEnd, its line end (CR LF, LF, CR or none
// on a last line) up to next.
struct LineSpan {
  std::size_t begin;
  std::size_t textEnd;
  std::size_t next;
};

LineSpan LineAt(std::string_view text, std::size_t begin) {
  std::size_t end = begin;
  while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
  std::size_t next = end;
  if (next < text.size()) {
    ++next;
    if (text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
  }
  return {begin, end, next};
}

// The name of a section header line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  line.remove_prefix(1);
  return Trim(line.substr(0, line.find(']')));
}

bool IsCommentOrBlank(std::string_view line) {
  line = Trim(line);
  return line.empty() || line.front() == ';';
}

struct KeyLine {
  std::string_view key;
  std::string_view value;
};

// Within a section: every line that is no comment, blank line or header is a key, "=" or not.
std::optional<KeyLine> ParseKeyLine(std::string_view line) {
  if (IsCommentOrBlank(line)) return std::nullopt;
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return KeyLine{Trim(line), {}};
  return KeyLine{Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))};
}

std::string ValueAsRead(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value.substr(0, kMaxValueLength));
}

std::string KeyLineText(std::string_view key, std::string_view value) {
  std::string line;
  line.reserve(key.size() + value.size() + 3);
  line.append(key).append("=").append(value).append(kLineEnd);
  return line;
}

std::error_code ErrorOf(int number) { return {number, std::system_category()}; }

}  // namespace

FileContent ReadRegularFile(const std::filesystem::path& file) {
  FileContent result;
  struct stat info {};
  // Looked at before it is opened: opening a pipe for reading waits for a writer, and a device may
  // act on being opened.
  if (::stat(file.c_str(), &info) != 0) {
    result.error = ErrorOf(errno);
    return result;
  }
  if (S_ISDIR(info.st_mode)) result.error = ErrorOf(EISDIR);
  else if (!S_ISREG(info.st_mode)) result.error = ErrorOf(ENODEV);
  else if (static_cast<std::uintmax_t>(info.st_size) > kLargestProfileFile) result.error = ErrorOf(EFBIG);
  if (result.error) return result;

  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    result.error = ErrorOf(errno);
    return result;
  }
  // The name may have been swapped for something else since it was looked at.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<std::uintmax_t>(info.st_size) > kLargestProfileFile) {
    result.error = ErrorOf(S_ISREG(info.st_mode) ? EFBIG : ENODEV);
    ::close(fd);
    return result;
  }
  // As long as the file was when opened: one that grows meanwhile cannot keep the read going.
  result.bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  while (done < result.bytes.size()) {
    const ssize_t got = ::read(fd, result.bytes.data() + done, result.bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result.error = ErrorOf(errno);
      break;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  result.bytes.resize(result.error ? 0 : done);
  return result;
}

ProfileDocument::ProfileDocument(std::string text)
    : text_(std::move(text)), markLength_(text_.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0) {
  const std::string_view all = text_;
  // The mark is no part of the first line, whose section would otherwise go unseen; it stays in
  // the file as it was.
  for (std::size_t at = markLength_; at < all.size();) {
    const LineSpan line = LineAt(all, at);
    if (const auto name = SectionName(all.substr(line.begin, line.textEnd - line.begin))) {
      if (!sections_.empty()) sections_.back().end = line.begin;
      sections_.push_back({static_cast<std::size_t>(name->data() - all.data()), name->size(), line.next, all.size()});
    }
    at = line.next;
  }
}

const ProfileDocument::Section* ProfileDocument::FindSection(std::string_view name) const {
  for (const Section& section : sections_) {
    if (SameName(std::string_view(text_).substr(section.nameAt, section.nameLength), name)) return &section;
  }
  return nullptr;
}

std::optional<ProfileDocument::KeyPlace> ProfileDocument::FindKey(const Section& section, std::string_view key) const {
  const std::string_view all = text_;
  for (std::size_t at = section.body; at < section.end;) {
    const LineSpan line = LineAt(all, at);
    const auto parsed = ParseKeyLine(all.substr(line.begin, line.textEnd - line.begin));
    if (parsed && SameName(parsed->key, key)) {
      return KeyPlace{line.begin, line.next, parsed->key, parsed->value};
    }
    at = line.next;
  }
  return std::nullopt;
}

ProfileDocument::Edit* ProfileDocument::FindEdit(std::string_view section, std::string_view key) {
  for (Edit& edit : edits_) {
    if (SameName(edit.section, section) && SameName(edit.key, key)) return &edit;
  }
  return nullptr;
}

const ProfileDocument::Edit* ProfileDocument::FindEdit(std::string_view section, std::string_view key) const {
  return const_cast<ProfileDocument*>(this)->FindEdit(section, key);
}

std::string ProfileDocument::Get(std::string_view section, std::string_view key) const {
  if (const Edit* edit = FindEdit(section, key)) {
    return ValueAsRead(ParseKeyLine(std::string_view(edit->text).substr(0, edit->text.size() - kLineEnd.size()))->value);
  }
  if (const Section* found = FindSection(section)) {
    const auto place = FindKey(*found, key);
    return place ? ValueAsRead(place->value) : std::string();
  }
  for (const NewSection& added : appended_) {
    if (!SameName(added.name, section)) continue;
    for (const auto& [name, value] : added.keys) {
      if (SameName(name, key)) return ValueAsRead(Trim(value));
    }
    break;
  }
  return {};
}

bool ProfileDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  if (Edit* edit = FindEdit(section, key)) {
    const std::string_view spelled = ParseKeyLine(edit->text)->key;
    std::string text = KeyLineText(spelled, value);
    if (text == edit->text) return false;
    edit->text = std::move(text);
    return true;
  }
  const Section* found = FindSection(section);
  if (!found) {
    for (NewSection& added : appended_) {
      if (!SameName(added.name, section)) continue;
      for (auto& [name, old] : added.keys) {
        if (!SameName(name, key)) continue;
        if (old == value) return false;
        old = value;
        return true;
      }
      added.keys.emplace_back(key, value);
      return true;
    }
    appended_.push_back({std::string(section), {{std::string(key), std::string(value)}}});
    return true;
  }
  if (const auto place = FindKey(*found, key)) {
    // A value that already stands there is no change, whatever blanks or line end surround it: the
    // table on show is written at every switch, and a large file must not be rewritten for nothing.
    if (place->value == value) return false;
    // The name keeps the file's own spelling, as the system's profile routines keep it.
    std::string text = KeyLineText(place->key, value);
    edits_.push_back({place->line, place->next - place->line, std::string(section), std::string(place->key), std::move(text)});
    return true;
  }
  // A new key goes right after the section's last key, before its trailing comments and blank lines.
  std::size_t after = found->body;
  const std::string_view all = text_;
  for (std::size_t at = found->body; at < found->end;) {
    const LineSpan line = LineAt(all, at);
    if (ParseKeyLine(all.substr(line.begin, line.textEnd - line.begin))) after = line.next;
    at = line.next;
  }
  edits_.push_back({after, 0, std::string(section), std::string(key), KeyLineText(key, value)});
  return true;
}

std::vector<std::string_view> ProfileDocument::Pieces() const {
  std::vector<const Edit*> ordered;
  ordered.reserve(edits_.size());
  for (const Edit& edit : edits_) ordered.push_back(&edit);
  // Insertions at one place keep the order in which they were made.
  std::stable_sort(ordered.begin(), ordered.end(), [](const Edit* a, const Edit* b) { return a->offset < b->offset; });

  std::vector<std::string_view> pieces;
  char last = '\n';  // what the output ends in so far; nothing yet counts as a line's end
  std::size_t length = 0;
  auto put = [&](std::string_view piece) {
    if (piece.empty()) return;
    pieces.push_back(piece);
    last = piece.back();
    length += piece.size();
  };
  // A last line without its end gains one before anything is written after it; a byte order mark
  // alone is no line.
  auto endLine = [&] {
    if (length > markLength_ && last != '\n' && last != '\r') put(kLineEnd);
  };
  pieceTexts_.clear();
  const std::string_view all = text_;
  std::size_t at = 0;
  for (const Edit* edit : ordered) {
    put(all.substr(at, edit->offset - at));
    if (edit->length == 0) endLine();
    put(edit->text);
    at = edit->offset + edit->length;
  }
  put(all.substr(at));
  for (const NewSection& added : appended_) {
    endLine();
    std::string& text = pieceTexts_.emplace_back("[");
    text.append(added.name).append("]").append(kLineEnd);
    for (const auto& [name, value] : added.keys) text += KeyLineText(name, value);
    put(text);
  }
  return pieces;
}

std::string GetProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key) {
  FileContent content = ReadRegularFile(file);
  if (content.error) return {};
  return ProfileDocument(std::move(content.bytes)).Get(section, key);
}

bool WriteProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                        std::string_view value) {
  if (file.empty() || section.empty() || key.empty()) return false;
  // Another copy's save to the same file must not fall between this read and this write.
  const FileLock lock(file, kProfileLockPatience);
  FileContent content = ReadRegularFile(file);
  if (content.error && content.error.value() != ENOENT) return false;
  ProfileDocument document(std::move(content.bytes));
  // Shutdown writes every option, most of them unchanged: a line that already reads so needs no write.
  if (!document.Set(section, key, value)) return true;
  const std::vector<std::string_view> pieces = document.Pieces();
  return !WriteFileContent(file, pieces);
}

std::string DefaultSettingsText() {
  static constexpr std::array<std::string_view, 27> kLines = {
      "[General]",           "MinimizeToTray=1",   "OpenedTable=1",      "AutoCopy=1",
      "SelectedItem=1",      "ASCIICopyIndex=0",   "VKCopyIndex=0",      "HTMLCopyIndex=0",
      "[Checkboxes]",        "chkIMEKeys=1",       "chkUnassigned=1",    "chkMultiMedia=1",
      "chkVKNumbers=1",      "chkAdditionalKeys=1", "chkVKNumpad=1",     "chkVKLetters=1",
      "chkVKFunctionKeys=1", "chkVKControlKeys=1", "chkMouse=1",         "chkVKOEM=1",
      "chkExtendedLetters=1", "chkExtended=1",     "chkWhiteSpaces=0",   "chkNumbers=1",
      "chkCapitalLetters=1", "chkSymbols=1",       "chkSmallLetters=1",
  };
  std::string text;
  for (std::string_view line : kLines) {
    text += line;
    text += kLineEnd;
  }
  return text;
}

}  // namespace glyphwell
