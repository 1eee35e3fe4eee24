#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/stat.h>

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
