/*
 * Drives a real main window, started by StartProgram over a FakeServices, to check when rows reach
 * the clipboard. A click copies only with copy-on-select on, the toolbar's copy-line action copies
 * the selected row whatever the switch, and a key-down in a list copies unless it is a movement
 * key. It also checks that keys pressed in a list or a form box send the focus to the search box
 * while Tab still moves on, and that the named copy forms report on the status bar. Each test gets
 * a new AppState and window, and the clipboard is seeded with a known text.
 */
#include <QAction>
#include <QCheckBox>
#include <QStatusBar>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include <memory>

#include "app/main_window.h"
#include "lookup/copy_form_bar.h"
#include "tables/tables_panel.h"
#include "support/fake_services.h"
#include "support/list_rows.h"
#include "support/program_folder.h"

using namespace glyphwell;

// Copying from the lists on click, on key-down and from the toolbar; and where keys send the focus.
class CopyEntryTest : public QObject {
  Q_OBJECT

  FakeServices services_;
  // Declared before the window, and cleanup resets the window first, since the window is started
  // on this state.
  std::unique_ptr<AppState> state_;
  std::unique_ptr<MainWindow> window_;

  static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
  // Scrolling first puts the row inside the viewport, so the click at the centre of its rectangle
  // lands on it.
  void ClickRow(TableList* list, int row) {
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
  }
  QCheckBox* Box(const char* name) { return window_->findChild<QCheckBox*>(name); }
  // The tabs follow TableKind's order, each at one below its kind's value.
  void Show(TableKind table) { window_->Tables().setCurrentIndex(static_cast<int>(table) - 1); }
  // Scans column 0 for the code and returns its row, or -1 when the code has no row in the list as
  // it is now shown.
  int Row(TableKind table, int code) {
    const TableList* list = window_->List(table);
    for (int i = 0; i < RowCount(list); ++i) {
      if (CellText(list, i, 0).toInt() == code) return i;
    }
    return -1;
  }

 private slots:
  void init() {
    state_ = std::make_unique<AppState>(services_);
    window_ = StartProgram(*state_);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  }
  void cleanup() {
    window_.reset();
    state_.reset();
  }

  void clickCopiesOnlyWithCopyOnSelect() {
    // Form 7 is Whole Line, so the row for code 33 copies as character, decimal, hexadecimal 21,
    // octal 41, binary 100001 and description.
    window_->findChild<QComboBox*>("cmbCopyASCII")->setCurrentIndex(7);
    window_->SetCopyOnSelect(false);
    ClickRow(window_->List(TableKind::Ascii), 1);
    QCOMPARE(Clipboard(), QStringLiteral("before"));

    window_->SetCopyOnSelect(true);
    ClickRow(window_->List(TableKind::Ascii), 1);
    QCOMPARE(Clipboard(), QStringLiteral("! 33 21 41 100001 Exclamation Mark"));
  }

  void toolbarCopiesWhateverTheSwitch() {
    window_->SetCopyOnSelect(false);
    Show(TableKind::VirtualKey);
    // Form 10 is the Delphi constant: code 27 is 1B in hexadecimal, padded to eight digits after
    // the dollar sign.
    window_->findChild<QComboBox*>("cmbCopyVK")->setCurrentIndex(10);
    window_->List(TableKind::VirtualKey)->SelectRow(Row(TableKind::VirtualKey, 27));
    window_->findChild<QAction*>("tbCopyLine")->trigger();
    QCOMPARE(Clipboard(), QStringLiteral("VK_ESCAPE = $0000001B;"));
  }

  void emptyTableCopiesNothing() {
    Show(TableKind::VirtualKey);
    // With no key category switched on, the list is empty and the action has no row to copy.
    window_->SetKeyCategories(0);
    QCOMPARE(RowCount(window_->List(TableKind::VirtualKey)), 0);
    window_->findChild<QAction*>("tbCopyLine")->trigger();
    QCOMPARE(Clipboard(), QStringLiteral("before"));
  }

