#include "settings/profile_file.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

#include "files/file_writer.h"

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

std::string KeyLineText(std::string_view key, std::string_view value) {
  return std::string(key) + "=" + std::string(value);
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
  std::error_code ec;
  std::string content;
  if (std::filesystem::exists(file, ec)) {
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    auto read = ReadWholeFile(file);
    if (!read) return false;
    content = std::move(*read);
  }

  std::vector<Line> lines = SplitLines(content);
  const auto span = FindSection(lines, section);
  if (span) {
    std::size_t lastKey = span->header;
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
      const auto parsed = ParseKeyLine(lines[i].text);
      if (!parsed) continue;
      if (SameName(parsed->key, key)) {
        // The name keeps the file's own spelling, as the system's profile routines keep it.
        std::string keyLine = KeyLineText(parsed->key, value);
        // Shutdown writes every option, most of them unchanged: a line that already reads so
        // needs no write.
        if (lines[i].text == keyLine && lines[i].ending == kLineEnd) return true;
        lines[i] = {std::move(keyLine), std::string(kLineEnd)};
        return !WriteFileContent(file, JoinLines(lines));
      }
      lastKey = i;
    }
    if (lines[lastKey].ending.empty()) lines[lastKey].ending = kLineEnd;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastKey + 1), {KeyLineText(key, value), std::string(kLineEnd)});
  } else {
    if (!lines.empty() && lines.back().ending.empty()) lines.back().ending = kLineEnd;
    std::string header = "[";
    header.append(section).append("]");
    lines.push_back({std::move(header), std::string(kLineEnd)});
    lines.push_back({KeyLineText(key, value), std::string(kLineEnd)});
  }
  return !WriteFileContent(file, JoinLines(lines));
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
