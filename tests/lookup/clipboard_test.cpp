/*
 * Checks SetClipboardText against a FakeServices whose clipboard step can be made to fail. The
 * bytes are read as Windows-1252 before they reach the real Qt clipboard, and empty text leaves
 * the clipboard alone. Each fault shows one message box with no icon, an OK button and the
 * program's title. The return value tells whether the text reached the clipboard.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "lookup/clipboard.h"
#include "support/fake_services.h"

using namespace glyphwell;

// The clipboard service: what reaches the clipboard, and what each failing step tells the user.
class ClipboardTest : public QObject {
  Q_OBJECT

  FakeServices services_;

 private slots:
  void init() {
    // A fresh FakeServices clears any fault and the recorded messages left by the previous data
    // row.
    services_ = FakeServices();
    // Seeding a known text lets each test tell an untouched clipboard from a copied one.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  }

  void convertsWindows1252() {
    SetClipboardText(services_, "\x80 \xE9");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\u20AC \u00E9"));
    QVERIFY(services_.messages.empty());
  }

  void emptyTextChangesNothing() {
    SetClipboardText(services_, "");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY(services_.messages.empty());
  }

  void eachFailureShowsItsMessage_data() {
    QTest::addColumn<FakeServices::ClipboardFault>("failing");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("copied");
    QTest::newRow("unlock") << FakeServices::ClipboardFault::Unlock << QStringList{"Could not unlock memory location. Copy aborted."} << false;
    QTest::newRow("open") << FakeServices::ClipboardFault::Open << QStringList{"Could not open the Clipboard. Copy aborted."} << false;
    // A failed close still returns true, because by then the text is already on the clipboard, as
    // the last comparison checks.
    QTest::newRow("close") << FakeServices::ClipboardFault::Close << QStringList{"Could not close Clipboard."} << true;
    QTest::newRow("other") << FakeServices::ClipboardFault::Other << QStringList{"An error has occured while copying data to clipboard."} << false;
  }
  void eachFailureShowsItsMessage() {
    QFETCH(FakeServices::ClipboardFault, failing);
    QFETCH(QStringList, texts);
    QFETCH(bool, copied);
    services_.clipboardFault = failing;
    QCOMPARE(SetClipboardText(services_, "65"), copied);

    QStringList shown;
    for (const MessageRecord& record : services_.messages) {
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
