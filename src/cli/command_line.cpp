/*
 * Runs the program's command-line mode. ParseCommandLine sorts the arguments into one command, its
 * operands and a --json flag. RunCommandLine then checks each command's operands and hands them to
 * one handler (Describe, Inspect, Find, DescribeKeys, List or Export), which writes text or one
 * JSON object a line to the given streams and returns the exit status. RunStandardCommandLine sets
 * those streams up over the process's own descriptors and turns a failed write to standard output
 * into kOutputFailed. With no arguments there is no status at all, and the caller decides what
 * happens instead.
 */
#include "cli/command_line.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <limits>
#include <span>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "chars/char_facts.h"
#include "base/hex_digits.h"
#include "cli/describe_stream.h"
#include "cli/inspect_command.h"
#include "cli/standard_streams.h"
#include "export/export_writers.h"
#include "files/file_writer.h"
#include "find/code_notation.h"
#include "find/find_rows.h"
#include "keys/key_facts.h"
#include "keys/key_press.h"
#include "product.h"
#include "tables/ansi.h"
#include "tables/table_data.h"
#include "unicode/unicode_data.h"
#include "unicode/unicode_find.h"

namespace glyphwell {

namespace {

// Written to standard output unchanged by --help. The exit statuses it lists must stay in step
// with what Usage, the handlers and RunStandardCommandLine return.
constexpr std::string_view kUsage =
    "Usage: glyphwell [OPTION]...\n"
    "A reference for character and key codes. Without options, the window starts.\n"
    "\n"
    "  --describe [--json] [TEXT]...  describe every character of TEXT, or of standard input read\n"
    "                                 as UTF-8 when no TEXT is given: its code point, name, UTF-8\n"
    "                                 and UTF-16, Windows-1252 byte, HTML references, URL form and\n"
    "                                 string escapes for C, C++, C#, Java, JavaScript, JSON,\n"
    "                                 Python, Rust and CSS\n"
    "  --find [--json] QUERY          every row of the three tables that QUERY names: the\n"
    "                                 character itself, words of a name (copyright, em dash,\n"
    "                                 VK_TAB) or a notation of a code (187, 0xBB, BBh, U+00BB,\n"
    "                                 \\u00BB, \\xBB, &#187;, &#xBB;, &raquo;, %C2%BB, C2 BB);\n"
    "                                 then every character beyond them and emoji sequence it\n"
    "                                 names: by the words of its name or alias in any order\n"
    "                                 (snowman, zwsp, woman technologist, flag: Germany), by any\n"
    "                                 notation (U+1F600, \\uD83D\\uDE00, &rarr;, F0 9F 98 80) or\n"
    "                                 itself; whole names first, then names that begin so\n"
    "  --describe-key [--json] KEY... every layer's name of a key: its virtual-key code and\n"
    "                                 constant, W3C code and key values, legacy keyCode, X11\n"
    "                                 keysyms, evdev codes and USB HID usages. KEY is a virtual-key\n"
    "                                 code (13, 0x0D) or any of those names, in any case, with or\n"
    "                                 without its prefix: VK_RETURN, Enter, NumpadEnter, XK_Return,\n"
    "                                 KEY_ENTER, AudioVolumeMute, KEY_LEFTMETA\n"
    "  --list [--json] BLOCK|RANGE    describe, as --describe does, every assigned character of a\n"
    "                                 Unicode block (Arrows, latin_extended-a: any case, blanks,\n"
    "                                 underscores and hyphens alike) or of a RANGE U+2190..U+21FF,\n"
    "                                 in code point order; an unknown block is said on standard\n"
    "                                 error\n"
    "  --inspect [--json] [TEXT]...   count TEXT (its words joined by single spaces), or standard\n"
    "                                 input read whole as UTF-8 (64 MB at most) when no TEXT is\n"
    "                                 given, as programs count it: UTF-8 bytes (Go, Rust, C), UTF-16\n"
    "                                 units (JavaScript, Java, C#), code points (Python) and\n"
    "                                 user-perceived characters (Swift); then each such character\n"
    "                                 with its code points and its name or emoji sequence's name.\n"
    "                                 --json adds the normal forms NFC, NFD, NFKC and NFKD, the\n"
    "                                 scripts, words that mix them and look-alike letters\n"
    "  --export FORMAT TABLE [FILE]   write the whole TABLE (ascii, html or keys) with every\n"
    "                                 column to FILE, or to standard output without one, in\n"
    "                                 FORMAT txt or html (Windows-1252 with CR LF, as the window\n"
    "                                 exports), utf8, csv or markdown (UTF-8 with LF)\n"
    "  --json                         one JSON object a line instead of text for people\n"
    "  --help                         show this help and exit\n"
    "  --version                      show the version and exit\n"
    "\n"
    "Exit status: 0 when something was described, found, inspected or exported; 1 when\n"
    "nothing was found, the text held a byte that is not UTF-8 (each such byte is reported,\n"
    "the rest still described), a KEY named no key (the others are still described), a BLOCK\n"
    "named no block, or standard input could not be read or was too long for --inspect; 2\n"
    "for an unknown option or another usage error; 3 when standard output or the FILE of\n"
    "--export could not be written (a full disk, a closed output), said on standard error.\n";

// Masking to the low byte keeps the output at two digits, so the three-byte buffer with its
// terminator always suffices: 0x1F7 gives "F7".
std::string Hex2(unsigned value) {
  char text[3];
  std::snprintf(text, sizeof text, "%02X", value & 0xFFu);
  return text;
}


}  // namespace

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"') out += "\\\"";
    else if (c == '\\') out += "\\\\";
    else if (byte < 0x20 || byte == 0x7F) out += "\\u00" + Hex2(byte);
    else out += c;
  }
  return out + "\"";
}

