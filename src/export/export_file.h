#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <string>

class QEventLoop;
class QProgressDialog;
class QWidget;

namespace glyphwell {

// The platform's own error number and description of a failed file operation; number 0 is success.
struct FileError {
  int number = 0;
  QString description;
  explicit operator bool() const { return number != 0; }
};

// Writes a whole file on a thread of its own while the caller's events go on, so that a target that
// takes its bytes slowly (a pipe, a device, a stalled network folder) leaves every window answering.
// Once the write lasts, a progress window over the owner shows how far it got and offers Cancel.
class BackgroundFileWrite : public QObject {
  Q_OBJECT

 public:
  explicit BackgroundFileWrite(QWidget* owner);
  ~BackgroundFileWrite() override;  // a write still going is cancelled and waited for

  // Makes the bytes the whole content of the file at path, by the rules of WriteFileContent, and
  // returns once the write has ended; a cancelled write gives ECANCELED. One write at a time.
  FileError Run(const QString& path, std::string bytes);
  bool Running() const { return job_ != nullptr; }
  // The write stops at its next step and Run gives ECANCELED; nothing while none runs.
  void Cancel();

 private:
  struct Job;
  void ShowProgress();
  void Finished();

  QWidget* owner_;
  std::unique_ptr<Job> job_;
  QEventLoop* loop_ = nullptr;
  QProgressDialog* progress_ = nullptr;
  QString path_;
};

}  // namespace glyphwell
