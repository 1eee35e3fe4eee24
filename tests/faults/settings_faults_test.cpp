#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <random>
#include <vector>

#include "app/main_window.h"
#include "tables/tables_panel.h"
#include "services/desktop_services.h"
#include "app/startup.h"
#include "read_only_folder.h"
#include "settings/profile_file.h"
#include "support/program_folder.h"
#include "support/list_rows.h"

using namespace glyphwell;

// Start-up and shutdown against settings files and program folders that a user's disk may hold:
// the program must come up, say what the documented messages say, and spoil nothing that was good.
class SettingsFaultsTest : public QObject, protected ProgramFolder {
  Q_OBJECT

  QStringList FolderEntries() const {
    return QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  // Everything after the first message is a failed read, the only other message those starts give.
  void VerifyOnlyReadErrorsAfter(std::size_t first) {
    for (std::size_t i = first; i < services_.messages.size(); ++i) {
      QCOMPARE(services_.messages[i].text, QStringLiteral("Error while reading settings"));
    }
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

  void settingsFileIsAFolder_reportsAndLeavesTheFolderAlone() {
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("settings.ini")));
    MainWindow& window = Start();
    QVERIFY(!services_.messages.empty());
    QCOMPARE(services_.messages.front().text, QStringLiteral("Error while creating settings file!"));
    QCOMPARE(services_.messages.front().icon, MessageIcon::Critical);
    VerifyOnlyReadErrorsAfter(1);
    QVERIFY(services_.messages.size() > 20);
    QCOMPARE(state_->OpenedTable, TableKind::Ascii);

    const std::size_t before = services_.messages.size();
    window.Tables().setCurrentIndex(1);
    ExitProgram(window);
    // A write the system refuses says nothing; reads around it still say theirs.
    VerifyOnlyReadErrorsAfter(before);
    QVERIFY(QFileInfo(Path()).isDir());
    QVERIFY(QDir(Path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    QCOMPARE(FolderEntries(), QStringList{QStringLiteral("settings.ini")});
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
      QCOMPARE(state_->SettingsPath, config.filePath(QStringLiteral("glyphwell/settings.ini")));
    }
    const std::size_t before = services_.messages.size();
    window.Tables().setCurrentIndex(2);
    window.findChild<QAction*>("mnuMinimizeToSystray")->trigger();
    window.ToggleCopyOnSelect();
    Box("chkMouse")->click();
    const bool tray = window.findChild<QAction*>("mnuMinimizeToSystray")->isChecked();
    const bool copy = window.findChild<QAction*>("mnuCopyOnSelect")->isChecked();
    ExitProgram(window);

    QVERIFY(services_.messages.size() == before);
    // The folder takes no new file, so no temporary file either: the file is written where it
    // stands, new keys (the window's place) and values of another length included.
    QCOMPARE(FolderEntries(), withFile ? QStringList{QStringLiteral("settings.ini")} : QStringList{});
    if (!withFile) {
      QCOMPARE(GetProfileString(state_->SettingsPath.toStdString(), "General", "OpenedTable"), std::string("3"));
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