namespace {

// An absent optional becomes JSON null rather than an empty string, so "no value" and "empty
// value" stay apart.
std::string JsonValue(const std::optional<std::string>& value) { return value ? JsonString(*value) : "null"; }

// Concatenates the UTF-8 encoding of each code point in order, so a sequence reads back as one
// string.
std::string Utf8Text(std::u32string_view chars) {
  std::string text;
  for (const char32_t c : chars) text += Utf8Encode(c);
  return text;
}

// A character or sequence beyond the tables: as JSON, or for people its character, U+ codes and name.
std::string UnicodeRecord(const UnicodeFound& found, bool json) {
  // The codes are built once and shared by the text line and both JSON shapes.
  std::vector<std::string> codes;
  for (const char32_t c : found.chars) codes.push_back("U+" + UpperHex(c, 4));
  if (!json) {
    // A text line is the kind word, the character itself, its U+ codes, then the name and the
    // matched text, each set apart by two spaces.
    std::string line = found.sequence ? "sequence " : "unicode ";
    line += Utf8Text(found.chars);
    for (const std::string& code : codes) line += " " + code;
    return line + "  " + found.name + "  " + found.match + "\n";
  }
  // A sequence lists all its code points; a single character instead carries the numeric "code"
  // and one "codepoint". Both shapes read the chars as non-empty, since the single-character
  // branch takes front().
  if (found.sequence) {
    std::string list = "[";
    // The list starts as "[", so a size above one means an element is already in it and a comma is
    // due.
    for (const std::string& code : codes) list += (list.size() > 1 ? "," : "") + JsonString(code);
    return "{\"table\":\"sequence\",\"chars\":" + JsonString(Utf8Text(found.chars)) + ",\"codepoints\":" + list +
           "],\"name\":" + JsonString(found.name) + ",\"match\":" + JsonString(found.match) + "}\n";
  }
  return "{\"table\":\"unicode\",\"code\":" + std::to_string(static_cast<unsigned long>(found.chars.front())) +
         ",\"char\":" + JsonString(Utf8Text(found.chars)) + ",\"codepoint\":" + JsonString(codes.front()) +
         ",\"name\":" + JsonString(found.name) + ",\"match\":" + JsonString(found.match) + "}\n";
}

// The tables' rows first, as they have always been written, then what all of Unicode adds.
int Find(std::string_view query, bool json, std::ostream& out) {
  // Table rows are written before the Unicode results, so the table output keeps its place. The
  // status is 1 only when both searches came back empty.
  const std::vector<FoundRow> rows = FindRows(query);
  for (const FoundRow& row : rows) {
    if (json) {
      out << "{\"table\":" << JsonString(TableName(row.table)) << ",\"code\":" << row.code
          << ",\"match\":" << JsonString(row.match) << "}\n";
    } else {
      out << TableName(row.table) << ' ' << row.code << "  " << row.match << '\n';
    }
  }
  const std::vector<UnicodeFound> beyond = FindUnicode(query);
  for (const UnicodeFound& found : beyond) out << UnicodeRecord(found, json);
  return rows.empty() && beyond.empty() ? 1 : 0;
}

// Same comma rule as the sequence codes: "[" has size one, so after the first item every later one
// gets a comma, as in "[a" then "[a,b".
template <typename Item, typename Write>
std::string JsonList(const std::vector<Item>& items, Write write) {
  std::string list = "[";
  for (const Item& item : items) list += (list.size() > 1 ? "," : "") + write(item);
  return list + "]";
}

template <typename Item, typename Write>
std::string TextList(const std::vector<Item>& items, Write write) {
  std::string list;
  for (const Item& item : items) list += (list.empty() ? "" : ", ") + write(item);
  return list.empty() ? "-" : list;
}

// The text forms of a keysym (its name and value text) and of an evdev code (its name and number),
// used in the key blocks.
std::string KeysymText(const KeysymFact& k) { return std::string(k.name) + " " + KeysymValueText(k.value); }
std::string EvdevText(const EvdevFact& e) { return std::string(e.name) + " " + std::to_string(e.value); }

// A block for people: the code and its constant, then a line for each layer.
std::string DescribeKeyText(const KeyFacts& facts) {
  const auto names = [](std::string_view name) { return std::string(name); };
  // The first line is the decimal code, its two-digit hex and the constant, as "13 (0x0D)  "
  // followed by the constant's name, or "(no constant)" when the code has none.
  std::string text = std::to_string(facts.vk) + " (0x" + UpperHex(static_cast<unsigned>(facts.vk), 2) + ")  " +
                     facts.vkName.value_or("(no constant)");
  // A description is added only when the key table has one, after passing it through AnsiToUtf8.
  if (const std::string description = KeyDescription(static_cast<Code>(facts.vk)); !description.empty()) {
    text += "  " + AnsiToUtf8(description);
  }
  text += "\n  code     " + TextList(facts.codes, names);
  text += "\n  key      " + TextList(facts.keys, [](std::string_view key) { return "\"" + std::string(key) + "\""; });
  text += "\n  keyCode  " + (facts.keyCode ? std::to_string(*facts.keyCode) : std::string("-"));
  text += "\n  keysym   " + TextList(facts.keysyms, KeysymText);
  text += "\n  evdev    " + TextList(facts.evdev, EvdevText);
  text += "\n  USB HID  " + TextList(facts.hid, HidUsageText);
  return text + "\n";
}

// Each name is tried as a number first, and a number is only ever taken as a virtual-key code,
// never as a name. Anything else may match several keys by name, and all of them are described.
// One name that finds nothing sets the status to 1, but the names after it are still described.
int DescribeKeys(const std::vector<std::string>& names, bool json, std::ostream& out, std::ostream& err) {
  int status = 0;
  for (const std::string& name : names) {
    std::vector<int> codes;
    const std::optional<int> number = KeyNumber(name);
    if (number) {
      if (DescribeKey(*number)) codes.push_back(*number);
    } else {
      for (const KeyNameMatch& match : FindKeysByName(name)) codes.push_back(match.vk);
    }
    if (codes.empty()) {
      // Two different messages, so a number outside the codes reads differently from a name no key
      // has.
      if (number) err << "glyphwell: " << name << " is no virtual-key code; they run from 1 to 254\n";
      else err << "glyphwell: no key is called '" << name << "'\n";
      status = 1;
    }
    // Each record is followed by an extra newline: a blank line between text blocks, and the line
    // end of a JSON object.
    for (const int vk : codes) out << (json ? DescribeKeyJson(vk) : DescribeKeyText(*DescribeKey(vk))) << '\n';
  }
  return status;
}

// Every usage error goes through here, and all of them get status 2.
int Usage(std::ostream& err, std::string_view problem) {
  err << "glyphwell: " + std::string(problem) + "\nTry 'glyphwell --help' for more information.\n";
  return 2;
}

// The commands; one a call. Options stand anywhere among the operands, until "--".
constexpr std::array<std::string_view, 8> kCommands = {"--help", "--version", "--describe", "--find",
                                                      "--describe-key", "--export", "--list", "--inspect"};

// --export's names of the tables, in the order of the export's table index.
constexpr std::array<std::string_view, 3> kExportTables = {"ascii", "html", "keys"};

// FORMAT TABLE [FILE]: the whole table with every column, as the window's export writes it; to a
// FILE through the same writer, so that it is refused or written through exactly as there.
int Export(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  // Two operands write to standard output; a third names the file.
  if (arguments.size() < 2 || arguments.size() > 3) return Usage(err, "--export takes FORMAT TABLE [FILE]");
  const std::optional<ExportFormat> format = ExportFormatFromName(arguments[0]);
  if (!format) {
    return Usage(err, "no export format is called '" + arguments[0] + "'; there are txt, html, utf8, csv and markdown");
  }
  // The table's position in kExportTables is the index the export expects, so that array's order
  // must match the writer's.
  const auto table = std::find(kExportTables.begin(), kExportTables.end(), arguments[1]);
  if (table == kExportTables.end()) {
    return Usage(err, "no table is called '" + arguments[1] + "'; there are ascii, html and keys");
  }
  ExportChoices choices;
  choices.tableIndex = static_cast<int>(table - kExportTables.begin());
  // Every column is switched on. currentTable is false so that tableIndex, not some current
  // selection, picks the table.
  choices.html2 = choices.decimal = choices.hexadecimal = choices.octal = choices.binary = choices.description = true;
  choices.currentTable = false;
  // Written straight to out; a failed write there surfaces later through outBuffer in
  // RunStandardCommandLine.
  if (arguments.size() == 2) {
    WriteExport(out, *format, choices);
    return 0;
  }
  // The export is built in memory first, so WriteFileContent gets the whole content in one call.
  std::ostringstream bytes;
  WriteExport(bytes, *format, choices);
  // A FIFO whose reader goes away is a write error to report, not the end of the program.
  std::signal(SIGPIPE, SIG_IGN);
  // A failed file write gets the same status as a failed standard output.
  if (const std::error_code error = WriteFileContent(arguments[2], bytes.view())) {
    err << "glyphwell: cannot export to " + arguments[2] + ": " + error.message() + "\n";
    return kOutputFailed;
  }
  return 0;
}

// "U+2190..U+21FF" (either end in any notation of a code point); nothing for other text, a range
// beyond U+10FFFF or one that ends before it starts.
std::optional<std::pair<char32_t, char32_t>> CodePointRange(std::string_view text) {
  // Splits at the first "..": "U+2190..U+21FF" gives U+2190 and U+21FF, each parsed by
  // ParseCodeNotation. A missing end or a reversed pair gives nothing.
  const std::size_t dots = text.find("..");
  if (dots == std::string_view::npos) return std::nullopt;
  const auto first = ParseCodeNotation(text.substr(0, dots));
  const auto last = ParseCodeNotation(text.substr(dots + 2));
  if (!first || !last || first->value > last->value) return std::nullopt;
  return std::pair(first->value, last->value);
}

// Every assigned character of a block or range, in code point order, each as --describe gives it.
// A block's name may come in several arguments: --list Latin Extended-A.
int List(const std::vector<std::string>& operands, bool json, std::ostream& out, std::ostream& err) {
  // Operands are joined by single spaces, so "Latin" and "Extended-A" become "Latin Extended-A".
  std::string name;
  for (const std::string& operand : operands) name += (name.empty() ? "" : " ") + operand;
  std::optional<std::pair<char32_t, char32_t>> range;
  // Any ".." makes the name a range, so a badly written range gets the range message, not "no
  // block".
  if (name.find("..") != std::string::npos) {
    range = CodePointRange(name);
    if (!range) {
      err << "glyphwell: '" << name << "' is no range of code points; write it as U+2190..U+21FF\n";
      return 1;
    }
  } else if (const std::optional<UnicodeBlock> block = FindBlock(name)) {
    range = std::pair(block->first, block->last);
  } else {
    err << "glyphwell: no Unicode block is called '" << name << "'\n";
    return 1;
  }
  // The binary searches need AssignedCodePoints sorted ascending. lower_bound finds the first
  // assigned code point at or after the start, and upper_bound finds the end just past the last
  // one at or before the finish.
  const std::span<const char32_t> all = AssignedCodePoints();
  const auto begin = std::lower_bound(all.begin(), all.end(), range->first);
  const auto end = std::upper_bound(begin, all.end(), range->second);
  DescribeStream stream(json, out, err);
  // Stops as soon as out has failed; nothing more could be written there.
  for (auto at = begin; at != end && out; ++at) stream.Add(Utf8Encode(*at));
  stream.Finish();
  // Status 1 when the range holds no assigned character at all. A failed output is left for the
  // caller to report.
  return begin == end ? 1 : 0;
}

// The texts, or standard input when none is given, described as they come: standard input is
// never held whole, so an endless one (/dev/zero) runs in bounded memory until its reader stops.
int Describe(const std::vector<std::string>& texts, int input, bool json, std::ostream& out, std::ostream& err) {
  // Finish is called after the last Add, in both branches, before any error is reported.
  DescribeStream stream(json, out, err);
  std::error_code readError;
  if (texts.empty()) {
    // One 64 KiB buffer is reused for every read. Returning false from the callback ends the
    // reading early.
    std::vector<char> buffer(64 * 1024);
    readError = ReadChunks(input, buffer, [&](std::string_view piece) {
      stream.Add(piece);
      return static_cast<bool>(out);  // no one to describe to any more
    });
  } else {
    for (const std::string& text : texts) stream.Add(text);
  }
  stream.Finish();
  // A read error is reported only after the text read so far has been described.
  if (readError) {
    err << "glyphwell: cannot read standard input: " + readError.message() + "\n";
    return 1;
  }
  // Status 1 when any byte was not UTF-8, even though the rest was described.
  return stream.FoundInvalid() ? 1 : 0;
}

// The texts, joined by single spaces as the shell split them, or the whole of standard input:
// the user-perceived characters need the text entire, so an input beyond the limit is refused
// rather than held without end.
int Inspect(const std::vector<std::string>& texts, int input, bool json, std::ostream& out, std::ostream& err) {
  std::string text;
  if (!texts.empty()) {
    // Operands are joined by single spaces before inspection: "a" and "b" become "a b".
    for (std::size_t i = 0; i < texts.size(); ++i) text += (i > 0 ? " " : "") + texts[i];
    return InspectUtf8(text, json, out, err);
  }
  bool tooLong = false;
  std::vector<char> buffer(64 * 1024);
  const std::error_code readError = ReadChunks(input, buffer, [&](std::string_view piece) {
    // The check is made before appending. A piece that would take the total past
    // kInspectInputLimit is refused whole, and reading stops there.
    tooLong = text.size() + piece.size() > kInspectInputLimit;
    if (!tooLong) text += piece;
    return !tooLong;
  });
  // A read error takes precedence over the length, and nothing is inspected in either case.
  if (readError) {
    err << "glyphwell: cannot read standard input: " + readError.message() + "\n";
    return 1;
  }
  if (tooLong) {
    // The limit is shown in whole MiB.
    err << "glyphwell: standard input is longer than " << kInspectInputLimit / (1024 * 1024)
        << " MB; --inspect needs the whole text at once, and takes no more\n";
    return 1;
  }
  return InspectUtf8(text, json, out, err);
}

}  // namespace

