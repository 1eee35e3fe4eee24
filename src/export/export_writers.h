#pragma once

#include <array>
#include <cstdint>
#include <optional>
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

// Text and Html are Windows-1252 bytes with CR LF after every line. The others are UTF-8 with LF
// after every line: Utf8Text the layout of Text, Csv and Markdown a heading row and the rows of the
// same columns, without the title lines.
enum class ExportFormat { Text, Html, Utf8Text, Csv, Markdown };

// Each throws std::invalid_argument for a table index outside 0..2 before anything is written.
void WriteExport(std::ostream& out, ExportFormat format, const ExportChoices& choices);
void WriteTextExport(std::ostream& out, const ExportChoices& choices);
void WriteHtmlExport(std::ostream& out, const ExportChoices& choices);

// "txt", "html", "utf8", "csv" or "markdown", as written; no value for any other name.
std::optional<ExportFormat> ExportFormatFromName(std::string_view name);

// The table list's text for an index: "ASCII Table", "HTML Table", "Virtual Keys Table"; "" otherwise.
std::string_view ExportTableTitle(int tableIndex);
// The extension a file of the format gets, with its dot: ".txt", ".html", ".csv" or ".md".
std::string_view ExportFileExtension(ExportFormat format);
// The file name the save dialog proposes: "asciitable", "htmltable" or "vktable" and the format's extension.
std::string ExportFileName(int tableIndex, ExportFormat format);

std::string PadText(std::string_view value, std::uint8_t width);
std::string MakeDashLine(std::uint8_t n);
std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement);

}  // namespace glyphwell
