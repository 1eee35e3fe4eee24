#include "cli/command_line.h"
#include "cli/describe_stream.h"
#include "cli/standard_streams.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace glyphwell {
namespace {

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Standard input as a file of its own, as `< file` gives it.
class InputFile {
 public:
  explicit InputFile(const std::string& bytes) : file_(std::tmpfile()) {
    std::fwrite(bytes.data(), 1, bytes.size(), file_);
    std::fflush(file_);
    std::rewind(file_);
  }
  ~InputFile() { std::fclose(file_); }
  int Descriptor() const { return fileno(file_); }

 private:
  std::FILE* file_;
};

Outcome RunOn(const std::vector<std::string>& arguments, int input) {
  std::ostringstream out;
  std::ostringstream err;
  Outcome run;
  run.status = RunCommandLine(arguments, input, out, err).value_or(-1);
  run.out = out.str();
  run.err = err.str();
  return run;
}

Outcome RunWith(const std::vector<std::string>& arguments, const std::string& input = {}) {
  const InputFile file(input);
  return RunOn(arguments, file.Descriptor());
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(CommandLine, NoArgumentsStartTheWindow) {
  std::ostringstream out;
  EXPECT_FALSE(RunCommandLine({}, STDIN_FILENO, out, out).has_value());
}

TEST(CommandLine, HelpVersionAndUsageErrors) {
  const Outcome help = RunWith({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"--describe", "--json", "--help", "--version"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  EXPECT_EQ(RunWith({"--version"}).out, "Glyphwell 1.0\n");
  for (const std::vector<std::string>& wrong : std::vector<std::vector<std::string>>{{"--frobnicate"}, {"-x"}, {"--help", "now"}, {"describe"}}) {
    const Outcome run = RunWith(wrong);
    EXPECT_EQ(run.status, 2) << wrong.front();
    EXPECT_TRUE(run.out.empty()) << wrong.front();
    EXPECT_FALSE(run.err.empty()) << wrong.front();
  }
}

TEST(CommandLine, DescribesAsJsonWithEveryKeyInOrder) {
  const Outcome run = RunWith({"--describe", "--json", "\xE2\x82\xAC"});
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 1u);
  const std::string& euro = lines.front();
  std::size_t last = 0;
  for (const char* key : {"char", "codepoint", "name", "utf8", "utf16", "windows1252", "html_named", "html_decimal",
                          "html_hex", "url", "c", "cpp", "csharp", "java", "javascript", "json", "python", "rust",
                          "css"}) {
    const std::size_t at = euro.find("\"" + std::string(key) + "\":");
    ASSERT_NE(at, std::string::npos) << key;
    EXPECT_GT(at, last) << key;
    last = at;
  }
  for (const char* pair : {"\"char\":\"\xE2\x82\xAC\"", "\"codepoint\":\"U+20AC\"", "\"name\":\"EURO SIGN\"",
                           "\"utf8\":\"E2 82 AC\"", "\"utf16\":\"20AC\"", "\"windows1252\":\"80\"",
                           "\"html_decimal\":\"&#8364;\"", "\"url\":\"%E2%82%AC\""}) {
    EXPECT_NE(euro.find(pair), std::string::npos) << pair;
  }
}

// Standard input is described as it comes: nothing trimmed, NUL, CR, LF and U+FFFD included; an
// invalid byte is a record of its own, the next byte is read afresh, the rest still described.
TEST(CommandLine, DescribesStandardInputAndReportsInvalidBytes) {
  const Outcome clean = RunWith({"--describe", "--json"}, std::string("a\0\r\n\xEF\xBF\xBD", 7));
  EXPECT_EQ(clean.status, 0);
  const std::vector<std::string> records = Lines(clean.out);
  ASSERT_EQ(records.size(), 5u);
  EXPECT_NE(records[1].find("\"codepoint\":\"U+0000\""), std::string::npos);
  EXPECT_NE(records[1].find("\"char\":\"\\u0000\""), std::string::npos);
  EXPECT_NE(records[3].find("\"utf16\":\"000A\""), std::string::npos);
  EXPECT_NE(records[4].find("\"codepoint\":\"U+FFFD\""), std::string::npos);

  const Outcome broken = RunWith({"--describe", "--json", "\xE9" "b", "\xF0\x9F\x98\x80", "\xC0\xAF"});
  EXPECT_EQ(broken.status, 1);
  const std::vector<std::string> lines = Lines(broken.out);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "{\"error\":\"invalid UTF-8\",\"offset\":0,\"byte\":\"E9\"}");
  EXPECT_NE(lines[1].find("\"codepoint\":\"U+0062\""), std::string::npos);
  EXPECT_NE(lines[2].find("\"utf16\":\"D83D DE00\""), std::string::npos);
  // An overlong form is two invalid bytes, each at its offset in the texts taken one after another.
  EXPECT_EQ(lines[3], "{\"error\":\"invalid UTF-8\",\"offset\":6,\"byte\":\"C0\"}");
  EXPECT_EQ(lines[4], "{\"error\":\"invalid UTF-8\",\"offset\":7,\"byte\":\"AF\"}");
  EXPECT_FALSE(broken.err.empty());
}

// A summary of the whole text, then one record per user-perceived character: a named sequence by
// its name, a lone code point by its own, a cluster without a name by none. The TEXTs are joined
// by spaces; standard input is taken as it is, nothing trimmed.
TEST(CommandLine, InspectsTextAsJson) {
  const Outcome run = RunWith({"--inspect", "--json", "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB", "e\xCC\x81"});
  EXPECT_EQ(run.status, 0);
  const std::vector<std::string> records = Lines(run.out);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0],
            "{\"utf8_bytes\":15,\"utf16_units\":8,\"codepoints\":6,\"graphemes\":3,"
            "\"nfc\":\"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB \xC3\xA9\","
            "\"nfd\":\"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB e\xCC\x81\","
            "\"nfkc\":\"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB \xC3\xA9\","
            "\"nfkd\":\"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB e\xCC\x81\","
            "\"is_nfc\":false,\"is_nfd\":true,\"is_nfkc\":false,\"is_nfkd\":true,"
            "\"scripts\":[\"Latin\"],\"mixed_script\":false,\"confusables\":[]}");
  EXPECT_EQ(records[1],
            "{\"grapheme\":\"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB\",\"codepoints\":[\"U+1F469\",\"U+200D\","
            "\"U+1F4BB\"],\"name\":\"woman technologist\",\"utf8_bytes\":11,\"utf16_units\":5}");
  EXPECT_EQ(records[2],
            "{\"grapheme\":\" \",\"codepoints\":[\"U+0020\"],\"name\":\"SPACE\",\"utf8_bytes\":1,\"utf16_units\":1}");
  EXPECT_EQ(records[3], "{\"grapheme\":\"e\xCC\x81\",\"codepoints\":[\"U+0065\",\"U+0301\"],\"name\":null,"
                        "\"utf8_bytes\":3,\"utf16_units\":2}");