// Returns an empty string for a code point that DescribeCodePoint gives no facts for. Otherwise
// the keys always come in this fixed order, and absent facts are written as null.
std::string DescribeJson(char32_t codePoint) {
  const std::optional<CharFacts> facts = DescribeCodePoint(codePoint);
  if (!facts) return {};
  std::string line = "{\"char\":" + JsonString(Utf8Encode(codePoint));
  // Appends one ,"key":value pair; the character opens the object, so every later pair needs its
  // leading comma.
  const auto add = [&line](std::string_view key, const std::string& value) { line.append(",\"").append(key).append("\":").append(value); };
  add("codepoint", JsonString(facts->notation));
  add("name", JsonValue(facts->name));
  add("utf8", JsonString(facts->utf8));
  add("utf16", JsonString(facts->utf16));
  add("windows1252", JsonValue(facts->windows1252));
  add("html_named", JsonValue(facts->htmlNamed));
  add("html_decimal", JsonValue(facts->htmlDecimal));
  add("html_hex", JsonValue(facts->htmlHex));
  add("url", JsonString(facts->url));
  add("c", JsonValue(facts->c));
  add("cpp", JsonValue(facts->cpp));
  add("csharp", JsonValue(facts->csharp));
  add("java", JsonValue(facts->java));
  add("javascript", JsonValue(facts->javascript));
  add("json", JsonValue(facts->json));
  add("python", JsonValue(facts->python));
  add("rust", JsonValue(facts->rust));
  add("css", JsonValue(facts->css));
  return line + "}";
}

