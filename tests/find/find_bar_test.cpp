#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>

#include <memory>

#include "app/main_window.h"
#include "support/fake_services.h"
#include "support/program_folder.h"
#include "tables/table_list.h"
#include "tables/tables_panel.h"

using namespace glyphwell;

// Find in the running window: Ctrl+F, a name typed, Enter and Shift+Enter, Escape.
class FindBarTest : public QObject {
  Q_OBJECT

  FakeServices services_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<MainWindow> window_;

  QLineEdit* Field() const { return window_->findChild<QLineEdit*>("txtFind"); }
  QString Count() const { return window_->findChild<QLabel*>("lblFindCount")->text(); }
  int SelectedCode(TableKind table) const {
    const TableList* list = window_->List(table);
    return list->SelectedRow() < 0 ? -1 : list->Rows().CodeAt(list->SelectedRow());
  }

 private slots:
  void init() {
    state_ = std::make_unique<AppState>(services_);
    window_ = StartProgram(*state_);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void cleanup() {
    window_.reset();
    state_.reset();
  }

  void findsByNameAndStepsThroughTheTables() {
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    QTest::keyClick(window_.get(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(Field()->isVisible());
    QVERIFY(Field()->hasFocus());

    QTest::keyClicks(Field(), QStringLiteral("em dash"));
    // The keys stay in the field: the fast search box took none of them.
    QCOMPARE(Field()->text(), QStringLiteral("em dash"));
    QVERIFY(window_->findChild<QLineEdit*>("txtFastSearchASCIIHTML")->text().isEmpty());
    QCOMPARE(SelectedCode(TableKind::Ascii), 151);
    // The two table rows, then the dashes beyond the tables (the em dash itself is row 151 already).
    QCOMPARE(Count(), QStringLiteral("1 of 6"));
    // Every match on the way ("e", "em", ...) was only shown: the clipboard is the user's still.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    QTRY_COMPARE(window_->findChild<QLabel*>("nameLabel")->text(), QStringLiteral("EM DASH"));

    // Enter takes the row on show, and Copy On Select copies it, once; the next Enter steps on.
    QTest::keyClick(Field(), Qt::Key_Return);
    QCOMPARE(state_->OpenedTable, TableKind::Ascii);
    QCOMPARE(Count(), QStringLiteral("1 of 6"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("151"));
    QTest::keyClick(Field(), Qt::Key_Return);
    QCOMPARE(state_->OpenedTable, TableKind::Html);
    QCOMPARE(SelectedCode(TableKind::Html), 151);
    QCOMPARE(Count(), QStringLiteral("2 of 6"));
    QVERIFY(Field()->hasFocus());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("&#151;"));
    QTest::keyClick(Field(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(state_->OpenedTable, TableKind::Ascii);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("151"));

    // The key table has no character to show.
    window_->Tables().setCurrentIndex(2);
    QTRY_COMPARE(window_->findChild<QLabel*>("nameLabel")->text(), QString());
    window_->Tables().setCurrentIndex(0);
    Field()->setFocus();
    QTest::keyClick(Field(), Qt::Key_Escape);
    QVERIFY(!Field()->isVisible());
    QVERIFY(window_->List(TableKind::Ascii)->hasFocus());
  }

  void notationsAndTheKeyTable() {
    window_->findChild<QAction*>("mnuFind")->trigger();
    QTest::keyClicks(Field(), QStringLiteral("VK_F5"));
    QCOMPARE(state_->OpenedTable, TableKind::VirtualKey);
    QCOMPARE(SelectedCode(TableKind::VirtualKey), 116);
    Field()->setText(QStringLiteral("0x"));
    QCOMPARE(Count(), QStringLiteral("No match"));
  }

  // Escape settles on the row the find shows, as Enter does; with one match, Enter again copies
  // nothing more, so a copy made meanwhile (the pane's) is not overwritten.
  void aRowCopiesOnceWhenTheFindSettles() {
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    window_->findChild<QAction*>("mnuFind")->trigger();
    QTest::keyClicks(Field(), QStringLiteral("VK_F5"));
    QCOMPARE(Count(), QStringLiteral("1 of 1"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    QTest::keyClick(Field(), Qt::Key_Return);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("VK_F5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("mine"));
    QTest::keyClick(Field(), Qt::Key_Return);
    QTest::keyClick(Field(), Qt::Key_Escape);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("mine"));

    window_->findChild<QAction*>("mnuFind")->trigger();
    QTest::keyClicks(Field(), QStringLiteral("dollar"));
    QTest::keyClick(Field(), Qt::Key_Escape);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("36"));
  }

  // A key without a constant has no Constant form: the placeholder never reaches the clipboard.
  void aPlaceholderIsNeverCopied() {
    window_->findChild<QAction*>("mnuFind")->trigger();
    QTest::keyClicks(Field(), QStringLiteral("0x93"));
    QCOMPARE(Count(), QStringLiteral("1 of 3"));
    QTest::keyClick(Field(), Qt::Key_Return);
    QTest::keyClick(Field(), Qt::Key_Return);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("&#147;"));
    QTest::keyClick(Field(), Qt::Key_Return);
    QCOMPARE(state_->OpenedTable, TableKind::VirtualKey);
    QCOMPARE(SelectedCode(TableKind::VirtualKey), 0x93);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("&#147;"));
    QVERIFY(window_->findChild<QStatusBar*>("sbrStatus")->currentMessage().startsWith(QStringLiteral("Nothing copied")));
  }

  // The editing keys stay in the field: the Ctrl of Ctrl+A or Ctrl+V, unused by the field, used to
  // move the focus to the fast search box, which looked up and copied the next key.
  void editingKeysStayInTheField() {
    window_->findChild<QAction*>("mnuFind")->trigger();
    QTest::keyClicks(Field(), QStringLiteral("dollar"));
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_Z, Qt::Key_X}) {
      QTest::keyClick(Field(), key, Qt::ControlModifier);
      QVERIFY2(Field()->hasFocus(), qPrintable(QKeySequence(key).toString()));
    }
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right}) {
      QTest::keyClick(Field(), key);
      QVERIFY(Field()->hasFocus());
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClick(Field(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Field(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Field()->text(), QStringLiteral("pasted"));
    QVERIFY(window_->findChild<QLineEdit*>("txtFastSearchASCIIHTML")->text().isEmpty());
  }

  // The program's own Ctrl shortcuts work from the key search box; the box looks up no VK_F.
  void keyBoxLeavesTheProgramItsShortcuts() {
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    window_->Tables().setCurrentIndex(2);
    QLineEdit* keyBox = window_->findChild<QLineEdit*>("txtVKSEARCH");
    QVERIFY(keyBox);
    keyBox->setFocus();
    QVERIFY(keyBox->hasFocus());
    QTest::keyClick(keyBox, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(Field()->isVisible());
    QVERIFY(Field()->hasFocus());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
  }
};

QTEST_MAIN(FindBarTest)
#include "find_bar_test.moc"
