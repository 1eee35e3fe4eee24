// Any settings text: every read rule gives a value inside its range and nothing is undefined.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "settings/read_rules.h"

using namespace glyphwell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const double value = NumericValue(text);
  // Every text must give a number, never NaN; the calls whose results are thrown away are checked
  // only for crashes and undefined behaviour.
  if (std::isnan(value)) std::abort();
  (void)RoundHalfEven(value);
  (void)ReadSwitch(text);
  (void)ReadSelectedItem(text);
  const int table = static_cast<int>(ReadOpenedTable(text));
  if (table < 1 || table > 3) std::abort();
  // For each last index, the copy index must stay within 0 to last inclusive.
  for (int last : {6, 7, 10}) {
    const int index = ReadCopyIndex(text, last);
    if (index < 0 || index > last) std::abort();
  }
  if (auto box = ReadCheckbox(text); box && (*box < 0 || *box > 2)) std::abort();
  // Written as !(x >= 6), so a NaN size fails too; an empty optional is not checked.
  if (auto fontSize = ReadFontSize(text); fontSize && !(*fontSize >= 6)) std::abort();
  if (auto name = ReadFontName(text); name && name->find_first_not_of(" \t") == std::string::npos) std::abort();
  return 0;
}
