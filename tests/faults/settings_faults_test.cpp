#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "services/path_text.h"
#include "app/main_window.h"
#include "lookup/copy_form_bar.h"
#include "tables/tables_panel.h"
#include "services/desktop_services.h"
#include "app/startup.h"
#include "read_only_folder.h"
#include "settings/profile_file.h"
#include "support/program_folder.h"
#include "support/list_rows.h"

using namespace glyphwell;

// Start-up and shutdown against settings files and program folders that a user's disk may hold:
// the program must come up, give the messages it always gives, and spoil nothing that was good.
class SettingsFaultsTest : public QObject, protected ProgramFolder {
  Q_OBJECT

  QStringList FolderEntries() const {
    return QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  struct Io {
    qint64 read = 0;
    qint64 written = 0;
  };
  // What this process has read and written through system calls so far.
  static Io ProcessIo() {
    QFile io(QStringLiteral("/proc/self/io"));
    Io result;
    if (!io.open(QIODevice::ReadOnly)) return result;
    for (const QByteArray& line : io.readAll().split('\n')) {
      if (line.startsWith("rchar:")) result.read = line.mid(6).trimmed().toLongLong();
      if (line.startsWith("wchar:")) result.written = line.mid(6).trimmed().toLongLong();
    }
    return result;
  }

 private slots:
  void init() { OpenFolder(); }
  void cleanup() { CloseFolder(); }

  void binaryGarbage_startsOnDefaultsAndKeepsTheBytes() {
    std::mt19937 random(20240611);
    QByteArray garbage(64 * 1024, '\0');
    for (char& byte : garbage) byte = static_cast<char>(random() & 0xFF);
    Put(garbage);

    MainWindow& first = Start();
    QVERIFY(services_.messages.empty());
    QCOMPARE(state_->OpenedTable, TableKind::Ascii);
    for (QCheckBox* box : first.findChildren<QCheckBox*>()) QVERIFY2(box->isChecked(), qPrintable(box->objectName()));
    QCOMPARE(RowCount(first.List(TableKind::Ascii)), 256);
    first.Tables().setCurrentIndex(2);
    Box("chkMouse")->click();
    ExitProgram(first);

    // The program's keys go after the garbage, which stays byte for byte.
    QVERIFY(Content().startsWith(garbage));
    MainWindow& second = Start();
    QCOMPARE(state_->OpenedTable, TableKind::VirtualKey);
    QVERIFY(!Box("chkMouse")->isChecked());
    QVERIFY(services_.messages.empty());
    QVERIFY(RowCount(second.List(TableKind::VirtualKey)) > 0);
  }

  void tenMegabyteFile_isReadAndWrittenWhole() {
    QByteArray content = "[General]\r\nOpenedTable=3\r\n[Padding]\r\n";
    const QByteArray line = QByteArray(990, 'p') + "=value\r\n";
    while (content.size() < 10 * 1024 * 1024) content += line;
    content += "[Checkboxes]\r\nchkMouse=0\r\n";
    Put(content);

    MainWindow& first = Start();
    QCOMPARE(state_->OpenedTable, TableKind::VirtualKey);
    QVERIFY(!Box("chkMouse")->isChecked() && Box("chkVKOEM")->isChecked());
    Box("chkVKOEM")->click();
    ExitProgram(first);

    const QByteArray saved = Content();
    QVERIFY(saved.size() > content.size());
    const qsizetype padding = content.indexOf("[Padding]");
    QVERIFY(saved.contains(content.mid(padding, content.indexOf("[Checkboxes]") - padding)));
    Start();
    QVERIFY(!Box("chkMouse")->isChecked() && !Box("chkVKOEM")->isChecked());
    QVERIFY(services_.messages.empty());
  }

  void megabyteLine_givesAtMost254CharactersAndSurvives() {
    const QByteArray longName = "FontName=" + QByteArray(1024 * 1024, 'W');
    const QByteArray longJunk = QByteArray(1024 * 1024, 'j');  // no "=", no key of ours
    Put("[General]\r\n" + longJunk + "\r\nOpenedTable=2\r\n" + longName + "\r\n[Checkboxes]\r\nchkNumbers=" +
        QByteArray(1024 * 1024, '0'));  // a last line without its end

    MainWindow& window = Start();
    QCOMPARE(state_->OpenedTable, TableKind::Html);
    QCOMPARE(window.List(TableKind::Html)->font().family(), QString(254, QLatin1Char('W')));
    QVERIFY(!Box("chkNumbers")->isChecked());
    ExitProgram(window);

    const QByteArray saved = Content();
    QVERIFY(saved.contains("\r\n" + longJunk + "\r\n"));
    QVERIFY(saved.contains("\r\n" + longName + "\r\n"));
    QVERIFY(saved.contains("\r\nchkNumbers=0\r\n"));
    QVERIFY(services_.messages.empty());
  }

  // A settings.ini that is no file the program can read is passed over for the user's own file,
  // with one message, and left exactly as it is.
  void oddSettingsFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("unreadable") << "unreadable";
    QTest::newRow("link loop") << "loop";
    QTest::newRow("over the size cap") << "large";
  }
  void oddSettingsFile() {
    QFETCH(QString, kind);
    const QByteArray path = QFile::encodeName(Path());
    if (kind == "folder") QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("settings.ini")));
    if (kind == "pipe") QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    if (kind == "zero") QCOMPARE(::symlink("/dev/zero", path.constData()), 0);
    if (kind == "loop") {
      QCOMPARE(::symlink("other.ini", path.constData()), 0);
      QCOMPARE(::symlink("settings.ini", QFile::encodeName(dir_->filePath(QStringLiteral("other.ini"))).constData()), 0);
    }
    // Sparse: its size alone makes it odd, and it costs no disk.
    if (kind == "large") {
      Put("[General]\r\nOpenedTable=2\r\n");
      QCOMPARE(::truncate(path.constData(), static_cast<off_t>(kLargestProfileFile + 1)), 0);
    }
    if (kind == "unreadable") {
      if (::geteuid() == 0) QSKIP("root reads any file");
      Put("[General]\r\nOpenedTable=2\r\n");
      QVERIFY(QFile::setPermissions(Path(), QFileDevice::WriteOwner));
    }
    const QStringList entries = FolderEntries();
    struct stat before {};
    ::lstat(path.constData(), &before);
    QTemporaryDir config;
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString userFile = config.filePath(QStringLiteral("glyphwell/settings.ini"));

    MainWindow& window = Start();
    QCOMPARE(services_.messages.size(), size_t{1});
    QVERIFY(services_.messages.front().text.contains(Path()));
    QVERIFY(services_.messages.front().text.contains(userFile));
    QCOMPARE(PathText(state_->SettingsPath), userFile);
    QCOMPARE(state_->OpenedTable, TableKind::Ascii);
    window.Tables().setCurrentIndex(2);
    Box("chkMouse")->click();
    ExitProgram(window);

    Start();
    qputenv("XDG_CONFIG_HOME", oldConfig);
    QCOMPARE(services_.messages.size(), size_t{2});  // the same one message, once for this start
    QCOMPARE(state_->OpenedTable, TableKind::VirtualKey);
    QVERIFY(!Box("chkMouse")->isChecked());
    const QFileInfo odd(Path());
    if (kind == "folder") QVERIFY(odd.isDir() && QDir(Path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    struct stat info {};
    if (kind == "pipe") QVERIFY(::lstat(path.constData(), &info) == 0 && S_ISFIFO(info.st_mode));
    if (kind == "zero") QCOMPARE(odd.symLinkTarget(), QStringLiteral("/dev/zero"));
    QCOMPARE(FolderEntries(), entries);
    struct stat after {};
    QCOMPARE(::lstat(path.constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_size, before.st_size);
    QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  }

  // A settings.ini that links to a file not made yet: the default file is made where the link
  // points, and the options go there; the link stays.
  void danglingLink_getsItsFileMade() {
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("real")));
    QVERIFY(QFile::link(QStringLiteral("real/settings.ini"), Path()));
    const QString target = dir_->filePath(QStringLiteral("real/settings.ini"));

    MainWindow& window = Start();
    QVERIFY(services_.messages.empty());
    QCOMPARE(QFileInfo(Path()).symLinkTarget(), target);
    QVERIFY(QFileInfo(target).isFile());
    window.Tables().setCurrentIndex(2);
    ExitProgram(window);

    QCOMPARE(QFileInfo(Path()).symLinkTarget(), target);
    QCOMPARE(GetProfileString(PathOf(target), "General", "OpenedTable"), std::string("3"));
    QCOMPARE(FolderEntries(), (QStringList{QStringLiteral("real"), QStringLiteral("settings.ini")}));
  }

  // Two copies on one settings file, each changing something else: whichever ends last keeps the
  // other's change.
  void twoCopies_loseNoChange_data() {
    QTest::addColumn<bool>("firstEndsFirst");
    QTest::newRow("the first ends first") << true;
    QTest::newRow("the second ends first") << false;
  }
  void twoCopies_loseNoChange() {
    QFETCH(bool, firstEndsFirst);
    MainWindow& first = Start();
    FakeServices otherServices;
    AppState otherState(otherServices);
    std::unique_ptr<MainWindow> second = StartProgram(otherState, PathOf(dir_->path()));

    Box("chkSymbols")->click();  // the first copy turns Symbols off
    second->CopyForms().SetForm(TableKind::Ascii, 3);
    if (firstEndsFirst) {
      ExitProgram(first);
      ExitProgram(*second);
    } else {
      ExitProgram(*second);
      ExitProgram(first);
    }
    second.reset();

    Start();
    QVERIFY(!Box("chkSymbols")->isChecked());
    QCOMPARE(window_->CopyForms().Form(TableKind::Ascii), 3);
  }

  // The file is read once for a start and once for a save, and written once for a save, however
  // many keys they take: a megabyte of someone's notes costs a few megabytes of reading, not one
  // read for each of some thirty keys.
  void largeFile_isReadOnceAndWrittenOncePerSave() {
    Start();  // fonts and pictures are loaded once per process; only the settings are counted below
    ExitProgram(*window_);
    const QByteArray program = Content();
    const QByteArray notes = QByteArray("[Notes]\r\n") + QByteArray(1024 * 1024, 'n') + "\r\n";
    Put(program + notes);

    const auto before = ProcessIo();
    MainWindow& window = Start();
    const auto started = ProcessIo();
    ExitProgram(window);
    const auto ended = ProcessIo();
    // Start-up: the load, and the table on show written back as the tab is chosen and as the table
    // is shown (a read each, and one write: the second finds the file already says so).
    QVERIFY2(started.read - before.read < 4 * notes.size(), qPrintable(QString::number(started.read - before.read)));
    QVERIFY2(started.written - before.written < 2 * notes.size(), qPrintable(QString::number(started.written - before.written)));
    // Exit: one read, one write.
    QVERIFY2(ended.read - started.read < 2 * notes.size(), qPrintable(QString::number(ended.read - started.read)));
    QVERIFY2(ended.written - started.written < 2 * notes.size(), qPrintable(QString::number(ended.written - started.written)));
    QVERIFY(Content().endsWith(notes));
  }

  // A program folder whose name is no text: the settings stay beside the program, and nothing
  // goes anywhere else.
  void folderNamedInAnyBytes_keepsItsSettingsBesideTheProgram() {
    const std::filesystem::path folder = PathOf(dir_->path()) / "prog\xff";
    QVERIFY(std::filesystem::create_directory(folder));
    QTemporaryDir config;
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    window_.reset();
    state_ = std::make_unique<AppState>(services_);
    window_ = StartProgram(*state_, folder);
    QCOMPARE(state_->SettingsPath, folder / "settings.ini");
    window_->Tables().setCurrentIndex(1);
    ExitProgram(*window_);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    QCOMPARE(GetProfileString(folder / "settings.ini", "General", "OpenedTable"), std::string("2"));
    QVERIFY(QDir(config.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(PathOf(dir_->path()))) entries.push_back(entry.path());
    QCOMPARE(entries.size(), size_t{1});
    QVERIFY(entries.front() == folder);
    QVERIFY(services_.messages.empty());
  }

  // A kill between writing and renaming leaves a temporary file; the next start clears it away,
  // also beside the file a linked settings.ini leads to.
  void staleTemporaryFiles_goAtTheNextStart_data() {
    QTest::addColumn<bool>("linked");
    QTest::newRow("settings.ini") << false;
    QTest::newRow("settings.ini linked to another folder") << true;
  }
  void staleTemporaryFiles_goAtTheNextStart() {
    QFETCH(bool, linked);
    QString folder = dir_->path();
    if (linked) {
      QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("real")));
      folder = dir_->filePath(QStringLiteral("real"));
      QVERIFY(QFile::link(QStringLiteral("real/settings.ini"), Path()));
    }
    Put(DefaultSettingsText().c_str());
    const QString stale = QDir(folder).filePath(QStringLiteral(".settings.ini.123456.tmp"));
    QFile file(stale);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\r\n");
    file.flush();
    // Old enough that no writer can still be at work on it.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-600), QFileDevice::FileModificationTime));
    file.close();
    Start();
    QVERIFY(!QFileInfo::exists(stale));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("settings.ini")});
  }

  void readOnlyProgramFolder_data() {
    QTest::addColumn<bool>("withFile");
    QTest::newRow("good settings file") << true;
    QTest::newRow("no settings file") << false;
  }
  void readOnlyProgramFolder() {
    QFETCH(bool, withFile);
    const QByteArray good = "[General]\r\nOpenedTable=2\r\nAutoCopy=0\r\n[Checkboxes]\r\nchkSymbols=0\r\n";
    if (withFile) Put(good);
    ReadOnlyFolder readOnly(dir_->path());
    if (!readOnly.Ok()) QSKIP("no way to make a folder read-only here: not root, no chattr or not ext4");

    // Without a file beside the program, the user's configuration folder takes the settings.
    QTemporaryDir config;
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    MainWindow& window = Start();
    qputenv("XDG_CONFIG_HOME", oldConfig);
    QVERIFY(services_.messages.empty());
    if (withFile) {
      QCOMPARE(state_->OpenedTable, TableKind::Html);
      QVERIFY(!Box("chkSymbols")->isChecked());
    } else {
      QCOMPARE(PathText(state_->SettingsPath), config.filePath(QStringLiteral("glyphwell/settings.ini")));
    }
    const std::size_t before = services_.messages.size();
    window.Tables().setCurrentIndex(2);
    window.findChild<QAction*>("mnuMinimizeToSystray")->trigger();
    window.findChild<QAction*>("mnuCopyOnSelect")->trigger();
    Box("chkMouse")->click();
    const bool tray = window.findChild<QAction*>("mnuMinimizeToSystray")->isChecked();
    const bool copy = window.findChild<QAction*>("mnuCopyOnSelect")->isChecked();
    ExitProgram(window);

    QVERIFY(services_.messages.size() == before);
    // The folder takes no new file, so no temporary file either: the file is written where it
    // stands, new keys (the window's place) and values of another length included.
    QCOMPARE(FolderEntries(), withFile ? QStringList{QStringLiteral("settings.ini")} : QStringList{});
    if (!withFile) {
      QCOMPARE(GetProfileString(state_->SettingsPath, "General", "OpenedTable"), std::string("3"));
      return;
    }
    QVERIFY(Content().contains("\r\nXfrmMain="));
    MainWindow& again = Start();
    QVERIFY(services_.messages.size() == before);
    QCOMPARE(state_->OpenedTable, TableKind::VirtualKey);
    QCOMPARE(again.findChild<QAction*>("mnuMinimizeToSystray")->isChecked(), tray);
    QCOMPARE(again.findChild<QAction*>("mnuCopyOnSelect")->isChecked(), copy);
    QVERIFY(!Box("chkMouse")->isChecked() && !Box("chkSymbols")->isChecked());
  }
};

QTEST_MAIN(SettingsFaultsTest)
#include "settings_faults_test.moc"
