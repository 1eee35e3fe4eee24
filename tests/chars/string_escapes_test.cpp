#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "chars/char_facts.h"

namespace glyphwell {
namespace {

std::optional<std::string> Opt(const char* text) {
  return text ? std::optional<std::string>(text) : std::nullopt;
}

struct EscapeCase {
  char32_t codePoint;
  const char* c;  // C++ too
  const char* csharp;
  const char* java;
  const char* javascript;
  const char* json;
  const char* python;
  const char* rust;
  const char* css;
};

// The read-back test compiles or runs every form but C#'s, which no tool here checks: this table
// is C#'s only test.
constexpr EscapeCase kEscapeCases[] = {
    {U'A', "A", "A", "A", "A", "A", "A", "A", "A"},
    {U'"', R"(\")", R"(\")", R"(\")", R"(\")", R"(\")", R"(\")", R"(\")", R"(\")"},
    {U'\\', R"(\\)", R"(\\)", R"(\\)", R"(\\)", R"(\\)", R"(\\)", R"(\\)", R"(\\)"},
    {U'\'', "'", "'", "'", "'", "'", "'", "'", "'"},
    {U'/', "/", "/", "/", "/", "/", "/", "/", "/"},
    // C reads "??=" as "#": its question mark never stands bare. C++ has no trigraphs but takes \? too.
    {U'?', R"(\?)", "?", "?", "?", "?", "?", "?", "?"},
    // NUL: no short octal in C (a digit after it would join it), none in strict JavaScript, and
    // CSS reads \0 as U+FFFD.
    {0x0000, R"(\000)", R"(\0)", R"(\u0000)", R"(\u0000)", R"(\u0000)", R"(\x00)", R"(\0)", nullptr},
    {0x0007, R"(\a)", R"(\a)", R"(\u0007)", R"(\u0007)", R"(\u0007)", R"(\a)", R"(\x07)", R"(\7 )"},
    {0x0008, R"(\b)", R"(\b)", R"(\b)", R"(\b)", R"(\b)", R"(\b)", R"(\x08)", R"(\8 )"},
    {0x0009, R"(\t)", R"(\t)", R"(\t)", R"(\t)", R"(\t)", R"(\t)", R"(\t)", R"(\9 )"},
    // Java's \u000A and \u000D would end the line before the literal is read.
    {0x000A, R"(\n)", R"(\n)", R"(\n)", R"(\n)", R"(\n)", R"(\n)", R"(\n)", R"(\A )"},
    {0x000B, R"(\v)", R"(\v)", R"(\u000B)", R"(\v)", R"(\u000B)", R"(\v)", R"(\x0B)", R"(\B )"},
    {0x000C, R"(\f)", R"(\f)", R"(\f)", R"(\f)", R"(\f)", R"(\f)", R"(\x0C)", R"(\C )"},
    {0x000D, R"(\r)", R"(\r)", R"(\r)", R"(\r)", R"(\r)", R"(\r)", R"(\r)", R"(\D )"},
    {0x001B, R"(\033)", R"(\u001B)", R"(\u001B)", R"(\u001B)", R"(\u001B)", R"(\x1B)", R"(\x1B)", R"(\1B )"},
    {0x007F, R"(\177)", R"(\u007F)", R"(\u007F)", R"(\u007F)", R"(\u007F)", R"(\x7F)", R"(\x7F)", R"(\7F )"},
    // C refuses \u below U+00A0 and Rust's \x stops at 7F.
    {0x0080, R"(\302\200)", R"(\u0080)", R"(\u0080)", R"(\u0080)", R"(\u0080)", R"(\x80)", R"(\u{0080})", R"(\80 )"},
    {0x009F, R"(\302\237)", R"(\u009F)", R"(\u009F)", R"(\u009F)", R"(\u009F)", R"(\x9F)", R"(\u{009F})", R"(\9F )"},
    {0x00A0, R"(\u00A0)", R"(\u00A0)", R"(\u00A0)", R"(\u00A0)", R"(\u00A0)", R"(\xA0)", R"(\u{00A0})", R"(\A0 )"},
    {0x00FF, R"(\u00FF)", R"(\u00FF)", R"(\u00FF)", R"(\u00FF)", R"(\u00FF)", R"(\xFF)", R"(\u{00FF})", R"(\FF )"},
    {0x0100, R"(\u0100)", R"(\u0100)", R"(\u0100)", R"(\u0100)", R"(\u0100)", R"(\u0100)", R"(\u{0100})", R"(\100 )"},
    {0x20AC, R"(\u20AC)", R"(\u20AC)", R"(\u20AC)", R"(\u20AC)", R"(\u20AC)", R"(\u20AC)", R"(\u{20AC})", R"(\20AC )"},
    {0x2028, R"(\u2028)", R"(\u2028)", R"(\u2028)", R"(\u2028)", R"(\u2028)", R"(\u2028)", R"(\u{2028})", R"(\2028 )"},
    {0xFEFF, R"(\uFEFF)", R"(\uFEFF)", R"(\uFEFF)", R"(\uFEFF)", R"(\uFEFF)", R"(\uFEFF)", R"(\u{FEFF})", R"(\FEFF )"},
    {0xFFFE, R"(\uFFFE)", R"(\uFFFE)", R"(\uFFFE)", R"(\uFFFE)", R"(\uFFFE)", R"(\uFFFE)", R"(\u{FFFE})", R"(\FFFE )"},
    // Above U+FFFF: a surrogate pair where the language's strings are UTF-16 and it has no wider escape.
    {0x10000, R"(\U00010000)", R"(\U00010000)", R"(\uD800\uDC00)", R"(\u{10000})", R"(\uD800\uDC00)", R"(\U00010000)",
     R"(\u{10000})", R"(\10000 )"},
    {0x1F600, R"(\U0001F600)", R"(\U0001F600)", R"(\uD83D\uDE00)", R"(\u{1F600})", R"(\uD83D\uDE00)", R"(\U0001F600)",
     R"(\u{1F600})", R"(\1F600 )"},
    {0x10FFFF, R"(\U0010FFFF)", R"(\U0010FFFF)", R"(\uDBFF\uDFFF)", R"(\u{10FFFF})", R"(\uDBFF\uDFFF)", R"(\U0010FFFF)",
     R"(\u{10FFFF})", R"(\10FFFF )"},
};

TEST(StringEscapes, WritesEachLanguagesForm) {
  for (const EscapeCase& c : kEscapeCases) {
    const std::optional<CharFacts> facts = DescribeCodePoint(c.codePoint);
    ASSERT_TRUE(facts);
    SCOPED_TRACE(facts->notation);
    EXPECT_EQ(facts->c, Opt(c.c));
    EXPECT_EQ(facts->cpp, Opt(c.c));
    EXPECT_EQ(facts->csharp, Opt(c.csharp));
    EXPECT_EQ(facts->java, Opt(c.java));
    EXPECT_EQ(facts->javascript, Opt(c.javascript));
    EXPECT_EQ(facts->json, Opt(c.json));
    EXPECT_EQ(facts->python, Opt(c.python));
    EXPECT_EQ(facts->rust, Opt(c.rust));
    EXPECT_EQ(facts->css, Opt(c.css));
  }
}

// Outside printable ASCII every form is an escape, so a form can be pasted into a source file of
// any encoding and shows what it stands for.
TEST(StringEscapes, AreAllPrintableAscii) {
  for (char32_t cp = 0; cp < 0x110000; cp += cp < 0x800 ? 1 : 0x61) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    const std::optional<CharFacts> facts = DescribeCodePoint(cp);
    for (const auto* form : {&facts->c, &facts->cpp, &facts->csharp, &facts->java, &facts->javascript, &facts->json,
                             &facts->python, &facts->rust, &facts->css}) {
      if (!form->has_value()) continue;
      for (const char ch : **form) ASSERT_TRUE(ch >= 0x20 && ch <= 0x7E) << facts->notation << " " << **form;
    }
  }
}

}  // namespace
}  // namespace glyphwell
