/*
 * Drives the sorting of the program's real table lists through header clicks and direct
 * SortListColumn calls, and checks the resulting rows against orders computed from TableCodes. One
 * AppState and MainWindow are built once for the suite on fake services. Before each test, init
 * brings them back to a known start: every category box set to 1, all tables rebuilt and sorted as
 * start-up sorts them, and selections cleared. Helpers read a list's column texts and derive the
 * expected walk order or numeric order for the current box states. The fake services collect
 * messages, which tests expect to stay empty unless a sort is meant to fail.
 */
#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

#include <vector>

#include "app/main_window.h"
#include "tables/category_panel.h"
#include "tables/tables_panel.h"
#include "lookup/sort.h"
#include "tables/categories.h"
#include "tables/table_lists.h"
#include "support/fake_services.h"
#include "support/list_rows.h"
#include "support/program_folder.h"

using namespace glyphwell;


namespace {

// Columns are counted from 1 here, as the tests name them, while CellText takes a 0-based column,
// hence column - 1; the result has one text per row, top to bottom.
QStringList ColumnTexts(const TableList* list, int column) {
  QStringList texts;
  for (int row = 0; row < RowCount(list); ++row) texts.append(CellText(list, row, column - 1));
  return texts;
}

// Expected DEC column when no sort applies: each code in the order TableCodes walks them for the
// given boxes, written as a decimal number.
QStringList WalkOrder(TableKind table, const BoxStates& boxes) {
  QStringList texts;
  for (Code code : TableCodes(table, boxes)) texts.append(QString::number(code));
  return texts;
}

// Expected DEC column after a numeric sort: the same codes sorted by value, then turned to text.
// Comparing texts checks what the list actually shows. For example, codes 100, 9 and 10 give "9",
// "10", "100", where a plain string sort would give "10", "100", "9".
QStringList NumericOrder(TableKind table, const BoxStates& boxes) {
  std::vector<Code> codes = TableCodes(table, boxes);
  std::sort(codes.begin(), codes.end());
  QStringList texts;
  for (Code code : codes) texts.append(QString::number(code));
  return texts;
}

// std::is_sorted uses QString's operator<, which compares UTF-16 code units; equal neighbours
// still count as ascending.
bool IsAscending(const QStringList& texts) { return std::is_sorted(texts.begin(), texts.end()); }

}  // namespace

// Header clicks on the real lists, and the re-sort of rebuilt tables.
class SortTest : public QObject {
  Q_OBJECT

  FakeServices services_;
  // The window is reset before the state in cleanupTestCase, so it goes before the state it was
  // started from.
  std::unique_ptr<AppState> state_;
  std::unique_ptr<MainWindow> window_;

  // Assumes the tab widget holds the tables in TableKind order, with the kind whose value is 1 at
  // tab 0.
  void ShowTable(TableKind table) { window_->Tables().setCurrentIndex(static_cast<int>(table) - 1); }

  // Clicks the middle of a header section, taking 1-based columns like ColumnTexts.
  // sectionViewportPosition gives the section's left edge in viewport coordinates, so the click
  // still lands on the section if the header is scrolled.
  void ClickHeader(TableKind table, int column) {
    QHeaderView* header = window_->List(table)->header();
    const int x = header->sectionViewportPosition(column - 1) + header->sectionSize(column - 1) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
  }

 private slots:
  // One start for the suite: every test begins from the tables as start-up leaves them.
  void initTestCase() {
    state_ = std::make_unique<AppState>(services_);
    window_ = StartProgram(*state_);
  }
  void cleanupTestCase() {
    window_.reset();
    state_.reset();
  }
  // Runs before each test function; clearing the collected messages lets each test's message
  // checks see only its own.
  void init() {
    services_.messages.clear();
    ShowTable(TableKind::Ascii);
    // Every box ticked: code 0 and the other control codes join the ASCII table.
    window_->SetCharacterCategories(1);
    window_->SetKeyCategories(1);
    window_->BuildAllTables();  // and sorted as start-up sorts them
    // Clearing selections keeps a row selected in one test, such as row 40 below, from carrying
    // into the next.
    for (TableKind table : {TableKind::Ascii, TableKind::Html, TableKind::VirtualKey}) {
      window_->List(table)->selectionModel()->clear();
    }
  }

