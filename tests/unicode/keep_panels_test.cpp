/*
 * Exercises the favourite action, the recent panel and the collect panel as real widgets with real
 * keys and the real clipboard. Their settings make a round trip through a file in a temporary
 * folder of each test's own. Load mirrors start-up: it reads the file once into KeptCharacters and
 * CollectPanel, then records what a save would write as the baseline in SettingsAtLoad. Save joins
 * both panels' entries and writes them. init() gives every test a fresh folder and AppState and
 * clears the fake messages, so a test can check that none was raised.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>

#include "settings/settings.h"
#include "support/controls.h"
#include "support/fake_services.h"
#include "unicode/collect_panel.h"
#include "unicode/favourite_action.h"
#include "unicode/kept_characters.h"
#include "unicode/recent_panel.h"

using namespace glyphwell;

// Lets std::u32string travel in a QVariant, so QSignalSpy can hold the character arguments;
// initTestCase registers it at run time too.
Q_DECLARE_METATYPE(std::u32string)

namespace {

// Names only the woman-technologist sequence, so that sequence alone joins into one character and
// every other code point stands alone.
std::optional<std::string_view> OneSequence(std::u32string_view chars) {
  if (chars == U"\U0001F469\u200D\U0001F4BB") return "woman technologist";
  return std::nullopt;
}

}  // namespace

// The keep and collect panels as the window uses them: real widgets, real keys, the real
// clipboard, and a settings file of the test's own.
class KeepPanelsTest : public QObject {
  Q_OBJECT

  FakeServices services_;
  // The folder and its settings file go away when the pointer is reset by the next init or at the
  // test object's end.
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<AppState> state_;

  QString Path() const { return dir_->filePath(QStringLiteral("settings.ini")); }
  void WriteFile(const QByteArray& content) {
    QFile file(Path());
    // On failure QVERIFY returns from this helper only; the test goes on and fails later on the
    // file's content.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  QByteArray Content() const {
    QFile file(Path());
    // A file that is missing or cannot be opened reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // What start-up does for these keys: read once, and remember what a save would write.
  void Load(KeptCharacters& kept, CollectPanel& collect) {
    const StoredSettings stored(*state_);
    kept.Load(stored);
    collect.Load(stored);
    // The baseline pairs what a save would write right after loading with the stored document, in
    // the same kept-then-collect order that Save uses.
    std::vector<SettingEntry> applied = kept.SettingsToSave();
    for (SettingEntry& entry : collect.SettingsToSave()) applied.push_back(std::move(entry));
    state_->SettingsAtLoad = std::make_shared<const SettingsBaseline>(MakeBaseline(applied, stored.Document()));
  }
  void Save(const KeptCharacters& kept, const CollectPanel& collect) {
    std::vector<SettingEntry> entries = kept.SettingsToSave();
    for (SettingEntry& entry : collect.SettingsToSave()) entries.push_back(std::move(entry));
    WriteSettings(*state_, entries);
  }

 private slots:
  void initTestCase() { qRegisterMetaType<std::u32string>(); }
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    state_ = std::make_unique<AppState>(services_);
    state_->SettingsPath = Path().toStdString();
    services_.messages.clear();
  }

  void ctrlDStarsTheSelectedCharacterAndTakesTheStarAway() {
    KeptCharacters kept;
    QWidget window;
    auto* star = new FavouriteAction(kept, &window);
    window.addAction(star);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy status(star, &FavouriteAction::status);
    // With no character set the star is disabled, so Ctrl+D reaches nothing and no favourite is
    // added.
    QVERIFY(!star->isEnabled());
    QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(kept.Favourites().empty());

    star->SetCharacter(0x2603);
    QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(kept.Favourites(), std::vector<char32_t>{0x2603});
    QVERIFY(star->isChecked());
    QCOMPARE(status.takeLast().at(0).toString(), QStringLiteral("Added to Favourites: \u2603 U+2603 SNOWMAN"));
    // The check follows whether the current character is a favourite, whichever character is set.
    star->SetCharacter(0x41);
    QVERIFY(!star->isChecked());
    star->SetCharacter(0x2603);
    QVERIFY(star->isChecked());
    QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(kept.Favourites().empty());
    QVERIFY(!star->isChecked());
    QCOMPARE(status.takeLast().at(0).toString(), QStringLiteral("Removed from Favourites: \u2603 U+2603 SNOWMAN"));

    // Fills the list up to kMostFavourites with codes from U+4E00 on; triggering the star on the
    // snowman must then add nothing and name the limit.
    for (char32_t c = 0x4E00; kept.Favourites().size() < kMostFavourites; ++c) kept.ToggleFavourite(c);
    star->trigger();
    QVERIFY(!star->isChecked());
    QVERIFY(!kept.IsFavourite(0x2603));
    QVERIFY(status.takeLast().at(0).toString().contains(QString::number(kMostFavourites)));
  }

  void recentShowsTheLatestCopiesAndHandsThemOn() {
    KeptCharacters kept;
    RecentPanel panel(kept, OneSequence);
    auto* list = Control<QListWidget>(&panel, "lstRecent");
    QSignalSpy activated(&panel, &RecentPanel::characterActivated);
    QSignalSpy chosen(&panel, &RecentPanel::characterChosen);
    QVERIFY(!Control<QPushButton>(&panel, "cmdClearRecent")->isEnabled());
    // Added while the panel is hidden: the list is filled and named only once the panel shows.
    kept.AddRecent(U"\t");
    kept.AddRecent(U"\U0001F469\u200D\U0001F4BB");
    QCOMPARE(list->count(), 0);  // hidden: not named yet
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(list->count(), 2);
    chosen.clear();  // the focus the shown window gave the list made an item current
    kept.AddRecent(U"\u2603");
    QCOMPARE(list->count(), 3);
    // The newest copy comes first, so the snowman is item 0 and the tab, the oldest, is item 2.
    QCOMPARE(list->item(0)->text(), QStringLiteral("\u2603"));
    QCOMPARE(list->item(0)->toolTip(), QStringLiteral("\u2603 U+2603 SNOWMAN"));
    QCOMPARE(list->item(1)->toolTip(), QStringLiteral("\U0001F469\u200D\U0001F4BB U+1F469 U+200D U+1F4BB woman technologist"));
    QCOMPARE(list->item(2)->text(), QStringLiteral("<TAB>"));  // never the raw control
    QVERIFY(chosen.isEmpty());  // a refill chooses nothing

    list->setFocus();
    // Making a row current emits characterChosen with the whole sequence as one string; Return
    // then activates it.
    list->setCurrentRow(1);
    QCOMPARE(chosen.takeLast().at(0).value<std::u32string>(), std::u32string(U"\U0001F469\u200D\U0001F4BB"));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.takeLast().at(0).value<std::u32string>(), std::u32string(U"\U0001F469\u200D\U0001F4BB"));
    // Right moves on to the next item, the tab, and keypad Enter activates it just as Return does.
    QTest::keyClick(list, Qt::Key_Right);
    QTest::keyClick(list, Qt::Key_Enter);
    QCOMPARE(activated.takeLast().at(0).value<std::u32string>(), std::u32string(U"\t"));

    // Clearing empties both the shown list and the kept recent copies.
    QTest::mouseClick(Control<QPushButton>(&panel, "cmdClearRecent"), Qt::LeftButton);
    QCOMPARE(list->count(), 0);
    QVERIFY(kept.Recent().empty());
  }

  void collectedCharactersCopyAsTextOrLines() {
    CollectPanel panel(services_, OneSequence);
    auto* line = Control<QLineEdit>(&panel, "txtCollected");
    auto* forms = Control<QComboBox>(&panel, "cmbLineForm");
    auto* append = Control<QPushButton>(&panel, "cmdAppend");
    QSignalSpy status(&panel, &CollectPanel::status);
    panel.show();
    QVERIFY(QTest::qWaitForWindowActive(&panel));

    // Append stays disabled until a character is selected.
    QVERIFY(!append->isEnabled());
    panel.SetSelected(U"\u2192");
    QTest::mouseClick(append, Qt::LeftButton);
    panel.Append(U"\U0001F469\u200D\U0001F4BB");
    panel.Append(U"e");
    // The mark is appended on its own and sits after the e in the line.
    panel.Append(U"\u0301");
    QCOMPARE(line->text(), QStringLiteral("\u2192\U0001F469\u200D\U0001F4BBe\u0301"));

    // The clipboard is set first so that the copy is seen to replace it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mouseClick(Control<QPushButton>(&panel, "cmdCopyAll"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), line->text());  // the first form: the text itself

    forms->setCurrentIndex(forms->findData(QStringLiteral("described")));
    // QTRY_COMPARE waits, as the access-key copy can land after the key event. The status counts 4
    // characters: the named sequence is one, and the mark is one of its own.
    QTest::keyClick(&panel, Qt::Key_Y, Qt::AltModifier);  // Copy All by its access key, pressed a moment
    QTRY_COMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("\u2192 U+2192 RIGHTWARDS ARROW\n"
                            "\U0001F469\u200D\U0001F4BB U+1F469 U+200D U+1F4BB woman technologist\n"
                            "e U+0065 LATIN SMALL LETTER E\n"
                            "\u25CC\u0301 U+0301 COMBINING ACUTE ACCENT"));
    QCOMPARE(status.takeLast().at(0).toString(), QStringLiteral("Copied as Character, U+ code and name: 4 characters"));

    forms->setCurrentIndex(forms->findData(QStringLiteral("html_named")));
    line->setFocus();
    QTest::keyClick(line, Qt::Key_Return);  // Enter in the line copies too
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("&rarr;"));
    // Only the arrow has a named reference; the sequence, the e and the mark are the 3 left out.
    QCOMPARE(status.takeLast().at(0).toString(),
             QStringLiteral("Copied as HTML named reference: 1 character; 3 characters left out, \"HTML named reference\" has nothing for them"));

    // A clipboard that refuses the text: the user hears of it, and no copy is claimed.
    services_.clipboardFault = FakeServices::ClipboardFault::Open;
    // A refused clipboard raises exactly one message and the status claims no copy.
    QTest::mouseClick(Control<QPushButton>(&panel, "cmdCopyAll"), Qt::LeftButton);
    services_.clipboardFault = FakeServices::ClipboardFault::None;
    QCOMPARE(services_.messages.size(), std::size_t{1});
    QCOMPARE(status.takeLast().at(0).toString(), QStringLiteral("Nothing copied: the clipboard did not take the text."));

    QTest::mouseClick(Control<QPushButton>(&panel, "cmdClearCollected"), Qt::LeftButton);
    QVERIFY(line->text().isEmpty());
    QTest::mouseClick(Control<QPushButton>(&panel, "cmdCopyAll"), Qt::LeftButton);
    // With an empty line, Copy All leaves the clipboard as it was.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("&rarr;"));  // nothing copied over it
    QCOMPARE(status.takeLast().at(0).toString(), QStringLiteral("Nothing copied: there are no characters to copy."));
  }

  void aFullLineRefusesWhatDoesNotFitWhole() {
    CollectPanel panel(services_, OneSequence);
    auto* line = Control<QLineEdit>(&panel, "txtCollected");
    QSignalSpy status(&panel, &CollectPanel::status);
    // One UTF-16 unit short of kMostCollected, so a single unit still fits while a two-unit
    // character does not fit whole.
    line->setText(QString(static_cast<qsizetype>(kMostCollected) - 1, QLatin1Char('a')));
    panel.Append(U"\U0001F600");  // two UTF-16 units: no room for its second half
    QCOMPARE(line->text().size(), static_cast<qsizetype>(kMostCollected) - 1);
    QVERIFY(status.takeLast().at(0).toString().contains(QStringLiteral("at most")));
    panel.Append(U"b");
    QVERIFY(line->text().endsWith(QLatin1Char('b')));
  }

  // Start, change, shut down, start again: the favourites, the recent copies, the line and its form.
  void keptCharactersSurviveARestart() {
    // Writes the file a first start writes, so that the load below reads stored keys.
    WriteDefaultSettings(*state_);  // as a first start does
    {
      KeptCharacters kept;
      CollectPanel collect(services_, OneSequence);
      Load(kept, collect);
      // Stepping by 2 from U+1F300 up to 100 favourites spreads them over more than one key,
      // Favourites and Favourites2.
      for (char32_t c = 0x1F300; kept.Favourites().size() < 100; c += 2) kept.ToggleFavourite(c);
      kept.AddRecent(U"\U0001F469\u200D\U0001F4BB");
      kept.AddRecent(U"\u2603");
      collect.Append(U"e\u0301 \u2192");
      // Index 1 is "described", second in LineForms.
      Control<QComboBox>(&collect, "cmbLineForm")->setCurrentIndex(1);
      Save(kept, collect);
    }
    QVERIFY(Content().contains("[Extras]\r\nFavourites=1F300,1F302,"));
    QVERIFY(Content().contains("Favourites2="));
    // Recent is stored newest first; a sequence keeps its code points in one entry, separated by
    // spaces.
    QVERIFY(Content().contains("Recent=2603,1F469 200D 1F4BB\r\n"));
    QVERIFY(Content().contains("Collected=0065,0301,0020,2192\r\nCollectForm=described\r\n"));

    // The second run takes 99 stars away: the keys it no longer needs are emptied.
    {
      KeptCharacters kept;
      CollectPanel collect(services_, OneSequence);
      Load(kept, collect);
      QCOMPARE(kept.Favourites().size(), std::size_t{100});
      // The order read back is the order saved: the snowman first.
      QCOMPARE(kept.Recent(), (std::vector<std::u32string>{U"\u2603", U"\U0001F469\u200D\U0001F4BB"}));
      QCOMPARE(collect.Text(), std::u32string(U"e\u0301 \u2192"));
      QCOMPARE(collect.LineForm(), std::string("described"));
      while (kept.Favourites().size() > 1) kept.ToggleFavourite(kept.Favourites().back());
      Save(kept, collect);
    }
    // The now unused Favourites2 is written empty, not left holding the first run's stars.
    QVERIFY(Content().contains("Favourites=1F300\r\nFavourites2=\r\n"));
    KeptCharacters kept;
    CollectPanel collect(services_, OneSequence);
    Load(kept, collect);
    QCOMPARE(kept.Favourites(), std::vector<char32_t>{0x1F300});
    QVERIFY(services_.messages.empty());
  }

  // Every bad entry is dropped and the sound ones kept. Of the first Favourites line only 2603
  // survives, so the second favourite is Favourites2's first code, 0x4E00 + 2 * 40 = 0x4E00 + 80.
  // Recent keeps only "41 42" as "AB"; Collected keeps 41 and the sequence, and drops junk. An
  // unknown form falls back to "text".
  void aHostileFileGivesWhatItHoldsThatIsSound() {
    QByteArray file = "[Extras]\r\nFavourites=zz,2603,110000,D800,2603,U+1F600,-5\r\nRecent=,,41 42,\xE9,FFFFFFFFFFFF\r\n"
                      "Collected=41,1F469 200D 1F4BB,junk\r\nCollectForm=no such form\r\n";
    // Over a thousand entries in many keys: the list stops at its size.
    for (int key = 2; key <= 40; ++key) {
      // Keys 2 to 40 add 39 × 40 = 1560 entries, far past kMostFavourites, so loading must stop at
      // the list's size.
      file += "Favourites" + QByteArray::number(key) + "=";
      for (int i = 0; i < 40; ++i) file += QByteArray::number(0x4E00 + key * 40 + i, 16) + ",";
      file += "\r\n";
    }
    WriteFile(file);
    KeptCharacters kept;
    CollectPanel collect(services_, OneSequence);
    Load(kept, collect);
    QCOMPARE(kept.Favourites().size(), kMostFavourites);
    QCOMPARE(kept.Favourites()[0], char32_t{0x2603});
    QCOMPARE(kept.Favourites()[1], char32_t{0x4E00 + 80});
    QCOMPARE(kept.Recent(), std::vector<std::u32string>{U"AB"});
    QCOMPARE(collect.Text(), std::u32string(U"A\U0001F469\u200D\U0001F4BB"));
    QCOMPARE(collect.LineForm(), std::string("text"));
    // A damaged file is read quietly: no message reaches the user.
    QVERIFY(services_.messages.empty());
  }
};

QTEST_MAIN(KeepPanelsTest)
#include "keep_panels_test.moc"
