#include <QTest>

#include <string>

#include "services/utf8_text.h"

using namespace glyphwell;

// Every UTF-8 text reaches Qt whole: Qt's own conversions take a leading U+FEFF for a byte order
// mark and drop it, so that a text of that one character arrives empty.
class Utf8TextTest : public QObject {
  Q_OBJECT

 private slots:
  void keepsEveryCharacter_data() {
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("U+FEFF alone") << QByteArray("\xEF\xBB\xBF") << QStringLiteral("\uFEFF");
    QTest::newRow("U+FEFF first") << QByteArray("\xEF\xBB\xBF" "a") << QStringLiteral("\uFEFFa");
    QTest::newRow("U+FEFF twice") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF") << QStringLiteral("\uFEFF\uFEFF");
    QTest::newRow("U+FEFF inside") << QByteArray("a\xEF\xBB\xBF") << QStringLiteral("a\uFEFF");
    QTest::newRow("beyond the basic plane") << QByteArray("\xF0\x9F\x98\x80") << QStringLiteral("\U0001F600");
    QTest::newRow("an invalid byte") << QByteArray("a\xFF" "b") << QStringLiteral("a\uFFFDb");
    QTest::newRow("NUL inside") << QByteArray("a\0b", 3) << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
  }
  void keepsEveryCharacter() {
    QFETCH(QByteArray, utf8);
    QFETCH(QString, expected);
    QCOMPARE(QStringFromUtf8(std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()))), expected);
  }
};

QTEST_GUILESS_MAIN(Utf8TextTest)
#include "utf8_text_test.moc"
