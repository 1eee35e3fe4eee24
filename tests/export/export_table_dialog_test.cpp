/*
 * Runs ExportTableDialog over an AppState and FakeServices, either alone or over a MainWindow
 * started from the same state. FakeServices records every path and filter offered to the save
 * dialog, every message box and every file handed to the opener, and answers them from saveAnswer
 * and answer. Expected file contents come from calling WriteExport with the same format and
 * ExportChoices, and are compared byte for byte with what the dialog wrote. Each test gets a fresh
 * temporary folder, fresh services and a state showing the ASCII table. Cleanup destroys the
 * window before the state it was started from.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>
#include <sstream>

#include "services/path_text.h"
#include "app/main_window.h"
#include "tables/category_panel.h"
#include "tables/tables_panel.h"
#include "export/export_table_dialog.h"
#include "tables/table_lists.h"
#include "lookup/sort.h"
#include "support/controls.h"
#include "support/fake_services.h"
#include "support/list_rows.h"
#include "support/program_folder.h"

using namespace glyphwell;

// Registers ExportFormat so it can be a QTest data column and come back out through QFETCH.
Q_DECLARE_METATYPE(glyphwell::ExportFormat)

// The export dialog on its own, or over the main window where a test starts the program; the save
// dialog, message boxes and the desktop's file opener are answered by the test.
class ExportTableDialogTest : public QObject {
  Q_OBJECT

  FakeServices services_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<QTemporaryDir> folder_;

  // StartProgram builds the main window over the shared state. Only tests that need the window or
  // its category boxes call this.
  void Start() { window_ = StartProgram(*state_); }
  // The table on show: chosen on the window's tab strip, or where there is no window, as the
  // state the dialog reads says.
  void ShowTable(int table) {
    if (window_) window_->Tables().setCurrentIndex(table - 1);
    else state_->OpenedTable = static_cast<TableKind>(table);
  }

  // The callback gives the dialog the window's category box states when a window exists and an
  // empty BoxStates otherwise. The window, or null, becomes the parent. show() returns at once,
  // unlike exec(), so the test keeps control while the dialog is open.
  std::unique_ptr<ExportTableDialog> OpenDialog() {
    auto dialog = std::make_unique<ExportTableDialog>(
        *state_, [this] { return window_ ? window_->CategoryBoxes().States() : BoxStates{}; }, window_.get());
    dialog->show();
    return dialog;
  }

  // Each accessor looks a control up by object name with the Control helper and casts it to the
  // expected widget type.
  static QRadioButton* Option(const QDialog& dialog, const char* name) { return Control<QRadioButton>(&dialog, name); }
  static QCheckBox* Box(const QDialog& dialog, const char* name) { return Control<QCheckBox>(&dialog, name); }
  static QPushButton* Button(const QDialog& dialog, const char* name) { return Control<QPushButton>(&dialog, name); }
  static QComboBox* TableType(const QDialog& dialog) { return Control<QComboBox>(&dialog, "cmbTableType"); }

  // Writes the reference export into a string stream with the same format and choices the dialog
  // should have collected.
  QByteArray Expected(const ExportChoices& choices, ExportFormat format) {
    std::ostringstream out;
    WriteExport(out, format, choices);
    return QByteArray::fromStdString(out.str());
  }

  // A file that cannot be opened yields an empty array, so the comparison fails instead of the
  // test throwing.
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

 private slots:
  // The ASCII table is the one on show unless a test calls ShowTable.
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    services_ = FakeServices();
    state_ = std::make_unique<AppState>(services_);
    state_->OpenedTable = TableKind::Ascii;
  }

  // The window goes before the state it was started from, and the folder goes last so any file the
  // test wrote is removed with it.
  void cleanup() {
    window_.reset();
    state_.reset();
    folder_.reset();
  }

  // No format option starts checked, whole-table export is chosen, and the constant box is checked
  // but cannot be unticked. The Export caption keeps its trailing space and mnemonic, and focus
  // starts on the HTML option.
  void opensWithPresets() {
    auto dialog = OpenDialog();
    QCOMPARE(dialog->objectName(), QStringLiteral("frmExportTable"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Export Table to File"));
    for (const char* format : {"optHTML", "optTXT", "optUTF8", "optCSV", "optMarkdown"}) {
      QVERIFY(!Option(*dialog, format)->isChecked());
    }
    QVERIFY(Option(*dialog, "optWholeTable")->isChecked() && !Option(*dialog, "optCurrentTable")->isChecked());
    QVERIFY(Box(*dialog, "chkConstantCharHTML")->isChecked() && !Box(*dialog, "chkConstantCharHTML")->isEnabled());
    const QList<std::pair<const char*, bool>> boxes = {{"chkHTML2", true},       {"chkDescription", true},
                                                       {"chkDecimal", true},     {"chkHexadecimal", true},
                                                       {"chkOctal", false},      {"chkBinary", false}};
    for (const auto& [box, checked] : boxes) QCOMPARE(Box(*dialog, box)->isChecked(), checked);
    QCOMPARE(Button(*dialog, "cmdExport")->text(), QStringLiteral("E&xport "));
    QCOMPARE(dialog->focusWidget(), Option(*dialog, "optHTML"));

    // Tab walks the enabled controls in the order of the dialog.
    QList<QWidget*> order;
    for (const char* name : {"optHTML", "optTXT", "optUTF8", "optCSV", "optMarkdown", "cmbTableType", "chkDescription", "chkDecimal", "chkHexadecimal",
                             "chkOctal", "chkBinary", "optWholeTable", "optCurrentTable", "cmdExport", "cmdCancel"}) {
      order << Control<QWidget>(dialog.get(), name);
    }
    // The loop walks nextInFocusChain from the first listed control and records each listed widget
    // the first time it is met. It stops once all are found or the last is reached, so the cyclic
    // chain is not followed around again. chkHTML2 and chkConstantCharHTML are left out of the
    // list: on the ASCII table the first is hidden and the second is disabled.
    QList<QWidget*> chain;
    for (QWidget* w = order.first(); chain.size() < order.size(); w = w->nextInFocusChain()) {
      if (order.contains(w) && !chain.contains(w)) chain << w;
      if (w == order.last()) break;
    }
    QCOMPARE(chain, order);

    // From the first option an arrow key and Space choose the text format.
    dialog->activateWindow();
    // Key focus needs the dialog active. Down moves focus along the radio group to optTXT, and
    // Space then checks it.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    QTest::keyClick(Option(*dialog, "optHTML"), Qt::Key_Down);
    QVERIFY(Option(*dialog, "optTXT")->hasFocus());
    QTest::keyClick(Option(*dialog, "optTXT"), Qt::Key_Space);
    QVERIFY(Option(*dialog, "optTXT")->isChecked());
  }

  // Table n preselects combo index n-1 and sets the constant box's caption. chkHTML2 shows only
  // for the HTML table.
  void preselectsTheTableOnShow_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("html2Shown");
    QTest::newRow("ascii") << 1 << "&Character" << false;
    QTest::newRow("html") << 2 << "&Char + HTML" << true;
    QTest::newRow("keys") << 3 << "&Constant" << false;
  }
  void preselectsTheTableOnShow() {
    QFETCH(int, table);
    QFETCH(QString, caption);
    QFETCH(bool, html2Shown);
    ShowTable(table);
    auto dialog = OpenDialog();
    QCOMPARE(TableType(*dialog)->currentIndex(), table - 1);
    QCOMPARE(Box(*dialog, "chkConstantCharHTML")->text(), caption);
    QCOMPARE(Box(*dialog, "chkHTML2")->isVisible(), html2Shown);
  }

  // Starting from the keys table at index 2, Up selects index 1, the HTML table. chkHTML2 appears
  // with the check it was given while hidden.
  void choosingHtmlTableShowsHtml2StillChecked() {
    ShowTable(3);
    auto dialog = OpenDialog();
    TableType(*dialog)->setFocus();
    QTest::keyClick(TableType(*dialog), Qt::Key_Up);
    QCOMPARE(TableType(*dialog)->currentIndex(), 1);
    QVERIFY(Box(*dialog, "chkHTML2")->isVisible());
    QVERIFY(Box(*dialog, "chkHTML2")->isChecked());
    QCOMPARE(Box(*dialog, "chkConstantCharHTML")->text(), QStringLiteral("&Char + HTML"));
  }

  void escapeClosesFromAnyControl_data() {
    QTest::addColumn<QString>("control");
    for (const char* name : {"optHTML", "optTXT", "cmbTableType", "chkHTML2", "chkBinary", "optCurrentTable",
                             "cmdExport", "cmdCancel"}) {
      QTest::newRow(name) << name;
    }
  }
  // Escape must reject the dialog whichever control holds focus, including the buttons and the
  // combo box.
  void escapeClosesFromAnyControl() {
    QFETCH(QString, control);
    ShowTable(2);
    auto dialog = OpenDialog();
    auto* widget = dialog->findChild<QWidget*>(control);
    QVERIFY(widget);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
  }

  // No button is the default: Enter presses a button only where the focus is on it.
  void enterPressesOnlyTheFocusedButton_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("exports");
    QTest::addColumn<bool>("closes");
    for (const char* name : {"optHTML", "cmbTableType", "chkBinary", "optCurrentTable"}) {
      QTest::newRow(name) << name << false << false;
    }
    QTest::newRow("cmdExport") << "cmdExport" << true << false;
    QTest::newRow("cmdCancel") << "cmdCancel" << false << true;
  }
  // Return and Enter are both sent. On cmdExport each press reaches the save dialog, which
  // FakeServices answers with a cancel, giving two proposed paths and an open dialog. On cmdCancel
  // the first press closes the dialog. Elsewhere nothing happens, since neither button is the
  // default.
  void enterPressesOnlyTheFocusedButton() {
    QFETCH(QString, control);
    QFETCH(bool, exports);
    QFETCH(bool, closes);
    auto dialog = OpenDialog();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    QVERIFY(!Button(*dialog, "cmdExport")->isDefault() && !Button(*dialog, "cmdCancel")->isDefault());
    auto* widget = dialog->findChild<QWidget*>(control);
    QVERIFY(widget);
    widget->setFocus();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(widget, key);
    QCOMPARE(services_.proposedPaths.size(), exports ? 2 : 0);  // the save dialog is answered with a cancel
    QCOMPARE(dialog->isVisible(), !closes);
  }

  // Return inside the open list picks the entry under the cursor, index 1, and must not reach the
  // Export button. QTRY_VERIFY waits for the popup to close.
  void enterInAnOpenDropDownChoosesAnEntry() {
    ShowTable(1);
    auto dialog = OpenDialog();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    TableType(*dialog)->setFocus();
    TableType(*dialog)->showPopup();
    QVERIFY(QApplication::activePopupWidget());
    QTest::keyClick(TableType(*dialog)->view(), Qt::Key_Down);
    QTest::keyClick(TableType(*dialog)->view(), Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(TableType(*dialog)->currentIndex(), 1);
    QVERIFY(services_.proposedPaths.isEmpty());
    QVERIFY(dialog->isVisible());
  }

  // The proposed name comes from the table and its extension from the format: keys as text gives
  // vktable.txt with filter *.txt, and HTML on table index 1 gives htmltable.html. A cancel keeps
  // the dialog and its choices, raises no message and leaves settings.ini alone in the program
  // folder.
  void cancelledSaveDialogKeepsTheDialogAndWritesNothing() {
    Start();
    ShowTable(3);
    auto dialog = OpenDialog();
    Box(*dialog, "chkOctal")->setChecked(true);
    QTest::mouseClick(Button(*dialog, "cmdExport"), Qt::LeftButton);
    // The program's folder, where start-up put the settings file and nothing else goes.
    QCOMPARE(services_.proposedPaths, QStringList{PathText(state_->AppFolder / "vktable.txt")});
    QCOMPARE(services_.filters, QStringList{"*.txt"});
    QVERIFY(dialog->isVisible());
    QVERIFY(Box(*dialog, "chkOctal")->isChecked());
    QVERIFY(services_.messages.empty());
    QCOMPARE(QDir(PathText(state_->AppFolder)).entryList(QDir::Files | QDir::Hidden), QStringList{"settings.ini"});

    Option(*dialog, "optHTML")->setChecked(true);
    TableType(*dialog)->setCurrentIndex(1);
    QTest::mouseClick(Button(*dialog, "cmdExport"), Qt::LeftButton);
    QCOMPARE(services_.proposedPaths.last(), PathText(state_->AppFolder / "htmltable.html"));
    QCOMPARE(services_.filters.last(), QStringLiteral("*.html"));
  }

  // Settings kept in the user's folder mean a program folder that is not the user's: the documents
  // folder is proposed, or the home folder when there is none.
  void settingsElsewhereProposeTheDocumentsFolder() {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
    state_->SettingsPath = PathOf(home.path() + "/.config/glyphwell/settings.ini");
    ShowTable(3);
    auto dialog = OpenDialog();
    QTest::mouseClick(Button(*dialog, "cmdExport"), Qt::LeftButton);
    QVERIFY(QDir(home.path()).mkdir("Documents"));
    QTest::mouseClick(Button(*dialog, "cmdExport"), Qt::LeftButton);
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    QCOMPARE(services_.proposedPaths,
             (QStringList{home.path() + "/vktable.txt", home.path() + "/Documents/vktable.txt"}));
  }

  void finishedExportAsksToOpenAndCloses_data() {
    QTest::addColumn<bool>("html");
    QTest::addColumn<bool>("yes");
    QTest::newRow("text, no") << false << false;
    QTest::newRow("html, yes") << true << true;
  }
  // A name typed without an extension is written as typed, with nothing appended. A finished
  // export asks a Yes/No question, opens the file only on Yes, and closes the dialog. The folder
  // then holds that one file and nothing temporary.
  void finishedExportAsksToOpenAndCloses() {
    QFETCH(bool, html);
    QFETCH(bool, yes);
    auto dialog = OpenDialog();
    if (html) Option(*dialog, "optHTML")->setChecked(true);
    Box(*dialog, "chkBinary")->setChecked(true);
    services_.saveAnswer = folder_->filePath("table");  // no extension: used as typed
    services_.answer = yes ? MessageAnswer::Yes : MessageAnswer::No;
    QTest::mouseClick(Button(*dialog, "cmdExport"), Qt::LeftButton);

    QCOMPARE(services_.messages.size(), 1u);
    QCOMPARE(services_.messages[0].text,
             "Export to " + services_.saveAnswer + " done!\r\n\r\nDo you want to open this file?");
    QCOMPARE(services_.messages[0].icon, MessageIcon::Question);
    QCOMPARE(services_.messages[0].buttons, MessageButtons::YesNo);
    QCOMPARE(services_.opened, yes ? QStringList{services_.saveAnswer} : QStringList{});
    QVERIFY(!dialog->isVisible());
    // A default ExportChoices with binary set must match what the dialog collects from its presets
    // with chkBinary ticked.
    ExportChoices choices;
    choices.binary = true;
    QCOMPARE(Read(services_.saveAnswer), Expected(choices, html ? ExportFormat::Html : ExportFormat::Text));
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"table"});
  }

  // The formats after the first two are offered beside them: each proposes its own name and filter
  // and writes its own bytes; no option chosen still means the text format.
  void eachFormatProposesItsFileAndWritesIt_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<QString>("name");
    QTest::newRow("none") << QString() << ExportFormat::Text << "htmltable.txt";
    QTest::newRow("optHTML") << "optHTML" << ExportFormat::Html << "htmltable.html";
    QTest::newRow("optUTF8") << "optUTF8" << ExportFormat::Utf8Text << "htmltable.txt";
    QTest::newRow("optCSV") << "optCSV" << ExportFormat::Csv << "htmltable.csv";
    QTest::newRow("optMarkdown") << "optMarkdown" << ExportFormat::Markdown << "htmltable.md";
  }
  void eachFormatProposesItsFileAndWritesIt() {
    QFETCH(QString, option);
    QFETCH(ExportFormat, format);
    QFETCH(QString, name);
    ShowTable(2);
    auto dialog = OpenDialog();
    if (!option.isEmpty()) Option(*dialog, option.toLatin1().constData())->setChecked(true);
    Box(*dialog, "chkOctal")->setChecked(true);
    services_.saveAnswer = folder_->filePath(name);
    QTest::mouseClick(Button(*dialog, "cmdExport"), Qt::LeftButton);

    QCOMPARE(QFileInfo(services_.proposedPaths.value(0)).fileName(), name);
    QCOMPARE(services_.filters, QStringList{"*." + QFileInfo(name).suffix()});
    QCOMPARE(services_.messages.size(), 1u);
    QVERIFY(!dialog->isVisible());
    ExportChoices choices;
    choices.tableIndex = 1;
    choices.octal = true;
    QCOMPARE(Read(services_.saveAnswer), Expected(choices, format));
  }

  // Each message is the error number, a dash and the system text. For the link loop the text also
  // names the target path, which is filled into %1 before the comparison.
  void failedExportReportsAndKeepsTheDialog_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing folder") << "missing/out.txt" << "2 - No such file or directory";
    QTest::newRow("target is a folder") << "taken" << "21 - Is a directory";
    QTest::newRow("link loop") << "loop" << "40 - Too many levels of symbolic links: %1";
  }
  void failedExportReportsAndKeepsTheDialog() {
    QFETCH(QString, target);
    QFETCH(QString, message);
    QVERIFY(QDir(folder_->path()).mkdir("taken"));
    // A relative link named loop that points at itself, so opening it fails with too many levels
    // of links.
    QVERIFY(QFile::link(QStringLiteral("loop"), folder_->filePath("loop")));  // a link to itself
    message = message.arg(folder_->filePath(target));
    auto dialog = OpenDialog();
    Box(*dialog, "chkOctal")->setChecked(true);
    services_.saveAnswer = folder_->filePath(target);
    QTest::mouseClick(Button(*dialog, "cmdExport"), Qt::LeftButton);

    // A failed export reports in one plain OK box, keeps the dialog open and keeps the octal
    // choice.
    QCOMPARE(services_.messages.size(), 1u);
    QCOMPARE(services_.messages[0].text, "Error has happened while exporting table. \r\n\r\n" + message);
    QCOMPARE(services_.messages[0].icon, MessageIcon::None);
    QCOMPARE(services_.messages[0].buttons, MessageButtons::Ok);
    QVERIFY(dialog->isVisible());
    QVERIFY(Box(*dialog, "chkOctal")->isChecked());
    // Neither the target nor a temporary file is left behind, and the loop is still the link it was.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
             (QStringList{"loop", "taken"}));
    // symLinkTarget resolves the relative target to an absolute path, so a loop still pointing at
    // itself equals its own path.
    QCOMPARE(QFileInfo(folder_->filePath("loop")).symLinkTarget(), folder_->filePath("loop"));
    QVERIFY(QDir(folder_->filePath("taken")).isEmpty());
  }

  // Letters and mouse keys are unticked while the keys table is on show. The ASCII table is then
  // sorted descending as text on column 6, and its first row and the white-space box's visibility
  // are remembered. Exporting the keys table with the current-table option must use the window's
  // box states and leave the window untouched.
  void currentTableExportsTheChosenTablesBoxesAndLeavesTheWindowAlone() {
    Start();
    // Some key categories off while the ASCII table is on show.
    ShowTable(3);
    window_->findChild<QCheckBox*>("chkVKLetters")->setChecked(false);
    window_->findChild<QCheckBox*>("chkMouse")->setChecked(false);
    ShowTable(1);
    QVERIFY(SortListColumn(services_, window_->List(TableKind::Ascii), 6, kSortAsText, kSortDescending));
    const QString firstRow = CellText(window_->List(TableKind::Ascii), 0, 0);
    const bool whiteSpacesShown = window_->findChild<QCheckBox*>("chkWhiteSpaces")->isVisible();

    auto dialog = OpenDialog();
    TableType(*dialog)->setCurrentIndex(2);
    Option(*dialog, "optCurrentTable")->setChecked(true);
    services_.saveAnswer = folder_->filePath("keys.txt");
    QTest::mouseClick(Button(*dialog, "cmdExport"), Qt::LeftButton);

    ExportChoices choices;
    choices.tableIndex = 2;
    choices.currentTable = true;
    // The expected marks come from the window's current category states, the same ones the dialog
    // reads through its callback.
    choices.marks = MarkedCodes(TableKind::VirtualKey, window_->CategoryBoxes().States());
    const QByteArray written = Read(services_.saveAnswer);
    QCOMPARE(written, Expected(choices, ExportFormat::Text));
    QCOMPARE(written.count("\r\n"), 253 - 26 - 5 + 6);
    // With letters unticked, no VK_A line may appear.
    QVERIFY(!written.contains("VK_A "));

    // The export must not switch tabs, reload or resort the ASCII list, or change which category
    // boxes are shown.
    QCOMPARE(state_->OpenedTable, TableKind::Ascii);
    QCOMPARE(window_->Tables().currentIndex(), 0);
    QCOMPARE(RowCount(window_->List(TableKind::Ascii)), 224);
    QCOMPARE(CellText(window_->List(TableKind::Ascii), 0, 0), firstRow);
    QCOMPARE(window_->findChild<QCheckBox*>("chkWhiteSpaces")->isVisible(), whiteSpacesShown);
  }

  void fileMenuOpensTheDialogModallyOverTheWindow() {
    Start();
    ShowTable(2);
    QString name;
    bool modal = false;
    QWidget* parent = nullptr;
    // A zero-delay timer fires inside the modal loop that the menu action starts. It records the
    // active modal dialog's name, modality and parent, then rejects it so trigger() can return.
    QTimer::singleShot(0, this, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog) return;
      name = dialog->objectName();
      modal = dialog->isModal();
      parent = dialog->parentWidget();
      static_cast<QDialog*>(dialog)->reject();
    });
    window_->findChild<QAction*>("mnuGenerateTable")->trigger();
    QCOMPARE(name, QStringLiteral("frmExportTable"));
    QVERIFY(modal);
    QCOMPARE(parent, static_cast<QWidget*>(window_.get()));
    // No ExportTableDialog child remains once it closes, so the menu's dialog does not outlive its
    // run.
    QVERIFY(!window_->findChild<ExportTableDialog*>());  // gone once closed
  }
};

// QTEST_MAIN creates the application object the widgets need. The moc file is included because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(ExportTableDialogTest)
#include "export_table_dialog_test.moc"
