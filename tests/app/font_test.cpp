/*
 * Tests the Select Font menu item against a fresh settings file for each test. init writes a file
 * that opens table 1, then starts the program from that folder. FakeServices supplies the
 * chooser's answer (fontAnswer) and records the font it was opened with (fontPreset), unless
 * realFontDialog asks for Qt's own dialog. Each test then compares the three lists' fonts and the
 * settings file's raw bytes with what should or should not have changed.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "services/path_text.h"
#include "app/main_window.h"
#include "tables/table_list.h"
#include "support/fake_services.h"
#include "support/program_folder.h"

using namespace glyphwell;

// Choosing the tables' font: the three lists take the name and size, the file keeps them, and a
// cancelled chooser leaves everything as it was.
class FontTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;
  // Reassigned in init, so answers and messages do not carry over from one test to the next.
  FakeServices services_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<MainWindow> window_;

  // Reads the file at the path the state resolved; gives empty bytes if it cannot be opened.
  QByteArray SettingsText() {
    QFile file(PathText(state_->SettingsPath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

 private slots:
  void init() {
    services_ = FakeServices();
    QFile file(folder_.filePath(QStringLiteral("settings.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // CRLF line ends and a bare [WindowPos] section; the tests match these bytes exactly.
    file.write("[General]\r\nOpenedTable=1\r\n[WindowPos]\r\n");
    file.close();
    state_ = std::make_unique<AppState>(services_);
    window_ = StartProgram(*state_, PathOf(folder_.path()));
  }
  void cleanup() {
    // The window goes before the state it was started from.
    window_.reset();
    state_.reset();
  }

  void choiceGoesToAllListsNotBoldAndIsStored_data() {
    QTest::addColumn<double>("size");
    QTest::addColumn<QByteArray>("stored");
    // A whole size is stored with no decimal part, while 10.5 keeps its fraction.
    QTest::newRow("whole size") << 11.0 << QByteArray("FontSize=11\r\n");
    QTest::newRow("fraction") << 10.5 << QByteArray("FontSize=10.5\r\n");
  }
  void choiceGoesToAllListsNotBoldAndIsStored() {
    QFETCH(double, size);
    QFETCH(QByteArray, stored);
    QFont chosen(QStringLiteral("DejaVu Serif"));
    chosen.setPointSizeF(size);
    chosen.setBold(true);
    services_.fontAnswer = chosen;
    window_->findChild<QAction*>("mnuSelectFont")->trigger();

    // The chooser opens on the lists' starting font at 9 points, before the answer is applied.
    QCOMPARE(services_.fontPreset.family(), QStringLiteral("Verdana"));  // the chooser starts from lvASCII's font
    QCOMPARE(services_.fontPreset.pointSizeF(), 9.0);
    for (TableList* list : {window_->List(TableKind::Ascii), window_->List(TableKind::Html), window_->List(TableKind::VirtualKey)}) {
      QCOMPARE(list->font().family(), QStringLiteral("DejaVu Serif"));
      QCOMPARE(list->font().pointSizeF(), size);
      // The bold in the answer is dropped; only family and size reach the lists.
      QVERIFY(!list->font().bold());
    }
    // The name and size go into [General] directly after OpenedTable, in that order.
    QVERIFY(SettingsText().contains("[General]\r\nOpenedTable=1\r\nFontName=DejaVu Serif\r\n" + stored));

    // The next start reads back exactly what was chosen.
    AppState nextState(services_);
    // A second start from the same folder proves the values were read back from the file, not kept
    // in memory.
    const std::unique_ptr<MainWindow> next = StartProgram(nextState, PathOf(folder_.path()));
    QCOMPARE(next->List(TableKind::VirtualKey)->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(next->List(TableKind::VirtualKey)->font().pointSizeF(), size);
  }

  // A name the settings file cannot hold is refused with a message, not stored as question marks.
  void nameOutsideWindows1252IsRefused() {
    const auto& messages = services_.messages;
    const QByteArray before = SettingsText();
    // The Greek letter is outside Windows-1252, which the check takes as what the settings file
    // can hold.
    QFont chosen(QStringLiteral("Ωmega Sans"));
    chosen.setPointSizeF(12);
    services_.fontAnswer = chosen;
    window_->findChild<QAction*>("mnuSelectFont")->trigger();

    QCOMPARE(messages.size(), 1u);
    QCOMPARE(messages[0].title, QStringLiteral("Glyphwell"));
    QVERIFY(messages[0].text.contains(QStringLiteral("Ωmega Sans")));
    QVERIFY(messages[0].text.contains(QStringLiteral("cannot be stored")));
    QCOMPARE(SettingsText(), before);
    for (TableList* list : {window_->List(TableKind::Ascii), window_->List(TableKind::Html), window_->List(TableKind::VirtualKey)}) {
      QCOMPARE(list->font().family(), QStringLiteral("Verdana"));
      QCOMPARE(list->font().pointSizeF(), 9.0);
    }
  }

  // The real chooser offers the family, the style list with nothing chosen in it, and the size:
  // no writing system and no effects.
  void chooserOffersFamilyStyleAndSizeOnly() {
    services_.realFontDialog = true;
    QStringList offered;  // what the dialog shows besides its lists and buttons, as found
    int lists = 0;
    // The flags start at the failing values, so a run that never finds the dialog fails both
    // checks.
    bool familyChosen = false, styleChosen = true;
    QTimer::singleShot(0, this, [&] {
      auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      for (auto* box : dialog->findChildren<QComboBox*>()) {
        if (box->isVisible()) offered << QStringLiteral("writing system");
      }
      for (auto* box : dialog->findChildren<QCheckBox*>()) {
        if (box->isVisible()) offered << box->text();
      }
      const QList<QListView*> views = dialog->findChildren<QListView*>(Qt::FindDirectChildrenOnly);
      for (auto* view : views) lists += view->isVisible() ? 1 : 0;
      // Reads choices only when there are exactly three direct list views, taken in order as
      // family, style, size.
      if (views.size() == 3) {
        familyChosen = views[0]->currentIndex().isValid();
        styleChosen = views[1]->selectionModel()->hasSelection();
        // Style text shown in the line edit that fronts the style list also counts as a chosen
        // style.
        for (auto* shown : dialog->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
          if (shown->focusProxy() == views[1] && !shown->text().isEmpty()) styleChosen = true;
        }
      }
      // Rejecting is a cancel, so the file must stay as it was before the trigger.
      dialog->reject();
    });
    const QByteArray before = SettingsText();
    window_->findChild<QAction*>("mnuSelectFont")->trigger();
    QCOMPARE(lists, 3);  // family, style, size
    QCOMPARE(offered, QStringList());
    QVERIFY(familyChosen);
    QVERIFY(!styleChosen);
    QCOMPARE(SettingsText(), before);
  }

  void cancelChangesAndWritesNothing() {
    const QByteArray before = SettingsText();
    // nullopt makes the fake chooser report a cancel.
    services_.fontAnswer = std::nullopt;
    window_->findChild<QAction*>("mnuSelectFont")->trigger();
    QCOMPARE(SettingsText(), before);
    for (TableList* list : {window_->List(TableKind::Ascii), window_->List(TableKind::Html), window_->List(TableKind::VirtualKey)}) {
      QCOMPARE(list->font().family(), QStringLiteral("Verdana"));
      QCOMPARE(list->font().pointSizeF(), 9.0);
    }
  }
};

QTEST_MAIN(FontTest)
#include "font_test.moc"
