#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>
#include <string>

#include "chars/char_forms.h"
#include "details/details_pane.h"
#include "support/fake_services.h"

using namespace glyphwell;

namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// The details pane as the window docks it: what it shows of a character, what its copy buttons
// hand to the clipboard, and that the keyboard stays with the tables.
class DetailsPaneTest : public QObject {
  Q_OBJECT

  FakeServices services_;
  std::optional<DetailsPane> pane_;

  QString Text(const QString& name) {
    auto* label = pane_->findChild<QLabel*>(name);
    if (!label) qFatal("no label %s", qPrintable(name));
    return label->text();
  }
  // As the window's event loop would: the rows shown get their places before a user can click.
  void Show(std::optional<char32_t> codePoint) {
    pane_->ShowCodePoint(codePoint);
    QCoreApplication::processEvents();
  }
  QToolButton* Button(const QString& key) {
    auto* button = pane_->findChild<QToolButton*>(QStringLiteral("copy_") + key);
    if (!button) qFatal("no copy button for %s", qPrintable(key));
    return button;
  }

 private slots:
  void init() {
    services_ = FakeServices();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    pane_.emplace(services_);
    pane_->resize(640, 240);  // an empty pane has no size of its own
    pane_->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*pane_));
  }
  void cleanup() { pane_.reset(); }

  void showsTheFacts_data() {
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::newRow("euro notation") << 0x20ACu << "notationLabel" << "U+20AC";
    QTest::newRow("euro name") << 0x20ACu << "nameLabel" << "EURO SIGN";
    QTest::newRow("euro UTF-16") << 0x20ACu << "value_utf16" << "20AC";
    QTest::newRow("euro Windows-1252") << 0x20ACu << "value_windows1252" << "80";
    QTest::newRow("euro Python") << 0x20ACu << "value_python" << "\\u20AC";
    QTest::newRow("euro CSS, its space kept") << 0x20ACu << "value_css" << "\\20AC ";
    QTest::newRow("euro HTML named") << 0x20ACu << "value_html_named" << "&euro;";
    QTest::newRow("euro picture") << 0x20ACu << "glyphLabel" << "\u20AC";
    // References and tags are shown as the text a user copies, never read as markup.
    QTest::newRow("less-than HTML named") << 0x3Cu << "value_html_named" << "&lt;";
    QTest::newRow("ampersand picture") << 0x26u << "glyphLabel" << "&";
    QTest::newRow("emoji UTF-16 pair") << 0x1F600u << "value_utf16" << "D83D DE00";
    QTest::newRow("unassigned has no name") << 0x0378u << "nameLabel" << "(no name)";
    QTest::newRow("NUL by its control name") << 0x0u << "nameLabel" << "NULL";
    QTest::newRow("NUL picture is its abbreviation") << 0x0u << "glyphLabel" << "NUL";
    QTest::newRow("NUL has no CSS escape") << 0x0u << "value_css" << "\u2014";
    QTest::newRow("NUL has no HTML name") << 0x0u << "value_html_named" << "\u2014";
  }
  void showsTheFacts() {
    QFETCH(uint, codePoint);
    QFETCH(QString, control);
    QFETCH(QString, text);
    Show(static_cast<char32_t>(codePoint));
    QCOMPARE(Text(control), text);
  }

  // Every form of the core has its row, and its button works exactly where the form exists.
  void everyFormHasARow_data() {
    QTest::addColumn<uint>("codePoint");
    for (const uint cp : {0x0u, 0x41u, 0x7Fu, 0xA0u, 0x20ACu, 0xFFFEu, 0x1F600u, 0x10FFFFu}) {
      QTest::addRow("U+%04X", cp) << cp;
    }
  }
  void everyFormHasARow() {
    QFETCH(uint, codePoint);
    Show(static_cast<char32_t>(codePoint));
    for (const CharForm& form : CharForms()) {
      if (form.key == "character") continue;
      const QString key = FromUtf8(form.key);
      const std::optional<std::string> text = CharFormText(form.key, static_cast<char32_t>(codePoint));
      QCOMPARE(Text(QStringLiteral("value_") + key), text ? FromUtf8(*text) : QStringLiteral("\u2014"));
      QCOMPARE(Button(key)->isEnabled(), text.has_value());
    }
  }

  void windows1252RowOnlyWhereTheCharacterHasAByte() {
    Show(0x0100);
    auto* caption = pane_->findChild<QLabel*>("caption_windows1252");
    auto* byte = pane_->findChild<QLabel*>("value_windows1252");
    QVERIFY(!caption->isVisible() && !byte->isVisible());
    Show(0x20AC);
    QVERIFY(caption->isVisible() && byte->isVisible());
  }

  void copyPutsTheFormOnTheClipboard() {
    QSignalSpy copied(&*pane_, &DetailsPane::copied);
    Show(0x20AC);
    QTest::mouseClick(Button("css"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\\20AC "));
    QCOMPARE(copied.count(), 1);
    QCOMPARE(copied.at(0).at(0).toString(), QStringLiteral("CSS escape"));
    QCOMPARE(copied.at(0).at(1).toString(), QStringLiteral("\\20AC "));
    QVERIFY(services_.messages.empty());
  }

  // The buttons are made once; a copy must take the character on show now, not the first one.
  void copyTakesTheCurrentCharacter() {
    Show(0x20AC);
    Show(U'A');
    QTest::mouseClick(Button("unicode"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("U+0041"));
  }

  void anAbsentFormCopiesNothing() {
    QSignalSpy copied(&*pane_, &DetailsPane::copied);
    Show(0x0);
    QTest::mouseClick(Button("css"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QCOMPARE(copied.count(), 0);
  }

  void nothingClearsThePane_data() {
    QTest::addColumn<std::optional<char32_t>>("codePoint");
    QTest::newRow("nothing selected") << std::optional<char32_t>();
    QTest::newRow("a surrogate") << std::optional<char32_t>(0xD800);
    QTest::newRow("beyond Unicode") << std::optional<char32_t>(0x110000);
  }
  void nothingClearsThePane() {
    QFETCH(std::optional<char32_t>, codePoint);
    Show(0x20AC);
    Show(codePoint);
    auto* placeholder = pane_->findChild<QLabel*>("placeholderLabel");
    QVERIFY(placeholder->isVisible());
    QVERIFY(!placeholder->text().isEmpty());
    for (const char* name : {"glyphLabel", "notationLabel", "nameLabel", "value_utf16", "value_css"}) {
      QVERIFY2(Text(name).isEmpty(), name);
    }
    for (QToolButton* button : pane_->findChildren<QToolButton*>()) {
      QVERIFY2(!button->isEnabled() && !button->isVisible(), qPrintable(button->objectName()));
    }
    Show(0x20AC);
    QVERIFY(!placeholder->isVisible());
    QCOMPARE(Text("notationLabel"), QStringLiteral("U+20AC"));
  }

  // A value can be selected in part by dragging over it, as a label that was selectable from the start.
  void aDragSelectsAValue() {
    Show(0x20AC);
    for (const char* name : {"nameLabel", "value_python"}) {
      auto* label = pane_->findChild<QLabel*>(name);
      const QPoint start(1, label->height() / 2), end(label->width() - 1, label->height() / 2);
      QTest::mousePress(label, Qt::LeftButton, {}, start);
      QTest::mouseMove(label, end);
      QTest::mouseRelease(label, Qt::LeftButton, {}, end);
      QCOMPARE(label->selectedText(), label->text());
    }
  }

  void copyButtonsAreNamedForTheirForm() {
    Show(0x20AC);
    for (const CharForm& form : CharForms()) {
      if (form.key == "character") continue;
      QToolButton* button = Button(FromUtf8(form.key));
      QCOMPARE(button->accessibleName(), QStringLiteral("Copy ") + FromUtf8(form.caption));
      QVERIFY(button->focusPolicy() & Qt::TabFocus);
    }
  }

  // A screen reader can name every label in every state, and says a value with its caption.
  void readersHearEveryLabel_data() {
    QTest::addColumn<std::optional<char32_t>>("codePoint");
    QTest::newRow("nothing selected") << std::optional<char32_t>();
    QTest::newRow("euro") << std::optional<char32_t>(0x20AC);
    QTest::newRow("NUL") << std::optional<char32_t>(0x0);
  }
  void readersHearEveryLabel() {
    QFETCH(std::optional<char32_t>, codePoint);
    Show(codePoint);
    for (QLabel* label : pane_->findChildren<QLabel*>()) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
      QVERIFY2(accessible && !accessible->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(label->objectName()));
    }
    if (!codePoint) return;
    const QString css = QAccessible::queryAccessibleInterface(pane_->findChild<QLabel*>("value_css"))->text(QAccessible::Name);
    QCOMPARE(css, *codePoint == 0 ? QStringLiteral("CSS escape: none") : QStringLiteral("CSS escape: \\20AC "));
  }

  // Tab walks from the window's own controls into the pane's buttons, but a click on a button or
  // on the pane leaves the focus where it was.
  void keyboardReachesTheButtonsAndClicksLeaveTheFocus() {
    pane_.reset();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* table = new QLineEdit(&window);
    auto* pane = new DetailsPane(services_, &window);
    layout->addWidget(table);
    layout->addWidget(pane);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    pane->ShowCodePoint(0x20AC);
    QCoreApplication::processEvents();
    table->setFocus();

    QTest::mouseClick(pane->findChild<QToolButton*>("copy_python"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\\u20AC"));
    QCOMPARE(QApplication::focusWidget(), table);
    QTest::mouseClick(pane->findChild<QLabel*>("glyphLabel"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), table);
    QCOMPARE(pane->focusPolicy(), Qt::NoFocus);

    QTest::keyClick(table, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), pane->findChild<QToolButton*>("copy_unicode"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("U+20AC"));
  }

  // Sizes follow the pane's font, so they follow the desktop's scale and font settings too.
  void fontsFollowThePane() {
    Show(0x20AC);
    QFont larger = pane_->font();
    larger.setPointSizeF(20);
    pane_->setFont(larger);
    auto* glyph = pane_->findChild<QLabel*>("glyphLabel");
    const double glyphPoints = QFontInfo(glyph->font()).pointSizeF();
    QVERIFY2(glyphPoints >= 60 && glyphPoints <= 80, qPrintable(QString::number(glyphPoints)));
    auto* value = pane_->findChild<QLabel*>("value_python");
    QCOMPARE(value->font().pointSizeF(), 20.0);
  }

  // From a wide dock at the bottom to a narrow one at a side: the character stands beside its
  // rows, which run in columns side by side, then above them, and on a narrow side each caption
  // goes above its value. At every width down to the narrowest dock, each value keeps its caption
  // and its button at hand, and no row needs the pane to scroll sideways.
  void layoutFitsTheDock() {
    Show(0x20AC);
    const int em = pane_->fontMetrics().horizontalAdvance(QLatin1Char('M'));
    const auto at = [&](const QString& name) {
      auto* widget = pane_->findChild<QWidget*>(name);
      return QRect(widget->mapTo(&*pane_, QPoint(0, 0)), widget->size());
    };
    auto* viewport = pane_->findChild<QScrollArea*>()->viewport();
    bool besideSeen = false, aboveSeen = false, columnsSeen = false, captionsAboveSeen = false;
    for (int widthEms = 150; widthEms >= 20; widthEms -= 5) {
      pane_->resize(widthEms * em, 30 * em);
      // A new arrangement reaches the scroll area's contents over a few rounds of layout.
      for (QRect before; before != at("value_utf16");) {
        before = at("value_utf16");
        QCoreApplication::processEvents();
      }
      const QString where = QStringLiteral("at %1 em").arg(widthEms);
      const QRect glyph = at("glyphLabel");
      const QRect utf16 = at("value_utf16");
      const bool beside = utf16.top() < glyph.bottom();
      QVERIFY2(!(beside && aboveSeen), qPrintable(where));  // once above, it stays above as the pane narrows
      (beside ? besideSeen : aboveSeen) = true;
      if (at("caption_css").left() > at("copy_unicode").right()) columnsSeen = true;
      for (const CharForm& form : CharForms()) {
        if (form.key == "character") continue;
        const QString key = FromUtf8(form.key);
        const QRect caption = at("caption_" + key), value = at("value_" + key), copy = at("copy_" + key);
        const bool besideCaption = value.left() > caption.right() && value.center().y() == caption.center().y();
        const bool belowCaption = value.top() >= caption.bottom() && value.left() == caption.left();
        if (belowCaption) captionsAboveSeen = true;
        QVERIFY2(besideCaption || belowCaption, qPrintable(where + " " + key));
        QVERIFY2(copy.left() > value.right() && copy.center().y() == value.center().y(), qPrintable(where + " " + key));
        QVERIFY2(copy.right() < viewport->width(), qPrintable(where + " " + key));
      }
    }
    QVERIFY(besideSeen);
    QVERIFY(columnsSeen);
    QVERIFY(aboveSeen);
    QVERIFY(captionsAboveSeen);
  }
};

QTEST_MAIN(DetailsPaneTest)
#include "details_pane_test.moc"
