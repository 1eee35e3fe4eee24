#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <QMenu>
#include <QAction>
#include <QWindow>

#include <memory>
#include <optional>
#include <string>

#include "chars/char_forms.h"
#include "inspect/folding_text_edit.h"
#include "inspect/inspector_window.h"
#include "support/fake_services.h"

using namespace glyphwell;

// The inspector driven as a user drives it: a text pasted or typed, a row chosen, a form copied.
class InspectorWindowTest : public QObject {
  Q_OBJECT

  FakeServices services_;
  std::unique_ptr<InspectorWindow> window_;

  template <typename T>
  T* Find(const char* name) const {
    T* child = window_->findChild<T*>(QLatin1String(name));
    if (!child) qFatal("no %s", name);
    return child;
  }
  QPlainTextEdit* Text() const { return Find<QPlainTextEdit>("txtText"); }
  QTableView* Table() const { return Find<QTableView>("tblCodePoints"); }
  QAbstractItemModel* Rows() const { return Table()->model(); }
  QString Cell(int row, int column) const { return Rows()->index(row, column).data().toString(); }
  QString Summary() const { return Find<QLabel>("lblSummary")->text(); }

  void ChooseRow(int row) { Table()->setCurrentIndex(Rows()->index(row, 0)); }
  void ChooseForm(const char* key) {
    QComboBox* forms = Find<QComboBox>("cmbCopyForm");
    const int index = forms->findData(QString::fromLatin1(key));
    QVERIFY(index >= 0);
    forms->setCurrentIndex(index);
  }
  static QString Expected(const char* key, char32_t cp) {
    const std::optional<std::string> text = CharFormText(key, cp);
    return text ? QString::fromStdString(*text) : QString();
  }

  QString Counts(const char* prefix) const {
    QStringList values;
    for (const char* count : {"Utf8", "Utf16", "CodePoints", "Graphemes"}) {
      values << Find<QLabel>((QByteArray(prefix) + count).constData())->text();
    }
    return values.join(QLatin1Char('/'));
  }
  void SelectRows(int first, int last, QItemSelectionModel::SelectionFlags how = QItemSelectionModel::Select) {
    Table()->selectionModel()->select(QItemSelection(Rows()->index(first, 0), Rows()->index(last, 0)),
                                      how | QItemSelectionModel::Rows);
  }
  static constexpr int kGroupColumn = 5;

