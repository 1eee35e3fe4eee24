#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <stdexcept>
#include <vector>

#include "app/messages.h"
#include "lookup/clipboard.h"

using namespace glyphwell;

// The clipboard service: what reaches the clipboard, and what each failing step tells the user.
class ClipboardTest : public QObject {
  Q_OBJECT

  std::vector<MessageRecord> messages_;

 private slots:
  void init() {
    messages_.clear();
    SetMessageHook([this](const MessageRecord& record) {
      messages_.push_back(record);
      return MessageAnswer::Ok;
    });
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  }
  void cleanup() {
    SetClipboardSeam({});
    SetMessageHook({});
  }

  void convertsWindows1252() {
    SetClipboardText("\x80 \xE9");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\u20AC \u00E9"));
    QVERIFY(messages_.empty());
  }

  void emptyTextChangesNothing() {
    SetClipboardText("");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY(messages_.empty());
  }

  void eachFailureShowsItsMessage_data() {
    QTest::addColumn<int>("failing");  // 0 unlock, 1 open, 2 close, 3 anything else
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("copied");
    QTest::newRow("unlock") << 0 << QStringList{"Could not unlock memory location. Copy aborted."} << false;
    QTest::newRow("open") << 1 << QStringList{"Could not open the Clipboard. Copy aborted."} << false;
    QTest::newRow("close") << 2 << QStringList{"Could not close Clipboard."} << true;
    QTest::newRow("other") << 3 << QStringList{"An error has occured while copying data to clipboard."} << false;
  }
  void eachFailureShowsItsMessage() {
    QFETCH(int, failing);
    QFETCH(QStringList, texts);
    QFETCH(bool, copied);
    ClipboardSeam seam;
    seam.unlock = [failing] { return failing != 0; };
    seam.open = [failing] { return failing != 1; };
    seam.close = [failing] { return failing != 2; };
    seam.setText = [failing](const QString& text) {
      if (failing == 3) throw std::runtime_error("clipboard gone");
      QGuiApplication::clipboard()->setText(text);
    };
    SetClipboardSeam(seam);
    SetClipboardText("65");

    QStringList shown;
    for (const MessageRecord& record : messages_) {
      shown << record.text;
      QCOMPARE(record.icon, MessageIcon::None);
      QCOMPARE(record.buttons, MessageButtons::Ok);
      QCOMPARE(record.title, QStringLiteral("Glyphwell"));
    }
    QCOMPARE(shown, texts);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied ? QStringLiteral("65") : QStringLiteral("before"));
  }
};

QTEST_MAIN(ClipboardTest)
#include "clipboard_test.moc"
