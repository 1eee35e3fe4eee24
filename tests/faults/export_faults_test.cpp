#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "services/app_state.h"
#include "export/export_table_dialog.h"
#include "read_only_folder.h"
#include "support/controls.h"
#include "support/fake_services.h"

using namespace glyphwell;

namespace {

mode_t FileType(const QString& path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

QStringList Entries(const QString& folder, const QString& pattern = QStringLiteral("*")) {
  return QDir(folder).entryList({pattern}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Reads a FIFO as a slow consumer does: the pipe's buffer cut to one page, and a page taken every
// `pace`, up to `pages` pages; after those it reads nothing more. Opened at once, so that an
// export finds its reader there.
class SlowReader {
 public:
  SlowReader(const QString& path, std::chrono::milliseconds pace, int pages)
      : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    if (fd_ < 0) return;
    ::fcntl(fd_, F_SETPIPE_SZ, 4096);
    thread_ = std::thread([this, pace, pages] { Read(pace, pages); });
  }
  ~SlowReader() { Stop(); }
  bool Ok() const { return fd_ >= 0; }
  std::size_t Count() const { return count_; }
  // Stops reading; what was read until then.
  std::string Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    return received_;
  }

 private:
  void Read(std::chrono::milliseconds pace, int pages) {
    for (int page = 0; page < pages && !stop_;) {
      for (auto slept = std::chrono::milliseconds(0); slept < pace && !stop_; slept += std::chrono::milliseconds(5)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      char buffer[4096];
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n > 0) {
        received_.append(buffer, static_cast<std::size_t>(n));
        count_ = received_.size();
        ++page;
      } else if (n == 0 && !received_.empty()) {
        return;  // the writer has closed its end
      }
    }
  }

  int fd_;
  std::thread thread_;
  std::atomic<bool> stop_ = false;
  std::atomic<std::size_t> count_ = 0;
  std::string received_;
};

std::string TextExportOfAscii() {
  std::ostringstream out;
  WriteTextExport(out, ExportChoices{});
  return out.str();
}

}  // namespace

// Exports to targets that cannot take the file: the dialog reports the platform's error number and
// description, stays open, and leaves neither a partial file nor a temporary one behind.
class ExportFaultsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> folder_;
  FakeServices services_;
  std::unique_ptr<AppState> state_;

  // Exports the ASCII table as text to the save dialog's answer; the error number the dialog reported, or 0.
  int ExportAndReadError() {
    ExportTableDialog dialog(*state_, [] { return BoxStates{}; }, nullptr);  // the whole table: no box counts
    dialog.show();
    Control<QRadioButton>(&dialog, "optTXT")->setChecked(true);
    QTest::mouseClick(Control<QPushButton>(&dialog, "cmdExport"), Qt::LeftButton);
    if (!dialog.isVisible()) qWarning("the dialog closed after a failed export");
    if (services_.messages.size() != 1) return 0;
    static const QRegularExpression report(
        QStringLiteral("^Error has happened while exporting table. \r\n\r\n(\\d+) - (.+)$"));
    const auto match = report.match(services_.messages.front().text);
    if (!match.hasMatch() || services_.messages.front().buttons != MessageButtons::Ok) return 0;
    const int number = match.captured(1).toInt();
    // The description is the platform's own for that number.
    if (match.captured(2) != QString::fromLocal8Bit(std::strerror(number))) return 0;
    return dialog.isVisible() ? number : 0;
  }