 private slots:
  void init() {
    services_ = FakeServices();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    window_ = std::make_unique<InspectorWindow>(services_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() { window_.reset(); }

  void opensAsAToolWindowOfItsOwn() {
    QCOMPARE(window_->objectName(), QStringLiteral("frmInspectText"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Inspect Text"));
    QVERIFY(window_->isWindow());
    QCOMPARE(window_->windowModality(), Qt::NonModal);
    QVERIFY(!window_->testAttribute(Qt::WA_QuitOnClose));
    QCOMPARE(Text()->accessibleName(), QStringLiteral("Text to inspect"));
    QVERIFY(Text()->hasFocus());
    QCOMPARE(Rows()->rowCount(), 0);
    QCOMPARE(Summary(), QStringLiteral("0 code points, 0 flagged"));
    QVERIFY(!Find<QPushButton>("cmdCopy")->isEnabled());
    // Every form the program knows, the character itself among them.
    QComboBox* forms = Find<QComboBox>("cmbCopyForm");
    QCOMPARE(forms->count(), static_cast<int>(CharForms().size()));
    QVERIFY(forms->findData(QStringLiteral("character")) >= 0);
  }

  // The no-break space must survive the text field (whose plain text would make it a space), the
  // emoji is one row and not two UTF-16 units, and nothing invisible is shown raw.
  void oneRowPerCodePointWithItsFacts() {
    Text()->setPlainText(QStringLiteral("a\u00A0\u20AC\u200B\U0001F600"));
    struct Row {
      const char* shown;
      const char* notation;
      const char* name;
      const char* utf8;
      const char* flags;
    };
    const Row expected[] = {
        {"a", "U+0061", "LATIN SMALL LETTER A", "61", ""},
        {"<NBSP>", "U+00A0", "NO-BREAK SPACE", "C2 A0", "non-breaking space"},
        {"\u20AC", "U+20AC", "EURO SIGN", "E2 82 AC", ""},
        {"<ZWSP>", "U+200B", "ZERO WIDTH SPACE", "E2 80 8B", "zero width"},
        {"\U0001F600", "U+1F600", "GRINNING FACE", "F0 9F 98 80", ""},
    };
    QCOMPARE(Rows()->rowCount(), 5);
    for (int row = 0; row < 5; ++row) {
      const Row& want = expected[row];
      QCOMPARE(Cell(row, 0), QString::fromUtf8(want.shown));
      QCOMPARE(Cell(row, 1), QString::fromUtf8(want.notation));
      QCOMPARE(Cell(row, 2), QString::fromUtf8(want.name));
      QCOMPARE(Cell(row, 3), QString::fromUtf8(want.utf8));
      QCOMPARE(Cell(row, 4), QString::fromUtf8(want.flags));
      // A flagged row says why wherever the pointer rests on it.
      const bool flagged = *want.flags != '\0';
      QCOMPARE(Rows()->index(row, 2).data(Qt::ToolTipRole).toString().startsWith(want.flags), flagged);
      QCOMPARE(Rows()->index(row, 2).data(Qt::ToolTipRole).isValid(), flagged);
    }
    QCOMPARE(Summary(), QStringLiteral("5 code points, 2 flagged"));
  }

  void loneSurrogateIsAFlaggedRowOfItsOwn() {
    QString text = QStringLiteral("x");
    text += QChar(0xD83D);  // the first half of an emoji, its partner lost
    text += QStringLiteral("y");
    Text()->setPlainText(text);
    QCOMPARE(Rows()->rowCount(), 3);
    QCOMPARE(Cell(1, 1), QStringLiteral("U+D83D"));
    QCOMPARE(Cell(1, 4), QStringLiteral("lone surrogate"));
    QCOMPARE(Cell(1, 3), QString());  // there is no UTF-8 for it
    QCOMPARE(Cell(2, 1), QStringLiteral("U+0079"));
    QCOMPARE(Summary(), QStringLiteral("3 code points, 1 flagged"));
  }

  // The field keeps line breaks its own way; the rows show the line feed that was pasted.
  void lineBreaksAreLineFeeds() {
    QGuiApplication::clipboard()->setText(QStringLiteral("a\nb\tc"));
    Text()->paste();
    QCOMPARE(Rows()->rowCount(), 5);
    QCOMPARE(Cell(1, 1), QStringLiteral("U+000A"));
    QCOMPARE(Cell(1, 0), QStringLiteral("<LF>"));
    QCOMPARE(Cell(3, 0), QStringLiteral("<TAB>"));
    QCOMPARE(Cell(3, 4), QStringLiteral("control"));
  }

  void copiesTheChosenRowInTheChosenForm_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("byKey");  // Ctrl+C in the list rather than the button
    QTest::newRow("euro as python") << 2 << "python" << false;
    QTest::newRow("euro as python, Ctrl+C") << 2 << "python" << true;
    QTest::newRow("emoji as its character, beyond Windows-1252") << 4 << "character" << false;
    QTest::newRow("emoji as UTF-16 in json") << 4 << "json" << true;
    QTest::newRow("no-break space as an HTML name") << 1 << "html_named" << false;
  }
  void copiesTheChosenRowInTheChosenForm() {
    QFETCH(int, row);
    QFETCH(QString, key);
    QFETCH(bool, byKey);
    const char32_t codePoints[] = {U'a', 0x00A0, 0x20AC, 0x200B, 0x1F600};
    Text()->setPlainText(QStringLiteral("a\u00A0\u20AC\u200B\U0001F600"));
    ChooseForm(key.toLatin1().constData());
    ChooseRow(row);
    if (byKey) {
      Table()->setFocus();
      QTest::keySequence(Table(), QKeySequence::Copy);
    } else {
      Find<QPushButton>("cmdCopy")->click();
    }
    const QString expected = Expected(key.toLatin1().constData(), codePoints[row]);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    QVERIFY(services_.messages.empty());
  }

  // A form with nothing for the code point says so, and the clipboard keeps what it had.
  void aFormWithNothingForTheCodePointSaysSo_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("notation");
    QTest::newRow("NUL in CSS") << QString(QChar(0)) << "css" << "U+0000";
    QTest::newRow("a letter has no HTML name") << "q"
                                               << "html_named"
                                               << "U+0071";
    QTest::newRow("a lone surrogate as a character") << QString(QChar(0xDC00)) << "character" << "U+DC00";
  }
  void aFormWithNothingForTheCodePointSaysSo() {
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QString, notation);
    Text()->setPlainText(text);
    QCOMPARE(Rows()->rowCount(), 1);
    ChooseForm(key.toLatin1().constData());
    ChooseRow(0);
    Find<QPushButton>("cmdCopy")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY2(Summary().contains(notation + QStringLiteral(" has no form")), qPrintable(Summary()));
    QVERIFY(services_.messages.empty());
  }

  // A leading U+FEFF is a character like any other: listed, and copied as itself. A copy that the
  // clipboard refused is never reported as made.
  void aLeadingByteOrderMarkIsCopiedAndOnlyACopyMadeIsReported_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<int>("messages");
    QTest::newRow("copied") << int(FakeServices::ClipboardFault::None) << QStringLiteral("\uFEFF")
                            << QStringLiteral("copied U+FEFF as Character") << 0;
    QTest::newRow("the clipboard would not open") << int(FakeServices::ClipboardFault::Open) << QStringLiteral("before")
                                                  << QStringLiteral("U+FEFF not copied") << 1;
    QTest::newRow("the clipboard failed while taking it") << int(FakeServices::ClipboardFault::Other)
                                                          << QStringLiteral("before")
                                                          << QStringLiteral("U+FEFF not copied") << 1;
  }
  void aLeadingByteOrderMarkIsCopiedAndOnlyACopyMadeIsReported() {
    QFETCH(int, fault);
    QFETCH(QString, clipboard);
    QFETCH(QString, summary);
    QFETCH(int, messages);
    QGuiApplication::clipboard()->setText(QStringLiteral("\uFEFFa"));
    Text()->paste();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QCOMPARE(Rows()->rowCount(), 2);
    QCOMPARE(Cell(0, 1), QStringLiteral("U+FEFF"));
    ChooseForm("character");
    ChooseRow(0);
    services_.clipboardFault = static_cast<FakeServices::ClipboardFault>(fault);
    Find<QPushButton>("cmdCopy")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    QVERIFY2(Summary().endsWith(summary), qPrintable(Summary()));
    QCOMPARE(static_cast<int>(services_.messages.size()), messages);
  }

