#include "export/export_file.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

#include "files/file_writer.h"
#include "services/path_text.h"
#include "services/product_text.h"
#include "product.h"

namespace glyphwell {

namespace {

// A write that ends sooner shows no progress window at all, so a file on a local disk flashes nothing.
constexpr int kProgressDelayMs = 400;
constexpr int kProgressIntervalMs = 100;

FileError ErrorOf(int number) {
  if (number == 0) return {};
  return {number, QString::fromLocal8Bit(std::strerror(number))};
}

}  // namespace

// What the writing thread and the window share: set by one side, read by the other.
struct BackgroundFileWrite::Job {
  std::atomic<bool> cancel = false;
  std::atomic<std::size_t> written = 0;
  std::size_t total = 0;
  std::error_code result;  // read once the thread has been joined
  std::thread thread;
};

BackgroundFileWrite::BackgroundFileWrite(QWidget* owner) : owner_(owner) {}

BackgroundFileWrite::~BackgroundFileWrite() {
  if (!job_) return;
  job_->cancel = true;
  if (job_->thread.joinable()) job_->thread.join();
}

FileError BackgroundFileWrite::Run(const QString& path, std::string bytes) {
  if (job_) return ErrorOf(EBUSY);
  job_ = std::make_unique<Job>();
  Job& job = *job_;
  job.total = bytes.size();
  path_ = path;
  job.thread = std::thread([this, &job, target = PathOf(path), bytes = std::move(bytes)] {
    WriteOptions options;
    // The user sees the write going on and may cancel it: a reader that waits on a person, as a
    // pager does, may take as long as that person does.
    options.stallLimit = std::chrono::milliseconds::max();
    options.progress = [&job](std::size_t written) {
      job.written = written;
      return !job.cancel;
    };
    job.result = WriteFileContent(target, bytes, options);
    // Delivered on the window's thread; dropped if this object is gone by then.
    QMetaObject::invokeMethod(this, &BackgroundFileWrite::Finished, Qt::QueuedConnection);
  });

  QEventLoop loop;
  loop_ = &loop;
  QTimer showProgress;
  showProgress.setSingleShot(true);
  connect(&showProgress, &QTimer::timeout, this, &BackgroundFileWrite::ShowProgress);
  showProgress.start(kProgressDelayMs);
  QTimer followProgress;
  connect(&followProgress, &QTimer::timeout, this, [this] {
    if (progress_ && job_) progress_->setValue(static_cast<int>(job_->written / 1024));
  });
  followProgress.start(kProgressIntervalMs);
  loop.exec();
  loop_ = nullptr;

  // The loop also ends when the program quits: a write still going must not outlive what it was for.
  // One that has finished has its result already.
  job.cancel = true;
  job.thread.join();
  delete progress_;
  progress_ = nullptr;
  const FileError error = ErrorOf(job.result.value());
  job_.reset();
  return error;
}

void BackgroundFileWrite::Cancel() {
  if (!job_) return;
  job_->cancel = true;
  if (progress_) progress_->setLabelText(tr("Cancelling the export to %1…").arg(path_));
}

void BackgroundFileWrite::Finished() {
  if (loop_) loop_->quit();
}

void BackgroundFileWrite::ShowProgress() {
  if (!job_ || progress_) return;
  const int kilobytes = static_cast<int>((job_->total + 1023) / 1024);
  progress_ = new QProgressDialog(tr("Exporting to %1…").arg(path_), tr("&Cancel"), 0, kilobytes, owner_);
  progress_->setObjectName("dlgExportProgress");
  progress_->setWindowTitle(ProductText(kProductName));
  progress_->setWindowModality(Qt::WindowModal);
  progress_->setAutoClose(false);
  progress_->setAutoReset(false);
  progress_->setMinimumDuration(0);
  connect(progress_, &QProgressDialog::canceled, this, &BackgroundFileWrite::Cancel);
  progress_->setValue(static_cast<int>(job_->written / 1024));
  progress_->show();
}

}  // namespace glyphwell