  // Each row gives the table, the 1-based column clicked, the SortState expected afterwards, and
  // which column should then read ascending. HEX, OCT and BIN clicks all expect state 1 with the
  // rows in numeric code order, just as a DEC click does.
  void headerClickSorts_data() {
    QTest::addColumn<TableKind>("table");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("sortState");
    QTest::addColumn<int>("orderedColumn");  // 0: DEC in numeric order
    QTest::newRow("ASCII DEC") << TableKind::Ascii << 1 << 1 << 0;
    QTest::newRow("ASCII HEX") << TableKind::Ascii << 3 << 1 << 0;
    QTest::newRow("ASCII OCT") << TableKind::Ascii << 4 << 1 << 0;
    QTest::newRow("ASCII BIN") << TableKind::Ascii << 5 << 1 << 0;
    QTest::newRow("ASCII CHAR") << TableKind::Ascii << 2 << 2 << 2;
    QTest::newRow("ASCII Description by CHAR") << TableKind::Ascii << 6 << 2 << 2;
    QTest::newRow("HTML HTML") << TableKind::Html << 3 << 1 << 0;
    QTest::newRow("HTML Description by CHAR") << TableKind::Html << 5 << 2 << 2;
    QTest::newRow("HTML HTML2") << TableKind::Html << 4 << 3 << 4;
    QTest::newRow("keys HEX") << TableKind::VirtualKey << 3 << 1 << 0;
    QTest::newRow("keys Constant") << TableKind::VirtualKey << 2 << 2 << 2;
    QTest::newRow("keys Description") << TableKind::VirtualKey << 4 << 2 << 4;
  }
  void headerClickSorts() {
    QFETCH(TableKind, table);
    QFETCH(int, clicked);
    QFETCH(int, sortState);
    QFETCH(int, orderedColumn);
    ShowTable(table);
    TableList* list = window_->List(table);
    ClickHeader(table, 2);  // away from DEC order first, so a DEC sort has work to do
    ClickHeader(table, clicked);
    QCOMPARE(state_->SortState, sortState);
    // For text sorts the ordered column must be ascending. When that is not the clicked column, as
    // with ASCII Description sorting by CHAR, the clicked column must not come out ascending,
    // which shows the other column was used.
    if (orderedColumn == 0) {
      QCOMPARE(ColumnTexts(list, 1), NumericOrder(table, window_->CategoryBoxes().States()));
    } else {
      QVERIFY(IsAscending(ColumnTexts(list, orderedColumn)));
      if (orderedColumn != clicked) QVERIFY(!IsAscending(ColumnTexts(list, clicked)));
    }
    QVERIFY(services_.messages.empty());
  }

  // A DEC click after a CHAR click must put code 0 first, its cell still reading "0" beside
  // "NULL". A second DEC click keeps ascending order rather than reversing it.
  void numericSortKeepsCodeZeroShowingZero() {
    ClickHeader(TableKind::Ascii, 2);
    ClickHeader(TableKind::Ascii, 1);
    QCOMPARE(CellText(window_->List(TableKind::Ascii), 0, 0), QStringLiteral("0"));
    QCOMPARE(CellText(window_->List(TableKind::Ascii), 0, 1), QStringLiteral("NULL"));
    ClickHeader(TableKind::Ascii, 1);  // again: still ascending, no toggling
    QCOMPARE(ColumnTexts(window_->List(TableKind::Ascii), 1), NumericOrder(TableKind::Ascii, window_->CategoryBoxes().States()));
  }

  // With the list shown, focused and row 40 selected, the counters track model signals during one
  // numeric sort. They are attached to a local QObject so the connections end with the test. No
  // dataChanged may arrive while the list is visible, and at most four model signals are allowed
  // in all. The selected code, current row, visibility and focus must all survive the sort.
  void numericSortNeverRewritesCellsOnScreen() {
    TableList* list = window_->List(TableKind::Ascii);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    list->setFocus();
    QVERIFY(list->hasFocus());
    SetBoxState(window_->findChild<QCheckBox*>("chkWhiteSpaces"), 1);
    list->SelectRow(40);
    const Code selected = list->Rows().CodeAt(40);
    int cellsRewrittenOnScreen = 0;
    int modelSignals = 0;
    QObject watching;  // the window outlives this test; the counters do not
    connect(list->model(), &QAbstractItemModel::dataChanged, &watching, [&] {
      ++modelSignals;
      if (list->isVisible()) ++cellsRewrittenOnScreen;
    });
    connect(list->model(), &QAbstractItemModel::rowsInserted, &watching, [&] { ++modelSignals; });
    connect(list->model(), &QAbstractItemModel::rowsRemoved, &watching, [&] { ++modelSignals; });
    connect(list->model(), &QAbstractItemModel::layoutChanged, &watching, [&] { ++modelSignals; });
    // Calls the sort directly, without a header click, so SortState plays no part.
    QVERIFY(SortListColumn(services_, list, 1, kSortAsNumbers, kSortAscending));
    QCOMPARE(cellsRewrittenOnScreen, 0);
    QVERIFY(modelSignals <= 4);  // the rows move in one step, not cell by cell
    QCOMPARE(CellText(list, 0, 0), QStringLiteral("0"));  // code 0 first, reading 0
    QCOMPARE(list->Rows().CodeAt(list->currentIndex().row()), selected);
    QCOMPARE(list->Rows().CodeAt(list->SelectedRow()), selected);
    QVERIFY(list->isVisible());
    QVERIFY(list->hasFocus());
  }