  // Only a chosen row can be copied, and a new text chooses none.
  void copyWaitsForARow() {
    QPushButton* copy = Find<QPushButton>("cmdCopy");
    Text()->setPlainText(QStringLiteral("ab"));
    QVERIFY(!copy->isEnabled());
    ChooseRow(1);
    QVERIFY(copy->isEnabled());
    QTest::keyClick(Text(), Qt::Key_X);
    QVERIFY(!copy->isEnabled());
  }

  // The chosen row's code point, both units of an emoji, is selected in the text.
  void choosingARowShowsItInTheText() {
    Text()->setPlainText(QStringLiteral("a\U0001F600b"));
    ChooseRow(1);
    QCOMPARE(Text()->textCursor().selectedText(), QStringLiteral("\U0001F600"));
    ChooseRow(2);
    QCOMPARE(Text()->textCursor().selectedText(), QStringLiteral("b"));
    QCOMPARE(Rows()->rowCount(), 3);  // choosing changed nothing of the text
  }

  void aLargePasteGivesEveryRow() {
    const QString piece = QStringLiteral("ab\u20ACc\u00A0\U0001F600d\n");  // 8 code points, 2 flagged
    QString large;
    for (int i = 0; i < 12500; ++i) large += piece;
    QGuiApplication::clipboard()->setText(large);
    Text()->setFocus();
    QTest::keySequence(Text(), QKeySequence::Paste);
    QCOMPARE(Rows()->rowCount(), 100000);
    QCOMPARE(Summary(), QStringLiteral("100000 code points, 25000 flagged"));
    QCOMPARE(Cell(99999, 1), QStringLiteral("U+000A"));
    QCOMPARE(Cell(99998, 1), QStringLiteral("U+0064"));
  }

