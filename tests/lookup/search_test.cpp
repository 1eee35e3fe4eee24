/*
 * Drives a real main window over a FakeServices to check searching. A character typed or pasted
 * into the shared ASCII/HTML search box selects its row and copies it. A key pressed and released
 * in the key search box selects that key's row, and keys typed in a list are searched after the
 * tmrDoIt timer, so only the last one counts. Each test gets a new AppState and window with no row
 * selected, every copy form at 0 and copy-on-select off, so a search is the only thing that writes
 * the clipboard. The status bar, the details pane and the box's colour are checked along the way.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "app/main_window.h"
#include "lookup/search_panel.h"
#include "lookup/copy_form_bar.h"
#include "tables/tables_panel.h"
#include "lookup/fast_search.h"
#include "lookup/key_map.h"
#include "tables/table_lists.h"
#include "support/program_folder.h"
#include "support/list_rows.h"
#include "support/fake_services.h"

using namespace glyphwell;

// The core spells out the Qt key values it needs; they must be Qt's.
static_assert(qtkey::kShift == Qt::Key_Shift && qtkey::kAltGr == Qt::Key_AltGr && qtkey::kMeta == Qt::Key_Meta);
// A wrong value here fails the build, rather than letting a key search quietly map the wrong key.
static_assert(qtkey::kSuperR == Qt::Key_Super_R && qtkey::kMenu == Qt::Key_Menu && qtkey::kHelp == Qt::Key_Help);
static_assert(qtkey::kF1 == Qt::Key_F1 && qtkey::kF24 == Qt::Key_F24 && qtkey::kClear == Qt::Key_Clear);
static_assert(qtkey::kPageDown == Qt::Key_PageDown && qtkey::kSysReq == Qt::Key_SysReq && qtkey::kBacktab == Qt::Key_Backtab);
static_assert(qtkey::kRefresh == Qt::Key_Refresh && qtkey::kReload == Qt::Key_Reload && qtkey::kStop == Qt::Key_Stop);
static_assert(qtkey::kMediaTogglePlayPause == Qt::Key_MediaTogglePlayPause && qtkey::kMediaPause == Qt::Key_MediaPause);
static_assert(qtkey::kHomePage == Qt::Key_HomePage && qtkey::kLaunchMedia == Qt::Key_LaunchMedia);
static_assert(qtkey::kCalculator == Qt::Key_Calculator && qtkey::kExplorer == Qt::Key_Explorer && qtkey::kTools == Qt::Key_Tools);
static_assert(qtkey::kCancel == Qt::Key_Cancel && qtkey::kSleep == Qt::Key_Sleep && qtkey::kScrollLock == Qt::Key_ScrollLock);
static_assert(qtkey::kVolumeUp == Qt::Key_VolumeUp && qtkey::kLaunchMail == Qt::Key_LaunchMail && qtkey::kSearch == Qt::Key_Search);

// Searching by typed characters, pasted characters and pressed keys, on a real main window.
class SearchTest : public QObject {
  Q_OBJECT

  FakeServices services_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<MainWindow> window_;

  QClipboard* Clipboard() { return QGuiApplication::clipboard(); }
  void ShowTable(TableKind table) { window_->Tables().setCurrentIndex(static_cast<int>(table) - 1); }

  // The DEC column text of the selected row, or an empty string when none is selected, which is
  // how the cases write "no match".
  QString SelectedDec(TableKind table) {
    const TableList* list = window_->List(table);
    return list->SelectedRow() < 0 ? QString() : CellText(list, list->SelectedRow(), 0);
  }

  // QTest types ASCII only; a key event carrying the text types any character.
  static void Type(QWidget* widget, const QString& text) {
    QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, text, Qt::NoModifier);
  }

  // Returns false at once when no search is pending. Otherwise it spins the event loop for up to a
  // second until the timer fires, so the delayed search has run whenever this returns true.
  bool RunPendingSearch() {
    if (!window_->findChild<QTimer*>("tmrDoIt")->isActive()) return false;
    QSignalSpy fired(window_->findChild<QTimer*>("tmrDoIt"), &QTimer::timeout);
    return fired.wait(1000);
  }

 private slots:
  void init() {
    state_ = std::make_unique<AppState>(services_);
    window_ = StartProgram(*state_, StartSelection::Cleared);
    // Form 0 copies the decimal value for ASCII, the reference for HTML and the constant for keys,
    // and the expected clipboard texts rely on this.
    for (TableKind table : {TableKind::Ascii, TableKind::Html, TableKind::VirtualKey}) window_->CopyForms().SetForm(table, 0);
    // With copy-on-select off, selecting rows from the test copies nothing, so only searches write
    // the clipboard.
    window_->SetCopyOnSelect(false);
    Clipboard()->setText(QStringLiteral("before"));
  }
  void cleanup() {
    window_.reset();
    state_.reset();
  }

  void typedCharacterFindsAndCopiesItsRow_data() {
    QTest::addColumn<TableKind>("table");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found");      // DEC of the selected row; empty for none
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("A in ASCII") << TableKind::Ascii << "A" << "65" << "65";
    // The euro sign is found by its Windows-1252 byte, 128, not by its Unicode value.
    QTest::newRow("euro sign by its code page byte") << TableKind::Ascii << "\u20AC" << "128" << "128";
    QTest::newRow("ampersand in HTML") << TableKind::Html << "&" << "38" << "&#38;";
    // A character beyond the tables goes to the Unicode view (tests/unicode); private use is in none.
    QTest::newRow("private use") << TableKind::Ascii << "\uE000" << "" << "before";
  }
  void typedCharacterFindsAndCopiesItsRow() {
    QFETCH(TableKind, table);
    QFETCH(QString, typed);
    QFETCH(QString, found);
    QFETCH(QString, clipboard);
    ShowTable(table);
    // A row selected beforehand shows that a search which finds nothing clears the selection
    // rather than keeping it.
    window_->List(table)->SelectRow(3);
    Type(window_->findChild<QLineEdit*>("txtFastSearchASCIIHTML"), typed);
    QCOMPARE(SelectedDec(table), found);
    QCOMPARE(Clipboard()->text(), clipboard);
    // The status line speaks of this search, never of the copy before it.
    const QString status = window_->findChild<QStatusBar*>("sbrStatus")->currentMessage();
    // Either the row was found and copied, or the status line says nothing was copied, never both
    // and never neither.
    QVERIFY2(found.isEmpty() == status.startsWith(QStringLiteral("Nothing copied")), qPrintable(status));
    // The character stays, selected, so the next one typed replaces it.
    QCOMPARE(window_->findChild<QLineEdit*>("txtFastSearchASCIIHTML")->selectedText(), typed);
    // Typing replaces the selected character, and the row found changes to 66.
    QTest::keyClicks(window_->findChild<QLineEdit*>("txtFastSearchASCIIHTML"), "B");
    QCOMPARE(SelectedDec(table), QStringLiteral("66"));
  }

  // A copy the clipboard refused is told by its message box; the status line never calls it copied.
  void aRefusedCopyIsNotCalledCopied() {
    // With the open fault, the fake clipboard refuses the copy although the row is still found.
    services_.clipboardFault = FakeServices::ClipboardFault::Open;
    QTest::keyClicks(window_->findChild<QLineEdit*>("txtFastSearchASCIIHTML"), "A");
    QCOMPARE(SelectedDec(TableKind::Ascii), QStringLiteral("65"));
    QCOMPARE(Clipboard()->text(), QStringLiteral("before"));
    QVERIFY(window_->findChild<QStatusBar*>("sbrStatus")->currentMessage().startsWith(QStringLiteral("Not copied")));
    // init does not replace services_, so it is kept across tests and the fault must be cleared
    // here.
    services_.clipboardFault = FakeServices::ClipboardFault::None;
  }

  void clickInTheBoxSelectsItsCharacter() {
    window_->findChild<QLineEdit*>("txtFastSearchASCIIHTML")->setText(QStringLiteral("q"));
    // With nothing selected before the click, any selection seen after it comes from the click.
    window_->findChild<QLineEdit*>("txtFastSearchASCIIHTML")->deselect();
    QTest::mouseClick(window_->findChild<QLineEdit*>("txtFastSearchASCIIHTML"), Qt::LeftButton);
    QCOMPARE(window_->findChild<QLineEdit*>("txtFastSearchASCIIHTML")->selectedText(), QStringLiteral("q"));
  }

  void switchedOffCategoryFindsNothing() {
    // The click turns the capital letters category off, so A has no row to find; the selection is
    // cleared and nothing is copied.
    window_->findChild<QCheckBox*>("chkCapitalLetters")->click();
    window_->List(TableKind::Ascii)->SelectRow(0);
    QTest::keyClicks(window_->findChild<QLineEdit*>("txtFastSearchASCIIHTML"), "A");
    QCOMPARE(window_->List(TableKind::Ascii)->SelectedRow(), -1);
    QCOMPARE(Clipboard()->text(), QStringLiteral("before"));
  }

  void deletingTheCharacterSearchesNothing() {
    QTest::keyClicks(window_->findChild<QLineEdit*>("txtFastSearchASCIIHTML"), "A");
    Clipboard()->setText(QStringLiteral("before"));
    // Backspace leaves the box empty, and empty text searches nothing: the row found before stays
    // selected and the clipboard keeps its fresh seed.
    QTest::keyClick(window_->findChild<QLineEdit*>("txtFastSearchASCIIHTML"), Qt::Key_Backspace);
    QVERIFY(window_->findChild<QLineEdit*>("txtFastSearchASCIIHTML")->text().isEmpty());
    QCOMPARE(SelectedDec(TableKind::Ascii), QStringLiteral("65"));
    QCOMPARE(Clipboard()->text(), QStringLiteral("before"));
  }

  void pasteSearchesTheFirstCharacter() {
    Clipboard()->setText(QStringLiteral("xyz"));
    // Paste puts only the first character into the box; x is 120.
    QTest::mouseClick(window_->findChild<QPushButton*>("cmdPasteFastSearchASCIIHTML"), Qt::LeftButton);
    QCOMPARE(window_->findChild<QLineEdit*>("txtFastSearchASCIIHTML")->text(), QStringLiteral("x"));
    QCOMPARE(SelectedDec(TableKind::Ascii), QStringLiteral("120"));
    QCOMPARE(Clipboard()->text(), QStringLiteral("120"));

    // The same character again still searches and copies.
    Clipboard()->setText(QStringLiteral("x"));
    // Clearing the selection shows that the second paste, with the box already holding x, still
    // selects the row again.
    window_->List(TableKind::Ascii)->clearSelection();
    QTest::mouseClick(window_->findChild<QPushButton*>("cmdPasteFastSearchASCIIHTML"), Qt::LeftButton);
    QCOMPARE(SelectedDec(TableKind::Ascii), QStringLiteral("120"));
    QCOMPARE(Clipboard()->text(), QStringLiteral("120"));

    // The clipboard takes ownership of the MIME data. With no text on the clipboard, paste leaves
    // the box at x and the picture on the clipboard.
    auto* picture = new QMimeData;
    picture->setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
    Clipboard()->setMimeData(picture);
    QTest::mouseClick(window_->findChild<QPushButton*>("cmdPasteFastSearchASCIIHTML"), Qt::LeftButton);
    QCOMPARE(window_->findChild<QLineEdit*>("txtFastSearchASCIIHTML")->text(), QStringLiteral("x"));
    QVERIFY(Clipboard()->mimeData()->hasFormat(QStringLiteral("image/png")));
  }

  void typingInAListSearchesOnceForTheLastCharacter() {
    ShowTable(TableKind::Html);
    // Counts clipboard writes, so the test can see that two keys gave a single copy.
    QSignalSpy copies(Clipboard(), &QClipboard::dataChanged);
    QTest::keyClick(window_->List(TableKind::Html), 'a');
    QTest::keyClick(window_->List(TableKind::Html), 'b');
    // The two keys leave one pending search, for the last key, b (98); HTML form 0 copies its
    // reference.
    QVERIFY(RunPendingSearch());
    QCOMPARE(SelectedDec(TableKind::Html), QStringLiteral("98"));
    QCOMPARE(Clipboard()->text(), QStringLiteral("&#98;"));
    QCOMPARE(copies.count(), 1);
    QVERIFY(!window_->findChild<QTimer*>("tmrDoIt")->isActive());

    // Tab leaves the list without scheduling a search, and the selection stays.
    QTest::keyClick(window_->List(TableKind::Html), Qt::Key_Tab);
    QVERIFY(!RunPendingSearch());
    QCOMPARE(SelectedDec(TableKind::Html), QStringLiteral("98"));
  }

  // Delete types no character, whatever text Qt gives it; other keys keep their codes.
  void deleteInAListSearchesNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("searched");  // the code found and copied; -1 for no search
    QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << QStringLiteral("\x7f") << -1;
    QTest::newRow("keypad Delete") << int(Qt::Key_Delete) << int(Qt::KeypadModifier) << QStringLiteral("\x7f") << -1;
    // Backspace does search, for code 8, the control code its text carries.
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << QStringLiteral("\b") << 8;
    // A key with Alt types nothing, though Qt hands Alt+Z the text "z"; Ctrl+D types EOT.
    QTest::newRow("Alt+Z") << int(Qt::Key_Z) << int(Qt::AltModifier) << QStringLiteral("z") << -1;
    QTest::newRow("Ctrl+D") << int(Qt::Key_D) << int(Qt::ControlModifier) << QStringLiteral("\x04") << 4;
  }
  void deleteInAListSearchesNothing() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, searched);
    // Every code has its row, so that what is searched is also what is found.
    QTest::mouseClick(window_->findChild<QPushButton*>("cmdSelectAll"), Qt::LeftButton);
    // Only the selection is cleared, so any row found afterwards comes from the key's search.
    window_->List(TableKind::Ascii)->selectionModel()->clear();
    // A hand-built event carries exactly the text and modifiers of each case, such as z with Alt,
    // instead of what QTest would derive.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QCoreApplication::sendEvent(window_->List(TableKind::Ascii), &press);
    // A search is scheduled exactly when the case expects one.
    QCOMPARE(RunPendingSearch(), searched >= 0);
    if (searched < 0) {
      QCOMPARE(window_->List(TableKind::Ascii)->SelectedRow(), -1);
      QCOMPARE(Clipboard()->text(), QStringLiteral("before"));
    } else {
      QCOMPARE(SelectedDec(TableKind::Ascii), QString::number(searched));
      QCOMPARE(Clipboard()->text(), QString::number(searched));
    }
  }

  // The first key moves the focus to the search box, the second lands there and searches at
  // once; the first one's delayed search must not follow and select another row.
  void secondKeyTypedFastIsTheOneFound() {
    QTest::keyClick(window_->List(TableKind::Ascii), 'a');
    QTest::keyClicks(window_->findChild<QLineEdit*>("txtFastSearchASCIIHTML"), "b");
    // The second key's immediate search must have cancelled the first key's delayed one, so no
    // timer is left to fire.
    QVERIFY(!RunPendingSearch());
    QCOMPARE(window_->findChild<QLineEdit*>("txtFastSearchASCIIHTML")->text(), QStringLiteral("b"));
    QCOMPARE(SelectedDec(TableKind::Ascii), QStringLiteral("98"));
    QCOMPARE(Clipboard()->text(), QStringLiteral("98"));

    ShowTable(TableKind::VirtualKey);
    QTest::keyClick(window_->List(TableKind::VirtualKey), Qt::Key_A);
    // In the key box the search follows the key B itself, 66, copied as its constant.
    QTest::keyClick(window_->findChild<QLineEdit*>("txtVKSEARCH"), Qt::Key_B);
    QVERIFY(!RunPendingSearch());
    QCOMPARE(SelectedDec(TableKind::VirtualKey), QStringLiteral("66"));
    QCOMPARE(Clipboard()->text(), QStringLiteral("VK_B"));
  }

  void keyBoxFindsThePressedKey() {
    ShowTable(TableKind::VirtualKey);
    QLineEdit* box = window_->findChild<QLineEdit*>("txtVKSEARCH");
    const QColor ordinary = box->palette().color(QPalette::Base);
    // While a key is held, the box turns pure green and nothing is searched; the release restores
    // the colour and searches the key.
    QTest::keyPress(box, Qt::Key_Shift);
    QCOMPARE(box->palette().color(QPalette::Base), QColor(0, 255, 0));
    QCOMPARE(window_->List(TableKind::VirtualKey)->SelectedRow(), -1);
    QTest::keyRelease(box, Qt::Key_Shift);
    QCOMPARE(box->palette().color(QPalette::Base), ordinary);
    QCOMPARE(SelectedDec(TableKind::VirtualKey), QStringLiteral("16"));
    QCOMPARE(Clipboard()->text(), QStringLiteral("VK_SHIFT"));

    // Shift+1 with Shift already down: the digit key, not the character it types.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent exclam(type, Qt::Key_Exclam, Qt::ShiftModifier, QStringLiteral("!"));
      QCoreApplication::sendEvent(box, &exclam);
    }
    QCOMPARE(SelectedDec(TableKind::VirtualKey), QStringLiteral("49"));
    QVERIFY(box->text().isEmpty());
  }

  // The details pane shows the key's row in every layer and, after it, the press itself: here
  // offscreen, whose events carry no native codes, with that said rather than guessed.
  void keyBoxPressShowsInTheDetailsPane() {
    ShowTable(TableKind::VirtualKey);
    QLineEdit* box = window_->findChild<QLineEdit*>("txtVKSEARCH");
    // keyPressed fires once for the press and release pair below.
    QSignalSpy pressed(window_->findChild<SearchPanel*>(), &SearchPanel::keyPressed);
    QTest::keyPress(box, Qt::Key_Control);
    QTest::keyRelease(box, Qt::Key_Control);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(SelectedDec(TableKind::VirtualKey), QStringLiteral("17"));
    // Returns an empty string when the label does not exist, so a missing label fails the
    // comparison instead of crashing.
    const auto text = [this](const char* name) { return window_->findChild<QLabel*>(name) ? window_->findChild<QLabel*>(name)->text() : QString(); };
    // The details pane is filled after the selection, so these checks retry until it is.
    QTRY_COMPARE(text("constantLabel"), QStringLiteral("VK_CONTROL"));
    QTRY_VERIFY(window_->findChild<QWidget*>("pressedKey")->isVisible());
    // The list drawn after the switch: the view of its row that waited for that must not take the press away.
    window_->repaint();
    QCoreApplication::processEvents();
    QVERIFY(window_->findChild<QWidget*>("pressedKey")->isVisible());
    QCOMPARE(text("value_pressed_modifiers_0"), QStringLiteral("Control"));
    QCOMPARE(text("value_pressed_code_0"), QStringLiteral("not given by this platform"));
    // A row chosen otherwise shows the key alone.
    window_->List(TableKind::VirtualKey)->SelectRow(0);
    QTRY_VERIFY(!window_->findChild<QWidget*>("pressedKey")->isVisible());
    QCOMPARE(text("constantLabel"), CellText(window_->List(TableKind::VirtualKey), 0, 1));
  }

  void keyBoxSearchesOnlyKeysPressedInIt() {
    ShowTable(TableKind::VirtualKey);
    QLineEdit* box = window_->findChild<QLineEdit*>("txtVKSEARCH");
    // Down pressed in the list moves the focus here; its release is no key pressed in the box.
    QTest::keyRelease(box, Qt::Key_Down);
    QCOMPARE(window_->List(TableKind::VirtualKey)->SelectedRow(), -1);
    QCOMPARE(Clipboard()->text(), QStringLiteral("before"));

    QTest::keyPress(box, Qt::Key_A);
    // An auto-repeated release, flagged by the last argument, is not the key coming up: there is
    // no search and the box stays green.
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), true);
    QCoreApplication::sendEvent(box, &repeated);
    QCOMPARE(window_->List(TableKind::VirtualKey)->SelectedRow(), -1);
    QCOMPARE(box->palette().color(QPalette::Base), QColor(0, 255, 0));
    // The real release searches A, 65.
    QTest::keyRelease(box, Qt::Key_A);
    QCOMPARE(SelectedDec(TableKind::VirtualKey), QStringLiteral("65"));
  }

  void keysInTheKeyList_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("found");  // empty: the key searches nothing
    QTest::newRow("Left") << int(Qt::Key_Left) << "37";
    QTest::newRow("Right") << int(Qt::Key_Right) << "39";
    QTest::newRow("F5") << int(Qt::Key_F5) << "116";
    QTest::newRow("Up") << int(Qt::Key_Up) << "";
    QTest::newRow("Down") << int(Qt::Key_Down) << "";
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << "";
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << "";
    QTest::newRow("Home") << int(Qt::Key_Home) << "";
    QTest::newRow("End") << int(Qt::Key_End) << "";
    // Tab moves the focus out of the list instead of being searched.
    QTest::newRow("Tab leaves the list") << int(Qt::Key_Tab) << "";
  }
  void keysInTheKeyList() {
    QFETCH(int, key);
    QFETCH(QString, found);
    ShowTable(TableKind::VirtualKey);
    QTest::keyClick(window_->List(TableKind::VirtualKey), static_cast<Qt::Key>(key));
    // Only the keys expected to find a row schedule a search.
    QCOMPARE(RunPendingSearch(), !found.isEmpty());
    if (!found.isEmpty()) {
      QCOMPARE(SelectedDec(TableKind::VirtualKey), found);
      // Key form 0 copies column 1, the constant, of the row found.
      QCOMPARE(Clipboard()->text(), CellText(window_->List(TableKind::VirtualKey), window_->List(TableKind::VirtualKey)->SelectedRow(), 1));
    } else {
      QCOMPARE(Clipboard()->text(), QStringLiteral("before"));
    }
  }

  void keyListCopiesTheOldRowThenTheFoundOne() {
    ShowTable(TableKind::VirtualKey);
    // With copy-on-select on, the key-down copies the row already selected before the delayed
    // search moves the selection.
    window_->SetCopyOnSelect(true);
    window_->List(TableKind::VirtualKey)->SelectRow(0);
    const QString before = CellText(window_->List(TableKind::VirtualKey), 0, 1);
    QTest::keyClick(window_->List(TableKind::VirtualKey), Qt::Key_Right);
    QCOMPARE(Clipboard()->text(), before);
    // Once the timer fires, the found row, VK_RIGHT, is selected and copied in its turn.
    QVERIFY(RunPendingSearch());
    QCOMPARE(Clipboard()->text(), QStringLiteral("VK_RIGHT"));
  }
};

QTEST_MAIN(SearchTest)
#include "search_test.moc"
