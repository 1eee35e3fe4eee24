#include "chars/char_forms.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace glyphwell {
namespace {

// A row's forms read its character through the table's code page; "hex" is the row's own code.
TEST(RowForms, TextOfATableRow) {
  struct Case {
    TableKind table;
    const char* key;
    Code code;
    const char* expected;  // nullptr: the form has nothing for the row
  };
  const Case cases[] = {
      {TableKind::Ascii, "hex", 65, "0x41"},
      {TableKind::Html, "hex", 128, "0x80"},
      {TableKind::Html, "unicode", 128, "U+20AC"},
      {TableKind::Ascii, "utf8", 128, "E2 82 AC"},
      {TableKind::Ascii, "python", 128, "\\u20AC"},
      {TableKind::Ascii, "url", 32, "%20"},
      {TableKind::Ascii, "css", 0, nullptr},
      {TableKind::Ascii, "html_decimal", 0, nullptr},
      {TableKind::VirtualKey, "hex", 13, "0xD"},
      {TableKind::VirtualKey, "python", 65, nullptr},
      {TableKind::VirtualKey, "code", 13, "Enter"},         // the main keyboard's key of two
      {TableKind::VirtualKey, "evdev", 173, "KEY_MUTE"},
      {TableKind::VirtualKey, "keysym", 187, "equal"},
      {TableKind::VirtualKey, "code", 229, nullptr},        // a code no key carries
      {TableKind::Ascii, "no such form", 65, nullptr},
  };
  for (const Case& c : cases) {
    const auto text = RowFormText(c.table, c.key, c.code);
    if (c.expected) EXPECT_EQ(text, std::string(c.expected)) << c.key << ' ' << c.code;
    else EXPECT_FALSE(text.has_value()) << c.key << ' ' << c.code;
  }
}

TEST(RowForms, EachTableListsItsOwn) {
  const auto keys = RowForms(TableKind::VirtualKey);
  ASSERT_EQ(keys.size(), 4u);
  EXPECT_EQ(keys[0].key, "hex");
  EXPECT_EQ(keys[1].key, "code");
  EXPECT_EQ(keys[2].key, "evdev");
  EXPECT_EQ(keys[3].key, "keysym");
  const auto characters = RowForms(TableKind::Ascii);
  EXPECT_EQ(characters.size(), CharForms().size() - 1);  // the table has its own character form
  EXPECT_TRUE(std::none_of(characters.begin(), characters.end(), [](const CharForm& f) { return f.key == "character"; }));
}

}  // namespace
}  // namespace glyphwell
