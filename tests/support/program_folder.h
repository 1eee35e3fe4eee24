#pragma once

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "app/main_window.h"
#include "app/startup.h"
#include "support/fake_services.h"

namespace glyphwell {

// The program started the way it starts, from a folder of the test's own, with that folder's
// settings.ini at hand and a fake desktop, which records every message box instead of showing it.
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
  // Start-up from the test's folder, or from FOLDER when given.
  MainWindow& Start(const QString& folder = {}) {
    window_.reset();
    state_ = std::make_unique<AppState>(services_);
    window_ = Main(*state_, folder.isEmpty() ? dir_->path() : folder);
    return *window_;
  }
  QCheckBox* Box(const char* name) { return window_->findChild<QCheckBox*>(name); }
};

}  // namespace glyphwell