  const Outcome spoof = RunWith({"--json", "--inspect"}, "p\xD0\xB0ypal\n");
  EXPECT_EQ(spoof.status, 0);
  EXPECT_NE(spoof.out.find("\"scripts\":[\"Cyrillic\",\"Latin\"],\"mixed_script\":true,\"confusables\":[\"U+0430\"]"),
            std::string::npos);
  EXPECT_NE(spoof.out.find("\"codepoints\":[\"U+000A\"]"), std::string::npos) << "the line's end is kept";
}

// For people, the counts named by the languages that report them, then a line a character, a
// control by its short name. An invalid byte is reported where it stood and left out of the
// counts; the status says so.
TEST(CommandLine, InspectsForPeopleAndReportsInvalidBytes) {
  const Outcome run = RunWith({"--inspect"}, "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA\xFF\t");
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "9 UTF-8 bytes (Go, Rust, C), 5 UTF-16 units (JavaScript, Java, C#), 3 code points (Python), "
            "2 user-perceived characters (Swift)");
  EXPECT_EQ(lines[1], "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA  U+1F1E9 U+1F1EA  flag: Germany  UTF-8 8, UTF-16 4");
  EXPECT_EQ(lines[2], "byte FF at offset 8 is not UTF-8");
  EXPECT_EQ(lines[3], "<TAB>  U+0009  CHARACTER TABULATION  UTF-8 1, UTF-16 1");
  EXPECT_EQ(run.err, "glyphwell: byte FF at offset 8 is not UTF-8\n");

  const Outcome nothing = RunWith({"--inspect"});
  EXPECT_EQ(nothing.status, 0);
  EXPECT_EQ(nothing.out, "0 UTF-8 bytes (Go, Rust, C), 0 UTF-16 units (JavaScript, Java, C#), 0 code points "
                         "(Python), 0 user-perceived characters (Swift)\n");
}