  // Ten megabytes in one line: the field holds it in short pieces, none laid out as a whole line,
  // and the rows follow once the keys pause, counted as a model over the text with no row made.
  void aHugeLineIsHeldInPiecesAndInspectedOncePerPause() {
    const QString piece = QStringLiteral("ab\u20ACc\u00A0\U0001F600d ");  // 8 code points, 1 flagged
    const int pieces = 1250000;
    const int rows = 8 * pieces;
    const auto widgetsWhenEmpty = Table()->findChildren<QWidget*>().size();
    QGuiApplication::clipboard()->setText(piece.repeated(pieces));
    Text()->setFocus();
    QTest::keySequence(Text(), QKeySequence::Paste);
    QTest::keyClicks(Text(), QStringLiteral("xyz"));
    QCOMPARE(Rows()->rowCount(), 0);  // not yet: nothing inspected between the keys
    QTRY_COMPARE_WITH_TIMEOUT(Rows()->rowCount(), rows + 3, 60000);
    QCOMPARE(Summary(), QStringLiteral("%1 code points, %2 flagged").arg(rows + 3).arg(pieces));
    int longest = 0;
    for (QTextBlock block = Text()->document()->begin(); block.isValid(); block = block.next()) {
      longest = std::max(longest, block.length() - 1);
    }
    QVERIFY(longest <= FoldingTextEdit::kFoldLength);
    QCOMPARE(Cell(rows + 2, 1), QStringLiteral("U+007A"));
    QCOMPARE(Cell(rows - 3, 1), QStringLiteral("U+1F600"));
    QCOMPARE(Cell(rows - 3, 3), QStringLiteral("F0 9F 98 80"));
    QCOMPARE(Table()->findChildren<QWidget*>().size(), widgetsWhenEmpty);
  }

