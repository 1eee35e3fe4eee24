#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QTemporaryDir>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QToolBar>

#include <memory>

#include "app/about_window.h"
#include "app/main_window.h"
#include "tables/category_panel.h"
#include "tables/table_list.h"
#include "app/splash_window.h"
#include "convert/number_conversion_window.h"
#include "export/export_table_dialog.h"
#include "support/fake_services.h"
#include "support/program_folder.h"

using namespace glyphwell;

namespace {

// What a screen reader can act on or read: the window's own widgets, not the parts Qt builds
// inside them (a view's scroll bars, a tab widget's bar), which Qt names itself.
bool IsControl(const QWidget* widget) {
  if (widget->objectName().startsWith(QLatin1String("qt_"))) return false;
  if (qobject_cast<const QAbstractSlider*>(widget)) return false;
  return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
         qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractItemView*>(widget) ||
         qobject_cast<const QGroupBox*>(widget) || qobject_cast<const QLabel*>(widget) ||
         qobject_cast<const QTabBar*>(widget) || qobject_cast<const QMenuBar*>(widget) ||
         qobject_cast<const QToolBar*>(widget);
}

bool InsideQtPart(const QWidget* widget, const QWidget* window) {
  for (const QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget()) {
    if (qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QComboBox*>(w)) return true;
  }
  return false;
}

// The visible text as a screen reader says it: access-key marks dropped, "&&" read as "&".
QString WithoutAccessKey(QString text) {
  static const QRegularExpression mark(QStringLiteral("&(.)"));
  return text.replace(mark, QStringLiteral("\\1"));
}

// The caption a user sees on a button or frame; empty where the control shows no words.
QString Caption(const QWidget* widget) {
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return WithoutAccessKey(button->text());
  if (auto* frame = qobject_cast<const QGroupBox*>(widget)) return WithoutAccessKey(frame->title());
  return {};
}

// Qt on Linux reports a drop-down list's value as its name and leaves the name to the labels
// related to it; elsewhere, and in later versions, the accessible name comes first.
QString NameOf(QWidget* widget, QAccessibleInterface* accessible) {
  if (!qobject_cast<QComboBox*>(widget)) return accessible->text(QAccessible::Name);
  if (!widget->accessibleName().isEmpty()) return widget->accessibleName();
  QStringList labels;
  for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
    labels << label->text(QAccessible::Name);
  }
  return labels.join(QLatin1Char(' '));
}

// Where a screen reader would fall short on the window's controls: no name; a name other than
// the caption the user reads; or two boxes or lists the user cannot tell apart by name.
QStringList Faults(QWidget* window) {
  QStringList faults;
  QHash<QString, QString> inputs;  // name -> object name of the box or list that has it
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* widget : widgets) {
    if (widget != window && (!IsControl(widget) || InsideQtPart(widget, window))) continue;
    const QString id = QStringLiteral("%1 (%2)").arg(widget->objectName(), QLatin1String(widget->metaObject()->className()));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    const QString name = accessible ? NameOf(widget, accessible).trimmed() : QString();
    if (name.isEmpty()) {
      faults << id + QStringLiteral(" has no name");
      continue;
    }
    const QString caption = Caption(widget).trimmed();
    if (!caption.isEmpty() && !name.contains(caption)) faults << id + QStringLiteral(" is called \"%1\"").arg(name);
    const bool input = qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
                       qobject_cast<QAbstractItemView*>(widget);
    if (!input) continue;
    if (auto* box = qobject_cast<QComboBox*>(widget); box && name == box->currentText()) {
      faults << id + QStringLiteral(" is called by its value");
    }
    if (inputs.contains(name)) faults << id + QStringLiteral(" shares its name with ") + inputs.value(name);
    inputs.insert(name, widget->objectName());
  }
  return faults;
}

}  // namespace

// Every control of every window has a name a screen reader can say, and the right one.
class AccessibilityTest : public QObject {
  Q_OBJECT

  FakeServices services_;
  AppState state_{services_};
  std::unique_ptr<MainWindow> window_;

 private slots:
  void initTestCase() {
    window_ = StartProgram(state_);
  }
  void cleanupTestCase() {
    window_.reset();
  }

  void everyControlHasAName_data() {
    QTest::addColumn<QString>("window");
    for (const char* name : {"frmMain", "frmNumberConversion", "frmExportTable", "frmAbout", "frmSplash"}) {
      QTest::newRow(name) << QString::fromLatin1(name);
    }
  }
  void everyControlHasAName() {
    QFETCH(QString, window);
    std::unique_ptr<QWidget> owned;
    QWidget* shown = window_.get();
    if (window == QLatin1String("frmNumberConversion")) owned = std::make_unique<NumberConversionWindow>(services_);
    if (window == QLatin1String("frmExportTable")) owned = std::make_unique<ExportTableDialog>(window_->State(), [this] { return window_->CategoryBoxes().States(); }, window_.get());
    if (window == QLatin1String("frmAbout")) owned = std::make_unique<AboutWindow>(services_, window_.get());
    if (window == QLatin1String("frmSplash")) owned = std::make_unique<SplashWindow>();
    if (owned) {
      owned->setAttribute(Qt::WA_DeleteOnClose, false);
      owned->show();
      shown = owned.get();
    }
    QCOMPARE(shown->objectName(), window);
    const QStringList faults = Faults(shown);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
  }

