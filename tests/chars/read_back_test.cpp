#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "chars/char_facts.h"
#include "chars/char_names.h"
#include "chars/html_references.h"

// Each language's own tool reads the forms back: one program a language holds the form of every
// code point of the table, each in a literal of its own between the language's form of a
// backslash and "7F", and prints each literal's UTF-8 bytes in hex. The "7F" catches an escape
// that runs on into the user's next characters (C's \x, a short octal escape, CSS's hex); the
// backslash before catches an escape that pairs with it (Java reads \u escapes before literals).

namespace glyphwell {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAfter = "7F";

std::vector<char32_t> CodePoints() {
  std::vector<char32_t> cps;
  for (char32_t cp = 0; cp <= 0x2FF; ++cp) cps.push_back(cp);
  for (const char32_t cp : {0x0378, 0x07FF, 0x0800, 0x2028, 0x2029, 0x20AC, 0xD7FF, 0xE000, 0xFDD0, 0xFEFF, 0xFFFD,
                            0xFFFE, 0xFFFF, 0x10000, 0x1D49C, 0x1F600, 0xF0000, 0x10FFFD, 0x10FFFE, 0x10FFFF}) {
    cps.push_back(cp);
  }
  return cps;
}

std::string HexOf(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const unsigned char byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

bool HasTool(const std::string& tool) { return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0; }

struct Outcome {
  int status = -1;
  std::string output;
};

// Runs a shell command; its standard error is kept with the output, so a failure shows it.
Outcome RunCommand(const std::string& command) {
  Outcome run;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
  run.status = ::pclose(pipe);
  return run;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The forms of one language, and the code points they were made for.
struct Forms {
  std::vector<char32_t> codePoints;
  std::vector<std::string> forms;
  std::string backslash;

  // What one literal holds between its quotes.
  std::string Content(std::size_t i) const { return backslash + forms[i] + kAfter; }
};

Forms FormsOf(std::optional<std::string> CharFacts::*language) {
  Forms forms;
  forms.backslash = *((*DescribeCodePoint(U'\\')).*language);
  for (const char32_t cp : CodePoints()) {
    const CharFacts facts = *DescribeCodePoint(cp);
    const std::optional<std::string>& form = facts.*language;
    if (!form) continue;
    forms.codePoints.push_back(cp);
    forms.forms.push_back(*form);
  }
  return forms;
}

// A folder of its own for the programs, removed afterwards.
class ReadBack : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("glyphwell_read_back_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Write(const std::string& fileName, const std::string& text) {
    const fs::path path = folder_ / fileName;
    std::ofstream(path, std::ios::binary) << text;
    return "'" + path.string() + "'";
  }
  std::string Path(const std::string& fileName) const { return "'" + (folder_ / fileName).string() + "'"; }

  // The program's output against each form's code point, one line a literal.
  static void ExpectReadBack(const Forms& forms, const Outcome& run) {
    ASSERT_GE(forms.forms.size(), CodePoints().size() - 1);
    ASSERT_EQ(run.status, 0) << run.output.substr(0, 4000);
    const std::vector<std::string> lines = Lines(run.output);
    ASSERT_EQ(lines.size(), forms.forms.size()) << run.output.substr(0, 4000);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i], HexOf("\\" + Utf8Encode(forms.codePoints[i]) + kAfter))
          << DescribeCodePoint(forms.codePoints[i])->notation << " written " << forms.forms[i];
    }
  }

  fs::path folder_;
};

// Each form in its own double-quoted literal, one a line, each followed by a comma.
std::string Literals(const Forms& forms, const std::string& before = "") {
  std::string text;
  for (std::size_t i = 0; i < forms.forms.size(); ++i) text += before + "\"" + forms.Content(i) + "\",\n";
  return text;
}

// A program's text with its literals put in place of "@LITERALS@".
std::string Program(std::string text, const std::string& literals) {
  return text.replace(text.find("@LITERALS@"), 10, literals);
}

// A plain char string in C and C++ holds the UTF-8 bytes; sizeof counts past an escaped NUL.
constexpr const char* kCProgram = R"(#include <stdio.h>
#define E(s) { s, sizeof(s) - 1 }
static const struct { const char* s; size_t n; } k[] = {
@LITERALS@};
int main(void) {
  for (size_t i = 0; i < sizeof k / sizeof k[0]; ++i) {
    for (size_t j = 0; j < k[i].n; ++j) printf("%02x", (unsigned)(unsigned char)k[i].s[j]);
    printf("\n");
  }
  return 0;
}
)";

// The C literals inside E(...).
std::string CLiterals(const Forms& forms) {
  std::string text;
  for (std::size_t i = 0; i < forms.forms.size(); ++i) text += "E(\"" + forms.Content(i) + "\"),\n";
  return text;
}