  // Tab is typed into the text; Ctrl+Tab goes on to the normal forms over the list, and the
  // list after them, so the keyboard is never caught.
  void tabIsTextAndCtrlTabLeaves() {
    Text()->setFocus();
    QTest::keyClick(Text(), Qt::Key_Tab);
    QCOMPARE(Cell(0, 0), QStringLiteral("<TAB>"));
    QTest::keyClick(Text(), Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(Find<QToolButton>("cmdNormalForms")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(Table()->hasFocus());
    QCOMPARE(Rows()->rowCount(), 1);
    Text()->setFocus();
    QTest::keyClick(Text(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(Find<QPushButton>("cmdCopyTable")->hasFocus());
    QCOMPARE(Rows()->rowCount(), 1);
  }

  void escapeCloses() {
    Text()->setFocus();
    QTest::keyClick(Text(), Qt::Key_Escape);
    QVERIFY(!window_->isVisible());
  }

  // Escape shuts what lies on top first: the open list of forms, and only then the window.
  void escapeClosesAnOpenListBeforeTheWindow() {
    QComboBox* forms = Find<QComboBox>("cmbCopyForm");
    forms->setFocus();
    forms->showPopup();
    QVERIFY(QApplication::activePopupWidget());
    // As the X server sends it: to the window that has the keyboard, which hands it to the popup.
    QTest::keyClick(window_->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(window_->isVisible());
    QCOMPARE(window_->focusWidget(), forms);
    // The offscreen platform leaves the keyboard with the hidden list; a desktop gives it back.
    window_->windowHandle()->requestActivate();
    QTRY_COMPARE(QGuiApplication::focusWindow(), window_->windowHandle());
    QTest::keyClick(window_->windowHandle(), Qt::Key_Escape);
    QVERIFY(!window_->isVisible());
  }

  // The code points are grouped into what a reader sees as one character: a group's first row
  // numbers it and names a named emoji sequence; the counts are those each language reports.
  void rowsAreGroupedIntoUserPerceivedCharactersAndCounted() {
    Text()->setPlainText(QStringLiteral("\U0001F469\u200D\U0001F4BBe\u0301\U0001F1E9\U0001F1EA\t"));
    QCOMPARE(Rows()->rowCount(), 8);
    const QString groups[] = {QStringLiteral("1  \U0001F469\u200D\U0001F4BB  woman technologist"), {}, {},
                              QStringLiteral("2  e\u0301"), {},
                              QStringLiteral("3  \U0001F1E9\U0001F1EA  flag: Germany"), {},
                              QStringLiteral("4  <TAB>")};
    for (int row = 0; row < 8; ++row) QCOMPARE(Cell(row, kGroupColumn), groups[row]);
    QCOMPARE(Rows()->headerData(kGroupColumn, Qt::Horizontal).toString(), QStringLiteral("User-perceived character"));
    // Every other group is shaded; the rows of one group alike.
    QVERIFY(!Rows()->index(0, 0).data(Qt::BackgroundRole).isValid());
    QVERIFY(Rows()->index(3, 0).data(Qt::BackgroundRole).isValid());
    QVERIFY(Rows()->index(4, 0).data(Qt::BackgroundRole).isValid());
    QCOMPARE(Counts("lblText"), QStringLiteral("23/12/8/4"));
    QCOMPARE(Counts("lblSelection"), QStringLiteral("\u2014/\u2014/\u2014/\u2014"));
    QVERIFY(window_->findChildren<QLabel*>().size() > 0);
    bool captioned = false;
    for (QLabel* label : window_->findChildren<QLabel*>()) {
      captioned |= label->text() == QStringLiteral("UTF-16 units (JavaScript, Java, C# length)");
    }
    QVERIFY(captioned);

    // The selection's counts: part of a cluster counts it once; rows chosen apart add up, rows
    // chosen twice count once.
    struct Case {
      int first, last;
      bool add;
      const char* counts;
    };
    const Case cases[] = {{1, 2, false, "7/3/2/1"}, {0, 4, false, "14/7/5/2"}, {7, 7, true, "15/8/6/3"},
                          {2, 3, true, "15/8/6/3"}};
    for (const Case& c : cases) {
      SelectRows(c.first, c.last, c.add ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect);
      QCOMPARE(Counts("lblSelection"), QString::fromLatin1(c.counts));
    }
    Table()->setFocus();
    QTest::keySequence(Table(), QKeySequence::SelectAll);
    QCOMPARE(Counts("lblSelection"), QStringLiteral("23/12/8/4"));
  }

  // Several rows copy a line each in the chosen form, in the order of the text; as a table, with
  // the columns' names first, a row a line, the columns in the order the list shows them.
  void copiesSeveralRowsAndATable() {
    Text()->setPlainText(QStringLiteral("a\u20AC\U0001F600\u00A0"));
    ChooseForm("unicode");
    SelectRows(2, 2, QItemSelectionModel::ClearAndSelect);
    SelectRows(0, 0);
    Find<QPushButton>("cmdCopy")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("U+0061\nU+1F600"));
    QCOMPARE(Summary(), QStringLiteral("4 code points, 1 flagged \u2014 copied 2 code points as %1")
                            .arg(Find<QComboBox>("cmbCopyForm")->currentText()));
    SelectRows(1, 3, QItemSelectionModel::ClearAndSelect);
    Find<QPushButton>("cmdCopyTable")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("User-perceived character\tCharacter\tCode point\tName\tUTF-8\tFlags\n"
                            "2  \u20AC\t\u20AC\tU+20AC\tEURO SIGN\tE2 82 AC\t\n"
                            "3  \U0001F600\t\U0001F600\tU+1F600\tGRINNING FACE\tF0 9F 98 80\t\n"
                            "4  <NBSP>\t<NBSP>\tU+00A0\tNO-BREAK SPACE\tC2 A0\tnon-breaking space\n"));
    // A row without the form copies nothing of the others either.
    Text()->setPlainText(QStringLiteral("a\u0000"));
    ChooseForm("css");
    SelectRows(0, 1, QItemSelectionModel::ClearAndSelect);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    Find<QPushButton>("cmdCopy")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY2(Summary().contains(QStringLiteral("U+0000 has no form")), qPrintable(Summary()));
  }

  // The normal forms: which the text is in, each copied, or shown in its place and undone.
  void saysTheNormalFormsAndShowsOrCopiesEach() {
    Text()->setPlainText(QStringLiteral("e\u0301\uFB01"));
    QCOMPARE(Find<QLabel>("lblNormalization")->text(), QStringLiteral("Normalization: in NFD; not in NFC, NFKC or NFKD"));
    QMenu* menu = Find<QToolButton>("cmdNormalForms")->menu();
    menu->findChild<QAction*>(QStringLiteral("actCopyNFKC"))->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\u00E9fi"));
    menu->findChild<QAction*>(QStringLiteral("actShowNFC"))->trigger();
    QCOMPARE(Rows()->rowCount(), 2);
    QCOMPARE(Cell(0, 1), QStringLiteral("U+00E9"));
    QCOMPARE(Find<QLabel>("lblNormalization")->text(), QStringLiteral("Normalization: in NFC; not in NFD, NFKC or NFKD"));
    Text()->undo();
    QCOMPARE(Rows()->rowCount(), 3);
  }

  void warnsOfLettersOfAnotherScriptInAWord() {
    Text()->setPlainText(QStringLiteral("p\u0430ypal"));
    QCOMPARE(Find<QLabel>("lblScripts")->text(),
             QStringLiteral("Scripts: Cyrillic, Latin. Letters of several scripts in one word: "
                            "U+0430 CYRILLIC SMALL LETTER A looks like Latin a"));
    QVERIFY(Find<QLabel>("lblScripts")->font().bold());
    Text()->setPlainText(QStringLiteral("paypal \u03B5\u03BD\u03B1 2"));
    QCOMPARE(Find<QLabel>("lblScripts")->text(), QStringLiteral("Scripts: Greek, Latin"));
    QVERIFY(!Find<QLabel>("lblScripts")->font().bold());
  }

  // Rows fit the font: a larger font gets taller rows rather than cut-off characters.
  void rowsFollowTheFont() {
    const int before = Table()->verticalHeader()->defaultSectionSize();
    QVERIFY(before >= Table()->fontMetrics().height());
    QFont larger = window_->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    window_->setFont(larger);
    QVERIFY(Table()->verticalHeader()->defaultSectionSize() >= Table()->fontMetrics().height());
    QVERIFY(Table()->verticalHeader()->defaultSectionSize() > before);
  }
};

QTEST_MAIN(InspectorWindowTest)
#include "inspector_window_test.moc"