  // A menu keeps its access key where a control of the options panel carries the same letter.
  void menuAccessKeysOpenTheirMenus_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menu");
    QTest::newRow("File over Fast Search") << 0 << int(Qt::Key_F) << "mnuFile";
    QTest::newRow("File over Function Keys") << 2 << int(Qt::Key_F) << "mnuFile";
    QTest::newRow("Options over OEM Keys") << 2 << int(Qt::Key_O) << "mnuOptions";
  }
  void menuAccessKeysOpenTheirMenus() {
    QFETCH(int, table);
    QFETCH(int, key);
    QFETCH(QString, menu);
    window_->findChild<QTabWidget*>("tsTableSelect")->setCurrentIndex(table);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    auto* opened = window_->findChild<QMenu*>(menu);
    QVERIFY(opened);
    QTest::keyClick(window_->List(static_cast<TableKind>(table + 1)), static_cast<Qt::Key>(key), Qt::AltModifier);
    QTRY_VERIFY(opened->isVisible());
    opened->close();
  }

  // Tab takes the user from one list to the next, in one order whatever table and pane start-up
  // restored.
  void tabOrderTheSameWhateverStartUpRestored() {
    const QStringList order = TabOrder(window_.get());
    const qsizetype ascii = order.indexOf(QStringLiteral("lvASCII"));
    QVERIFY(ascii > 0);
    QCOMPARE(order.mid(ascii, 3), (QStringList{"lvASCII", "lvHTML", "lvVK"}));

    QTemporaryDir folder;
    QFile settings(folder.filePath(QStringLiteral("settings.ini")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\r\nOpenedTable=3\r\n[Extras]\r\nDetailsArea=left\r\n");
    settings.close();
    AppState state(services_);
    const std::unique_ptr<MainWindow> other = StartProgram(state, PathOf(folder.path()));
    QCOMPARE(state.OpenedTable, TableKind::VirtualKey);
    QCOMPARE(TabOrder(other.get()), order);
  }

  // Tab and Shift+Tab each take a keyboard user to every control of the window in turn, one the
  // exact reverse of the other, on every table; no control sends the focus back where it came from.
  void tabAndShiftTabWalkEveryControl_data() {
    QTest::addColumn<int>("table");
    QTest::newRow("ASCII") << 0;
    QTest::newRow("keys") << 2;
  }
  void tabAndShiftTabWalkEveryControl() {
    QFETCH(int, table);
    window_->findChild<QTabWidget*>("tsTableSelect")->setCurrentIndex(table);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QWidget* start = window_->List(static_cast<TableKind>(table + 1));
    start->setFocus();
    const QStringList forward = Walk(Qt::Key_Tab, start);
    const QStringList backward = Walk(Qt::Key_Backtab, start);
    QStringList reversed(backward.rbegin(), backward.rend());
    QCOMPARE(reversed, forward);
    for (QWidget* w : window_->findChildren<QWidget*>()) {
      if (w == start || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || !w->isVisibleTo(window_.get()) ||
          !w->isEnabled()) {
        continue;  // a control that is off (a copy button with nothing to copy) is not on the way
      }
      if (w->objectName().isEmpty() || InsideQtPart(w, window_.get())) continue;
      const QString id = w->objectName() + QLatin1Char('/') + QLatin1String(w->metaObject()->className());
      QVERIFY2(forward.contains(id), qPrintable(id + QStringLiteral(" is never reached")));
    }
  }

 private:
  // The controls the focus visits on KEY pressed again and again from START until it comes back.
  QStringList Walk(Qt::Key key, QWidget* start) {
    QStringList visited;
    for (int i = 0; i < 60; ++i) {
      QWidget* focus = QApplication::focusWidget();
      if (!focus) break;
      QTest::keyClick(focus, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      focus = QApplication::focusWidget();
      if (!focus || focus == start) break;
      visited << focus->objectName() + QLatin1Char('/') + QLatin1String(focus->metaObject()->className());
    }
    return visited;
  }

  // The window's own controls that take focus by Tab, in the order Tab visits them.
  // The window's own controls; the details pane's buttons are those of the row it shows, made
  // when a row of their kind is first shown.
  static QStringList TabOrder(QWidget* window) {
    const QWidget* pane = window->findChild<QWidget*>(QStringLiteral("detailsPane"));
    QStringList order;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
      if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty() && !InsideQtPart(w, window) &&
          !pane->isAncestorOf(w)) {
        order << w->objectName();
      }
    }
    return order;
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
