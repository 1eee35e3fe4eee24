#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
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
    QTest::keyClick(window_.get(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(Field()->isVisible());
    QVERIFY(Field()->hasFocus());

    QTest::keyClicks(Field(), QStringLiteral("em dash"));
    // The keys stay in the field: the fast search box took none of them.
    QCOMPARE(Field()->text(), QStringLiteral("em dash"));
    QVERIFY(window_->findChild<QLineEdit*>("txtFastSearchASCIIHTML")->text().isEmpty());
    QCOMPARE(SelectedCode(TableKind::Ascii), 151);
    QCOMPARE(Count(), QStringLiteral("1 of 2"));
    // Selected as a click selects: Copy On Select copied it, and the details pane shows it.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("151"));
    QTRY_COMPARE(window_->findChild<QLabel*>("nameLabel")->text(), QStringLiteral("EM DASH"));

    QTest::keyClick(Field(), Qt::Key_Return);
    QCOMPARE(state_->OpenedTable, TableKind::Html);
    QCOMPARE(SelectedCode(TableKind::Html), 151);
    QCOMPARE(Count(), QStringLiteral("2 of 2"));
    QVERIFY(Field()->hasFocus());
    QTest::keyClick(Field(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(state_->OpenedTable, TableKind::Ascii);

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

  // In the key search box Ctrl+F is a key to look up, not a way out of the box.
  void keyBoxKeepsCtrlF() {
    window_->Tables().setCurrentIndex(2);
    QLineEdit* keyBox = window_->findChild<QLineEdit*>("txtVKSEARCH");
    QVERIFY(keyBox);
    keyBox->setFocus();
    QVERIFY(keyBox->hasFocus());
    QTest::keyClick(keyBox, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(!Field()->isVisible());
  }
};

QTEST_MAIN(FindBarTest)
#include "find_bar_test.moc"
