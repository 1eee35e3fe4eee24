#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <exception>
#include <filesystem>

#include "files/file_writer.h"
#include "settings/profile_file.h"
#include "settings/settings_location.h"
#include "tables/ansi_qt.h"

namespace glyphwell {

namespace {

const QString kGeneral = QStringLiteral("General");
const QString kCheckboxes = QStringLiteral("Checkboxes");

std::filesystem::path NativePath(const QString& path) { return std::filesystem::path(QFile::encodeName(path).toStdString()); }

}  // namespace

bool FileExists(const QString& path) {
  if (path.isEmpty() || QFileInfo(path).isDir()) return false;
  QFile file(path);
  return file.open(QIODevice::ReadOnly);
}

QString ReadSetting(const AppState& state, const QString& section, const QString& key) {
  if (!FileExists(state.SettingsPath)) {
    state.Services.ShowMessage(QStringLiteral("Error while reading settings"));
    return {};
  }
  return FromAnsi(GetProfileString(NativePath(state.SettingsPath), ToAnsi(section), ToAnsi(key)));
}

void WriteSetting(const AppState& state, const QString& section, const QString& key, const QString& value) {
  // A refused write (a read-only file or folder) is silent, as the system's own profile writes are;
  // only a write that could not be attempted at all is worth a word to the user.
  try {
    WriteProfileString(NativePath(state.SettingsPath), ToAnsi(section), ToAnsi(key), ToAnsi(value));
  } catch (const std::exception&) {
    state.Services.ShowMessage(
        QStringLiteral("Unable to write settings! Please check if you have got write permissions to ") +
            state.SettingsPath + QStringLiteral("."),
        MessageIcon::Information);
  }
}

void WriteDefaultSettings(const AppState& state) {
  // A folder that cannot be made shows as the write's own failure.
  QDir().mkpath(QFileInfo(state.SettingsPath).absolutePath());
  if (WriteFileContent(NativePath(state.SettingsPath), DefaultSettingsText())) {
    state.Services.ShowMessage(QStringLiteral("Error while creating settings file!"), MessageIcon::Critical);
  }
}

QString ChooseSettingsPath(const QString& appFolder) {
  SettingsPlaces places;
#ifdef GLYPHWELL_PACKAGE_BUILD
  places.packageBuild = true;
#endif
  places.programFolder = NativePath(appFolder);
  const QFileInfo beside(appFolder + QStringLiteral("settings.ini"));
  places.fileBesideProgram = beside.exists() && !beside.isDir();
  places.programFolderWritable = ::access(QFile::encodeName(appFolder).constData(), W_OK) == 0;
  places.xdgConfigHome = qgetenv("XDG_CONFIG_HOME").toStdString();
  places.home = QFile::encodeName(QDir::homePath()).toStdString();
  return QDir::toNativeSeparators(QFile::decodeName(ChooseSettingsFile(places).native().c_str()));
}

void SaveOptions(const AppState& state, const SavedOptions& options) {
  auto step = [](auto&& action) {
    try {
      action();
    } catch (const std::exception&) {
    }
  };
  step([&] {
    // The row's place in the list, counted from 1, whatever code it holds.
    if (options.selectedItem > 0) WriteSetting(state, kGeneral, QStringLiteral("SelectedItem"), QString::number(options.selectedItem));
  });
  step([&] {
    for (const auto& [name, boxState] : options.boxes) WriteSetting(state, kCheckboxes, name, QString::number(boxState));
  });
  step([&] { WriteSetting(state, kGeneral, QStringLiteral("AutoCopy"), options.autoCopy ? QStringLiteral("1") : QStringLiteral("0")); });
  step([&] {
    WriteSetting(state, kGeneral, QStringLiteral("VKCopyIndex"), QString::number(options.copyForms[2]));
    WriteSetting(state, kGeneral, QStringLiteral("ASCIICopyIndex"), QString::number(options.copyForms[0]));
    WriteSetting(state, kGeneral, QStringLiteral("HTMLCopyIndex"), QString::number(options.copyForms[1]));
  });
}

}  // namespace glyphwell