// Decimal digits, or hex after 0x or 0X: "0x0D" gives 13. There is no sign. "0x" alone is not
// stripped, so its 'x' fails as a digit and gives none. A hex letter without the prefix, as in
// "1A", also gives none.
std::optional<int> KeyNumber(std::string_view text) {
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : base == 16 && std::isxdigit(static_cast<unsigned char>(c))
                          ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                          : -1;
    if (digit < 0) return std::nullopt;
    // Past the largest int the number stays there: still a number, and still no key.
    value = value > (std::numeric_limits<int>::max() - digit) / base ? std::numeric_limits<int>::max()
                                                                     : value * base + digit;
  }
  return value;
}

// Empty for a code with no facts. Each layer is a JSON array, empty where the key has none in that
// layer; keyCode is null when absent.
std::string DescribeKeyJson(int vk) {
  const std::optional<KeyFacts> facts = DescribeKey(vk);
  if (!facts) return {};
  const auto string = [](std::string_view text) { return JsonString(text); };
  std::string line = "{\"vk\":" + std::to_string(vk);
  line += ",\"vk_name\":" + JsonValue(facts->vkName);
  line += ",\"code\":" + JsonList(facts->codes, string);
  line += ",\"key\":" + JsonList(facts->keys, string);
  line += ",\"keyCode\":" + (facts->keyCode ? std::to_string(*facts->keyCode) : std::string("null"));
  line += ",\"keysym\":" + JsonList(facts->keysyms, [](const KeysymFact& k) {
    return "{\"name\":" + JsonString(k.name) + ",\"value\":" + JsonString(KeysymValueText(k.value)) + "}";
  });
  line += ",\"evdev\":" + JsonList(facts->evdev, [](const EvdevFact& e) {
    return "{\"name\":" + JsonString(e.name) + ",\"value\":" + std::to_string(e.value) + "}";
  });
  line += ",\"hid\":" + JsonList(facts->hid, [](const HidUsage& h) {
    return "{\"page\":" + JsonString(HidByteText(h.page)) + ",\"usage\":" + JsonString(HidByteText(h.usage)) + "}";
  });
  return line + "}";
}

