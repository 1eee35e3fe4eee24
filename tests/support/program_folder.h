#pragma once

#include <QCheckBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <memory>

#include "app/main_window.h"
#include "app/startup.h"
#include "services/path_text.h"
#include "support/fake_services.h"
#include "tables/table_list.h"

namespace glyphwell {

// Which row start-up leaves chosen: the one the settings restore, or none, so that a test sees
// only what its own actions select.
enum class StartSelection { Restored, Cleared };

// The program started the way it starts, through Main(), on the desktop STATE was made with, from
// FOLDER, whose settings.ini the start reads and which the caller keeps.
inline std::unique_ptr<MainWindow> StartProgram(AppState& state, const std::filesystem::path& folder,
                                                StartSelection selection = StartSelection::Restored) {
  std::unique_ptr<MainWindow> window = Main(state, folder);
  if (selection == StartSelection::Cleared) window->List(TableKind::Ascii)->selectionModel()->clear();
  return window;
}

// The same from a fresh folder of the program's own that goes with the window: the program then
// starts on its default settings.
inline std::unique_ptr<MainWindow> StartProgram(AppState& state, StartSelection selection = StartSelection::Restored) {
  struct Folder : QObject {
    QTemporaryDir dir;
  };
  auto* folder = new Folder;
  std::unique_ptr<MainWindow> window = StartProgram(state, PathOf(folder->dir.path()), selection);
  folder->setParent(window.get());
  return window;
}

// A folder of the test's own to start the program from, with its settings.ini at hand and a fake
// desktop, which records every message box instead of showing it.
// OpenFolder() belongs in the test's init(), CloseFolder() in its cleanup().
class ProgramFolder {
 protected:
  std::unique_ptr<QTemporaryDir> dir_;
  FakeServices services_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<MainWindow> window_;

  void OpenFolder() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    services_ = FakeServices();
  }
  void CloseFolder() {
    window_.reset();
    state_.reset();
    dir_.reset();
  }

  QString Path() const { return dir_->filePath(QStringLiteral("settings.ini")); }
  QByteArray Content() const {
    QFile file(Path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void Put(const QByteArray& content) {
    QFile file(Path());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
  }
  // Start-up from the test's folder, or from FOLDER when given, as a new run of the program.
  MainWindow& Start(const QString& folder = {}) {
    window_.reset();
    state_ = std::make_unique<AppState>(services_);
    window_ = StartProgram(*state_, PathOf(folder.isEmpty() ? dir_->path() : folder));
    return *window_;
  }
  QCheckBox* Box(const char* name) { return window_->findChild<QCheckBox*>(name); }
};

}  // namespace glyphwell
