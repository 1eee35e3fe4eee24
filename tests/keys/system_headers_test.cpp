// Every evdev fact of the key table against the kernel's input-event-codes.h, and every keysym
// against xkbcommon: its header's list and the library's own names. The facts must hold on the
// machine the program runs on; where a header is missing there is nothing to hold them against.
#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "keys/key_facts.h"

namespace glyphwell {
namespace {

std::string HeaderPath(int which);

// `#define NAME VALUE` lines; a value that is another name is followed to its number.
std::map<std::string, long> Defines(const std::string& path, const std::regex& name) {
  std::ifstream in(path);
  std::map<std::string, std::string> raw;
  const std::regex define(R"(^#define\s+(\w+)\s+(\w+))");
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_search(line, m, define) && std::regex_match(m[1].str(), name)) raw[m[1]] = m[2];
  }
  std::map<std::string, long> values;
  for (const auto& [key, value] : raw) {
    std::string v = value;
    for (int hops = 0; hops < 4 && raw.count(v); ++hops) v = raw[v];
    try {
      values[key] = std::stol(v, nullptr, 0);
    } catch (const std::exception&) {
    }
  }
  return values;
}

TEST(SystemHeaders, EveryEvdevCodeIsTheKernels) {
  const auto kernel = Defines(HeaderPath(0), std::regex("(KEY|BTN)_\\w+"));
  ASSERT_GT(kernel.size(), 400u);
  int checked = 0;
  for (const PhysicalKey& key : PhysicalKeys()) {
    if (key.evdev.name.empty()) continue;
    const auto found = kernel.find(std::string(key.evdev.name));
    ASSERT_NE(found, kernel.end()) << key.evdev.name << " is not in " << HeaderPath(0);
    EXPECT_EQ(found->second, key.evdev.value) << key.evdev.name;
    ++checked;
  }
  EXPECT_GT(checked, 150);
}

TEST(SystemHeaders, EveryKeysymIsXkbcommons) {
  const auto header = Defines(HeaderPath(1), std::regex("XKB_KEY_\\w+"));
  ASSERT_GT(header.size(), 1000u);
  for (const KeysymFact& keysym : Keysyms()) {
    const std::string name(keysym.name);
    const auto found = header.find("XKB_KEY_" + name);
    ASSERT_NE(found, header.end()) << name << " is not in " << HeaderPath(1);
    EXPECT_EQ(static_cast<std::uint32_t>(found->second), keysym.value) << name;
    EXPECT_EQ(xkb_keysym_from_name(name.c_str(), XKB_KEYSYM_NO_FLAGS), keysym.value) << name;
    // The name is the one xkbcommon itself gives the value, as a pressed key shows it.
    std::array<char, 64> buffer{};
    ASSERT_GT(xkb_keysym_get_name(keysym.value, buffer.data(), buffer.size()), 0) << name;
    EXPECT_EQ(std::string(buffer.data()), name);
  }
  for (const KeysymFact& alias : KeysymAliases()) {
    EXPECT_EQ(xkb_keysym_from_name(std::string(alias.name).c_str(), XKB_KEYSYM_NO_FLAGS), alias.value) << alias.name;
  }
}

std::array<std::string, 2> gHeaders;
std::string HeaderPath(int which) { return gHeaders[static_cast<std::size_t>(which)]; }

}  // namespace
}  // namespace glyphwell

// Usage: keys_system_headers_test INPUT-EVENT-CODES.H XKBCOMMON-KEYSYMS.H
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s input-event-codes.h xkbcommon-keysyms.h\n", argv[0]);
    return 2;
  }
  for (int i = 0; i < 2; ++i) {
    glyphwell::gHeaders[static_cast<std::size_t>(i)] = argv[i + 1];
    if (!std::ifstream(argv[i + 1])) {
      std::printf("SKIP: %s is missing, so there is nothing to hold the key table against\n", argv[i + 1]);
      return 77;
    }
  }
  return RUN_ALL_TESTS();
}