  // The key table's tab is not current after init, so its list is hidden, and sorting it must not
  // show it.
  void sortOfAListNotOnShowLeavesItHidden() {
    QVERIFY(!window_->List(TableKind::VirtualKey)->isVisibleTo(window_.get()));
    QVERIFY(SortListColumn(services_, window_->List(TableKind::VirtualKey), 1, kSortAsNumbers, kSortAscending));
    QVERIFY(!window_->List(TableKind::VirtualKey)->isVisibleTo(window_.get()));
  }

  // Rebuilding a table after a box or button change must re-apply the last sort. The HTML2 sort
  // survives toggling Symbols, while ASCII, which has no column for state 3, stays in walk order.
  // On the key table, state 2 falls back to the Constant column, and after a HEX click the table
  // stays in numeric order.
  void rebuildKeepsTheLastSort() {
    ShowTable(TableKind::Html);
    ClickHeader(TableKind::Html, 4);
    window_->findChild<QCheckBox*>("chkSymbols")->click();
    const BoxStates boxes = window_->CategoryBoxes().States();
    QVERIFY(IsAscending(ColumnTexts(window_->List(TableKind::Html), 4)));
    QVERIFY(!IsAscending(ColumnTexts(window_->List(TableKind::Html), 1)));
    QCOMPARE(ColumnTexts(window_->List(TableKind::Ascii), 1), WalkOrder(TableKind::Ascii, boxes));

    // State 2 from this click is applied by the next rebuild to the ASCII table as well as to
    // HTML.
    ClickHeader(TableKind::Html, 2);
    window_->findChild<QCheckBox*>("chkSymbols")->click();
    QVERIFY(IsAscending(ColumnTexts(window_->List(TableKind::Ascii), 2)));
    QVERIFY(IsAscending(ColumnTexts(window_->List(TableKind::Html), 2)));

    ShowTable(TableKind::VirtualKey);
    QTest::mouseClick(window_->findChild<QPushButton*>("cmdVKDeselectAll"), Qt::LeftButton);
    QTest::mouseClick(window_->findChild<QPushButton*>("cmdVKSelectAll"), Qt::LeftButton);
    QVERIFY(IsAscending(ColumnTexts(window_->List(TableKind::VirtualKey), 2)));  // the text sort falls back to Constant

    ClickHeader(TableKind::VirtualKey, 3);
    QTest::mouseClick(window_->findChild<QPushButton*>("cmdVKDeselectAll"), Qt::LeftButton);
    QTest::mouseClick(window_->findChild<QPushButton*>("cmdVKSelectAll"), Qt::LeftButton);
    QCOMPARE(ColumnTexts(window_->List(TableKind::VirtualKey), 1), NumericOrder(TableKind::VirtualKey, window_->CategoryBoxes().States()));
  }

  // After cmdDeselect the ASCII table has no rows; a Description click must still record state 2
  // and raise no message.
  void emptyTableSortsNothingButRecordsTheKind() {
    QTest::mouseClick(window_->findChild<QPushButton*>("cmdDeselect"), Qt::LeftButton);
    ClickHeader(TableKind::Ascii, 6);
    QCOMPARE(state_->SortState, 2);
    QCOMPARE(RowCount(window_->List(TableKind::Ascii)), 0);
    QVERIFY(services_.messages.empty());
  }

  // Descending must be the exact reverse of ascending numeric order. Kind 7 then returns true and
  // leaves the rows as they were.
  void numbersDescendingAndUnknownKind() {
    TableList* list = window_->List(TableKind::Ascii);
    QVERIFY(SortListColumn(services_, list, 1, kSortAsNumbers, kSortDescending));
    QStringList descending = NumericOrder(TableKind::Ascii, window_->CategoryBoxes().States());
    std::reverse(descending.begin(), descending.end());
    QCOMPARE(ColumnTexts(list, 1), descending);
    QVERIFY(SortListColumn(services_, list, 1, 7, kSortAscending));  // an unknown kind does nothing
    QCOMPARE(ColumnTexts(list, 1), descending);
  }

  // Only the DEC column is ever sorted as numbers; a text column asked to fails and says so.
  void textThatIsNoNumberReportsAndLeavesTheRows() {
    // Column 2 holds characters rather than numbers, so the numeric sort returns false and leaves
    // the DEC order and the list's visibility unchanged.
    TableList* list = window_->List(TableKind::Ascii);
    const QStringList before = ColumnTexts(list, 1);
    QVERIFY(!SortListColumn(services_, list, 2, kSortAsNumbers, kSortAscending));
    QCOMPARE(ColumnTexts(list, 1), before);
    QVERIFY(list->isVisible());
    // Exactly one message is raised: the error's text with its number in brackets, under a
    // Critical icon with an OK button.
    QCOMPARE(services_.messages.size(), 1u);
    QCOMPARE(services_.messages[0].text, QStringLiteral("Type mismatch (13)"));
    QCOMPARE(services_.messages[0].title, QStringLiteral("ListView Sort module Error"));
    QCOMPARE(services_.messages[0].icon, MessageIcon::Critical);
    QCOMPARE(services_.messages[0].buttons, MessageButtons::Ok);
  }
};

QTEST_MAIN(SortTest)
#include "sort_test.moc"