// Same hex byte and offset as the text report, as a record on the output stream.
std::string InvalidByteJson(std::uint64_t offset, unsigned char byte) {
  return "{\"error\":\"invalid UTF-8\",\"offset\":" + std::to_string(offset) + ",\"byte\":\"" + Hex2(byte) + "\"}";
}

// The bad byte is reported twice: on out, where it keeps its place among the described characters,
// and on err.
void ReportInvalidByte(std::uint64_t offset, unsigned char byte, bool json, std::ostream& out, std::ostream& err) {
  const std::string where = Hex2(byte) + " at offset " + std::to_string(offset);
  out << (json ? InvalidByteJson(offset, byte) + '\n' : "byte " + where + " is not UTF-8\n");
  err << "glyphwell: byte " + where + " is not UTF-8\n";
}

// Returns nothing only for an empty argument list. Otherwise it returns what was parsed, with
// problem set at the first bad option; parsing stops there. Repeating the same command is
// accepted, and --json may stand anywhere before "--".
std::optional<ParsedCommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string& problem) {
  if (arguments.empty()) return std::nullopt;
  ParsedCommandLine parsed;
  bool optionsEnded = false;
  for (const std::string& argument : arguments) {
    // "-" alone and "-x" are texts (a minus sign is a character to describe); "--" ends the options.
    const bool option = !optionsEnded && (argument.starts_with("--") || argument == "-h");
    if (!option) {
      parsed.operands.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    if (argument == "--json") {
      parsed.json = true;
      continue;
    }
    const std::string command = argument == "-h" ? "--help" : argument;
    if (std::find(kCommands.begin(), kCommands.end(), command) == kCommands.end()) {
      problem = "unknown option '" + argument + "'";
      return parsed;
    }
    // Only a different second command is refused; the same one given twice is the same call.
    if (!parsed.command.empty() && parsed.command != command) {
      problem = "one command at a time: " + parsed.command + " and " + command + " were both given";
      return parsed;
    }
    parsed.command = command;
  }
  // A bare text, or --json alone: say what to type rather than only that something is missing.
  if (parsed.command.empty()) problem = "no command given; to describe a text, type: glyphwell --describe '\xE2\x82\xAC'";
  return parsed;
}

// Options that are not commands are refused up front, and so is --json on a command without a JSON
// form, before anything runs. Each command then checks its own operand count.
std::optional<int> RunCommandLine(const std::vector<std::string>& arguments, int input, std::ostream& out,
                                  std::ostream& err) {
  std::string problem;
  const std::optional<ParsedCommandLine> parsed = ParseCommandLine(arguments, problem);
  // No arguments at all: there is no status, and the caller decides what to do.
  if (!parsed) return std::nullopt;
  if (!problem.empty()) return Usage(err, problem);
  const std::string& command = parsed->command;
  const std::vector<std::string>& operands = parsed->operands;
  const bool takesJson = command == "--describe" || command == "--find" || command == "--describe-key" || command == "--list" ||
                         command == "--inspect";
  if (parsed->json && !takesJson) return Usage(err, command + " takes no --json");
  if (command == "--help") {
    if (!operands.empty()) return Usage(err, "--help takes no arguments");
    out << kUsage;
    return 0;
  }
  if (command == "--version") {
    if (!operands.empty()) return Usage(err, "--version takes no arguments");
    out << kProductName << ' ' << kProductVersion << '\n';
    return 0;
  }
  if (command == "--describe") return Describe(operands, input, parsed->json, out, err);
  if (command == "--inspect") return Inspect(operands, input, parsed->json, out, err);
  if (command == "--find") {
    if (operands.size() != 1) return Usage(err, "--find takes one QUERY");
    return Find(operands.front(), parsed->json, out);
  }
  if (command == "--describe-key") {
    if (operands.empty()) return Usage(err, "--describe-key takes one KEY or more");
    return DescribeKeys(operands, parsed->json, out, err);
  }
  if (command == "--list") {
    if (operands.empty()) return Usage(err, "--list takes a BLOCK or a RANGE");
    return List(operands, parsed->json, out, err);
  }
  // Every other entry of kCommands was handled above, so only --export can reach this line.
  return Export(operands, out, err);  // --export
}

// Returns before any buffer is set up when there is nothing to parse.
std::optional<int> RunStandardCommandLine(int argc, char* argv[]) {
  if (argc <= 1) return std::nullopt;
  // Buffers of the program's own over the descriptors rather than <iostream>'s streams: those
  // would set up the C++ locale at every start, the window's too (0.2 MB resident), and keep no
  // error number to report.
  DescriptorOutput outBuffer(STDOUT_FILENO);
  DescriptorOutput errorBuffer(STDERR_FILENO, 0);
  std::ostream out(&outBuffer);
  std::ostream err(&errorBuffer);
  const std::optional<int> status =
      RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), STDIN_FILENO, out, err);
  // Flushing first makes every buffered byte's write happen, so a failure is in Error() before it
  // is checked.
  out.flush();
  if (const std::error_code error = outBuffer.Error()) {
    err << "glyphwell: cannot write to standard output: " + error.message() + "\n";
    // A write failure replaces whatever status the command returned.
    return kOutputFailed;
  }
  return status;
}

}  // namespace glyphwell
