#include <QHeaderView>
#include <QImage>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include "app/frame_style.h"
#include "tables/cell_delegate.h"
#include "tables/table_lists.h"

using namespace glyphwell;

// The table lists draw their cells through a delegate that keeps laid-out texts; what it draws
// must be what the standard delegate draws, pixel for pixel.
class CellDelegateTest : public QObject {
  Q_OBJECT

  // The list drawn into a picture as the window's own picture is drawn to (of the screen's ratio,
  // opaque), which lets kept cell pictures be used.
  static QImage Drawn(QTreeWidget* list, QAbstractItemDelegate* delegate) {
    list->setItemDelegate(delegate);
    QWidget* viewport = list->viewport();
    QImage drawn(viewport->size() * viewport->devicePixelRatio(), QImage::Format_RGB32);
    drawn.setDevicePixelRatio(viewport->devicePixelRatio());
    viewport->render(&drawn);
    return drawn;
  }

  static int DifferentPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int different = 0;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) different += a.pixel(x, y) != b.pixel(x, y);
    }
    return different;
  }

 private slots:
  // The program's style: cells come from kept pictures only under it.
  void initTestCase() { InstallFrameStyle(); }

  void drawsAsTheStandardDelegate_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<int>("narrowColumn");  // a column made too narrow for its texts: elided cells
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("font");  // chosen after a first drawing
    QTest::newRow("ascii") << 1 << -1 << -1 << false << QString();
    QTest::newRow("ascii, a row selected") << 1 << 70 << -1 << false << QString();
    QTest::newRow("html, descriptions elided") << 2 << 10 << 4 << false << QString();
    QTest::newRow("keys, dark palette") << 3 << 5 << -1 << true << QString();
    QTest::newRow("ascii, another font") << 1 << 3 << 5 << false << QStringLiteral("DejaVu Serif,14");
  }

  void drawsAsTheStandardDelegate() {
    QFETCH(int, table);
    QFETCH(int, selectedRow);
    QFETCH(int, narrowColumn);
    QFETCH(bool, dark);
    QFETCH(QString, font);

    QWidget holder;
    holder.resize(560, 420);
    std::unique_ptr<QTreeWidget> list(CreateTableList(static_cast<TableKind>(table), &holder));
    list->resize(holder.size());
    if (table == 1) FillAsciiRows(list.get(), 0, 255);
    if (table == 2) FillHtmlRows(list.get(), 32, 255);
    if (table == 3) FillKeyRows(list.get(), 1, 254);
    if (dark) {
      QPalette palette = list->palette();
      palette.setColor(QPalette::Base, QColor(30, 30, 30));
      palette.setColor(QPalette::Text, QColor(230, 230, 230));
      palette.setColor(QPalette::Highlight, QColor(40, 90, 160));
      palette.setColor(QPalette::HighlightedText, Qt::white);
      list->setPalette(palette);
    }
    if (narrowColumn >= 0) list->setColumnWidth(narrowColumn, 30);
    if (selectedRow >= 0) {
      list->setCurrentItem(list->topLevelItem(selectedRow));
      list->scrollToItem(list->topLevelItem(selectedRow));
    }
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));

    QVERIFY(dynamic_cast<CellDelegate*>(list->itemDelegate()) != nullptr);
    if (!font.isEmpty()) {
      // Chosen once the texts were kept in the old font, as the font command does it.
      Drawn(list.get(), list->itemDelegate());
      QFont chosen;
      chosen.fromString(font);
      list->setFont(chosen);
    }
    // Three times: the second drawing comes from the kept texts and makes the cells' pictures,
    // the third is laid down from them.
    const QImage ours = Drawn(list.get(), list->itemDelegate());
    const QImage oursAgain = Drawn(list.get(), list->itemDelegate());
    const QImage fromPictures = Drawn(list.get(), list->itemDelegate());
    QStyledItemDelegate standard;
    const QImage theirs = Drawn(list.get(), &standard);
    QCOMPARE(DifferentPixels(ours, theirs), 0);
    QCOMPARE(DifferentPixels(oursAgain, theirs), 0);
    QCOMPARE(DifferentPixels(fromPictures, theirs), 0);
  }
};

QTEST_MAIN(CellDelegateTest)
#include "cell_delegate_test.moc"