// An inspection needs the whole text: an endless input is refused at the limit, not held forever.
TEST(CommandLine, InspectRefusesStandardInputBeyondItsLimit) {
  const int zero = open("/dev/zero", O_RDONLY);
  ASSERT_GE(zero, 0);
  const Outcome run = RunOn({"--inspect"}, zero);
  close(zero);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.out.empty());
  EXPECT_EQ(run.err, "glyphwell: standard input is longer than 64 MB; --inspect needs the whole text at once, "
                     "and takes no more\n");
}

TEST(CommandLine, PlainTextShowsNotationAndName) {
  const Outcome run = RunWith({"--describe", "A\t"});
  EXPECT_EQ(run.status, 0);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("U+0041"), std::string::npos);
  EXPECT_NE(lines[0].find("LATIN CAPITAL LETTER A"), std::string::npos);
  EXPECT_NE(lines[1].find("CHARACTER TABULATION"), std::string::npos);
  EXPECT_EQ(lines[1].find('\t'), std::string::npos);  // a control is named, never printed
}

}  // namespace
}  // namespace glyphwell

namespace glyphwell {
namespace {

// Beyond the tables: characters and sequences after the rows, as JSON records or for people.
TEST(CommandLine, FindsAllOfUnicode) {
  const Outcome snowman = RunWith({"--find", "--json", "snowman"});
  EXPECT_EQ(snowman.status, 0);
  const std::string first = snowman.out.substr(0, snowman.out.find('\n'));
  EXPECT_EQ(first, "{\"table\":\"unicode\",\"code\":9731,\"char\":\"\xE2\x98\x83\",\"codepoint\":\"U+2603\","
                   "\"name\":\"SNOWMAN\",\"match\":\"name\"}");
  const Outcome technologist = RunWith({"--find", "--json", "woman technologist"});
  EXPECT_EQ(technologist.out.substr(0, technologist.out.find('\n')),
            "{\"table\":\"sequence\",\"chars\":\"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB\","
            "\"codepoints\":[\"U+1F469\",\"U+200D\",\"U+1F4BB\"],\"name\":\"woman technologist\",\"match\":\"name\"}");
  EXPECT_EQ(RunWith({"--find", "zwsp"}).out, "unicode \xE2\x80\x8B U+200B  ZERO WIDTH SPACE  alias: ZWSP\n");
  EXPECT_EQ(RunWith({"--find", "U+110000"}).status, 1);
}

// Every assigned character of a block or range, as --describe gives each; an unknown block or a
// range that is none prints nothing and says so.
TEST(CommandLine, ListsABlockOrARange) {
  struct Case {
    std::vector<std::string> arguments;
    std::size_t count;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {{"--list", "Arrows"}, 112, "U+2190", "U+21FF"},
      {{"--list", "--json", "latin_extended-a"}, 128, "\"codepoint\":\"U+0100\"", "\"codepoint\":\"U+017F\""},
      {{"--list", "Latin", "Extended-A"}, 128, "U+0100", "U+017F"},
      {{"--list", "U+2190..U+2192"}, 3, "LEFTWARDS ARROW", "RIGHTWARDS ARROW"},
      // Unassigned code points are left out: U+0378 and U+0379 of Greek.
      {{"--list", "U+0376..0x37A"}, 3, "U+0376", "U+037A"},
  };
  for (const Case& c : cases) {
    const Outcome run = RunWith(c.arguments);
    const auto lines = Lines(run.out);
    EXPECT_EQ(run.status, 0) << c.arguments[1];
    ASSERT_EQ(lines.size(), c.count) << c.arguments[1];
    EXPECT_NE(lines.front().find(c.first), std::string::npos) << lines.front();
    EXPECT_NE(lines.back().find(c.last), std::string::npos) << lines.back();
  }
  EXPECT_EQ(RunWith({"--list", "--json", "U+2190..U+2190"}).out, RunWith({"--describe", "--json", "\xE2\x86\x90"}).out);
  for (const char* unknown : {"No Such Block", "U+21FF..U+2190", "U+2190..U+110000", "U+0378..U+0379"}) {
    const Outcome run = RunWith({"--list", unknown});
    EXPECT_EQ(run.status, 1) << unknown;
    EXPECT_EQ(run.out, "") << unknown;
  }
  EXPECT_NE(RunWith({"--list", "No Such Block"}).err.find("No Such Block"), std::string::npos);
  EXPECT_EQ(RunWith({"--list"}).status, 2);
}

TEST(CommandLine, FindsRowsAsJsonAndSaysWhenNothingIsFound) {
  const Outcome euro = RunWith({"--find", "--json", "U+20AC"});
  EXPECT_EQ(euro.status, 0);
  // The tables' rows, then the character itself among all of Unicode.
  EXPECT_EQ(euro.out, "{\"table\":\"ascii\",\"code\":128,\"match\":\"U+20AC\"}\n"
                      "{\"table\":\"html\",\"code\":128,\"match\":\"U+20AC\"}\n"
                      "{\"table\":\"unicode\",\"code\":8364,\"char\":\"\xE2\x82\xAC\",\"codepoint\":\"U+20AC\","
                      "\"name\":\"EURO SIGN\",\"match\":\"U+20AC\"}\n");
  EXPECT_EQ(RunWith({"--find", "0x"}).status, 1);
  EXPECT_EQ(RunWith({"--find", "&#99999999999;"}).out, "");
  EXPECT_EQ(RunWith({"--find"}).status, 2);
  EXPECT_EQ(RunWith({"--find", "a", "b"}).status, 2);
}

}  // namespace
}  // namespace glyphwell

