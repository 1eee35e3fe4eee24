#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include "app/frame_style.h"
#include "tables/table_list.h"
#include "tables/table_lists.h"

using namespace glyphwell;

using Change = std::function<void(QTreeWidget*)>;
Q_DECLARE_METATYPE(Change)

// A list shown again behind its tab is laid down from a kept picture when nothing changed; what
// reaches the screen must be what the list draws afresh, whatever changed while it was hidden.
// Run at ratio 1 and, with QT_SCALE_FACTOR=2, at ratio 2.
class TableListTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTabWidget> tabs_;
  TableList* list_ = nullptr;

  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  void Switch(int tab) {
    tabs_->setCurrentIndex(tab);
    Settle();
  }
  QImage OnScreen() const {
    Settle();
    return tabs_->screen()->grabWindow(tabs_->winId()).toImage().convertToFormat(QImage::Format_RGB32);
  }
  // The list drawn afresh where it stands.
  QImage Redrawn() {
    list_->viewport()->repaint();
    return OnScreen();
  }

 private slots:
  void initTestCase() { InstallFrameStyle(); }  // the program's style, whose cells come from pictures too

  void init() {
    tabs_ = std::make_unique<QTabWidget>();
    list_ = static_cast<TableList*>(CreateTableList(TableKind::Ascii, nullptr));
    FillAsciiRows(list_, 0, 255);
    list_->setCurrentItem(list_->topLevelItem(3));
    tabs_->addTab(list_, QStringLiteral("ASCII"));
    tabs_->addTab(new QWidget, QStringLiteral("Other"));
    tabs_->resize(520, 360);
    tabs_->show();
    QVERIFY(QTest::qWaitForWindowExposed(tabs_.get()));
    Settle();
    Switch(1);
    Switch(0);  // the picture is made here
    Switch(1);
  }
  void cleanup() { tabs_.reset(); }

  void unchangedListComesFromThePicture() {
    const int before = list_->PaintsFromPicture();
    Switch(0);
    QCOMPARE(list_->PaintsFromPicture(), before + 1);
    const QImage shown = OnScreen();
    QCOMPARE(shown, Redrawn());
  }

  void changeWhileHiddenIsDrawnAfresh_data() {
    QTest::addColumn<Change>("change");
    QTest::newRow("text") << Change([](QTreeWidget* l) { l->topLevelItem(1)->setText(5, QStringLiteral("changed")); });
    QTest::newRow("selection") << Change([](QTreeWidget* l) { l->topLevelItem(5)->setSelected(true); });
    QTest::newRow("current") << Change([](QTreeWidget* l) { l->setCurrentItem(l->topLevelItem(7)); });
    QTest::newRow("scrolled") << Change([](QTreeWidget* l) { l->verticalScrollBar()->setValue(40); });
    QTest::newRow("column") << Change([](QTreeWidget* l) { l->setColumnWidth(0, 90); });
    QTest::newRow("sorted") << Change([](QTreeWidget* l) { l->sortItems(5, Qt::DescendingOrder); });
    QTest::newRow("rows") << Change([](QTreeWidget* l) {
      l->clear();
      FillAsciiRows(l, 65, 90);
    });
    QTest::newRow("font") << Change([](QTreeWidget* l) {
      QFont font = l->font();
      font.setPointSize(font.pointSize() + 3);
      l->setFont(font);
    });
    QTest::newRow("palette") << Change([](QTreeWidget* l) {
      QPalette colours = l->palette();
      colours.setColor(QPalette::Text, Qt::darkRed);
      l->setPalette(colours);
    });
    QTest::newRow("disabled") << Change([](QTreeWidget* l) { l->setEnabled(false); });
    QTest::newRow("resized") << Change([](QTreeWidget* l) { l->window()->resize(440, 300); });
  }
  void changeWhileHiddenIsDrawnAfresh() {
    QFETCH(Change, change);
    Switch(0);
    const QImage unchanged = OnScreen();
    Switch(1);
    change(list_);
    Switch(0);
    const QImage shown = OnScreen();
    QVERIFY(shown != unchanged);  // the change shows, or this case proves nothing
    // Shown again with nothing changed since, the list comes from its new picture (a column
    // width settles after the list shows, so its first picture may be made again once).
    Switch(1);
    Switch(0);
    Switch(1);
    const int before = list_->PaintsFromPicture();
    Switch(0);
    QCOMPARE(list_->PaintsFromPicture(), before + 1);
    QCOMPARE(OnScreen(), shown);
    QCOMPARE(shown, Redrawn());
  }

  // A paint that does not follow a show (here a change while on show) never uses the picture.
  void changeOnShowIsDrawnAfresh() {
    Switch(0);
    const int before = list_->PaintsFromPicture();
    list_->topLevelItem(2)->setText(5, QStringLiteral("on show"));
    const QImage shown = OnScreen();
    QCOMPARE(list_->PaintsFromPicture(), before);
    QCOMPARE(shown, Redrawn());
  }
};

QTEST_MAIN(TableListTest)
#include "table_list_test.moc"
