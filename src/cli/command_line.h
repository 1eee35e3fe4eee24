#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace glyphwell {

// The program's command line, answered without any window or display: `--help`, `--version`,
// `--describe [--json] [TEXT...]`, `--find [--json] QUERY` and `--describe-key [--json] KEY...`.
// The exit status, or nothing when there are no arguments and the window is to start. 0: done,
// something described or found; 1: nothing found, an invalid byte in the text, or a KEY that
// names no key (said on `err`, the other KEYs still described); 2: an unknown option or another
// usage error, said on `err`.
std::optional<int> RunCommandLine(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                                  std::ostream& err);

// One record a line for `--describe --json`: a code point's facts, or an invalid byte.
std::string DescribeJson(char32_t codePoint);
std::string InvalidByteJson(std::size_t offset, unsigned char byte);

// A KEY that is a number: decimal, or hexadecimal after 0x; nothing for any other text. A number
// is always a virtual-key code, known from 1 to 254; one too large for an int is the largest int.
std::optional<int> KeyNumber(std::string_view text);
// One record a line for `--describe-key --json`: vk, vk_name, code, key, keyCode, keysym, evdev
// and hid, empty lists and nulls where a layer has nothing; "" for a number outside 1 to 254.
std::string DescribeKeyJson(int vk);

}  // namespace glyphwell
