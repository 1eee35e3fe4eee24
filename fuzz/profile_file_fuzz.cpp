// Random file bytes, then random reads and writes: nothing crashes, a write changes at most the
// one line it is about (every other byte stays), and a plain value written reads back.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "settings/profile_file.h"

namespace fs = std::filesystem;
using namespace glyphwell;

namespace {

const fs::path& WorkFile() {
  static const fs::path file = [] {
    // Memory-backed when the system has it: every write replaces the file through a rename.
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path dir = base / ("glyphwell_fuzz_" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir / "settings.ini";
  }();
  return file;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Names and values a user would write: letters and digits only, so no rule of quoting,
// trimming or comments applies to them.
std::string PlainText(FuzzedDataProvider& data, std::size_t minLength, std::size_t maxLength) {
  static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string text;
  const std::size_t length = data.ConsumeIntegralInRange<std::size_t>(minLength, maxLength);
  for (std::size_t i = 0; i < length; ++i) text.push_back(kAlphabet[data.ConsumeIntegralInRange<int>(0, 61)]);
  return text;
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const fs::path& file = WorkFile();
  WriteAll(file, data.ConsumeRandomLengthString(4096));

  for (int step = 0; step < 8 && data.remaining_bytes() > 0; ++step) {
    const bool write = data.ConsumeBool();
    const std::string section = data.ConsumeBool() ? PlainText(data, 1, 12) : data.ConsumeRandomLengthString(16);
    const std::string key = data.ConsumeBool() ? PlainText(data, 1, 12) : data.ConsumeRandomLengthString(16);
    if (!write) {
      const std::string value = GetProfileString(file, section, key);
      if (value.size() > 254) std::abort();
      continue;
    }
    const bool plain = !section.empty() && !key.empty() && section.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") ==
                           std::string::npos &&
                       key.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") ==
                           std::string::npos;
    if (!plain) continue;
    const std::string value = PlainText(data, 0, 40);
    const std::string before = ReadAll(file);
    if (!WriteProfileString(file, section, key, value)) std::abort();
    const std::string after = ReadAll(file);

    // Everything outside one line's content is common prefix or common suffix.
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
      ++suffix;
    // The replaced line's own end may change (a bare CR or LF becomes CR LF); no other may.
    std::size_t end = before.size() - suffix;
    while (end > prefix && IsLineEnd(before[end - 1])) --end;
    for (std::size_t i = prefix; i < end; ++i) {
      if (IsLineEnd(before[i])) std::abort();
    }
    if (GetProfileString(file, section, key) != value) std::abort();
  }
  return 0;
}