  QString MakePipe() {
    const QString path = folder_->filePath(QStringLiteral("pipe"));
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
  }

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    services_ = FakeServices();
    state_ = std::make_unique<AppState>(services_);
    state_->OpenedTable = TableKind::Ascii;
  }
  void cleanup() {
    QVERIFY2(services_.opened.isEmpty(), "a failed export offered to open its file");
    state_.reset();
    folder_.reset();
  }

  // A device or pipe is written as it stands: never swapped for a file, nothing made beside it.
  void deviceOrPipeTarget_reportsAndStaysWhatItWas() {
    if (FileType(QStringLiteral("/dev/full")) != S_IFCHR) QSKIP("this system has no /dev/full device");
    services_.saveAnswer = QStringLiteral("/dev/full");
    QCOMPARE(ExportAndReadError(), ENOSPC);
    QCOMPARE(services_.messages.front().text,
             QStringLiteral("Error has happened while exporting table. \r\n\r\n28 - No space left on device"));
    QCOMPARE(FileType(QStringLiteral("/dev/full")), mode_t{S_IFCHR});
    QCOMPARE(Entries(QStringLiteral("/dev"), QStringLiteral("*full*")), QStringList{QStringLiteral("full")});

    // A pipe that nobody reads fails at once rather than hanging the program.
    services_.messages.clear();
    services_.saveAnswer = folder_->filePath(QStringLiteral("pipe"));
    QVERIFY(::mkfifo(QFile::encodeName(services_.saveAnswer).constData(), 0600) == 0);
    QCOMPARE(ExportAndReadError(), ENXIO);
    QCOMPARE(FileType(services_.saveAnswer), mode_t{S_IFIFO});
    QCOMPARE(Entries(folder_->path()), QStringList{QStringLiteral("pipe")});
  }

  // A reader that takes a page at a time leaves the window answering while the export goes to it:
  // events are handled before the reader has had it all, and it gets every byte.
  void slowPipe_windowAnswersWhileItWrites() {
    services_.saveAnswer = MakePipe();
    SlowReader reader(services_.saveAnswer, std::chrono::milliseconds(150), 1000);
    QVERIFY(reader.Ok());
    const std::string expected = TextExportOfAscii();
    int eventsWhileWriting = 0;
    qint64 longestStall = 0;
    QElapsedTimer sinceLast;
    QTimer tick;
    connect(&tick, &QTimer::timeout, [&] {
      longestStall = std::max(longestStall, sinceLast.restart());
      if (reader.Count() > 0 && reader.Count() < expected.size()) ++eventsWhileWriting;
    });
    tick.start(10);
    sinceLast.start();
    ExportTableDialog dialog(*state_, [] { return BoxStates{}; }, nullptr);
    dialog.show();
    QTest::mouseClick(Control<QPushButton>(&dialog, "cmdExport"), Qt::LeftButton);
    tick.stop();
    qInfo("longest stall of the event loop: %lld ms", std::max(longestStall, sinceLast.elapsed()));
    QCOMPARE(services_.messages.size(), 1u);
    QVERIFY(services_.messages.front().text.startsWith(QStringLiteral("Export to ")));
    QVERIFY(eventsWhileWriting > 0);
    QCOMPARE(reader.Stop(), expected);
  }

  // A reader that stops taking anything: Cancel in the progress window, or closing the dialog, ends
  // the export with no message, the dialog still open and ready, and the reader left with part of it.
  void stalledPipe_cancelStopsTheExport_data() {
    QTest::addColumn<bool>("fromProgress");
    QTest::newRow("Cancel in the progress window") << true;
    QTest::newRow("Escape in the dialog") << false;
  }
  void stalledPipe_cancelStopsTheExport() {
    QFETCH(bool, fromProgress);
    services_.saveAnswer = MakePipe();
    SlowReader reader(services_.saveAnswer, std::chrono::milliseconds(10), 1);
    QVERIFY(reader.Ok());
    ExportTableDialog dialog(*state_, [] { return BoxStates{}; }, nullptr);
    dialog.show();
    bool cancelled = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
      if (cancelled || reader.Count() == 0) return;
      if (!fromProgress) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        cancelled = true;
      } else if (auto* progress = dialog.findChild<QProgressDialog*>(); progress && progress->isVisible()) {
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        cancelled = true;
      }
    });
    watch.start(20);
    QTest::mouseClick(Control<QPushButton>(&dialog, "cmdExport"), Qt::LeftButton);
    watch.stop();
    QVERIFY(cancelled);
    QVERIFY(services_.messages.empty());
    QVERIFY(dialog.isVisible());
    QVERIFY(Control<QPushButton>(&dialog, "cmdExport")->isEnabled());
    QVERIFY(!dialog.findChild<QProgressDialog*>());
    const std::string received = reader.Stop();
    QVERIFY(!received.empty() && received.size() < TextExportOfAscii().size());
    QCOMPARE(FileType(services_.saveAnswer), mode_t{S_IFIFO});
  }

  // A folder of the kernel's that takes no new file, whoever asks.
  void systemFolderTarget_reportsAndWritesNothing() {
    if (FileType(QStringLiteral("/sys")) != S_IFDIR) QSKIP("this system has no /sys");
    services_.saveAnswer = QStringLiteral("/sys/asciitable.txt");
    const int number = ExportAndReadError();
    const QString shown = services_.messages.empty() ? QString() : services_.messages.front().text;
    QVERIFY2(number == EACCES || number == EROFS || number == EPERM, qPrintable(shown));
    QVERIFY(Entries(QStringLiteral("/sys"), QStringLiteral("*asciitable*")).isEmpty());
  }

  // The folder takes no new file, yet the file in it may be written: the export lands there.
  void readOnlyFolder_writesTheFileWhereItStands() {
    const QString target = folder_->filePath(QStringLiteral("asciitable.txt"));
    {
      QFile earlier(target);
      QVERIFY(earlier.open(QIODevice::WriteOnly));
      earlier.write(QByteArray(100000, 'x'));  // longer than the export: nothing of it may remain
    }
    ReadOnlyFolder readOnly(folder_->path());
    if (!readOnly.Ok()) QSKIP("no way to make a folder read-only here: not root, no chattr or not ext4");
    services_.saveAnswer = target;
    QCOMPARE(ExportAndReadError(), 0);
    QCOMPARE(services_.messages.size(), 1u);
    QVERIFY(services_.messages.front().text.startsWith(QStringLiteral("Export to ") + target +
                                                       QStringLiteral(" done!")));
    QFile written(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray content = written.readAll();
    QVERIFY(content.startsWith("ASCII Table generated by") && !content.contains(QByteArray(11, 'x')));
    QCOMPARE(Entries(folder_->path()), QStringList{QStringLiteral("asciitable.txt")});
  }
};

QTEST_MAIN(ExportFaultsTest)
#include "export_faults_test.moc"
