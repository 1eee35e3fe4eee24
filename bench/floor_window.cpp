// The floor of the start-up benchmark: the least a Qt Widgets program of this kind can do before
// its window is mapped (a menu bar, a toolbar and one 256-row, 6-column report list).
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QTreeWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Floor Window"));
  QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
  window.menuBar()->addMenu(QStringLiteral("&Options"))->addAction(QStringLiteral("&Copy On Select"));
  window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
  QToolBar* toolbar = window.addToolBar(QStringLiteral("Main"));
  for (const char* text : {"Copy", "Auto", "Export", "Numbers", "Font"}) toolbar->addAction(QString::fromLatin1(text));

  auto* list = new QTreeWidget(&window);
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setHeaderLabels({"DEC", "CHAR", "HEX", "OCT", "BIN", "Description"});
  QList<QTreeWidgetItem*> items;
  for (int code = 0; code < 256; ++code) {
    const QString dec = QString::number(code);
    items.append(new QTreeWidgetItem(QStringList{dec, QString(QChar(code < 32 ? '.' : code)),
                                                 QString::number(code, 16).toUpper(), QString::number(code, 8),
                                                 QString::number(code, 2), QStringLiteral("Row ") + dec}));
  }
  list->addTopLevelItems(items);
  window.setCentralWidget(list);
  window.resize(700, 590);
  window.show();
  return QApplication::exec();
}
