// Any text in any base: ParseInBase gives -1, a value that writes back as the same digits, or the
// overflow error; the converter's digit check and its reading agree with each other.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "convert/number_input.h"
#include "convert/number_text.h"
#include "convert/parse_in_base.h"

using namespace glyphwell;

namespace {

std::string Canonical(std::string digits) {
  std::transform(digits.begin(), digits.end(), digits.begin(), [](unsigned char c) { return std::toupper(c); });
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

std::string Written(std::int32_t value, int base) {
  switch (base) {
    case 2: return FormatBinary(value);
    case 8: return FormatOct(value);
    case 16: return FormatHex(value);
    default: return FormatDec(value);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  constexpr int kBases[] = {2, 8, 16, 10, 0, -16};
  const int base = kBases[data.ConsumeIntegralInRange<int>(0, 5)];
  const int system = data.ConsumeIntegralInRange<int>(-1, 4);
  const std::string text = data.ConsumeRemainingBytesAsString();

  try {
    const std::int32_t value = ParseInBase(text, base);
    if (value < -1) std::abort();
    if (value >= 0 && !text.empty() && Written(value, base) != Canonical(text)) std::abort();
    if (value >= 0 && base != 2 && base != 8 && base != 16 && !text.empty()) std::abort();
  } catch (const OverflowError&) {
  }

  const auto rejected = FirstRejectedCharacter(text, system);
  if (rejected && *rejected > text.size()) std::abort();
  if (!rejected && system >= 0 && system <= 3) {
    try {
      const std::int32_t value = ReadNumber(text, system);
      if (value < 0) std::abort();  // every allowed text reads as a number
      constexpr int kSystemBase[] = {10, 16, 8, 2};
      if (Written(value, kSystemBase[system]) != Canonical(text.empty() ? "0" : text)) std::abort();
    } catch (const OverflowError&) {
    }
  }
  return 0;
}