namespace glyphwell {
namespace {

TEST(CommandLine, DescribesKeysAsJsonByNameOrNumber) {
  const std::string enter =
      "{\"vk\":13,\"vk_name\":\"VK_RETURN\",\"code\":[\"Enter\",\"NumpadEnter\"],\"key\":[\"Enter\"],\"keyCode\":13,"
      "\"keysym\":[{\"name\":\"Return\",\"value\":\"0xFF0D\"},{\"name\":\"KP_Enter\",\"value\":\"0xFF8D\"}],"
      "\"evdev\":[{\"name\":\"KEY_ENTER\",\"value\":28},{\"name\":\"KEY_KPENTER\",\"value\":96}],"
      "\"hid\":[{\"page\":\"0x07\",\"usage\":\"0x28\"},{\"page\":\"0x07\",\"usage\":\"0x58\"}]}\n";
  for (const char* name : {"13", "0x0D", "0XD", "VK_RETURN", "return", "KEY_ENTER", "XK_Return", "NumpadEnter"}) {
    const Outcome run = RunWith({"--describe-key", "--json", name});
    EXPECT_EQ(run.status, 0) << name;
    EXPECT_EQ(run.out, enter) << name;
  }
  // Every number 1 to 254 is a code, with empty lists and nulls where nothing has the key.
  EXPECT_EQ(RunWith({"--describe-key", "--json", "7"}).out,
            "{\"vk\":7,\"vk_name\":null,\"code\":[],\"key\":[],\"keyCode\":null,\"keysym\":[],\"evdev\":[],\"hid\":[]}\n");
  for (int vk = 1; vk <= 254; ++vk) {
    const Outcome run = RunWith({"--describe-key", "--json", std::to_string(vk)});
    EXPECT_EQ(run.status, 0) << vk;
    EXPECT_EQ(Lines(run.out).size(), 1u) << vk;
  }
  // A name of two keys gives both.
  EXPECT_EQ(Lines(RunWith({"--describe-key", "--json", "ShiftLeft"}).out).size(), 2u);
}

TEST(CommandLine, AnUnknownKeyIsSaidAndTheOthersStillDescribed) {
  const Outcome run = RunWith({"--describe-key", "--json", "F5", "NoSuchKey", "0", "255", "0x", "Escape"});
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("{\"vk\":116,", 0), 0u);
  EXPECT_EQ(lines[1].rfind("{\"vk\":27,", 0), 0u);
  for (const char* named : {"NoSuchKey", "0 ", "255", "0x"}) EXPECT_NE(run.err.find(named), std::string::npos) << named;
  EXPECT_EQ(RunWith({"--describe-key"}).status, 2);
  EXPECT_EQ(RunWith({"--describe-key", "--json"}).status, 2);
  // For people: a block a key, each layer on a line.
  const Outcome text = RunWith({"--describe-key", "KEY_LEFTMETA"});
  EXPECT_EQ(text.status, 0);
  EXPECT_NE(text.out.find("VK_LWIN"), std::string::npos);
  EXPECT_NE(text.out.find("MetaLeft"), std::string::npos);
  EXPECT_NE(text.out.find("Super_L 0xFFEB"), std::string::npos);
}

}  // namespace
}  // namespace glyphwell

