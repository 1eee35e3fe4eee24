#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

#include "inspect/folding_text_edit.h"

using namespace glyphwell;

namespace {

constexpr int kFold = FoldingTextEdit::kFoldLength;

QString Letters(int count) { return QString(count, QLatin1Char('x')); }

}  // namespace

// The field keeps long lines in pieces Qt can lay out quickly, and the text itself whole: what is
// pasted comes back as it was, and the keys work across a cut as they would without it.
class FoldingTextEditTest : public QObject {
  Q_OBJECT

  std::unique_ptr<FoldingTextEdit> field_;

  int LongestBlock() const {
    int longest = 0;
    for (QTextBlock block = field_->document()->begin(); block.isValid(); block = block.next()) {
      longest = std::max(longest, block.length() - 1);
    }
    return longest;
  }
  void Paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    field_->paste();
  }
  QString CopyAll() {
    field_->selectAll();
    field_->copy();
    return QGuiApplication::clipboard()->text();
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(field_.get(), key, modifiers); }
  // The caret to the start of the second piece, just after the first cut.
  void CaretAfterFirstCut() {
    QTextCursor cursor = field_->textCursor();
    cursor.setPosition(field_->document()->begin().next().position());
    field_->setTextCursor(cursor);
  }

 private slots:
  void init() {
    field_ = std::make_unique<FoldingTextEdit>();
    field_->show();
    QVERIFY(QTest::qWaitForWindowExposed(field_.get()));
  }
  void cleanup() { field_.reset(); }

  void aPasteComesBackAsItWas_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");  // the field keeps line breaks as line feeds
    QTest::newRow("short") << QStringLiteral("abc") << QStringLiteral("abc");
    QTest::newRow("one long line") << Letters(3 * kFold + 5) << Letters(3 * kFold + 5);
    const QString words = QStringLiteral("word ").repeated(2000);
    QTest::newRow("long lines of words, CR LF between")
        << words + QStringLiteral("\r\n") + words << words + QLatin1Char('\n') + words;
    const QString faces = QStringLiteral("\U0001F600").repeated(kFold);
    QTest::newRow("pairs across every cut") << faces << faces;
    const QString marks = QStringLiteral("e") + QString(3 * kFold, QChar(0x0301));
    QTest::newRow("a letter under thousands of accents") << marks << marks;
    QTest::newRow("CR alone and empty lines") << QStringLiteral("a\r\rb\n") << QStringLiteral("a\n\nb\n");
  }
  void aPasteComesBackAsItWas() {
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    Paste(pasted);
    QCOMPARE(field_->Text(), text);
    QVERIFY(LongestBlock() <= kFold);
    QCOMPARE(CopyAll(), text);
  }

  // A paste into the middle of a cut line splices into it, the caret after what was pasted.
  void aPasteInsideALongLineSplicesIntoIt() {
    const QString line = Letters(2 * kFold);
    Paste(line);
    QTextCursor cursor = field_->textCursor();
    cursor.setPosition(10);
    field_->setTextCursor(cursor);
    Paste(QStringLiteral("ab\ncd") + QStringLiteral("y").repeated(kFold));
    Key(Qt::Key_Z, Qt::NoModifier);
    QTest::keyClicks(field_.get(), QStringLiteral("!"));
    const QString expected =
        line.left(10) + QStringLiteral("ab\ncd") + QStringLiteral("y").repeated(kFold) + QStringLiteral("z!") + line.mid(10);
    QCOMPARE(field_->Text(), expected);
    QVERIFY(LongestBlock() <= kFold + 2);
    field_->undo();  // the letters typed
    field_->undo();  // the paste
    QCOMPARE(field_->Text(), line);
    QVERIFY(LongestBlock() <= kFold);
  }

  // The keys at a cut do what they would do without it.
  void keysAtACutActOnTheText_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");  // after the key
    QTest::addColumn<QString>("text");
    const QString first = Letters(kFold - 1) + QLatin1Char('a');  // the first piece
    const QString rest = QStringLiteral("b") + Letters(10);
    QTest::newRow("Backspace takes the character before") << int(Qt::Key_Backspace) << QString()
                                                          << first.chopped(1) + rest;
    QTest::newRow("Delete takes the character after") << int(Qt::Key_Delete) << QString()
                                                        << first + rest.mid(1);
    QTest::newRow("Left passes one character") << int(Qt::Key_Left) << QStringLiteral("!")
                                               << first.chopped(1) + QLatin1Char('!') + QLatin1Char('a') + rest;
    QTest::newRow("Right passes one character") << int(Qt::Key_Right) << QStringLiteral("!")
                                                << first + QLatin1Char('b') + QLatin1Char('!') + rest.mid(1);
    QTest::newRow("Enter breaks the line") << int(Qt::Key_Return) << QString() << first + QLatin1Char('\n') + rest;
  }
  void keysAtACutActOnTheText() {
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    // Once from each side of the cut, where it matters.
    for (bool before : {false, true}) {
      if (before && key != Qt::Key_Delete && key != Qt::Key_Right) continue;
      field_->clear();
      Paste(Letters(kFold - 1) + QStringLiteral("ab") + Letters(10));
      QCOMPARE(field_->document()->blockCount(), 2);
      CaretAfterFirstCut();
      if (before) field_->moveCursor(QTextCursor::PreviousCharacter);
      Key(static_cast<Qt::Key>(key));
      if (!typed.isEmpty()) QTest::keyClicks(field_.get(), typed);
      QCOMPARE(field_->Text(), text);
    }
  }

  // A place in the text is found in the field whichever piece it falls in.
  void selectsByPlaceInTheText() {
    Paste(Letters(kFold) + QStringLiteral("\U0001F600") + Letters(kFold) + QStringLiteral("\nq"));
    field_->SelectInText(kFold, 2);
    QCOMPARE(field_->textCursor().selectedText(), QStringLiteral("\U0001F600"));
    field_->SelectInText(2 * kFold + 2, 1);  // the line feed
    QCOMPARE(field_->textCursor().selectedText(), QString(QChar::ParagraphSeparator));
    field_->SelectInText(2 * kFold + 3, 1);
    QCOMPARE(field_->textCursor().selectedText(), QStringLiteral("q"));
  }
};

QTEST_MAIN(FoldingTextEditTest)
#include "folding_text_edit_test.moc"
