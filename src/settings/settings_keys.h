#pragma once

#include <QLatin1String>

// Every section and key of settings.ini that the window reads or writes, in one place, so that a
// reader and a writer of the same option cannot drift apart. The default file the program writes
// at its first start spells the same names out in its text (settings/profile_file.cpp).
namespace glyphwell::settings_keys {

inline constexpr QLatin1String kGeneral("General");
inline constexpr QLatin1String kCheckboxes("Checkboxes");  // one key per category box, its name
inline constexpr QLatin1String kWindowPos("WindowPos");
// What the program added after the numbered forms lives in a section of its own, so that the keys
// an older copy reads stay exactly as it knows them.
inline constexpr QLatin1String kExtras("Extras");

// [General]
inline constexpr QLatin1String kOpenedTable("OpenedTable");
inline constexpr QLatin1String kAutoCopy("AutoCopy");
inline constexpr QLatin1String kMinimizeToTray("MinimizeToTray");
inline constexpr QLatin1String kSelectedItem("SelectedItem");
inline constexpr QLatin1String kAsciiCopyIndex("ASCIICopyIndex");
inline constexpr QLatin1String kHtmlCopyIndex("HTMLCopyIndex");
inline constexpr QLatin1String kVkCopyIndex("VKCopyIndex");
inline constexpr QLatin1String kFontName("FontName");
inline constexpr QLatin1String kFontSize("FontSize");

// [WindowPos]: each followed by the screen's name (see app/placement.cpp)
inline constexpr QLatin1String kXPrefix("X");
inline constexpr QLatin1String kYPrefix("Y");
inline constexpr QLatin1String kWasMaximizedPrefix("WasMaximized");

// [Extras]
inline constexpr QLatin1String kAsciiForm("ASCIIForm");
inline constexpr QLatin1String kHtmlForm("HTMLForm");
inline constexpr QLatin1String kVkForm("VKForm");
inline constexpr QLatin1String kDetailsShown("DetailsShown");
inline constexpr QLatin1String kDetailsArea("DetailsArea");
inline constexpr QLatin1String kDetailsFloating("DetailsFloating");

}  // namespace glyphwell::settings_keys