namespace glyphwell {
namespace {

// A text cut anywhere, even inside a sequence or between the bytes of an invalid one, is described
// as it is whole: same lines, same offsets.
TEST(CommandLine, DescribesTextCutIntoPiecesAsTheWhole) {
  for (const std::string text : {"a\xE2\x82\xAC\xF0\x9F\x98\x80z", "\xE2\x82", "\xF0\x9F\x98" "A\xC0\xAF",
                                 "\xED\xA0\x80\xE0\x80", "\xF4\x90\x80\x80\xDF"}) {
    for (const bool json : {false, true}) {
      std::ostringstream wholeOut, wholeErr;
      DescribeStream whole(json, wholeOut, wholeErr);
      whole.Add(text);
      whole.Finish();
      std::vector<std::vector<std::string>> cuts = {{}};  // every byte a piece of its own
      for (const char c : text) cuts.front().push_back(std::string(1, c));
      for (std::size_t at = 0; at <= text.size(); ++at) cuts.push_back({text.substr(0, at), text.substr(at)});
      for (const std::vector<std::string>& pieces : cuts) {
        std::ostringstream out, err;
        DescribeStream stream(json, out, err);
        for (const std::string& piece : pieces) stream.Add(piece);
        stream.Finish();
        EXPECT_EQ(out.str(), wholeOut.str()) << testing::PrintToString(pieces);
        EXPECT_EQ(err.str(), wholeErr.str()) << testing::PrintToString(pieces);
        EXPECT_EQ(stream.FoundInvalid(), !wholeErr.str().empty());
      }
    }
  }
}

// Standard input that cannot be read is said, never thrown: what was read is still described.
TEST(CommandLine, StandardInputThatCannotBeReadIsAnError) {
  const int folder = open(".", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(folder, 0);
  for (const auto& [input, reason] : {std::pair{-1, "Bad file descriptor"}, std::pair{folder, "Is a directory"}}) {
    const Outcome run = RunOn({"--describe"}, input);
    EXPECT_EQ(run.status, 1) << reason;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("glyphwell: cannot read standard input: ") + reason + "\n");
  }
  close(folder);
}

// A non-blocking pipe whose writer is slow is waited on, and a sequence its writes cut is joined.
TEST(CommandLine, ANonBlockingPipeIsWaitedOn) {
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_NONBLOCK), 0);
  std::thread writer([write = ends[1]] {
    for (const std::string_view piece : {"\xE2", "\x82\xAC", "A"}) {
      ASSERT_EQ(::write(write, piece.data(), piece.size()), static_cast<ssize_t>(piece.size()));
    }
    close(write);
  });
  const Outcome run = RunOn({"--describe", "--json"}, ends[0]);
  writer.join();
  close(ends[0]);
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("\"codepoint\":\"U+20AC\""), std::string::npos);
}

