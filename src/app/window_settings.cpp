/*
 * Moves the main window's options between the settings file and the window. At start,
 * LoadSettings, RestoreDetailsPlacement and RestoreSelectedItem read one StoredSettings.
 * RestoreSelectedItem depends on the OpenedTable that LoadSettings sets and on the rows already
 * being built. At shutdown, SettingsToSave gathers every entry into one list and SaveSettings
 * writes it. SavedAtStart compares against the baseline in state.SettingsAtLoad, so it can tell
 * which keys the file had when it was loaded.
 */
#include "app/window_settings.h"

#include <exception>
#include <optional>
#include <string>

#include "app/main_window.h"
#include "app/placement.h"
#include "lookup/copy_form_bar.h"
#include "settings/read_rules.h"
#include "settings/settings.h"
#include "settings/table_font.h"
#include "settings/settings_keys.h"
#include "tables/ansi_qt.h"
#include "tables/category_panel.h"
#include "tables/table_list.h"
#include "tables/tables_panel.h"
#include "unicode/collect_panel.h"
#include "unicode/kept_characters.h"
#include "unicode/unicode_list.h"

namespace glyphwell {

namespace {

// [Extras]: the view open at shutdown ("unicode", else the table of OpenedTable), and the Unicode
// view's copy form and selected code point (hexadecimal).
const QLatin1String kOpenedView("OpenedView");
const QLatin1String kUnicodeForm("UnicodeForm");
const QLatin1String kUnicodeSelected("UnicodeSelected");
const QLatin1String kUnicodeView("unicode");
const QLatin1String kTablesView("tables");


// Pairs a table with the [Extras] key of its named copy form, so that loading and saving walk the
// same three pairs.
struct NamedFormKey {
  TableKind table;
  QLatin1String key;
};
constexpr NamedFormKey kNamedFormKeys[] = {
    {TableKind::Ascii, settings_keys::kAsciiForm}, {TableKind::Html, settings_keys::kHtmlForm}, {TableKind::VirtualKey, settings_keys::kVkForm}};

// Before the load baseline exists, this is false, so no key counts as once saved; names are
// compared in their ANSI form, as the baseline holds them.
bool SavedAtStart(const AppState& state, const QString& section, const QString& key) {
  if (!state.SettingsAtLoad) return false;
  const std::string s = ToAnsi(section);
  const std::string k = ToAnsi(key);
  for (const auto& entry : state.SettingsAtLoad->entries) {
    if (entry.section == s && entry.key == k) return true;
  }
  return false;
}

std::string ReadText(const StoredSettings& stored, const QString& key) { return ToAnsi(stored.Value(settings_keys::kGeneral, key)); }

// The highest index this table's bar offers, FormCount - 1, is passed to ReadCopyIndex along with
// the stored text.
void ChooseCopyForm(MainWindow& window, const StoredSettings& stored, TableKind table, const QString& key) {
  CopyFormBar& forms = window.CopyForms();
  forms.SetForm(table, ReadCopyIndex(ReadText(stored, key), forms.FormCount(table) - 1));
}

// Null when OpenedTable holds no valid table kind, which leaves selection restore and save with no
// list to use.
TableList* OpenedList(MainWindow& window) {
  const int opened = static_cast<int>(window.State().OpenedTable);
  return IsTableKind(opened) ? window.List(window.State().OpenedTable) : nullptr;
}

}  // namespace

void LoadSettings(MainWindow& window) { LoadSettings(window, StoredSettings(window.State())); }

void LoadSettings(MainWindow& window, const StoredSettings& stored) {
  AppState& state = window.State();
  const TableKind table = ReadOpenedTable(ReadText(stored, settings_keys::kOpenedTable));
  // Table kinds count from 1 and tabs from 0: kind 1 is tab 0.
  const int tab = static_cast<int>(table) - 1;
  // Choosing the tab that is already current raises no change, yet the table switch must run.
  if (window.Tables().currentIndex() == tab) window.SelectTable();
  else window.Tables().setCurrentIndex(tab);
  state.OpenedTable = table;

  // Collected across all boxes so that a file with several bad box states shows the error only
  // once.
  bool unreadable = false;
  CategoryPanel& categories = window.CategoryBoxes();
  for (const QString& box : categories.BoxNames()) {
    const auto boxState = ReadCheckbox(ToAnsi(stored.Value(settings_keys::kCheckboxes, box)));
    if (boxState) categories.SetState(box, *boxState);
    else unreadable = true;
  }

  window.SetCopyOnSelect(ReadSwitch(ReadText(stored, settings_keys::kAutoCopy)));
  window.SetMinimizeToTray(ReadSwitch(ReadText(stored, settings_keys::kMinimizeToTray)));
  ChooseCopyForm(window, stored, TableKind::VirtualKey, settings_keys::kVkCopyIndex);
  ChooseCopyForm(window, stored, TableKind::Ascii, settings_keys::kAsciiCopyIndex);
  ChooseCopyForm(window, stored, TableKind::Html, settings_keys::kHtmlCopyIndex);
  // A blank value leaves that table without a named form.
  for (const NamedFormKey& named : kNamedFormKeys) {
    const QString key = stored.Value(settings_keys::kExtras, named.key).trimmed();
    if (!key.isEmpty()) window.CopyForms().SetNamedForm(named.table, key.toStdString());
  }
  window.Tables().SetListFont(StoredTableFont(stored));
  window.Kept().Load(stored);
  if (const QString form = stored.Value(settings_keys::kExtras, kUnicodeForm).trimmed(); !form.isEmpty()) {
    window.CopyForms().SetUnicodeForm(form.toStdString());
  }
  // The Unicode data is read at start only when the view opens with it.
  if (stored.Value(settings_keys::kExtras, kOpenedView).trimmed().compare(kUnicodeView, Qt::CaseInsensitive) == 0) {
    window.OpenUnicodeView();
    bool ok = false;
    // Read as hexadecimal, so "1F600" selects U+1F600; text that does not parse leaves the
    // selection alone.
    const uint selected = stored.Value(settings_keys::kExtras, kUnicodeSelected).trimmed().toUInt(&ok, 16);
    if (ok) window.Unicode()->SelectCodePoint(static_cast<char32_t>(selected));
  }

  // A box state the box cannot take keeps the box as it was; say so once rather than per box.
  if (unreadable) state.Services.ShowMessage(QStringLiteral("Error while loading settings!"), MessageIcon::Critical);
}

void RestoreDetailsPlacement(MainWindow& window, const StoredSettings& stored) {
  MainWindow::DetailsPlace details;
  const QString shown = stored.Value(settings_keys::kExtras, settings_keys::kDetailsShown);
  // A missing or blank value keeps the default visibility that DetailsPlace starts with.
  if (!shown.trimmed().isEmpty()) details.shown = ReadSwitch(ToAnsi(shown));
  if (const QString area = stored.Value(settings_keys::kExtras, settings_keys::kDetailsArea).trimmed(); !area.isEmpty()) details.area = area;
  details.floating = ReadSwitch(ToAnsi(stored.Value(settings_keys::kExtras, settings_keys::kDetailsFloating)));
  window.SetDetailsPlacement(details);
  // The window opens at its least size, which the pane's place has just changed.
  window.resize(window.minimumSize());
}

void RestoreSelectedItem(MainWindow& window) { RestoreSelectedItem(window, StoredSettings(window.State())); }

void RestoreSelectedItem(MainWindow& window, const StoredSettings& stored) {
  TableList* list = OpenedList(window);
  if (!list) return;
  // The stored position counts from 1. A value of 0, or one beyond the last row, selects the first
  // row: with 3 rows, 5 gives row 0 and 2 gives row 1.
  const std::int32_t position = ReadSelectedItem(ReadText(stored, settings_keys::kSelectedItem));
  const int rows = list->Rows().rowCount();
  // An empty list has no row to select, not even the first.
  if (rows == 0) return;
  list->SelectRow((position >= 1 && position <= rows) ? position - 1 : 0);
}

std::vector<SettingEntry> SettingsToSave(MainWindow& window) {
  std::vector<SettingEntry> entries;
  // The placement goes on its own: a failure there must not keep the options from being saved.
  try {
    entries = PlacementEntries(window);
  } catch (const std::exception&) {
  }
  SavedOptions options;
  const TableList* list = OpenedList(window);
  // Saved counting from 1 to match what RestoreSelectedItem reads; with no selection the option
  // stays at its default.
  if (list && list->SelectedRow() >= 0) options.selectedItem = list->SelectedRow() + 1;
  options.boxes = window.CategoryBoxes().StatesInWalkOrder();
  options.autoCopy = window.CopyOnSelect();
  for (TableKind table : {TableKind::Ascii, TableKind::Html, TableKind::VirtualKey}) {
    // Slot table - 1, following the same numbering from 1 used for tabs.
    options.copyForms[static_cast<std::size_t>(table) - 1] = window.CopyForms().Form(table);
  }
  const std::vector<SettingEntry> optionEntries = OptionEntries(options);
  entries.insert(entries.end(), optionEntries.begin(), optionEntries.end());
  const MainWindow::DetailsPlace details = window.DetailsPlacement();
  // Switches are written as "1" or "0".
  entries.push_back(Entry(settings_keys::kExtras, settings_keys::kDetailsShown, details.shown ? QStringLiteral("1") : QStringLiteral("0")));
  entries.push_back(Entry(settings_keys::kExtras, settings_keys::kDetailsArea, details.area));
  entries.push_back(Entry(settings_keys::kExtras, settings_keys::kDetailsFloating, details.floating ? QStringLiteral("1") : QStringLiteral("0")));
  entries.push_back(Entry(settings_keys::kExtras, kOpenedView, window.UnicodeOpen() ? QString(kUnicodeView) : QString(kTablesView)));
  // Unicode() is null until the view has been opened, so its form and code point are saved only
  // after that.
  if (window.Unicode()) {
    entries.push_back(Entry(settings_keys::kExtras, kUnicodeForm, QString::fromStdString(window.CopyForms().UnicodeForm())));
    if (const std::optional<char32_t> selected = window.Unicode()->SelectedCodePoint()) {
      // Uppercase hexadecimal, so U+1F600 is written as "1F600", the form LoadSettings reads back
      // in base 16.
      entries.push_back(Entry(settings_keys::kExtras, kUnicodeSelected, QString::number(static_cast<uint>(*selected), 16).toUpper()));
    }
  }
  for (SettingEntry& entry : window.Kept().SettingsToSave()) entries.push_back(std::move(entry));
  // The characters to copy are read when the Unicode view is first shown; unread, they stay as they are.
  if (const CollectPanel* collect = window.Collect()) {
    for (SettingEntry& entry : collect->SettingsToSave()) entries.push_back(std::move(entry));
  }
  // A named form goes in; one chosen no longer is cleared; a file that never had one gets no key.
  for (const NamedFormKey& named : kNamedFormKeys) {
    const QString key = named.key;
    const std::optional<std::string> form = window.CopyForms().NamedForm(named.table);
    // A cleared form is written as an empty value, overwriting the one the file held at start.
    if (form || SavedAtStart(window.State(), settings_keys::kExtras, key)) {
      entries.push_back(Entry(settings_keys::kExtras, key, QString::fromStdString(form.value_or(std::string()))));
    }
  }
  return entries;
}

// Rebuilds the entries from the window as it stands at this call.
void SaveSettings(MainWindow& window) { WriteSettings(window.State(), SettingsToSave(window)); }

}  // namespace glyphwell
