#include "settings/settings.h"
#include "settings/settings_keys.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <exception>
#include <filesystem>

#include "files/file_writer.h"
#include "services/path_text.h"
#include "tables/ansi_qt.h"

namespace glyphwell {

namespace {


void ShowWriteFailure(const AppState& state) {
  state.Services.ShowMessage(
      QStringLiteral("Unable to write settings! Please check if you have got write permissions to ") +
          PathText(state.SettingsPath) + QStringLiteral("."),
      MessageIcon::Information);
}

}  // namespace

QString ReadSetting(const AppState& state, const QString& section, const QString& key) {
  return StoredSettings(state).Value(section, key);
}

void WriteSetting(const AppState& state, const QString& section, const QString& key, const QString& value) {
  if (state.SettingsPath.empty()) return;  // no place holds the settings this run
  // A refused write (a read-only file or folder) is silent, as the system's own profile writes are;
  // only a write that could not be attempted at all is worth a word to the user.
  try {
    WriteProfileString(state.SettingsPath, ToAnsi(section), ToAnsi(key), ToAnsi(value));
  } catch (const std::exception&) {
    ShowWriteFailure(state);
  }
}

StoredSettings::StoredSettings(const AppState& state) : document_(std::string()) {
  if (state.SettingsPath.empty()) return;  // already reported at start-up
  FileContent content = ReadRegularFile(state.SettingsPath);
  if (content.error) {
    state.Services.ShowMessage(QStringLiteral("Error while reading settings"));
    return;
  }
  document_ = ProfileDocument(std::move(content.bytes));
}

QString StoredSettings::Value(const QString& section, const QString& key) const {
  return FromAnsi(document_.Get(ToAnsi(section), ToAnsi(key)));
}

void WriteDefaultSettings(const AppState& state) {
  if (state.SettingsPath.empty()) return;
  std::error_code ignored;
  // A folder that cannot be made shows as the write's own failure.
  std::filesystem::create_directories(state.SettingsPath.parent_path(), ignored);
  if (WriteFileContent(state.SettingsPath, DefaultSettingsText())) {
    state.Services.ShowMessage(QStringLiteral("Error while creating settings file!"), MessageIcon::Critical);
  }
}

SettingsChoice ChooseSettings(const std::filesystem::path& appFolder) {
  SettingsPlaces places;
#ifdef GLYPHWELL_PACKAGE_BUILD
  places.packageBuild = true;
#endif
  places.programFolder = appFolder;
  places.besideProgram = InspectSettingsFile(appFolder / "settings.ini");
  places.programFolderWritable = ::access(appFolder.c_str(), W_OK) == 0;
  places.xdgConfigHome = qgetenv("XDG_CONFIG_HOME").toStdString();
  places.home = qgetenv("HOME").toStdString();
  if (places.home.empty()) places.home = PathOf(QDir::homePath()).native();
  places.userFile = InspectSettingsFile(UserSettingsFile(places.xdgConfigHome, places.home));
  return ChooseSettingsFile(places);
}

void ReportPassedOverSettings(const AppState& state, const SettingsChoice& choice) {
  if (choice.passedOver.empty()) return;
  const QString problem = QObject::tr("The settings file %1 cannot be used: %2.")
                              .arg(PathText(choice.passedOver), QString::fromStdString(UnusableReason(choice.passedOverError)));
  const QString instead = choice.file.empty()
                              ? QObject::tr("Glyphwell starts with its default settings and keeps no changes this time.")
                              : QObject::tr("Glyphwell keeps its settings in %1 instead; the file itself is left as it is.")
                                    .arg(PathText(choice.file));
  state.Services.ShowMessage(problem + QLatin1Char('\n') + instead, MessageIcon::Warning);
}

void TidySettingsFolder(const AppState& state) {
  if (state.SettingsPath.empty()) return;
  RemoveStaleTemporaryFiles(state.SettingsPath.parent_path());
  // A save through a link makes its temporary file beside the file the link leads to.
  std::string target;
  if (FinalTarget(state.SettingsPath, target)) return;
  const std::filesystem::path folder = std::filesystem::path(target).parent_path();
  if (!folder.empty() && folder != state.SettingsPath.parent_path()) RemoveStaleTemporaryFiles(folder);
}

SettingEntry Entry(const QString& section, const QString& key, const QString& value) {
  return {ToAnsi(section), ToAnsi(key), ToAnsi(value)};
}

void WriteSettings(const AppState& state, const std::vector<SettingEntry>& entries) {
  if (state.SettingsPath.empty()) return;
  try {
    static const SettingsBaseline kNothingLoaded;
    // A file that became unreadable, or a write the system refuses, is passed over as the system's
    // own profile writes pass it over: silently.
    SaveMerged(state.SettingsPath, entries, state.SettingsAtLoad ? *state.SettingsAtLoad : kNothingLoaded);
  } catch (const std::exception&) {
    ShowWriteFailure(state);
  }
}

std::vector<SettingEntry> OptionEntries(const SavedOptions& options) {
  std::vector<SettingEntry> entries;
  // The row's place in the list, counted from 1, whatever code it holds.
  if (options.selectedItem > 0) entries.push_back(Entry(settings_keys::kGeneral, settings_keys::kSelectedItem, QString::number(options.selectedItem)));
  for (const auto& [name, boxState] : options.boxes) entries.push_back(Entry(settings_keys::kCheckboxes, name, QString::number(boxState)));
  entries.push_back(Entry(settings_keys::kGeneral, settings_keys::kAutoCopy, options.autoCopy ? QStringLiteral("1") : QStringLiteral("0")));
  entries.push_back(Entry(settings_keys::kGeneral, settings_keys::kVkCopyIndex, QString::number(options.copyForms[2])));
  entries.push_back(Entry(settings_keys::kGeneral, settings_keys::kAsciiCopyIndex, QString::number(options.copyForms[0])));
  entries.push_back(Entry(settings_keys::kGeneral, settings_keys::kHtmlCopyIndex, QString::number(options.copyForms[1])));
  return entries;
}

}  // namespace glyphwell
