#pragma once

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include "app/main_window.h"
#include "app/messages.h"
#include "app/startup.h"

namespace glyphwell {

// The program started the way it starts, from a folder of the test's own, with that folder's
// settings.ini at hand and every message box recorded (and answered Ok) instead of shown.
// OpenFolder() belongs in the test's init(), CloseFolder() in its cleanup().
class ProgramFolder {
 protected:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<MainWindow> window_;
  std::vector<MessageRecord> messages_;

  void OpenFolder() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    messages_.clear();
    SetMessageHook([this](const MessageRecord& record) {
      messages_.push_back(record);
      return MessageAnswer::Ok;
    });
  }
  void CloseFolder() {
    window_.reset();
    state_.reset();
    SetMessageHook({});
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
    state_ = std::make_unique<AppState>();
    window_ = Main(*state_, folder.isEmpty() ? dir_->path() : folder);
    return *window_;
  }
  QCheckBox* Box(const char* name) { return window_->findChild<QCheckBox*>(name); }
};

}  // namespace glyphwell
