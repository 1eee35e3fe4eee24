#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace glyphwell {

// The program's command line, answered without any window or display: `--help`, `--version`,
// `--describe [--json] [TEXT...]` and `--find [--json] QUERY`. The exit status, or nothing when
// there are no arguments and the window is to start. 0: done, something described or found;
// 1: nothing found, or an invalid byte in the text; 2: an unknown option or another usage error,
// said on `err`.
std::optional<int> RunCommandLine(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                                  std::ostream& err);

// One record a line for `--describe --json`: a code point's facts, or an invalid byte.
std::string DescribeJson(char32_t codePoint);
std::string InvalidByteJson(std::size_t offset, unsigned char byte);

}  // namespace glyphwell
