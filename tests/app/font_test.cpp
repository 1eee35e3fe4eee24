#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "app/main_window.h"
#include "settings/table_font.h"
#include "support/fake_services.h"

using namespace glyphwell;

// Choosing the tables' font: the three lists take the name and size, the file keeps them, and a
// cancelled chooser leaves everything as it was.
class FontTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;
  FakeServices services_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<MainWindow> window_;

  QByteArray SettingsText() {
    QFile file(state_->SettingsPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

 private slots:
  void init() {
    services_ = FakeServices();
    state_ = std::make_unique<AppState>(services_);
    state_->AppFolder = folder_.path() + QLatin1Char('/');
    state_->SettingsPath = state_->AppFolder + QStringLiteral("settings.ini");
    QFile file(state_->SettingsPath);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[General]\r\nOpenedTable=1\r\n[WindowPos]\r\n");
    file.close();
    window_ = std::make_unique<MainWindow>(*state_);
    ApplyTableFont(*window_);  // as start-up does
  }
  void cleanup() {
    window_.reset();
    state_.reset();
  }

  void choiceGoesToAllListsNotBoldAndIsStored_data() {
    QTest::addColumn<double>("size");
    QTest::addColumn<QByteArray>("stored");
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
    window_->mnuSelectFont->trigger();

    QCOMPARE(services_.fontPreset.family(), QStringLiteral("Verdana"));  // the chooser starts from lvASCII's font
    QCOMPARE(services_.fontPreset.pointSizeF(), 9.0);
    for (QTreeWidget* list : {window_->lvASCII, window_->lvHTML, window_->lvVK}) {
      QCOMPARE(list->font().family(), QStringLiteral("DejaVu Serif"));
      QCOMPARE(list->font().pointSizeF(), size);
      QVERIFY(!list->font().bold());
    }
    QVERIFY(SettingsText().contains("[General]\r\nOpenedTable=1\r\nFontName=DejaVu Serif\r\n" + stored));

    // The next start reads back exactly what was chosen.
    MainWindow next(*state_);
    ApplyTableFont(next);
    QCOMPARE(next.lvVK->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(next.lvVK->font().pointSizeF(), size);
  }

  void cancelChangesAndWritesNothing() {
    const QByteArray before = SettingsText();
    services_.fontAnswer = std::nullopt;
    window_->ChooseTableFont();
    QCOMPARE(SettingsText(), before);
    for (QTreeWidget* list : {window_->lvASCII, window_->lvHTML, window_->lvVK}) {
      QCOMPARE(list->font().family(), QStringLiteral("Verdana"));
      QCOMPARE(list->font().pointSizeF(), 9.0);
    }
  }
};

QTEST_MAIN(FontTest)
#include "font_test.moc"
