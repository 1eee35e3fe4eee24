#pragma once

#include <QFile>
#include <QProcess>
#include <QString>

#include <unistd.h>

// Makes a folder refuse new entries for as long as it lives, for root too: permission bits stop
// an ordinary user, while root needs the immutable flag. Ok() is false where neither works.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(QString path) : path_(std::move(path)) {
    if (::geteuid() != 0) {
      QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
    } else {
      immutable_ = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path_}) == 0;
    }
    QFile probe(path_ + QStringLiteral("/.probe"));
    ok_ = !probe.open(QIODevice::WriteOnly);
    if (!ok_) probe.remove();
  }
  ~ReadOnlyFolder() {
    if (immutable_) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path_});
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  bool Ok() const { return ok_; }

 private:
  QString path_;
  bool immutable_ = false;
  bool ok_ = false;
};
