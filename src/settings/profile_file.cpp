#include "settings/profile_file.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <system_error>
#include <vector>

namespace glyphwell {

namespace {

constexpr std::size_t kMaxValueLength = 254;  // what a 255-character buffer holds besides its terminator
constexpr std::string_view kLineEnd = "\r\n";

struct Line {
  std::string text;    // without its line end
  std::string ending;  // "\r\n", "\n", "\r" or "" for a last line without one
};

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

std::vector<Line> SplitLines(const std::string& content) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back({content.substr(start), ""});
      break;
    }
    std::size_t next = end + 1;
    if (content[end] == '\r' && next < content.size() && content[next] == '\n') ++next;
    lines.push_back({content.substr(start, end - start), content.substr(end, next - end)});
    start = next;
  }
  return lines;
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

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
  if (IsCommentOrBlank(line) || SectionName(line)) return std::nullopt;
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return KeyLine{Trim(line), {}};
  return KeyLine{Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))};
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Where the section's lines lie: its header, and one past its last line.
struct SectionSpan {
  std::size_t header;
  std::size_t end;
};

std::optional<SectionSpan> FindSection(const std::vector<Line>& lines, std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto name = SectionName(lines[i].text);
    if (!name || !SameName(*name, section)) continue;
    std::size_t end = i + 1;
    while (end < lines.size() && !SectionName(lines[end].text)) ++end;
    return SectionSpan{i, end};
  }
  return std::nullopt;
}

// A file whose owner may not write it is read-only, for root as well; and whatever the
// bits say, a file this process cannot open for writing is refused too. The file stays open for
// a change made where it stands.
bool OpenWritableFile(const std::filesystem::path& file, std::fstream& open) {
  std::error_code ec;
  const auto perms = std::filesystem::status(file, ec).permissions();
  if (ec) return false;
  if ((perms & std::filesystem::perms::owner_write) == std::filesystem::perms::none) return false;
  open.open(file, std::ios::in | std::ios::out | std::ios::binary);
  return static_cast<bool>(open);
}

// Disk sectors are written whole or not at all, so a change that stays inside one cannot be left
// half-made by a crash or a power cut; a line that keeps its length (a table number, a check box)
// is then rewritten where it stands instead of replacing the whole file.
constexpr std::size_t kSectorBytes = 512;

bool OverwriteInPlace(std::fstream& open, std::size_t lineStart, const std::string& oldBytes, const std::string& newBytes) {
  if (oldBytes.size() != newBytes.size()) return false;
  const auto first = std::mismatch(oldBytes.begin(), oldBytes.end(), newBytes.begin()).first - oldBytes.begin();
  const auto last = oldBytes.size() - (std::mismatch(oldBytes.rbegin(), oldBytes.rend(), newBytes.rbegin()).first - oldBytes.rbegin());
  const std::size_t from = lineStart + static_cast<std::size_t>(first);
  const std::size_t to = lineStart + last;  // one past the last changed byte
  if (from / kSectorBytes != (to - 1) / kSectorBytes) return false;
  open.clear();
  open.seekp(static_cast<std::streamoff>(from));
  open.write(newBytes.data() + first, static_cast<std::streamsize>(to - from));
  open.flush();
  return static_cast<bool>(open);
}

// Replaces the file as a whole, so that a failure halfway leaves the old file as it was.
bool ReplaceFile(const std::filesystem::path& file, const std::string& content) {
  std::error_code ec;
  const bool existed = std::filesystem::exists(file, ec);
  const auto oldPerms = existed ? std::filesystem::status(file, ec).permissions() : std::filesystem::perms::unknown;

  // Seeded once: asking the system for fresh randomness was a noticeable part of every write.
  thread_local std::minstd_rand random{std::random_device{}()};
  std::filesystem::path temp = file;
  temp += ".tmp" + std::to_string(random() % 1000000);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    if (!out) {
      out.close();
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  if (existed && oldPerms != std::filesystem::perms::unknown) std::filesystem::permissions(temp, oldPerms, ec);
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return false;
  }
  return true;
}

std::string JoinLines(const std::vector<Line>& lines) {
  std::string out;
  for (const Line& line : lines) {
    out += line.text;
    out += line.ending;
  }
  return out;
}

}  // namespace

std::string GetProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key) {
  const auto content = ReadWholeFile(file);
  if (!content) return {};
  const auto lines = SplitLines(*content);
  const auto span = FindSection(lines, section);
  if (!span) return {};
  for (std::size_t i = span->header + 1; i < span->end; ++i) {
    const auto parsed = ParseKeyLine(lines[i].text);
    if (!parsed || !SameName(parsed->key, key)) continue;
    std::string_view value = parsed->value;
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    return std::string(value.substr(0, kMaxValueLength));
  }
  return {};
}

bool WriteProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                        std::string_view value) {
  if (file.empty() || section.empty() || key.empty()) return false;
  std::filesystem::path target = file;
  std::error_code ec;
  // Write through a link to the file it names rather than replacing the link with a file.
  if (std::filesystem::is_symlink(target, ec)) {
    auto resolved = std::filesystem::canonical(target, ec);
    if (!ec) target = resolved;
  }

  std::string content;
  std::fstream open;
  if (std::filesystem::exists(target, ec)) {
    if (!std::filesystem::is_regular_file(target, ec) || !OpenWritableFile(target, open)) return false;
    content.assign(std::istreambuf_iterator<char>(open), std::istreambuf_iterator<char>());
    if (open.bad()) return false;
  }

  std::vector<Line> lines = SplitLines(content);
  std::string keyLine = std::string(key) + "=" + std::string(value);
  const auto span = FindSection(lines, section);
  if (span) {
    std::size_t lastKey = span->header;
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
      const auto parsed = ParseKeyLine(lines[i].text);
      if (!parsed) continue;
      if (SameName(parsed->key, key)) {
        // Shutdown writes every option, most of them unchanged: a line that already reads so
        // needs no new file.
        if (lines[i].text == keyLine && lines[i].ending == kLineEnd) return true;
        std::size_t lineStart = 0;
        for (std::size_t before = 0; before < i; ++before) lineStart += lines[before].text.size() + lines[before].ending.size();
        const std::string newBytes = keyLine + std::string(kLineEnd);
        if (OverwriteInPlace(open, lineStart, lines[i].text + lines[i].ending, newBytes)) return true;
        open.close();
        lines[i] = {std::move(keyLine), std::string(kLineEnd)};
        return ReplaceFile(target, JoinLines(lines));
      }
      lastKey = i;
    }
    if (lines[lastKey].ending.empty()) lines[lastKey].ending = kLineEnd;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastKey + 1), {std::move(keyLine), std::string(kLineEnd)});
  } else {
    if (!lines.empty() && lines.back().ending.empty()) lines.back().ending = kLineEnd;
    std::string header = "[";
    header.append(section).append("]");
    lines.push_back({std::move(header), std::string(kLineEnd)});
    lines.push_back({std::move(keyLine), std::string(kLineEnd)});
  }
  return ReplaceFile(target, JoinLines(lines));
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