TEST(CommandLine, KeyNumbersNeverOverflow) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"13", 13}, {"0x0D", 13}, {"0000000000013", 13}, {"2147483647", 2147483647}, {"2147483648", 2147483647},
      {"0x80000000", 2147483647}, {"0xFFFFFFFFFFFFFFFFFFFF", 2147483647}, {"99999999999999999999", 2147483647},
      {"0x", std::nullopt}, {"12a", std::nullopt}, {"-1", std::nullopt}};
  for (const auto& [text, number] : cases) EXPECT_EQ(KeyNumber(text), number) << text;
  const Outcome run = RunWith({"--describe-key", "0x80000000", "F5"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "glyphwell: 0x80000000 is no virtual-key code; they run from 1 to 254\n");
  EXPECT_NE(run.out.find("VK_F5"), std::string::npos);
}

// A failed write is kept with its error number, and nothing after it is taken for written.
TEST(CommandLine, OutputKeepsTheErrorOfAFailedWrite) {
  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  for (const auto& [descriptor, error] : {std::pair{full, ENOSPC}, std::pair{-1, EBADF}}) {
    DescriptorOutput buffer(descriptor, 16);
    std::ostream out(&buffer);
    out << "a line longer than the buffer\n";
    out << "x";
    out.flush();
    EXPECT_FALSE(out) << error;
    EXPECT_EQ(buffer.Error().value(), error);
  }
  close(full);
}

// A non-blocking output that is full is waited on: every byte arrives, none is lost to EAGAIN.
TEST(CommandLine, OutputWaitsOnAFullNonBlockingPipe) {
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_NONBLOCK), 0);
  std::string received;
  std::thread reader([&received, read = ends[0]] {
    // Only once the pipe is full, so that the writer surely meets EAGAIN first (or once it has
    // gone, should it stop short).
    const int capacity = fcntl(read, F_GETPIPE_SZ);
    pollfd closed{read, POLLIN, 0};
    for (int held = 0; ioctl(read, FIONREAD, &held) == 0 && held < capacity;) {
      if (poll(&closed, 1, 0) == 1 && (closed.revents & POLLHUP)) break;
      std::this_thread::yield();
    }
    fcntl(read, F_SETFL, 0);
    char piece[4096];
    for (ssize_t count; (count = ::read(read, piece, sizeof piece)) > 0;) {
      received.append(piece, static_cast<std::size_t>(count));
    }
  });
  std::string sent;
  for (int line = 0; sent.size() < 1024 * 1024; ++line) sent += std::to_string(line) + '\n';
  {
    DescriptorOutput buffer(ends[1], 1000);
    std::ostream out(&buffer);
    out << sent << std::flush;
    EXPECT_TRUE(out);
    EXPECT_FALSE(buffer.Error());
  }
  close(ends[1]);
  reader.join();
  close(ends[0]);
  EXPECT_TRUE(received == sent) << received.size() << " of " << sent.size() << " bytes";
}

}  // namespace
}  // namespace glyphwell