TEST_F(ReadBack, C) {
  if (!HasTool("gcc")) GTEST_SKIP() << "no gcc";
  const Forms forms = FormsOf(&CharFacts::c);
  const std::string source = Write("read_back.c", Program(kCProgram, CLiterals(forms)));
  const Outcome build = RunCommand("gcc -std=c11 -pedantic-errors -Wall -Werror -o " + Path("c") + " " + source);
  ASSERT_EQ(build.status, 0) << build.output.substr(0, 4000);
  ExpectReadBack(forms, RunCommand(Path("c")));
}

TEST_F(ReadBack, Cpp) {
  if (!HasTool("g++")) GTEST_SKIP() << "no g++";
  const Forms forms = FormsOf(&CharFacts::cpp);
  const std::string source = Write("read_back.cpp", Program(kCProgram, CLiterals(forms)));
  const Outcome build = RunCommand("g++ -std=c++20 -pedantic-errors -Wall -Werror -o " + Path("cpp") + " " + source);
  ASSERT_EQ(build.status, 0) << build.output.substr(0, 4000);
  ExpectReadBack(forms, RunCommand(Path("cpp")));
}

TEST_F(ReadBack, Python) {
  if (!HasTool("python3")) GTEST_SKIP() << "no python3";
  const Forms forms = FormsOf(&CharFacts::python);
  const std::string program = Write("read_back.py", Program(R"(k = [
@LITERALS@]
for s in k:
    print(s.encode('utf-8').hex())
)", Literals(forms)));
  ExpectReadBack(forms, RunCommand("python3 " + program));
}

// Strict mode refuses octal escapes, \0 before a digit among them.
TEST_F(ReadBack, JavaScript) {
  if (!HasTool("node")) GTEST_SKIP() << "no node";
  const Forms forms = FormsOf(&CharFacts::javascript);
  const std::string program = Write("read_back.js", Program(R"("use strict";
const k = [
@LITERALS@];
for (const s of k) console.log(Buffer.from(s, 'utf8').toString('hex'));
)", Literals(forms)));
  ExpectReadBack(forms, RunCommand("node " + program));
}

// The forms as a JSON array of strings, read by Python's JSON parser.
TEST_F(ReadBack, Json) {
  if (!HasTool("python3")) GTEST_SKIP() << "no python3";
  const Forms forms = FormsOf(&CharFacts::json);
  std::string json = "[\n" + Literals(forms);
  json.erase(json.size() - 2, 1);  // JSON takes no comma after the last element
  const std::string data = Write("read_back.json", json + "]\n");
  const std::string program = Write("read_back_json.py", R"(import json, sys
for s in json.load(open(sys.argv[1], encoding='ascii')):
    print(s.encode('utf-8').hex())
)");
  ExpectReadBack(forms, RunCommand("python3 " + program + " " + data));
}

TEST_F(ReadBack, Java) {
  if (!HasTool("javac") || !HasTool("java")) GTEST_SKIP() << "no javac or java";
  const Forms forms = FormsOf(&CharFacts::java);
  Write("ReadBack.java", Program(R"(import java.nio.charset.StandardCharsets;
public class ReadBack {
  public static void main(String[] args) {
    String[] k = {
@LITERALS@    };
    for (String s : k) {
      StringBuilder line = new StringBuilder();
      for (byte b : s.getBytes(StandardCharsets.UTF_8)) line.append(String.format("%02x", b));
      System.out.println(line);
    }
  }
}
)", Literals(forms)));
  const Outcome build = RunCommand("javac -encoding US-ASCII -d " + Path("") + " " + Path("ReadBack.java"));
  ASSERT_EQ(build.status, 0) << build.output.substr(0, 4000);
  ExpectReadBack(forms, RunCommand("java -cp " + Path("") + " ReadBack"));
}

TEST_F(ReadBack, Rust) {
  if (!HasTool("rustc")) GTEST_SKIP() << "no rustc";
  const Forms forms = FormsOf(&CharFacts::rust);
  const std::string source = Write("read_back.rs", Program(R"(fn main() {
    let k: &[&str] = &[
@LITERALS@    ];
    for s in k {
        let line: String = s.bytes().map(|b| format!("{:02x}", b)).collect();
        println!("{}", line);
    }
}
)", Literals(forms)));
  const Outcome build = RunCommand("rustc -o " + Path("rust") + " " + source);
  ASSERT_EQ(build.status, 0) << build.output.substr(0, 4000);
  ExpectReadBack(forms, RunCommand(Path("rust")));
}

// No CSS parser is at hand, so the string's escapes are read here as CSS Syntax reads them: a
// backslash and up to six hex digits, then one optional white space; zero, a surrogate or a
// value above U+10FFFF reads as U+FFFD; a backslash before anything else stands for that
// character. Returns nothing where the literal would not be one string token.
std::optional<std::u32string> ReadCssString(const std::string& content) {
  auto isHex = [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)) != 0; };
  auto isWhite = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f'; };
  std::u32string text;
  for (std::size_t i = 0; i < content.size();) {
    const char ch = content[i++];
    if (ch == '"' || ch == '\n' || ch == '\r' || ch == '\f') return std::nullopt;
    if (ch != '\\') {
      text += static_cast<char32_t>(static_cast<unsigned char>(ch));
      continue;
    }
    if (i == content.size()) return std::nullopt;
    if (!isHex(content[i])) {
      if (content[i] == '\n') return std::nullopt;  // a line continuation; no form is one
      text += static_cast<char32_t>(static_cast<unsigned char>(content[i++]));
      continue;
    }
    char32_t value = 0;
    for (int digits = 0; digits < 6 && i < content.size() && isHex(content[i]); ++digits) {
      value = value * 16 + static_cast<char32_t>(std::stoi(std::string(1, content[i++]), nullptr, 16));
    }
    if (i < content.size() && isWhite(content[i])) ++i;
    if (value == 0 || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) value = 0xFFFD;
    text += value;
  }
  return text;
}

