#include "settings/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>

#include <unistd.h>

#include <exception>
#include <filesystem>

#include "app/main_window.h"
#include "app/placement.h"
#include "files/file_writer.h"
#include "settings/profile_file.h"
#include "settings/read_rules.h"
#include "settings/settings_location.h"
#include "settings/table_font.h"
#include "tables/ansi_qt.h"
#include "tables/table_lists.h"
#include "tables/table_list.h"

namespace glyphwell {

namespace {

const QString kGeneral = QStringLiteral("General");
const QString kCheckboxes = QStringLiteral("Checkboxes");

std::filesystem::path NativePath(const QString& path) { return std::filesystem::path(QFile::encodeName(path).toStdString()); }

std::string ReadText(const AppState& state, const QString& key) { return ToAnsi(ReadSetting(state, kGeneral, key)); }

void ChooseCopyForm(MainWindow& window, TableKind table, const QString& key) {
  QComboBox* box = window.CopyFormBox(table);
  box->setCurrentIndex(ReadCopyIndex(ReadText(window.State(), key), box->count() - 1));
}

TableList* OpenedList(MainWindow& window) {
  const int opened = static_cast<int>(window.State().OpenedTable);
  return IsTableKind(opened) ? window.List(window.State().OpenedTable) : nullptr;
}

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

void LoadSettings(MainWindow& window) {
  AppState& state = window.State();
  const TableKind table = ReadOpenedTable(ReadText(state, QStringLiteral("OpenedTable")));
  const int tab = static_cast<int>(table) - 1;
  // Choosing the tab that is already current raises no change, yet the table switch must run.
  if (window.tsTableSelect->currentIndex() == tab) window.SelectTable();
  else window.tsTableSelect->setCurrentIndex(tab);
  state.OpenedTable = table;

  bool unreadable = false;
  for (QCheckBox* box : window.categoryBoxes) {
    const auto boxState = ReadCheckbox(ToAnsi(ReadSetting(state, kCheckboxes, box->objectName())));
    if (boxState) SetBoxState(box, *boxState);
    else unreadable = true;
  }

  window.SetCopyOnSelect(ReadSwitch(ReadText(state, QStringLiteral("AutoCopy"))));
  window.mnuMinimizeToSystray->setChecked(ReadSwitch(ReadText(state, QStringLiteral("MinimizeToTray"))));
  ChooseCopyForm(window, TableKind::VirtualKey, QStringLiteral("VKCopyIndex"));
  ChooseCopyForm(window, TableKind::Ascii, QStringLiteral("ASCIICopyIndex"));
  ChooseCopyForm(window, TableKind::Html, QStringLiteral("HTMLCopyIndex"));
  ApplyTableFont(window);

  // A box state the box cannot take keeps the box as it was; say so once rather than per box.
  if (unreadable) state.Services.ShowMessage(QStringLiteral("Error while loading settings!"), MessageIcon::Critical);
}

void RestoreSelectedItem(MainWindow& window) {
  TableList* list = OpenedList(window);
  if (!list) return;
  const std::int32_t position = ReadSelectedItem(ReadText(window.State(), QStringLiteral("SelectedItem")));
  const int rows = list->Rows().rowCount();
  if (rows == 0) return;
  list->SelectRow((position >= 1 && position <= rows) ? position - 1 : 0);
}

void SaveSettings(MainWindow& window) {
  AppState& state = window.State();
  // Each step stands alone: one that fails must not keep the others from being saved.
  auto step = [](auto&& action) {
    try {
      action();
    } catch (const std::exception&) {
    }
  };
  step([&] { SaveWindowPlacement(window); });
  step([&] {
    const TableList* list = OpenedList(window);
    if (!list || list->SelectedRow() < 0) return;
    // The row's place in the list, counted from 1, whatever code it holds.
    WriteSetting(state, kGeneral, QStringLiteral("SelectedItem"), QString::number(list->SelectedRow() + 1));
  });
  step([&] {
    for (QCheckBox* box : window.categoryBoxes) {
      WriteSetting(state, kCheckboxes, box->objectName(), QString::number(BoxState(box)));
    }
  });
  step([&] {
    WriteSetting(state, kGeneral, QStringLiteral("AutoCopy"),
                 window.mnuCopyOnSelect->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  });
  step([&] {
    WriteSetting(state, kGeneral, QStringLiteral("VKCopyIndex"), QString::number(window.cmbCopyVK->currentIndex()));
    WriteSetting(state, kGeneral, QStringLiteral("ASCIICopyIndex"), QString::number(window.cmbCopyASCII->currentIndex()));
    WriteSetting(state, kGeneral, QStringLiteral("HTMLCopyIndex"), QString::number(window.cmbCopyHTML->currentIndex()));
  });
}

}  // namespace glyphwell