namespace glyphwell {
namespace {

namespace fs = std::filesystem;

std::string Content(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The whole table, every row whatever the window's categories and every column, octal and binary too.
TEST(CommandLine, ExportsAWholeTableWithEveryColumn) {
  for (const auto& [table, rows] : {std::pair{"ascii", 256u}, std::pair{"html", 223u}, std::pair{"keys", 254u}}) {
    const Outcome run = RunWith({"--export", "csv", table});
    EXPECT_EQ(run.status, 0) << table;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), rows + 1) << table;
    EXPECT_NE(lines.front().find(",Oct,Binary,"), std::string::npos) << lines.front();
  }
  const Outcome text = RunWith({"--export", "txt", "ascii"});
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(text.out.substr(text.out.size() - 2), "\r\n");  // the window's own text export, CR LF
  EXPECT_NE(text.out.find("\xA9"), std::string::npos);       // and Windows-1252: the copyright sign
}

TEST(CommandLine, ExportNamesAnUnknownFormatOrTableAsAUsageError) {
  for (const std::vector<std::string>& wrong : std::vector<std::vector<std::string>>{
           {"--export"}, {"--export", "csv"}, {"--export", "pdf", "ascii"}, {"--export", "CSV", "ascii"},
           {"--export", "csv", "latin1"}, {"--export", "ascii", "csv"}, {"--export", "csv", "ascii", "a", "b"}}) {
    const Outcome run = RunWith(wrong);
    EXPECT_EQ(run.status, 2) << testing::PrintToString(wrong);
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(run.err.empty());
  }
}

// A FILE is written as the window's export writes it, and refused where that refuses, the old
// content kept.
TEST(CommandLine, ExportsToAFileThroughTheFileWriter) {
  const fs::path folder = fs::temp_directory_path() / ("glyphwell_cli_export_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "a folder");
  const fs::path readOnly = folder / "read-only.md";
  std::ofstream(readOnly) << "kept";
  fs::permissions(readOnly, fs::perms::owner_read);

  const Outcome written = RunWith({"--export", "markdown", "keys", (folder / "keys.md").string()});
  EXPECT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(written.out, "");
  EXPECT_EQ(Content(folder / "keys.md"), RunWith({"--export", "markdown", "keys"}).out);

  for (const fs::path& refused : {folder / "a folder", readOnly, folder / "no folder" / "keys.md"}) {
    const Outcome run = RunWith({"--export", "markdown", "keys", refused.string()});
    EXPECT_EQ(run.status, kOutputFailed) << refused;
    EXPECT_EQ(run.err.rfind("glyphwell: cannot export to " + refused.string() + ": ", 0), 0u) << run.err;
  }
  EXPECT_EQ(Content(readOnly), "kept");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace glyphwell

namespace glyphwell {
namespace {

// Options are read wherever they stand, until "--"; one command a call; a call without a command
// says what to type.
TEST(CommandLine, ReadsOptionsWhereverTheyStand) {
  struct Case {
    std::vector<std::string> arguments;
    std::string command;  // "" for a usage error
    bool json;
    std::vector<std::string> operands;
  };
  const std::vector<Case> cases = {
      {{"--describe", "\xC3\xA9", "--json"}, "--describe", true, {"\xC3\xA9"}},
      {{"--find", "x", "--json"}, "--find", true, {"x"}},
      {{"--json", "--find", "x"}, "--find", true, {"x"}},
      {{"x", "--find"}, "--find", false, {"x"}},
      {{"--describe", "--", "--json", "--find"}, "--describe", false, {"--json", "--find"}},
      {{"--describe", "-x", "-"}, "--describe", false, {"-x", "-"}},
      {{"-h"}, "--help", false, {}},
      {{"--describe", "--find", "x"}, "", false, {}},
      {{"--json", "\xE2\x82\xAC"}, "", true, {}},
      {{"\xE2\x82\xAC"}, "", false, {}},
      {{"--find", "--frobnicate"}, "", false, {}},
  };
  for (const Case& c : cases) {
    std::string problem;
    const std::optional<ParsedCommandLine> parsed = ParseCommandLine(c.arguments, problem);
    ASSERT_TRUE(parsed.has_value());
    const std::string shown = c.arguments.front() + " ... (" + std::to_string(c.arguments.size()) + ")";
    if (c.command.empty()) {
      EXPECT_FALSE(problem.empty()) << shown;
      EXPECT_EQ(RunWith(c.arguments).status, 2) << shown;
      continue;
    }
    EXPECT_EQ(problem, "") << shown;
    EXPECT_EQ(parsed->command, c.command) << shown;
    EXPECT_EQ(parsed->json, c.json) << shown;
    EXPECT_EQ(parsed->operands, c.operands) << shown;
  }
  // What to type, with the character itself.
  EXPECT_NE(RunWith({"\xE2\x82\xAC"}).err.find("glyphwell --describe '\xE2\x82\xAC'"), std::string::npos);
  EXPECT_NE(RunWith({"--describe", "--find", "x"}).err.find("one command at a time"), std::string::npos);
  EXPECT_EQ(RunWith({"--export", "csv", "ascii", "--json"}).status, 2);
}

}  // namespace
}  // namespace glyphwell
