/*
 * Drives a freshly started main window through its table tabs, category boxes and select buttons,
 * and checks the three lists it builds. The checks cover row counts, which tables each control
 * refills and in what order, scroll position after a refill, column order, alignment and widths,
 * and which frames each tab shows. init() builds a new AppState and MainWindow for every test, so
 * ticks, sorts and scroll positions never carry over. Refills are counted by listening to each
 * list model's modelReset signal.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QStyle>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "app/main_window.h"
#include "lookup/sort.h"
#include "services/twips.h"
#include "support/fake_services.h"
#include "support/list_rows.h"
#include "support/program_folder.h"
#include "tables/table_lists.h"
#include "tables/tables_panel.h"

using namespace glyphwell;

// The category boxes and the three lists of a freshly built main window.
class TableListsTest : public QObject {
  Q_OBJECT

  FakeServices services_;
  // Owns the state the window is built from; cleanup destroys the window first, so the state
  // outlives it.
  std::unique_ptr<AppState> state_;
  std::unique_ptr<MainWindow> window_;

  // Controls are looked up by object name, so these names must follow the ones the window gives
  // its widgets.
  QCheckBox* Box(const char* name) { return window_->findChild<QCheckBox*>(name); }
  QPushButton* Button(const char* name) { return window_->findChild<QPushButton*>(name); }
  // Tabs are numbered from 1 here (1 ASCII, 2 HTML, 3 virtual keys), while the tab widget counts
  // from 0.
  void ShowTable(int tab) { window_->Tables().setCurrentIndex(tab - 1); }
  // The tables refilled from now on, in order: a refill resets the list's model.
  std::shared_ptr<QList<TableKind>> WatchRebuilds() {
    // Shared so that the connected lambdas, which outlive this call, append to the same list the
    // test reads.
    auto rebuilt = std::make_shared<QList<TableKind>>();
    for (TableKind table : {TableKind::Ascii, TableKind::Html, TableKind::VirtualKey}) {
      // The connection has this test object as context, so it ends when the object goes; each
      // reset appends its table, giving both a count and an order.
      connect(&window_->List(table)->Rows(), &QAbstractItemModel::modelReset, this, [rebuilt, table] { rebuilt->append(table); });
    }
    return rebuilt;
  }

 private slots:
  void init() {
    state_ = std::make_unique<AppState>(services_);
    window_ = StartProgram(*state_, StartSelection::Cleared);
  }
  void cleanup() {
    window_.reset();
    state_.reset();
  }

  // Rows start at 32 in both character tables, so 224 of the 256 codes are listed at start. HTML
  // row 6 is therefore code 38, whose entity column holds "&amp;".
  void initialTablesHoldTheirCounts() {
    QCOMPARE(RowCount(window_->List(TableKind::Ascii)), 224);
    QCOMPARE(RowCount(window_->List(TableKind::Html)), 224);
    QCOMPARE(RowCount(window_->List(TableKind::VirtualKey)), 253);
    QCOMPARE(CellText(window_->List(TableKind::Ascii), 0, 0), QStringLiteral("32"));
    QCOMPARE(CellText(window_->List(TableKind::Html), 6, 3), QStringLiteral("&amp;"));
  }

  // On the HTML tab the white-space box stays hidden throughout. Deselect All empties both
  // character lists, and each button refills ASCII then HTML once, so entries 2 and 3 come from
  // Select All. Even with everything selected, HTML stays at 224 while ASCII reaches 256.
  void selectAllOnHtmlTableFillsAsciiTableAndRebuildsEachOnce() {
    ShowTable(2);
    QVERIFY(Box("chkWhiteSpaces")->isHidden());
    const auto rebuilt = WatchRebuilds();
    QTest::mouseClick(Button("cmdDeselect"), Qt::LeftButton);
    QCOMPARE(RowCount(window_->List(TableKind::Ascii)), 0);
    QCOMPARE(RowCount(window_->List(TableKind::Html)), 0);
    QTest::mouseClick(Button("cmdSelectAll"), Qt::LeftButton);
    QCOMPARE(rebuilt->size(), 4);  // ASCII and HTML, once per button
    QCOMPARE(rebuilt->at(2), TableKind::Ascii);
    QCOMPARE(rebuilt->at(3), TableKind::Html);
    QCOMPARE(RowCount(window_->List(TableKind::Ascii)), 256);
    QCOMPARE(RowCount(window_->List(TableKind::Html)), 224);
    QVERIFY(Box("chkWhiteSpaces")->isHidden());
  }

  // The key buttons refill only the key list: one reset, and the ASCII list keeps its 224 rows.
  void keyButtonsRebuildOnlyTheKeyTable() {
    ShowTable(3);
    const auto rebuilt = WatchRebuilds();
    QTest::mouseClick(Button("cmdVKDeselectAll"), Qt::LeftButton);
    QCOMPARE(rebuilt->size(), 1);
    QCOMPARE(RowCount(window_->List(TableKind::VirtualKey)), 0);
    QTest::mouseClick(Button("cmdVKSelectAll"), Qt::LeftButton);
    QCOMPARE(RowCount(window_->List(TableKind::VirtualKey)), 253);
    QCOMPARE(RowCount(window_->List(TableKind::Ascii)), 224);
  }

  // The white-space box refills both character lists (two resets) and brings ASCII to 256 while
  // HTML stays at 224. The letters box on the key tab refills only the key list and takes 26 rows
  // away.
  void oneBoxRebuildsItsGroup() {
    const auto rebuilt = WatchRebuilds();
    Box("chkWhiteSpaces")->click();
    QCOMPARE(rebuilt->size(), 2);
    QCOMPARE(RowCount(window_->List(TableKind::Ascii)), 256);
    QCOMPARE(RowCount(window_->List(TableKind::Html)), 224);
    ShowTable(3);
    Box("chkVKLetters")->click();
    QCOMPARE(rebuilt->size(), 3);
    QCOMPARE(RowCount(window_->List(TableKind::VirtualKey)), 253 - 26);
  }

  // A grayed number box takes 10 rows from each character list, as an untick would: 224 becomes
  // 214.
  void grayedBoxCountsAsUnticked() {
    SetBoxState(Box("chkNumbers"), 2);
    QCOMPARE(RowCount(window_->List(TableKind::Ascii)), 214);
    QCOMPARE(RowCount(window_->List(TableKind::Html)), 214);
  }

  // Only a stored setting grays a box. Its next click ticks it; from then on, and after either
  // button, the box has two states, so every click flips it and rebuilds once.
  void grayedBoxTicksOnOneClickThenHasTwoStates_data() {
    QTest::addColumn<QString>("button");     // pressed before the clicks; empty for none
    QTest::addColumn<QList<int>>("states");  // after each click
    // Without a button, the grayed box goes ticked, unticked, ticked. After Select All it is
    // already ticked, so the first click unticks it. After Deselect All it starts unticked again.
    QTest::newRow("clicked") << QString() << QList<int>{1, 0, 1};
    QTest::newRow("after Select All") << QStringLiteral("cmdSelectAll") << QList<int>{0, 1, 0};
    QTest::newRow("after Deselect All") << QStringLiteral("cmdDeselect") << QList<int>{1, 0, 1};
  }
  void grayedBoxTicksOnOneClickThenHasTwoStates() {
    QFETCH(QString, button);
    QFETCH(QList<int>, states);
    QCheckBox* box = Box("chkNumbers");
    // Loading is set around the gray so that it arrives as a stored setting would, without a
    // refill (see loadingKeepsBoxChangesFromRebuilding).
    state_->Loading = true;
    SetBoxState(box, 2);
    state_->Loading = false;
    if (!button.isEmpty()) QTest::mouseClick(Button(qPrintable(button)), Qt::LeftButton);
    // Watched only after the button press, so only the clicks are counted.
    const auto rebuilt = WatchRebuilds();
    for (int click = 0; click < states.size(); ++click) {
      box->click();
      QCOMPARE(BoxState(box), states[click]);
      QCOMPARE(box->isTristate(), false);
      // Each click refills ASCII and HTML, so after click k (counted from 0) there are 2 * (k + 1)
      // resets.
      QCOMPARE(rebuilt->size(), 2 * (click + 1));  // the ASCII and the HTML table
      // The tables follow the box as shown: its numbers are there exactly while it is ticked.
      for (TableList* list : {window_->List(TableKind::Ascii), window_->List(TableKind::Html)}) {
        // RowOf gives a negative value when the code is absent; 48 is the digit 0, which the
        // number box governs.
        QCOMPARE(list->Rows().RowOf(48) >= 0, states[click] == 1);
      }
    }
  }

  // A rebuilt list opens on its first rows, whatever its re-sort; a sort by header keeps its place.
  void rebuildShowsTheFirstRows_data() {
    QTest::addColumn<int>("sortState");
    QTest::newRow("by DEC") << 1;
    QTest::newRow("by a text column") << 2;
    QTest::newRow("ASCII table left unsorted") << 3;
  }
  void rebuildShowsTheFirstRows() {
    QFETCH(int, sortState);
    // The row labels name each value; the cast follows the type of SortState.
    state_->SortState = static_cast<std::int16_t>(sortState);
    ShowTable(2);
    // Both lists are scrolled away from the top before the refill, so that a reset that keeps its
    // place is caught on either list.
    window_->List(TableKind::Html)->verticalScrollBar()->setValue(100);
    ShowTable(1);
    QScrollBar* ascii = window_->List(TableKind::Ascii)->verticalScrollBar();
    ascii->setValue(100);
    QCOMPARE(ascii->value(), 100);
    Box("chkWhiteSpaces")->click();
    QCOMPARE(ascii->value(), 0);
    QCOMPARE(window_->List(TableKind::Html)->verticalScrollBar()->value(), 0);
    // Events are run and the value checked again, so a queued scroll cannot bring back the old
    // place after the refill.
    QCoreApplication::processEvents();
    QCOMPARE(ascii->value(), 0);

    ascii->setValue(100);
    // Each click lands 2 pixels inside the section's left edge at mid-height, which is a header
    // sort and not a refill; the place at 100 must stay.
    for (int section : {1, 0}) {  // the Char column, then DEC
      QHeaderView* header = window_->List(TableKind::Ascii)->header();
      QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(section) + 2, header->height() / 2));
    }
    QCOMPARE(ascii->value(), 100);
  }

  // While Loading is set, box changes refill nothing, so ASCII keeps its 224 rows.
  void loadingKeepsBoxChangesFromRebuilding() {
    const auto rebuilt = WatchRebuilds();
    state_->Loading = true;
    SetBoxState(Box("chkSymbols"), 0);
    SetBoxState(Box("chkMouse"), 0);
    state_->Loading = false;
    QCOMPARE(rebuilt->size(), 0);
    QCOMPARE(RowCount(window_->List(TableKind::Ascii)), 224);
  }

  void displayOrderPutsCharAndConstantFirstAfterRebuilds() {
    // logicalIndex(0) == 1 means column 1, the CHAR or constant column, is shown in the first
    // place on every list.
    QCOMPARE(window_->List(TableKind::Ascii)->header()->logicalIndex(0), 1);
    QCOMPARE(window_->List(TableKind::Html)->header()->logicalIndex(0), 1);
    QCOMPARE(window_->List(TableKind::VirtualKey)->header()->logicalIndex(0), 1);
    ShowTable(3);
    QTest::mouseClick(Button("cmdVKDeselectAll"), Qt::LeftButton);
    QTest::mouseClick(Button("cmdVKSelectAll"), Qt::LeftButton);
    // A key-list refill must keep the swap: visual place 0 shows column 1 and place 1 shows column
    // 0.
    QCOMPARE(window_->List(TableKind::VirtualKey)->header()->logicalIndex(0), 1);
    QCOMPARE(window_->List(TableKind::VirtualKey)->header()->logicalIndex(1), 0);
    // HeaderText takes the logical column, so the moved columns keep their titles.
    QCOMPARE(HeaderText(window_->List(TableKind::Ascii), 1), QStringLiteral("CHAR"));
    QCOMPARE(HeaderText(window_->List(TableKind::VirtualKey), 3), QStringLiteral("Description"));
  }

  // The CHAR columns are centred, cells and header alike; every other column is left-aligned.
  void onlyCharColumnsAreCentred() {
    for (TableList* list : {window_->List(TableKind::Ascii), window_->List(TableKind::Html), window_->List(TableKind::VirtualKey)}) {
      // Only the two character tables have a CHAR column at 1; in the key list, column 1 holds the
      // constant and is left-aligned.
      const bool charTable = list != window_->List(TableKind::VirtualKey);
      for (int c = 0; c < list->model()->columnCount(); ++c) {
        const bool centred = charTable && c == 1;
        const QVariant cell = list->model()->index(0, c).data(Qt::TextAlignmentRole);
        const QVariant header = list->model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole);
        // Only row 0 is sampled. A cell with no alignment set counts as not centred, but every
        // header must carry exactly centre, or left with vertical centre.
        QCOMPARE(cell.isValid() && cell.toInt() == Qt::AlignCenter, centred);
        QCOMPARE(header.toInt(), centred ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter));
      }
    }
  }

  // At the program's usual width a copy form fits the toolbar only alone; a switch must never show
  // two at once, or the toolbar puts the form behind its extension button.
  void copyFormStaysOnTheToolbarThroughTableSwitches() {
    // 700 by 590 stands for the usual width. The tab sequence passes through every change from one
    // table to another, and isVisibleTo judges against the window alone.
    window_->resize(700, 590);
    QCoreApplication::processEvents();
    for (int tab : {2, 3, 2, 1, 3, 1, 2}) {
      ShowTable(tab);
      QCoreApplication::processEvents();
      for (int table = 1; table <= 3; ++table) {
        QFrame* frame = table == 1 ? window_->findChild<QFrame*>("fraCopyASCII") : table == 2 ? window_->findChild<QFrame*>("fraCopyHTML") : window_->findChild<QFrame*>("fraCopyVK");
        QCOMPARE(frame->isVisibleTo(window_.get()), table == tab);
      }
    }
  }

  void tabSwitchShowsTheTablesFrames() {
    // Order of the flags: the three lists, fraDisplay, fraKeys, chkWhiteSpaces, fraToolsASCIIHTML,
    // fraVKFastSearch. On the HTML tab fraDisplay shows while chkWhiteSpaces does not.
    auto visibleState = [this] {
      QList<bool> shown;
      for (const QWidget* widget : std::initializer_list<const QWidget*>{
               window_->List(TableKind::Ascii), window_->List(TableKind::Html), window_->List(TableKind::VirtualKey), window_->findChild<QGroupBox*>("fraDisplay"), window_->findChild<QGroupBox*>("fraKeys"),
               window_->findChild<QCheckBox*>("chkWhiteSpaces"), window_->findChild<QGroupBox*>("fraToolsASCIIHTML"), window_->findChild<QGroupBox*>("fraVKFastSearch")}) {
        shown << widget->isVisibleTo(window_.get());
      }
      return shown;
    };
    QCOMPARE(visibleState(), (QList<bool>{true, false, false, true, false, true, true, false}));
    ShowTable(2);
    QCOMPARE(state_->OpenedTable, TableKind::Html);
    QCOMPARE(visibleState(), (QList<bool>{false, true, false, true, false, false, true, false}));
    ShowTable(3);
    QCOMPARE(state_->OpenedTable, TableKind::VirtualKey);
    QCOMPARE(visibleState(), (QList<bool>{false, false, true, false, true, false, false, true}));
    ShowTable(1);
    QCOMPARE(visibleState(), (QList<bool>{true, false, false, true, false, true, true, false}));
  }

  // The base widths hold at the default fonts; a 14-point table font widens the number
  // columns until their headers and widest codes fit without eliding.
  void columnsWidenForALargerTableFont() {
    // Widths at 96 dpi per list, scaled to the screen with ScaleFrom96Dpi. numberColumns names,
    // per list, the columns that must widen.
    const QList<QList<int>> baseWidths = {{38, 49, 38, 38, 80}, {38, 49, 67, 80}, {40, 133, 40}};
    const QList<QList<int>> numberColumns = {{0, 2, 3, 4}, {0}, {0, 2}};
    const QList<TableList*> lists = {window_->List(TableKind::Ascii), window_->List(TableKind::Html), window_->List(TableKind::VirtualKey)};
    for (int t = 0; t < 3; ++t) {
      for (int c = 0; c < baseWidths[t].size(); ++c) {
        QCOMPARE(lists[t]->columnWidth(c), ScaleFrom96Dpi(baseWidths[t][c]));
      }
    }
    Button("cmdSelectAll")->click();  // every code in the lists, the widest texts among them
    Button("cmdVKSelectAll")->click();
    for (int t = 0; t < 3; ++t) {
      TableList* list = lists[t];
      QFont large = list->font();
      large.setPointSize(14);
      list->setFont(large);
      const QFontMetricsF metrics(large);
      // The room allowed each side of a text is the style's focus-frame margin plus one pixel,
      // taken twice for both sides.
      const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
      for (int c : numberColumns[t]) {
        // Starts as the header title, which only labels a failure; the header's own fit is checked
        // through sectionSizeHint below.
        QString widest = HeaderText(list, c);
        qreal width = 0;
        for (int row = 0; row < RowCount(list); ++row) {
          const QString text = CellText(list, row, c);
          if (metrics.horizontalAdvance(text) > width) {
            width = metrics.horizontalAdvance(text);
            widest = text;
          }
        }
        QVERIFY2(list->columnWidth(c) >= width + margins, qPrintable(HeaderText(list, c) + ": " + widest));
        QVERIFY(list->columnWidth(c) >= list->header()->sectionSizeHint(c));
        QVERIFY(list->columnWidth(c) >= ScaleFrom96Dpi(baseWidths[t][c]));
      }
    }
    // BIN holds the longest codes at an 80-pixel base, so at 14 points it must have grown beyond
    // the base.
    QVERIFY(window_->List(TableKind::Ascii)->columnWidth(4) > ScaleFrom96Dpi(80));  // BIN: "11101..." before
  }
};

QTEST_MAIN(TableListsTest)
#include "table_lists_test.moc"
