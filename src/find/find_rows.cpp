/*
 * Finds the rows of the ASCII, HTML and key tables that a query names, each with a text saying why
 * it matched. FindRows tries the query as one character, then the trimmed query as a code
 * notation. A query that is no notation and does not look like one is tried as a key name, as an
 * entity written out, and as words of each row's texts. add drops a row already found, keeping its
 * first reason, and the result is sorted by table, then by code.
 */
#include "find/find_rows.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

#include "chars/char_facts.h"
#include "find/code_notation.h"
#include "base/hex_digits.h"
#include "keys/key_facts.h"
#include "tables/ansi.h"
#include "tables/categories.h"
#include "tables/table_data.h"

namespace glyphwell {

namespace {

constexpr TableKind kTables[] = {TableKind::Ascii, TableKind::Html, TableKind::VirtualKey};

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Runs of letters and digits, lowercased: "Latin Small-Letter" gives latin, small, letter.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// Every query word begins some word of the text.
bool WordsMatch(const std::vector<std::string>& query, std::string_view text) {
  // Without this an empty query would match every row, since all_of over nothing is true.
  if (query.empty()) return false;
  const std::vector<std::string> words = Words(text);
  return std::all_of(query.begin(), query.end(), [&](const std::string& q) {
    // Prefixes match: "lat sm" matches "LATIN SMALL LETTER".
    return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return StartsWith(w, q); });
  });
}

std::vector<Code> AllCodes(TableKind table) {
  BoxStates all;
  // Every category box set to 1 yields every code of the table whatever categories are on show;
  // the sort serves binary_search.
  for (const Category& category : Categories()) all[std::string(category.box)] = 1;
  std::vector<Code> codes = TableCodes(table, all);
  std::sort(codes.begin(), codes.end());
  return codes;
}

std::string UnicodeName(Code code) {
  // The code is a byte of the code page, named by the code point it maps to; a code without a name
  // gives empty text.
  const auto facts = DescribeCodePoint(AnsiToCodePoint(static_cast<unsigned char>(code)));
  return facts && facts->name ? *facts->name : std::string();
}

// The texts of a row that words may match, each with what the match calls it.
std::vector<std::pair<std::string, std::string>> NamedTexts(TableKind table, Code code) {
  // The order decides the reason a row reports, since only its first matching text is kept.
  if (table == TableKind::VirtualKey) return {{"constant", KeyConstant(code)}, {"description", KeyDescription(code)}};
  std::vector<std::pair<std::string, std::string>> texts = {{"description", AnsiToUtf8(CharacterDescription(code))},
                                                             {"name", UnicodeName(code)},
                                                             {"entity", EntityName(code)}};
  if (table == TableKind::Ascii) texts.push_back({"abbreviation", ControlCodeAbbreviation(code)});
  return texts;
}


}  // namespace

// An enum value outside the three cases gives an empty view.
std::string_view TableName(TableKind table) {
  switch (table) {
    case TableKind::Ascii: return "ascii";
    case TableKind::Html: return "html";
    case TableKind::VirtualKey: return "keys";
  }
  return {};
}

std::vector<FoundRow> FindRows(std::string_view query) {
  std::vector<FoundRow> found;
  std::set<std::pair<int, Code>> seen;
  const auto add = [&](TableKind table, Code code, std::string match) {
    if (seen.insert({static_cast<int>(table), code}).second) found.push_back({table, code, std::move(match)});
  };
  const auto addCharacterRows = [&](char32_t cp, const std::string& match) {
    // A code point the code page cannot hold is in neither character table.
    const std::optional<unsigned char> byte = AnsiFromCodePoint(cp);
    if (!byte) return;
    for (const TableKind table : {TableKind::Ascii, TableKind::Html}) {
      const auto codes = AllCodes(table);
      if (std::binary_search(codes.begin(), codes.end(), static_cast<Code>(*byte))) add(table, *byte, match);
    }
  };

  // The character itself, blanks included: " " finds the space.
  if (const auto cp = SingleCodePoint(query); cp && !(*cp >= '0' && *cp <= '9')) addCharacterRows(*cp, "character U+" + UpperHex(*cp, 4));

  std::string_view trimmed = query;
  while (!trimmed.empty() && trimmed.front() == ' ') trimmed.remove_prefix(1);
  while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
  // A digit is skipped as a character above, so "7" is read here as the decimal code 7.
  if (const auto named = ParseCodeNotation(trimmed)) {
    // A table's code up to 255 is looked for in all three tables: "0x41" may find row 65 of each.
    // A code point, or a larger code, is found through its byte in the code page: "U+00BB" finds
    // the rows of that character.
    if (!named->codePoint && named->value <= 255) {
      for (const TableKind table : kTables) {
        const auto codes = AllCodes(table);
        if (std::binary_search(codes.begin(), codes.end(), static_cast<Code>(named->value))) {
          add(table, static_cast<Code>(named->value), std::string(trimmed));
        }
      }
    } else {
      addCharacterRows(named->value, "U+" + UpperHex(named->value, 4));
    }
  } else if (!LooksLikeCodeNotation(trimmed)) {
    // A key by the name some layer gives it, whole: KEY_ENTER, XK_Return, NumpadEnter, F5.
    if (trimmed.size() > 1) {
      // Only for more than one character, so a single letter is never taken as a key name.
      for (const KeyNameMatch& key : FindKeysByName(trimmed)) {
        add(TableKind::VirtualKey, static_cast<Code>(key.vk), std::string(key.layer) + ": " + key.name);
      }
    }
    std::string words(trimmed);
    // "&Eacute;" as written names one row; the name alone, in any case, is a word like others.
    if (StartsWith(words, "&") && EndsWith(words, ";")) {
      for (const TableKind table : {TableKind::Ascii, TableKind::Html}) {
        for (const Code code : AllCodes(table)) {
          if (EntityName(code) == words) add(table, code, "entity " + words);
        }
      }
      // A written-out entity that names a row ends the find, so its name is not searched as words
      // too.
      if (!found.empty()) return found;
      // Otherwise "&eacute;" becomes "eacute" and is matched as a word.
      words = words.substr(1, words.size() - 2);
    }
    const std::vector<std::string> queryWords = Words(words);
    // One letter would find half of every table; a character is found as itself above.
    if (queryWords.size() > 1 || (queryWords.size() == 1 && queryWords.front().size() > 1)) {
      for (const TableKind table : kTables) {
        for (const Code code : AllCodes(table)) {
          for (const auto& [what, text] : NamedTexts(table, code)) {
            if (WordsMatch(queryWords, text)) {
              add(table, code, what + ": " + text);
              // One reason per row: the first of its texts that matches.
              break;
            }
          }
        }
      }
    }
  }
  // The order of discovery does not show: rows come by table, then by ascending code.
  std::sort(found.begin(), found.end(), [](const FoundRow& a, const FoundRow& b) {
    return std::pair(static_cast<int>(a.table), a.code) < std::pair(static_cast<int>(b.table), b.code);
  });
  return found;
}

}  // namespace glyphwell