  void keyListLeavesMovementKeysAlone_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("copies");
    // Movement keys only move the selection, while Left and F5 below copy the selected row,
    // VK_RETURN.
    for (auto [key, name] : {std::pair{Qt::Key_Up, "Up"}, {Qt::Key_Down, "Down"}, {Qt::Key_PageUp, "Page Up"},
                             {Qt::Key_PageDown, "Page Down"}, {Qt::Key_Home, "Home"}, {Qt::Key_End, "End"}}) {
      QTest::newRow(name) << static_cast<int>(key) << false;
    }
    QTest::newRow("Left") << static_cast<int>(Qt::Key_Left) << true;
    QTest::newRow("F5") << static_cast<int>(Qt::Key_F5) << true;
  }
  void keyListLeavesMovementKeysAlone() {
    QFETCH(int, key);
    QFETCH(bool, copies);
    Show(TableKind::VirtualKey);
    window_->List(TableKind::VirtualKey)->SelectRow(Row(TableKind::VirtualKey, 13));
    window_->List(TableKind::VirtualKey)->setFocus();
    QTest::keyClick(window_->List(TableKind::VirtualKey), static_cast<Qt::Key>(key));
    // The row selected when the key went down, before any search moves the selection.
    QCOMPARE(Clipboard(), copies ? QStringLiteral("VK_RETURN") : QStringLiteral("before"));
  }

  void everyKeyMovesTheFocusToTheSearchBox() {
    window_->List(TableKind::Ascii)->setFocus();
    QTest::keyClick(window_->List(TableKind::Ascii), Qt::Key_Down);
    // The ASCII and HTML lists share one search box.
    QCOMPARE(QApplication::focusWidget(), window_->findChild<QLineEdit*>("txtFastSearchASCIIHTML"));

    Show(TableKind::VirtualKey);
    window_->findChild<QComboBox*>("cmbCopyVK")->setFocus();
    QTest::keyClick(window_->findChild<QComboBox*>("cmbCopyVK"), Qt::Key_F3);
    QCOMPARE(QApplication::focusWidget(), window_->findChild<QLineEdit*>("txtVKSEARCH"));

    // Tab still walks on, so the window can be worked from the keyboard.
    window_->List(TableKind::VirtualKey)->setFocus();
    QTest::keyClick(window_->List(TableKind::VirtualKey), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != window_->findChild<QLineEdit*>("txtVKSEARCH"));
  }

  // The forms chosen by name follow the numbered ones in each list: the copy says what it did on
  // the status line, and a form with nothing for the row says so and leaves the clipboard alone.
  void namedFormsCopyAndSayWhatTheyDid() {
    QComboBox* forms = window_->findChild<QComboBox*>("cmbCopyASCII");
    // Picking the named form after numbered form 3 leaves Form() at 3, so the settings keep the
    // last numbered choice.
    forms->setCurrentIndex(3);
    forms->setCurrentIndex(forms->findText(QStringLiteral("Python escape")));
    QCOMPARE(window_->CopyForms().Form(TableKind::Ascii), 3);  // the numbered form the settings keep
    QStatusBar* status = window_->findChild<QStatusBar*>("sbrStatus");
    QVERIFY(status);

    window_->List(TableKind::Ascii)->SelectRow(Row(TableKind::Ascii, 128));
    window_->findChild<QAction*>("tbCopyLine")->trigger();
    // Code 128 in the ASCII table is the euro sign, and its Python escape is the backslash-u form;
    // the status line repeats what was copied.
    QCOMPARE(Clipboard(), QStringLiteral("\\u20AC"));
    QVERIFY(status->currentMessage().contains(QStringLiteral("\\u20AC")));

    forms->setCurrentIndex(forms->findText(QStringLiteral("CSS escape")));
    window_->SetCopyOnSelect(false);
    Box("chkWhiteSpaces")->setChecked(true);
    window_->List(TableKind::Ascii)->SelectRow(Row(TableKind::Ascii, 0));
    window_->findChild<QAction*>("tbCopyLine")->trigger();
    // Code 0 has no CSS escape, so the clipboard keeps the escape from the previous copy and the
    // status line says that nothing was copied.
    QCOMPARE(Clipboard(), QStringLiteral("\\u20AC"));
    QVERIFY(status->currentMessage().startsWith(QStringLiteral("Nothing copied")));

    // A numbered form's copy is reported too, and the key list offers the hexadecimal number.
    Show(TableKind::VirtualKey);
    QComboBox* keyForms = window_->findChild<QComboBox*>("cmbCopyVK");
    keyForms->setCurrentIndex(keyForms->findText(QStringLiteral("Hexadecimal (0x)")));
    window_->List(TableKind::VirtualKey)->SelectRow(Row(TableKind::VirtualKey, 13));
    window_->findChild<QAction*>("tbCopyLine")->trigger();
    // Code 13 in hexadecimal with the 0x prefix, without padding.
    QCOMPARE(Clipboard(), QStringLiteral("0xD"));
    // ... and the key's names on Linux.
    keyForms->setCurrentIndex(keyForms->findText(QStringLiteral("evdev name")));
    window_->findChild<QAction*>("tbCopyLine")->trigger();
    QCOMPARE(Clipboard(), QStringLiteral("KEY_ENTER"));
    QVERIFY(status->currentMessage().contains(QStringLiteral("KEY_ENTER")));
  }
};

QTEST_MAIN(CopyEntryTest)
#include "copy_entry_test.moc"