TEST(CssReader, ReadsEscapesAsCssSyntaxDoes) {
  EXPECT_EQ(ReadCssString(R"(\20AC 7F)"), U"\u20AC" U"7F");
  EXPECT_EQ(ReadCssString(R"(\20AC7F)"), U"\uFFFD");  // six digits, above U+10FFFF
  EXPECT_EQ(ReadCssString(R"(\41  B)"), U"A B");
  EXPECT_EQ(ReadCssString(R"(\0 )"), U"\uFFFD");
  EXPECT_EQ(ReadCssString(R"(\")"), U"\"");
  EXPECT_EQ(ReadCssString(R"(a"b)"), std::nullopt);
}

TEST(ReadBackCss, EveryFormReadsBack) {
  for (const char32_t cp : CodePoints()) {
    const std::optional<CharFacts> facts = DescribeCodePoint(cp);
    if (!facts->css) {
      EXPECT_EQ(cp, 0U) << facts->notation;
      continue;
    }
    EXPECT_EQ(ReadCssString(R"(\\)" + *facts->css + kAfter), U"\\" + std::u32string(1, cp) + U"7F")
        << facts->notation << " written " << *facts->css;
  }
}

// The names and the HTML references checked against Python's own Unicode and HTML data: every
// name is the code point's name or one of its aliases, a code point without a name has none in
// Python either, and every single-character HTML reference is known in both directions.
TEST_F(ReadBack, NamesAndHtmlReferences) {
  if (!HasTool("python3")) GTEST_SKIP() << "no python3";
  std::string names;
  for (const char32_t cp : CodePoints()) {
    names += std::to_string(static_cast<unsigned long>(cp)) + ";" + CharacterName(cp).value_or("") + "\n";
  }
  std::string references;
  for (char32_t cp = 0; cp < 0x20000; ++cp) {
    if (const auto name = HtmlReferenceName(cp)) {
      references += std::to_string(static_cast<unsigned long>(cp)) + ";" + std::string(*name) + "\n";
    }
  }
  const std::string program = Write("check_names.py", R"(import html.entities, sys, unicodedata
for line in open(sys.argv[1]):
    cp, name = line.rstrip('\n').split(';')
    ch = chr(int(cp))
    if name:
        try:
            found = unicodedata.lookup(name)
        except KeyError:
            found = None
        if found != ch:
            print('U+%04X is not named %s' % (ord(ch), name))
    elif unicodedata.name(ch, None) is not None or unicodedata.category(ch) not in ('Co', 'Cn'):
        print('U+%04X has a name' % ord(ch))
ours = {}
for line in open(sys.argv[2]):
    cp, name = line.rstrip('\n').split(';')
    ours[int(cp)] = name
    if html.entities.html5.get(name + ';') != chr(int(cp)):
        print('&%s; is not U+%04X' % (name, int(cp)))
for name, text in html.entities.html5.items():
    if name.endswith(';') and len(text) == 1 and ord(text) not in ours:
        print('&%s is missing' % name)
)");
  const Outcome run = RunCommand("python3 " + program + " " + Write("names.txt", names) + " " +
                             Write("references.txt", references));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "");
}

// Perl names a control as this program does: its first "control" alias, else its "figment" one.
TEST_F(ReadBack, ControlNamesAsPerlGivesThem) {
  if (!HasTool("perl")) GTEST_SKIP() << "no perl";
  std::string expected;
  for (char32_t cp = 0; cp <= 0x9F; cp = cp == 0x1F ? 0x7F : cp + 1) expected += *CharacterName(cp) + "\n";
  const Outcome run = RunCommand(
      "perl -e 'use charnames (); print charnames::viacode($_), qq(\\n) for 0 .. 0x1F, 0x7F .. 0x9F'");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, expected);
}

}  // namespace
}  // namespace glyphwell
