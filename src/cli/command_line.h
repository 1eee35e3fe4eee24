#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace glyphwell {

// The program's command line, answered without any window or display, one command a call, its
// options anywhere: `--help`, `--version`,
// `--describe [--json] [TEXT...]`, `--find [--json] QUERY`, `--describe-key [--json] KEY...`,
// `--list [--json] BLOCK|RANGE`, `--inspect [--json] [TEXT...]` and `--export FORMAT TABLE [FILE]`.
// `--describe` and `--inspect` without a TEXT read the file `input`; `--inspect` takes at most
// kInspectInputLimit bytes of it (more is said on `err`, status 1). The exit status, or nothing
// when there are no arguments and the window is to start. 0: done, something described or found; 1: nothing
// found, an invalid byte in the text, a KEY that names no key (said on `err`, the other KEYs still
// described), a BLOCK that names no block or a RANGE that is none (said on `err`), or standard input that cannot be read (said on `err`); 2: an unknown option or
// another usage error (an unknown export FORMAT or TABLE too), said on `err`; kOutputFailed: the
// FILE of `--export` could not be written, said on `err`.
std::optional<int> RunCommandLine(const std::vector<std::string>& arguments, int input, std::ostream& out,
                                  std::ostream& err);

// The status of a command whose output could not be written (a full disk, a closed standard
// output, a FILE the writer refuses): apart from 2, so that a script can tell a usage error from a
// lost answer.
inline constexpr int kOutputFailed = 3;

// The arguments read: options (the command, --json) wherever they stand until "--", the rest
// operands in their order. Nothing for no arguments; `problem` says what is wrong otherwise: an
// unknown option, two commands, no command.
struct ParsedCommandLine {
  std::string command;  // "--describe", ...; "-h" is "--help"
  bool json = false;
  std::vector<std::string> operands;
};
std::optional<ParsedCommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string& problem);

// RunCommandLine on the process's standard input, output and error; a failed write to standard
// output is said on standard error and gives kOutputFailed, whatever the command's own status.
std::optional<int> RunStandardCommandLine(int argc, char* argv[]);

// One record a line for `--describe --json`: a code point's facts, or an invalid byte.
std::string DescribeJson(char32_t codePoint);
std::string InvalidByteJson(std::uint64_t offset, unsigned char byte);
// An invalid byte where it stood: its record (JSON, or a line for people) on `out`, and on `err`.
void ReportInvalidByte(std::uint64_t offset, unsigned char byte, bool json, std::ostream& out, std::ostream& err);
// A JSON string of UTF-8 text: quotes, backslashes and controls escaped, the rest as it is.
std::string JsonString(std::string_view text);

// A KEY that is a number: decimal, or hexadecimal after 0x; nothing for any other text. A number
// is always a virtual-key code, known from 1 to 254; one too large for an int is the largest int.
std::optional<int> KeyNumber(std::string_view text);
// One record a line for `--describe-key --json`: vk, vk_name, code, key, keyCode, keysym, evdev
// and hid, empty lists and nulls where a layer has nothing; "" for a number outside 1 to 254.
std::string DescribeKeyJson(int vk);

}  // namespace glyphwell
