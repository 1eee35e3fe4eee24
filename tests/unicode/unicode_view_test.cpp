#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <algorithm>

#include "app/window_settings.h"
#include "find/find_bar.h"
#include "support/program_folder.h"
#include "tables/tables_panel.h"
#include "unicode/collect_panel.h"
#include "unicode/kept_characters.h"
#include "unicode/unicode_data.h"
#include "unicode/unicode_list.h"
#include "unicode/unicode_model.h"

using namespace glyphwell;

// The Unicode view in the running window: opened like a table, filtered, copied from, searched
// into from the fast search, and restored at the next start.
class UnicodeViewTest : public QObject, public ProgramFolder {
  Q_OBJECT

  UnicodeList* List() const { return window_->Unicode(); }
  QString Clipboard() const { return QGuiApplication::clipboard()->text(); }
  QString Status() const { return window_->statusBar()->currentMessage(); }
  QComboBox* Combo(const char* name) const { return window_->findChild<QComboBox*>(name); }
  void OpenView() {
    window_->Tables().setCurrentIndex(TablesPanel::kUnicodeTab);
    QVERIFY(window_->UnicodeOpen());
  }
  // Selects the row before the code point's and moves onto it with Down, as a user would.
  void StepOnto(char32_t codePoint) {
    QVERIFY(List()->SelectCodePoint(codePoint - 1));
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_Down);
    QTRY_COMPARE(List()->SelectedCodePoint().value_or(0), codePoint);
  }

 private slots:
  void init() {
    OpenFolder();
    Start();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void cleanup() { CloseFolder(); }

  void opensBesideTheTablesWithEveryAssignedCodePoint() {
    // Nothing of it is made until the tab is first shown.
    QVERIFY(List() == nullptr);
    QCOMPARE(window_->Tables().count(), 4);
    QTest::keyClick(window_.get(), Qt::Key_I, Qt::AltModifier);
    QVERIFY(window_->UnicodeOpen());
    QVERIFY(List() != nullptr);
    QCOMPARE(static_cast<std::size_t>(List()->Rows().rowCount()), AssignedCodePoints().size());
    QTRY_VERIFY(List()->hasFocus());
    QVERIFY(window_->findChild<QWidget*>("fraCopyUnicode")->isVisible());
    QVERIFY(!window_->findChild<QWidget*>("fraCopyASCII")->isVisible());
    QVERIFY(window_->findChild<QWidget*>("fraUnicodeFilter")->isVisible());
    // Tab goes down the page, then to the filters on the right.
    QTest::keyClick(List(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lstRecent"));
    window_->findChild<QWidget*>("cmdCopyAll")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmbUnicodeBlock"));
    List()->setFocus();
    const QModelIndex snowman = List()->Rows().index(List()->Rows().RowOf(0x2603), 0);
    QCOMPARE(snowman.siblingAtColumn(UnicodeModel::CodeColumn).data().toString(), QStringLiteral("U+2603"));
    QCOMPARE(snowman.siblingAtColumn(UnicodeModel::NameColumn).data().toString(), QStringLiteral("SNOWMAN"));
    QCOMPARE(snowman.siblingAtColumn(UnicodeModel::BlockColumn).data().toString(), QStringLiteral("Miscellaneous Symbols"));
    // Names made by rule are there too.
    const QModelIndex hangul = List()->Rows().index(List()->Rows().RowOf(0xAC00), UnicodeModel::NameColumn);
    QCOMPARE(hangul.data().toString(), QStringLiteral("HANGUL SYLLABLE GA"));

    // Back to a table: its page, its copy form and its OpenedTable as before.
    window_->Tables().setCurrentIndex(1);
    QVERIFY(!window_->UnicodeOpen());
    QCOMPARE(state_->OpenedTable, TableKind::Html);
    QVERIFY(window_->findChild<QWidget*>("fraCopyHTML")->isVisible());
    QVERIFY(!window_->findChild<QWidget*>("fraCopyUnicode")->isVisible());
  }

  void filtersByBlockAndGroup() {
    OpenView();
    QComboBox* blocks = Combo("cmbUnicodeBlock");
    blocks->setCurrentIndex(blocks->findText(QStringLiteral("Arrows")));
    const std::span<const char32_t> all = AssignedCodePoints();
    const auto inArrows = std::count_if(all.begin(), all.end(), [](char32_t c) { return c >= 0x2190 && c <= 0x21FF; });
    QCOMPARE(List()->Rows().rowCount(), static_cast<int>(inArrows));
    QCOMPARE(List()->Rows().CodePointAt(0), U'\u2190');
    // The row selected before is not listed now: the first row is, and the pane shows it.
    QCOMPARE(List()->SelectedCodePoint().value_or(0), U'\u2190');
    QTRY_COMPARE(window_->findChild<QLabel*>("nameLabel")->text(), QStringLiteral("LEFTWARDS ARROW"));

    blocks->setCurrentIndex(blocks->findText(QStringLiteral("All blocks")));
    window_->findChild<QPushButton*>("cmdUnicodeDeselectAll")->click();
    QCOMPARE(List()->Rows().rowCount(), 0);
    QTRY_COMPARE(window_->findChild<QLabel*>("nameLabel")->isVisible(), false);
    window_->findChild<QCheckBox*>("chkUnicodeEmoji")->setChecked(true);
    QVERIFY(List()->Rows().rowCount() > 1000);
    for (int row = 0; row < List()->Rows().rowCount(); row += 97) QVERIFY(IsEmoji(List()->Rows().CodePointAt(row)));
    // The digits have emoji forms, yet stay numbers.
    QCOMPARE(List()->Rows().RowOf(U'7'), -1);
    window_->findChild<QPushButton*>("cmdUnicodeShowAll")->click();
    QCOMPARE(static_cast<std::size_t>(List()->Rows().rowCount()), all.size());
  }

  void copiesTheRowInTheChosenNamedForm() {
    OpenView();
    StepOnto(0x2603);
    QCOMPARE(Clipboard(), QStringLiteral("☃"));
    QCOMPARE(Status(), QStringLiteral("Copied as Character: ☃ (U+2603)"));
    QTRY_COMPARE(window_->findChild<QLabel*>("nameLabel")->text(), QStringLiteral("SNOWMAN"));

    QComboBox* forms = Combo("cmbCopyUnicode");
    forms->setCurrentIndex(forms->findData(QStringLiteral("unicode")));
    StepOnto(0x1F600);
    QCOMPARE(Clipboard(), QStringLiteral("U+1F600"));
    // Without Copy On Select a step only shows; the toolbar's button still copies.
    window_->SetCopyOnSelect(false);
    StepOnto(0x2192);
    QCOMPARE(Clipboard(), QStringLiteral("U+1F600"));
    window_->findChild<QAction*>("tbCopyLine")->trigger();
    QCOMPARE(Clipboard(), QStringLiteral("U+2192"));
  }

  void fastSearchGoesBeyondTheTables() {
    QLineEdit* box = window_->findChild<QLineEdit*>("txtFastSearchASCIIHTML");
    // The arrow is hidden by the filters: they widen to show it.
    OpenView();
    window_->findChild<QCheckBox*>("chkUnicodeSymbols")->setChecked(false);
    window_->Tables().setCurrentIndex(0);
    box->setText(QStringLiteral("→"));
    QVERIFY(window_->UnicodeOpen());
    QCOMPARE(List()->SelectedCodePoint().value_or(0), U'\u2192');
    QVERIFY(window_->findChild<QCheckBox*>("chkUnicodeSymbols")->isChecked());
    QCOMPARE(Clipboard(), QStringLiteral("→"));
    QCOMPARE(Status(), QStringLiteral("Copied as Character: → (U+2192)"));

    // A character of the tables stays in them; private use is in no view.
    window_->Tables().setCurrentIndex(0);
    box->setText(QStringLiteral("€"));
    QVERIFY(!window_->UnicodeOpen());
    QCOMPARE(Clipboard(), QStringLiteral("128"));
    box->setText(QString(QChar(0xE000)));
    QVERIFY(!window_->UnicodeOpen());
    QCOMPARE(Status(), QStringLiteral("Nothing copied: U+E000 is not an assigned character."));
    QCOMPARE(Clipboard(), QStringLiteral("128"));
  }

  // The find's Unicode results come after the tables' rows; the finder here stands in for the real
  // one (tests/unicode of the finder), so that the window's side is what is tested.
  void findStepsOnToUnicodeResultsAndCopiesOnceSettled() {
    window_->findChild<FindBar*>("fraFind")->SetUnicodeFinder([](std::string_view query) {
      // The em dash is row 151 of the tables: the find counts it once.
      if (query == "em dash") return std::vector<std::u32string>{U"\u2014", U"\u2E3A"};
      if (query == "snowman") return std::vector<std::u32string>{U"\u2603", U"\u26C4"};
      if (query == "technologist") return std::vector<std::u32string>{U"\U0001F469\u200D\U0001F4BB"};
      return std::vector<std::u32string>{};
    });
    QLineEdit* field = window_->findChild<QLineEdit*>("txtFind");
    QLabel* count = window_->findChild<QLabel*>("lblFindCount");
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    QTest::keyClick(window_.get(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(field, QStringLiteral("em dash"));
    QCOMPARE(count->text(), QStringLiteral("1 of 3"));
    QVERIFY(!window_->UnicodeOpen());
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(count->text(), QStringLiteral("3 of 3"));
    QVERIFY(window_->UnicodeOpen());
    QCOMPARE(List()->SelectedCodePoint().value_or(0), U'\u2E3A');
    QVERIFY(field->hasFocus());
    QCOMPARE(Clipboard(), QStringLiteral("\u2E3A"));
    // Back round to the first: the table again.
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(!window_->UnicodeOpen());
    QCOMPARE(count->text(), QStringLiteral("1 of 3"));

    // Typing only shows; closing the find settles on the row and copies it once.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("snowman"));
    QVERIFY(window_->UnicodeOpen());
    QCOMPARE(List()->SelectedCodePoint().value_or(0), U'\u2603');
    QCOMPARE(Clipboard(), QStringLiteral("kept"));
    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(Clipboard(), QStringLiteral("☃"));
    QVERIFY(List()->hasFocus());

    // A sequence shows by its first code point and copies whole, in the notations one by one.
    QTest::keyClick(window_.get(), Qt::Key_F, Qt::ControlModifier);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("technologist"));
    QCOMPARE(List()->SelectedCodePoint().value_or(0), U'\U0001F469');
    QTRY_COMPARE(window_->findChild<QLabel*>("nameLabel")->text(), QStringLiteral("WOMAN"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(Clipboard(), QStringLiteral("\U0001F469\u200D\U0001F4BB"));
    QComboBox* forms = Combo("cmbCopyUnicode");
    forms->setCurrentIndex(forms->findData(QStringLiteral("unicode")));
    window_->findChild<QAction*>("tbCopyLine")->trigger();
    QCOMPARE(Clipboard(), QStringLiteral("U+1F469 U+200D U+1F4BB"));
    // Moved off it, the row is one code point again.
    StepOnto(0x1F46A);
    QCOMPARE(Clipboard(), QStringLiteral("U+1F46A"));
  }

  // The window's side of favourites, Recent and the characters to copy (tests/unicode's keep tests
  // hold the panels themselves): Ctrl+D stars the row on show, the chooser lists the stars first,
  // Enter appends the row, and a copy from the view goes to Recent.
  void keepsWhatTheViewShows() {
    OpenView();
    StepOnto(0x2603);
    QTest::keyClick(List(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(window_->Kept().Favourites(), std::vector<char32_t>{0x2603});
    QCOMPARE(Status(), QStringLiteral("Added to Favourites: ☃ U+2603 SNOWMAN"));
    QTest::keyClick(List(), Qt::Key_Return);
    StepOnto(0x2605);
    QTest::keyClick(List(), Qt::Key_Return);
    QCOMPARE(window_->Collect()->Text(), std::u32string(U"\u2603\u2605"));
    QCOMPARE(window_->Kept().Recent().front(), std::u32string(U"\u2605"));

    QComboBox* blocks = Combo("cmbUnicodeBlock");
    QCOMPARE(blocks->itemText(0), QStringLiteral("Favourites"));
    blocks->setCurrentIndex(0);
    QCOMPARE(List()->Rows().rowCount(), 1);
    QCOMPARE(List()->SelectedCodePoint().value_or(0), U'\u2603');
    // A star taken away leaves the favourites' list at once.
    QTest::keyClick(List(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(List()->Rows().rowCount(), 0);
    // The key table has no character to star.
    window_->Tables().setCurrentIndex(2);
    QVERIFY(!window_->findChild<QAction*>("mnuFavourite")->isEnabled());
  }

  void theViewOpenAtShutdownComesBack() {
    OpenView();
    QComboBox* forms = Combo("cmbCopyUnicode");
    forms->setCurrentIndex(forms->findData(QStringLiteral("python")));
    QVERIFY(List()->SelectCodePoint(0x1F600));
    SaveSettings(*window_);
    const QByteArray saved = Content();
    QVERIFY(saved.contains("OpenedTable=1\r\n"));
    QVERIFY(saved.contains("OpenedView=unicode\r\n"));
    QVERIFY(saved.contains("UnicodeSelected=1F600\r\n"));

    Start();
    QVERIFY(window_->UnicodeOpen());
    QCOMPARE(List()->SelectedCodePoint().value_or(0), U'\U0001F600');
    QCOMPARE(Combo("cmbCopyUnicode")->currentData().toString(), QStringLiteral("python"));
    QCOMPARE(state_->OpenedTable, TableKind::Ascii);

    window_->Tables().setCurrentIndex(2);
    SaveSettings(*window_);
    QVERIFY(Content().contains("OpenedView=tables\r\n"));
    QVERIFY(Content().contains("OpenedTable=3\r\n"));
    Start();
    QVERIFY(!window_->UnicodeOpen());
    QVERIFY(List() == nullptr);
  }
};

QTEST_MAIN(UnicodeViewTest)
#include "unicode_view_test.moc"
