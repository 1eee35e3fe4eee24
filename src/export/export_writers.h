#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace glyphwell {

// What the export dialog hands the writers; the defaults are the dialog's presets.
struct ExportChoices {
  int tableIndex = 0;        // 0 ASCII, 1 HTML, 2 virtual keys (the dialog's list index)
  bool html2 = true, decimal = true, hexadecimal = true, octal = false, binary = false, description = true;
  bool currentTable = false; // range "Current Table": write only the codes in `marks`
  std::array<bool, 256> marks{};
};

// Both write Windows-1252 bytes with CR LF after every line. An index outside 0..2 throws
// std::invalid_argument before anything is written.
void WriteTextExport(std::ostream& out, const ExportChoices& choices);
void WriteHtmlExport(std::ostream& out, const ExportChoices& choices);

// The table list's text for an index: "ASCII Table", "HTML Table", "Virtual Keys Table"; "" otherwise.
std::string_view ExportTableTitle(int tableIndex);
// The file name the save dialog proposes: "asciitable", "htmltable" or "vktable" and the format's extension.
std::string ExportFileName(int tableIndex, bool html);

std::string PadText(std::string_view value, std::uint8_t width);
std::string MakeDashLine(std::uint8_t n);
std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement);

}  // namespace glyphwell
