/*
 * Drives the whole program through start-up, use and shutdown against a settings.ini in a
 * temporary folder, then checks the result by reading keys back with GetProfileString or by
 * starting again. init() gives each test a fresh folder and a fresh FakeServices. Start() builds a
 * new AppState on those same services, so message boxes recorded in a first run are still in
 * services_ when a second run is checked. Test files are written with CRLF line ends, as the
 * program writes them. cleanup() must drop the window before the folder is removed.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include "services/path_text.h"
#include "app/main_window.h"
#include "lookup/copy_form_bar.h"
#include "tables/tables_panel.h"
#include "services/desktop_services.h"
#include "app/startup.h"
#include "settings/profile_file.h"
#include "settings/settings.h"
#include "support/program_folder.h"
#include "support/list_rows.h"

using namespace glyphwell;

// Start-up and shutdown against a settings.ini in a folder of the test's own.
class SettingsTest : public QObject, protected ProgramFolder {
  Q_OBJECT

  int SelectedRow(TableKind table) {
    // Reads from window_, so it is only valid after Start(); each Start() replaces the window it
    // looks at.
    return window_->List(table)->SelectedRow();
  }

 private slots:
  void init() { OpenFolder(); }
  void cleanup() {
    // A test may have left the file read-only; the folder must still go.
    window_.reset();
    QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner);
    CloseFolder();
  }

  // The expected defaults differ from the fallback values of noFolderTakesTheFile below: here the
  // white-space box is unticked and both menu options are on.
  void firstStart_writesTheDefaultFileAndShowsItsOptions() {
    MainWindow& window = Start();
    QCOMPARE(Content(), QByteArray::fromStdString(DefaultSettingsText()));
    QVERIFY(services_.messages.empty());
    QCOMPARE(state_->OpenedTable, TableKind::Ascii);
    QVERIFY(window.List(TableKind::Ascii)->isVisibleTo(&window));
    QVERIFY(!Box("chkWhiteSpaces")->isChecked());
    QVERIFY(Box("chkSymbols")->isChecked() && Box("chkUnassigned")->isChecked());
    QVERIFY(window.findChild<QAction*>("mnuCopyOnSelect")->isChecked());
    QVERIFY(window.findChild<QAction*>("mnuMinimizeToSystray")->isChecked());
    for (TableKind table : {TableKind::Ascii, TableKind::Html, TableKind::VirtualKey}) {
      QCOMPARE(window.CopyForms().Form(table), 0);
    }
    QCOMPARE(PathText(state_->SettingsPath), dir_->path() + QStringLiteral("/settings.ini"));
  }

  // OpenedTable and MinimizeToTray are written the moment they change; the other options only
  // reach the file through ExitProgram.
  void everyOptionSurvivesShutdownAndStartUp() {
    MainWindow& first = Start();
    // Tab indexes are 0-based but OpenedTable is 1-based, so tab 2 is stored as "3" and read back
    // as TableKind::VirtualKey.
    first.Tables().setCurrentIndex(2);
    QCOMPARE(GetProfileString(Path().toStdString(), "General", "OpenedTable"), std::string("3"));  // at once
    Box("chkMouse")->click();
    Box("chkVKOEM")->click();
    Box("chkWhiteSpaces")->click();
    first.findChild<QAction*>("mnuCopyOnSelect")->trigger();
    first.findChild<QAction*>("mnuMinimizeToSystray")->trigger();
    QCOMPARE(GetProfileString(Path().toStdString(), "General", "MinimizeToTray"), std::string("0"));  // at once
    first.findChild<QComboBox*>("cmbCopyASCII")->setCurrentIndex(7);
    first.findChild<QComboBox*>("cmbCopyHTML")->setCurrentIndex(6);
    first.findChild<QComboBox*>("cmbCopyVK")->setCurrentIndex(10);
    first.List(TableKind::VirtualKey)->SelectRow(4);
    ExitProgram(first);
    QVERIFY(state_->Exiting);

    // A second Start() on the same folder stands for a new run of the program; services_ is not
    // reset, so the check below covers both runs.
    MainWindow& second = Start();
    QCOMPARE(state_->OpenedTable, TableKind::VirtualKey);
    QCOMPARE(second.Tables().currentIndex(), 2);
    // Restoring the keys table must also switch which option frame is shown: fraKeys rather than
    // fraDisplay.
    QVERIFY(second.findChild<QGroupBox*>("fraKeys")->isVisibleTo(&second) && !second.findChild<QGroupBox*>("fraDisplay")->isVisibleTo(&second));
    QVERIFY(!Box("chkMouse")->isChecked() && !Box("chkVKOEM")->isChecked());
    QVERIFY(Box("chkWhiteSpaces")->isChecked());
    QVERIFY(!second.findChild<QAction*>("mnuCopyOnSelect")->isChecked());
    QVERIFY(!second.findChild<QAction*>("mnuMinimizeToSystray")->isChecked());
    QCOMPARE(second.findChild<QComboBox*>("cmbCopyASCII")->currentIndex(), 7);
    QCOMPARE(second.findChild<QComboBox*>("cmbCopyHTML")->currentIndex(), 6);
    QCOMPARE(second.findChild<QComboBox*>("cmbCopyVK")->currentIndex(), 10);
    QCOMPARE(SelectedRow(TableKind::VirtualKey), 4);
    QVERIFY(services_.messages.empty());
    const QByteArray saved = Content();
    // The window position is saved under its own section, with keys suffixed by the form name.
    QVERIFY(saved.contains("[WindowPos]\r\nXfrmMain="));
    QVERIFY(saved.contains("\r\nWasMaximizedfrmMain=0\r\n"));
  }

  // A form chosen by name is kept by name in a section of its own; the numbered key keeps the
  // numbered form chosen last, so that it still reads as one of its own. Choosing a numbered form
  // again clears the name.
  void namedFormComesBackByName() {
    MainWindow& first = Start();
    QComboBox* forms = first.findChild<QComboBox*>("cmbCopyASCII");
    // Index 5 is chosen first so that the numbered key has a numbered form to keep once the named
    // form replaces it.
    forms->setCurrentIndex(5);
    forms->setCurrentIndex(forms->findText(QStringLiteral("Rust escape")));
    ExitProgram(first);
    QCOMPARE(GetProfileString(Path().toStdString(), "Extras", "ASCIIForm"), std::string("rust"));
    QCOMPARE(GetProfileString(Path().toStdString(), "General", "ASCIICopyIndex"), std::string("5"));
    // Only the ASCII list chose a named form, so no key is written for the HTML list.
    QVERIFY(!Content().contains("HTMLForm"));

    MainWindow& second = Start();
    QCOMPARE(second.findChild<QComboBox*>("cmbCopyASCII")->currentText(), QStringLiteral("Rust escape"));
    // Choosing a numbered form empties the saved name, and index 2 replaces 5 in the numbered key.
    second.findChild<QComboBox*>("cmbCopyASCII")->setCurrentIndex(2);
    ExitProgram(second);
    QCOMPARE(GetProfileString(Path().toStdString(), "Extras", "ASCIIForm"), std::string());
    QCOMPARE(GetProfileString(Path().toStdString(), "General", "ASCIICopyIndex"), std::string("2"));
  }

  void theAsciiRowComesBackToo() {
    MainWindow& first = Start();
    first.List(TableKind::Ascii)->SelectRow(33);
    ExitProgram(first);
    Start();
    QCOMPARE(SelectedRow(TableKind::Ascii), 33);
  }

  // Each row puts a single [General] key in the file and leaves the rest at defaults. Table
  // numbers are 1-based, and any value the program rejects falls back to table 1 or form 0.
  void readRules_data() {
    QTest::addColumn<QByteArray>("general");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("asciiForm");
    QTest::addColumn<int>("htmlForm");
    QTest::addColumn<int>("keyForm");
    QTest::addColumn<bool>("copyOnSelect");
    QTest::newRow("table 0") << QByteArray("OpenedTable=0") << 1 << 0 << 0 << 0 << false;
    QTest::newRow("table 4") << QByteArray("OpenedTable=4") << 1 << 0 << 0 << 0 << false;
    QTest::newRow("table abc") << QByteArray("OpenedTable=abc") << 1 << 0 << 0 << 0 << false;
    // In these rows, 2.5 reads as table 2, while 3.5 falls back to table 1.
    QTest::newRow("table 2.5") << QByteArray("OpenedTable=2.5") << 2 << 0 << 0 << 0 << false;
    QTest::newRow("table 3.5") << QByteArray("OpenedTable=3.5") << 1 << 0 << 0 << 0 << false;
    QTest::newRow("html 6") << QByteArray("HTMLCopyIndex=6") << 1 << 0 << 6 << 0 << false;
    QTest::newRow("html 7") << QByteArray("HTMLCopyIndex=7") << 1 << 0 << 0 << 0 << false;
    // A fractional form index is not simply dropped: 6.6 selects form 7, but 7.4 and 10.6 fall
    // back to form 0.
    QTest::newRow("ascii 6.6") << QByteArray("ASCIICopyIndex=6.6") << 1 << 7 << 0 << 0 << false;
    QTest::newRow("ascii 7.4") << QByteArray("ASCIICopyIndex=7.4") << 1 << 0 << 0 << 0 << false;
    QTest::newRow("vk 10.6") << QByteArray("VKCopyIndex=10.6") << 1 << 0 << 0 << 0 << false;
    // AutoCopy accepts "01" and "1.0" as on, but a word such as "yes" leaves it off.
    QTest::newRow("autocopy 01") << QByteArray("AutoCopy=01") << 1 << 0 << 0 << 0 << true;
    QTest::newRow("autocopy 1.0") << QByteArray("AutoCopy=1.0") << 1 << 0 << 0 << 0 << true;
    QTest::newRow("autocopy yes") << QByteArray("AutoCopy=yes") << 1 << 0 << 0 << 0 << false;
  }
  void readRules() {
    QFETCH(QByteArray, general);
    QFETCH(int, table);
    QFETCH(int, asciiForm);
    QFETCH(int, htmlForm);
    QFETCH(int, keyForm);
    QFETCH(bool, copyOnSelect);
    // Overwrites the file before start-up, so the program finds an existing file rather than
    // writing the default one.
    Put("[General]\r\n" + general + "\r\n");
    MainWindow& window = Start();
    QCOMPARE(static_cast<int>(state_->OpenedTable), table);
    // The shown tab is one less than the 1-based table number.
    QCOMPARE(window.Tables().currentIndex(), table - 1);
    QCOMPARE(window.findChild<QComboBox*>("cmbCopyASCII")->currentIndex(), asciiForm);
    QCOMPARE(window.findChild<QComboBox*>("cmbCopyHTML")->currentIndex(), htmlForm);
    QCOMPARE(window.findChild<QComboBox*>("cmbCopyVK")->currentIndex(), keyForm);
    QCOMPARE(window.findChild<QAction*>("mnuCopyOnSelect")->isChecked(), copyOnSelect);
    // The table shown is written back at once, whatever the file said.
    QCOMPARE(GetProfileString(Path().toStdString(), "General", "OpenedTable"), std::to_string(table));
    QVERIFY(services_.messages.empty());
  }

  // Each row sets FontName and FontSize in [General]. With neither key present, or with blank
  // values, the lists fall back to Verdana at 9 points.
  void tableFont_data() {
    QTest::addColumn<QByteArray>("general");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("size");
    QTest::newRow("none") << QByteArray() << "Verdana" << 9.0;
    // FontSize=3 must come out as a 6-point font, and FontSize=0 as the default 9 points.
    QTest::newRow("size 3") << QByteArray("FontSize=3") << "Verdana" << 6.0;
    QTest::newRow("size 0") << QByteArray("FontSize=0") << "Verdana" << 9.0;
    QTest::newRow("blank") << QByteArray("FontName=   \r\nFontSize=  ") << "Verdana" << 9.0;
    QTest::newRow("chosen") << QByteArray("FontName=DejaVu Sans\r\nFontSize=12.5") << "DejaVu Sans" << 12.5;
  }
  void tableFont() {
    QFETCH(QByteArray, general);
    QFETCH(QString, family);
    QFETCH(double, size);
    Put("[General]\r\n" + general + "\r\n");
    MainWindow& window = Start();
    for (TableList* list : {window.List(TableKind::Ascii), window.List(TableKind::Html), window.List(TableKind::VirtualKey)}) {
      QCOMPARE(list->font().family(), family);
      // All three lists must carry the same font.
      QCOMPARE(list->font().pointSizeF(), size);
    }
  }

  // A save must keep whatever the program does not own, byte for byte: a leading comment, a
  // foreign section, trailing spaces after a value, an unknown key and a comment between sections.
  void foreignContentSurvivesASave() {
    const QByteArray foreign = "; my notes\r\n[Foreign]\r\nkeep = me  \r\n";
    Put(foreign + "[General]\r\nOpenedTable=1\r\nUnknownKey=x\r\n; inner comment\r\n[Checkboxes]\r\nchkSymbols=1\r\n");
    ExitProgram(Start());
    const QByteArray saved = Content();
    QVERIFY(saved.startsWith(foreign + "[General]\r\nOpenedTable=1\r\nUnknownKey=x\r\n"));
    QVERIFY(saved.contains("\r\n; inner comment\r\n[Checkboxes]\r\nchkSymbols=1\r\n"));
    // A box missing from the file started checked and is added at the end of its section.
    const int section = saved.indexOf("[Checkboxes]\r\nchkSymbols=1\r\n");
    QVERIFY(section >= 0);
    // The missing boxes are written after the found section header, not in a new [Checkboxes]
    // section.
    QVERIFY(saved.indexOf("\r\nchkWhiteSpaces=1\r\n") > section);
    QVERIFY(saved.indexOf("\r\nchkUnassigned=1\r\n") > section);
    QVERIFY(services_.messages.empty());
  }

  void unusableBoxState_keepsTheBoxAndSaysSoOnce() {
    // Three unusable values in one file, yet only one message box is expected.
    Put("[Checkboxes]\r\nchkMouse=3\r\nchkVKOEM=-1\r\nchkIMEKeys=2\r\n");
    MainWindow& window = Start();
    QCOMPARE(services_.messages.size(), size_t{1});
    QCOMPARE(services_.messages.front().text, QStringLiteral("Error while loading settings!"));
    QCOMPARE(services_.messages.front().icon, MessageIcon::Critical);
    // chkMouse and chkVKOEM keep their checked default. chkIMEKeys=2 is not rejected: it leaves
    // that box partially checked.
    QVERIFY(Box("chkMouse")->isChecked() && Box("chkVKOEM")->isChecked());
    QCOMPARE(Box("chkIMEKeys")->checkState(), Qt::PartiallyChecked);
    // The error must not stop the keys table from being filled.
    QVERIFY(RowCount(window.List(TableKind::VirtualKey)) > 0);
  }

  void readOnlyFile_isReadButNeverChanged() {
    Put("[General]\r\nOpenedTable=2\r\nAutoCopy=0\r\n");
    // Read permission only, so that any attempt to write would fail and must not show a message.
    QVERIFY(QFile::setPermissions(Path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    MainWindow& window = Start();
    QCOMPARE(state_->OpenedTable, TableKind::Html);
    QVERIFY(!window.findChild<QAction*>("mnuCopyOnSelect")->isChecked());
    // Changing the tab would normally write OpenedTable at once; here the file must stay exactly
    // as put.
    window.Tables().setCurrentIndex(0);
    ExitProgram(window);
    QCOMPARE(Content(), QByteArray("[General]\r\nOpenedTable=2\r\nAutoCopy=0\r\n"));
    QVERIFY(services_.messages.empty());
  }

  // A program folder that takes no file sends the settings to the user's configuration folder,
  // made as needed; nothing goes beside the program.
  void folderThatTakesNoFile_usesTheUsersConfigFolder() {
    // XDG_CONFIG_HOME is pointed inside the temp folder only while Start() runs. Later saves go
    // through the SettingsPath fixed at start-up, so restoring the variable does not move them.
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_->filePath(QStringLiteral("config"))));
    MainWindow& window = Start(dir_->filePath(QStringLiteral("no/such/folder")));
    qputenv("XDG_CONFIG_HOME", oldConfig);
    QVERIFY(services_.messages.empty());
    QCOMPARE(PathText(state_->SettingsPath), dir_->filePath(QStringLiteral("config/glyphwell/settings.ini")));
    window.Tables().setCurrentIndex(2);
    ExitProgram(window);
    QCOMPARE(GetProfileString(state_->SettingsPath, "General", "OpenedTable"), std::string("3"));
    // The missing program folder must not be created along the way.
    QVERIFY(!QFileInfo::exists(dir_->filePath(QStringLiteral("no"))));
  }

  void noFolderTakesTheFile_reportsAndStartsOnReadDefaults() {
    // Neither the program's folder nor the configuration folder (under a plain file) can be made.
    Put("");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Path() + QStringLiteral("/config")));
    MainWindow& window = Start(dir_->filePath(QStringLiteral("no/such/folder")));
    qputenv("XDG_CONFIG_HOME", oldConfig);
    QVERIFY(!services_.messages.empty());
    QCOMPARE(services_.messages.front().text, QStringLiteral("Error while creating settings file!"));
    QCOMPARE(services_.messages.front().icon, MessageIcon::Critical);
    QCOMPARE(services_.messages.front().title, QStringLiteral("Glyphwell"));
    // The one read of start-up says so once, not once for every value it takes.
    QCOMPARE(services_.messages.size(), size_t{2});
    QCOMPARE(services_.messages[1].text, QStringLiteral("Error while reading settings"));
    QCOMPARE(services_.messages[1].icon, MessageIcon::None);
    QCOMPARE(state_->OpenedTable, TableKind::Ascii);
    // With no file at all, every box falls back to checked and both menu options to off, unlike
    // the defaults of a first start.
    for (QCheckBox* box : window.findChildren<QCheckBox*>()) QVERIFY2(box->isChecked(), qPrintable(box->objectName()));
    QVERIFY(!window.findChild<QAction*>("mnuCopyOnSelect")->isChecked());
    QVERIFY(!window.findChild<QAction*>("mnuMinimizeToSystray")->isChecked());
    QCOMPARE(window.findChild<QComboBox*>("cmbCopyHTML")->currentIndex(), 0);
  }

  void everyWayOfClosingSavesOnce_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("close box") << true;
    QTest::newRow("File, Exit") << false;
  }
  // Both ways of closing must set Exiting, hide the window and save: AutoCopy goes from its
  // default to "0" and the window position is written.
  void everyWayOfClosingSavesOnce() {
    QFETCH(bool, closeBox);
    MainWindow& window = Start();
    window.findChild<QAction*>("mnuCopyOnSelect")->trigger();
    if (closeBox) window.close();
    else window.findChild<QAction*>("mnuExit")->trigger();
    QVERIFY(state_->Exiting);
    QVERIFY(!window.isVisible());
    QCOMPARE(GetProfileString(Path().toStdString(), "General", "AutoCopy"), std::string("0"));
    QVERIFY(!GetProfileString(Path().toStdString(), "WindowPos", "YfrmMain").empty());

    // Once saved, nothing saves again: a value changed behind the program's back stays.
    WriteProfileString(Path().toStdString(), "General", "AutoCopy", "7");
    window.close();
    ExitProgram(window);
    QCOMPARE(GetProfileString(Path().toStdString(), "General", "AutoCopy"), std::string("7"));
  }
};

// QTEST_MAIN supplies main() and runs every private slot above as a test, with init() and
// cleanup() around each one.
QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
