/*
 * Exercises the number converter window the way a user would: key presses, pastes, combo box
 * changes and button clicks. It then checks the window's child controls, the clipboard and its
 * characterRejected signal. Before each test, init() builds and shows a fresh window and records
 * the note line's idle text, and cleanup() deletes the window again. The helpers find controls by
 * object name, so renaming a control in the window breaks these tests. Number systems are chosen
 * by index: 0 decimal, 1 hexadecimal, 2 octal, 3 binary. The result boxes always come in the order
 * hex, decimal, octal, binary.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "app/main_window.h"
#include "convert/number_conversion_window.h"
#include "services/pictures.h"
#include "support/controls.h"
#include "support/fake_services.h"
#include "support/program_folder.h"

using namespace glyphwell;

// The converter window driven as a user drives it: keys into the number box, clicks on buttons.
class NumberConversionWindowTest : public QObject {
  Q_OBJECT

  FakeServices services_;
  // A QPointer clears itself when the window deletes itself on close, so tests can wait for
  // isNull(), and cleanup()'s delete of a null pointer does nothing.
  QPointer<NumberConversionWindow> window_;
  // Captured in init() before any input, so the tests compare against whatever the window shows at
  // rest rather than a fixed string.
  QString idleNote_;  // what the note line says with nothing to report

  // T defaults to QLineEdit, so the text boxes can be looked up without a template argument.
  template <typename T = QLineEdit>
  T* Find(const char* name) const { return Control<T>(window_.data(), name); }
  QLineEdit* NumberBox() const { return Find("txtNumber"); }
  QComboBox* SystemBox() const { return Find<QComboBox>("cmbSystem"); }
  QLabel* ErrorLabel() const { return Find<QLabel>("lblError"); }
  QLabel* NoteLabel() const { return Find<QLabel>("lblNote"); }
  QCheckBox* AlwaysOnTopBox() const { return Find<QCheckBox>("chkAlwaysOnTop"); }
  // This order matches the expected lists in Results() comparisons and the copy buttons' row
  // numbers.
  QList<QLineEdit*> ResultBoxes() const { return {Find("txtHex"), Find("txtDec"), Find("txtOct"), Find("txtBin")}; }
  // Builds names such as "cmdCopyIt1" for row 1, the decimal row, following ResultBoxes() order.
  QPushButton* CopyButton(int row) const { return Find<QPushButton>(("cmdCopyIt" + QByteArray::number(row)).constData()); }

  QStringList Results() const {
    QStringList texts;
    for (const QLineEdit* box : ResultBoxes()) texts << box->text();
    return texts;
  }
  // keyClicks sends one key event per character, so the window sees a marker like "0x" arrive
  // piece by piece, unlike Paste().
  void Type(const QString& keys) { QTest::keyClicks(NumberBox(), keys); }
  // Replaces the clipboard's contents and then sends Ctrl+V, so the whole text reaches the box as
  // a single edit.
  void Paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(NumberBox(), Qt::Key_V, Qt::ControlModifier);
  }
  // setCurrentIndex emits currentIndexChanged only when the index actually changes, so choosing
  // the current system is a no-op for the window.
  void ChooseSystem(int index) { SystemBox()->setCurrentIndex(index); }

 private slots:
  // Waiting for the window to become active gives the number box keyboard focus; without that, the
  // key events and the hasFocus check would fail.
  void init() {
    window_ = new NumberConversionWindow(services_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    idleNote_ = NoteLabel()->text();
  }
  void cleanup() { delete window_; }

  void opensFreshWithZerosAndFocusedEmptyBox() {
    QCOMPARE(window_->objectName(), QStringLiteral("frmNumberConversion"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Number System Convertor"));
    QCOMPARE(SystemBox()->currentText(), QStringLiteral("Decimal"));
    QCOMPARE(SystemBox()->count(), 4);
    QCOMPARE(Results(), QStringList({"0", "0", "0", "0"}));
    QVERIFY(NumberBox()->text().isEmpty());
    QVERIFY(NumberBox()->hasFocus());
    QVERIFY(ErrorLabel()->isHidden());
    QVERIFY(ErrorLabel()->font().bold());
    QVERIFY(!AlwaysOnTopBox()->isChecked());
    QVERIFY(Find("txtHex")->isReadOnly());
    // Neither a minimize button nor a maximize button may be present, and equal minimum and
    // maximum sizes make the window fixed-size.
    QVERIFY(!(window_->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    // Closing the converter must not end the whole application.
    QVERIFY(!window_->testAttribute(Qt::WA_QuitOnClose));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // In the middle of the screen's free area, give or take the frame the window gets once shown.
    const QPoint off = window_->frameGeometry().center() - area.center();
    // The 4-pixel tolerance absorbs rounding between the frame centre and the screen-area centre.
    QVERIFY(qAbs(off.x()) <= 4 && qAbs(off.y()) <= 4);
    // The program's icon in the task bar and window switcher, as every other window has.
    const QIcon icon = window_->windowIcon();
    QVERIFY(!icon.isNull());
    // QIcon has no equality, so both icons are rendered at 32 pixels and the images are compared.
    QCOMPARE(icon.pixmap(32).toImage(), ProgramIcon().pixmap(32).toImage());
  }

  // The result boxes take the palette's Button colour as their Base and ButtonText as their Text,
  // while the number box keeps the palette's own Base (30,30,30 here).
  void resultBoxesFollowThePalettesButtonColour() {
    QPalette dark = window_->palette();
    dark.setColor(QPalette::Button, QColor(60, 60, 60));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    window_->setPalette(dark);
    for (QLineEdit* box : ResultBoxes()) {
      QCOMPARE(box->palette().color(QPalette::Base), QColor(60, 60, 60));
      QCOMPARE(box->palette().color(QPalette::Text), QColor(Qt::white));
    }
    QCOMPARE(NumberBox()->palette().color(QPalette::Base), QColor(30, 30, 30));
  }

  void convertsTypedNumber_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("results");
    // 255 decimal is FF hex, 377 octal and eight ones in binary.
    QTest::newRow("decimal 255") << 0 << "255" << QStringList({"FF", "255", "377", "11111111"});
    // 7FFFFFFF is the largest signed 32-bit value, 2147483647, whose binary form is 31 ones.
    QTest::newRow("hex 7FFFFFFF") << 1 << "7FFFFFFF"
                                  << QStringList({"7FFFFFFF", "2147483647", "17777777777", QString(31, '1')});
    // Lower-case hex digits are accepted and stay as typed in the box, but the hex result is shown
    // in upper case.
    QTest::newRow("hex lower case") << 1 << "ff" << QStringList({"FF", "255", "377", "11111111"});
    QTest::newRow("octal") << 2 << "377" << QStringList({"FF", "255", "377", "11111111"});
    // Leading zeros are dropped from the results: binary 000101 is 5 in every base but binary,
    // where it shows as 101.
    QTest::newRow("binary leading zeros") << 3 << "000101" << QStringList({"5", "5", "5", "101"});
  }
  void convertsTypedNumber() {
    QFETCH(int, system);
    QFETCH(QString, typed);
    QFETCH(QStringList, results);
    ChooseSystem(system);
    Type(typed);
    QCOMPARE(NumberBox()->text(), typed);
    QCOMPARE(Results(), results);
    QVERIFY(ErrorLabel()->isHidden());
  }

  void namesTheCharacterOfTheValue_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("character");
    QTest::newRow("emoji") << 1 << "1F600" << "U+1F600 GRINNING FACE";
    // Typing "U+" in decimal switches to hex, so 2192 is read as the code point U+2192.
    QTest::newRow("marked") << 0 << "U+2192" << "U+2192 RIGHTWARDS ARROW";
    // D800 is a surrogate code point, so it gets a fixed phrase instead of a name.
    QTest::newRow("surrogate") << 1 << "D800" << "not a character";
    // 110000 is one past the last Unicode code point, 10FFFF, so the character box stays empty.
    QTest::newRow("beyond Unicode") << 1 << "110000" << "";
    QTest::newRow("nothing typed") << 0 << "" << "";
  }
  void namesTheCharacterOfTheValue() {
    QFETCH(int, system);
    QFETCH(QString, typed);
    QFETCH(QString, character);
    ChooseSystem(system);
    Type(typed);
    QCOMPARE(Find("txtCharacter")->text(), character);
    QCOMPARE(Find<QLabel>("lblCharacter")->buddy(), Find("txtCharacter"));
  }

  // Each keystroke converts, so the results still show the first nine digits, 214748364, from
  // before the final 8 pushed the value past 2147483647.
  void overflowKeepsLastGoodResultsUntilNextGoodConversion() {
    Type("2147483648");
    QVERIFY(ErrorLabel()->isVisible());
    QCOMPARE(Results(), QStringList({"CCCCCCC", "214748364", "1463146314", "1100110011001100110011001100"}));
    QCOMPARE(Find("txtCharacter")->text(), QString());  // 214748364 is no code point
    // Removing the last digit brings back a value that fits, which hides the error.
    QTest::keyClick(NumberBox(), Qt::Key_Backspace);
    QVERIFY(ErrorLabel()->isHidden());
    QCOMPARE(Find("txtDec")->text(), QStringLiteral("214748364"));
  }

  // A number that names its base, typed key by key or pasted whole: never the digits of another
  // number in the system that was on show.
  void markedNumberShowsItsSystem_data() {
    // shown is the system index expected after input, kept is the box's text once the marker is
    // stripped, and decimal is the expected decimal result.
    QTest::addColumn<int>("system");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("note");  // empty: the line's idle text
    const QString hexNote = QStringLiteral("0x starts a hexadecimal number");
    // When typed, a marker switches the system silently and the note stays idle; a pasted one is
    // explained in the note.
    QTest::newRow("0x typed in decimal") << 0 << false << "0x1F600" << 1 << "1F600" << "128512" << "";
    QTest::newRow("0x pasted in decimal") << 0 << true << "0x1F600" << 1 << "1F600" << "128512" << hexNote;
    QTest::newRow("0X pasted in hex") << 1 << true << "0X1f600" << 1 << "1f600" << "128512" << hexNote;
    QTest::newRow("U+ typed in decimal") << 0 << false << "U+1F600" << 1 << "1F600" << "128512" << "";
    QTest::newRow("U+ pasted in binary") << 3 << true << "u+e9" << 1 << "e9" << "233"
                                         << "U+ starts a hexadecimal number";
    QTest::newRow("&H pasted in octal") << 2 << true << "&H7F" << 1 << "7F" << "127" << "&H starts a hexadecimal number";
    QTest::newRow("0b typed in decimal") << 0 << false << "0b101" << 3 << "101" << "5" << "";
    QTest::newRow("0o pasted in binary") << 3 << true << "0o17" << 2 << "17" << "15" << "0o starts an octal number";
    // 12 read as hex is 0x12, which is 18.
    QTest::newRow("trailing h typed in decimal") << 0 << false << "12h" << 1 << "12" << "18"
                                                 << "A trailing h marks a hexadecimal number";
    QTest::newRow("trailing h typed in hex") << 1 << false << "1Bh" << 1 << "1B" << "27"
                                             << "A trailing h marks a hexadecimal number";
    // b is a hex digit, so in hex "0b1" is no binary marker: it stays as typed and 0x0B1 is 177.
    QTest::newRow("0b1 typed in hex is hex") << 1 << false << "0b1" << 1 << "0b1" << "177" << "";
  }
  void markedNumberShowsItsSystem() {
    QFETCH(int, system);
    QFETCH(bool, pasted);
    QFETCH(QString, text);
    QFETCH(int, shown);
    QFETCH(QString, kept);
    QFETCH(QString, decimal);
    QFETCH(QString, note);
    ChooseSystem(system);
    // Marker characters are consumed, not refused, so the signal must never fire in these rows.
    QSignalSpy rejected(window_.data(), &NumberConversionWindow::characterRejected);
    pasted ? Paste(text) : Type(text);
    QCOMPARE(rejected.count(), 0);
    QCOMPARE(SystemBox()->currentIndex(), shown);
    QCOMPARE(NumberBox()->text(), kept);
    // The caret sits at the end of the stripped text, not at the offset where it was before the
    // marker was removed.
    QCOMPARE(NumberBox()->cursorPosition(), kept.size());
    QCOMPARE(Find("txtDec")->text(), decimal);
    QVERIFY(ErrorLabel()->isHidden());
    QCOMPARE(NoteLabel()->text(), note.isEmpty() ? idleNote_ : note);
    // The system shown by the marker is the list's own choice: choosing it again empties nothing.
    ChooseSystem(shown);
    QCOMPARE(NumberBox()->text(), kept);
  }

  // A lone U could be the start of "U+", so it is held in the box without switching systems, and
  // the results stay at zero.
  void prefixStartWaitsForTheRestOfItsPrefix() {
    Type("255");
    NumberBox()->selectAll();
    Type("U");
    QCOMPARE(NumberBox()->text(), QStringLiteral("U"));
    QCOMPARE(SystemBox()->currentIndex(), 0);
    QCOMPARE(NoteLabel()->text(), QStringLiteral("U+ starts a hexadecimal number"));
    QCOMPARE(Results(), QStringList({"0", "0", "0", "0"}));
    QTest::keyClick(NumberBox(), Qt::Key_End);  // converts the box before the key acts
    QVERIFY(ErrorLabel()->isHidden());
    Type("x");  // not the rest of the prefix: refused, and the U stays
    QCOMPARE(NumberBox()->text(), QStringLiteral("U"));
    // The note now names both the held U and the refused x.
    QCOMPARE(NoteLabel()->text(), QStringLiteral("U and x are not decimal digits"));
  }

  // 0x typed at the start of 255 switches to hex and leaves the caret at position 0, in front of
  // the digits; 0x255 is 597.
  void prefixTypedBeforeDigitsKeepsTheCaretAmongThem() {
    Type("255");
    QTest::keyClick(NumberBox(), Qt::Key_Home);
    Type("0x");
    QCOMPARE(SystemBox()->currentIndex(), 1);
    QCOMPARE(NumberBox()->text(), QStringLiteral("255"));
    QCOMPARE(NumberBox()->cursorPosition(), 0);
    QCOMPARE(Find("txtDec")->text(), QStringLiteral("597"));
  }

  void rejectedCharacterBeepsAndRestoresText_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("note");
    QTest::newRow("x in decimal") << 0 << "12" << "x" << "x is not a decimal digit";
    // Punctuation is named inside curly quotes, while letters and digits are named bare.
    QTest::newRow("minus in decimal") << 0 << "12" << "-" << QStringLiteral("\u201C-\u201D is not a decimal digit");
    QTest::newRow("G in hex") << 1 << "fF" << "G" << "G is not a hexadecimal digit";
    QTest::newRow("8 in octal") << 2 << "17" << "8" << "8 is not an octal digit";
    QTest::newRow("9 in octal") << 2 << "17" << "9" << "9 is not an octal digit";
    QTest::newRow("2 in binary") << 3 << "10" << "2" << "2 is not a binary digit";
    // A space is named in words rather than quoted.
    QTest::newRow("space in binary") << 3 << "10" << " " << "A space is not a binary digit";
    // Beyond ASCII: a Windows-1252 character with no Latin-1 byte, and a Latin-1 one that looks like a digit.
    QTest::newRow("euro sign in hex") << 1 << "fF" << QStringLiteral("\u20AC")
                                      << QStringLiteral("\u201C\u20AC\u201D is not a hexadecimal digit");
    // A superscript two is shown bare, like a letter or digit.
    QTest::newRow("superscript two in decimal") << 0 << "12" << QStringLiteral("\u00B2")
                                                << QStringLiteral("\u00B2 is not a decimal digit");
  }
  void rejectedCharacterBeepsAndRestoresText() {
    QFETCH(int, system);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, note);
    ChooseSystem(system);
    Type(before);
    const QStringList results = Results();
    QSignalSpy rejected(window_.data(), &NumberConversionWindow::characterRejected);
    // Key_unknown with explicit text delivers any character, even one that has no key code.
    QTest::sendKeyEvent(QTest::Click, NumberBox(), Qt::Key_unknown, typed, Qt::NoModifier);  // any character, as typed
    // Exactly one rejection per refused character.
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(NumberBox()->text(), before);
    QCOMPARE(NumberBox()->cursorPosition(), before.size());
    QCOMPARE(Results(), results);
    QVERIFY(ErrorLabel()->isHidden());
    // Named beside the box and with it, until the box holds a good number again.
    QVERIFY(NoteLabel()->isVisible());
    QCOMPARE(NoteLabel()->text(), note);
    // While it reports a problem, the note uses the normal text colour; once idle it switches to
    // the placeholder colour, as checked below.
    QCOMPARE(NoteLabel()->foregroundRole(), QPalette::WindowText);
    // The box's accessible description mirrors the note, so assistive tools hear the same message.
    QCOMPARE(NumberBox()->accessibleDescription(), note);
    Type("1");
    QCOMPARE(NoteLabel()->text(), idleNote_);
    QCOMPARE(NoteLabel()->foregroundRole(), QPalette::PlaceholderText);  // the quieter colour of any theme
    QCOMPARE(NumberBox()->accessibleDescription(), idleNote_);
  }

  void refusedPasteKeepsTheBoxAndNamesWhatItHeld_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("note");
    // Several refused characters are joined with commas and a final "and".
    QTest::newRow("grouped decimal") << 0 << "1,234.5" << QStringLiteral("\u201C,\u201D and \u201C.\u201D are not decimal digits");
    // The 0x prefix is accepted, but the G that follows refuses the whole paste, so the system
    // stays decimal.
    QTest::newRow("bad digit after 0x") << 0 << "0x1G" << "G is not a hexadecimal digit";
    // Each refused character is named once, in order of first appearance, even though U occurs
    // twice.
    QTest::newRow("two numbers") << 1 << "U+41 U+42" << QStringLiteral("A space, U and \u201C+\u201D are not hexadecimal digits");
    // Only the first three refused characters are named (here <, b and >); the rest are counted,
    // as "1 more".
    QTest::newRow("markup stays text") << 0 << "<b>1</b>" << QStringLiteral("\u201C<\u201D, b, \u201C>\u201D and 1 more are not decimal digits");
  }
  void refusedPasteKeepsTheBoxAndNamesWhatItHeld() {
    QFETCH(int, system);
    QFETCH(QString, pasted);
    QFETCH(QString, note);
    ChooseSystem(system);
    Type("10");
    // Flushes pending layout work, so the size recorded next is the settled one.
    QCoreApplication::sendPostedEvents();
    const QSize size = window_->size();
    NumberBox()->selectAll();
    Paste(pasted);
    QCOMPARE(SystemBox()->currentIndex(), system);
    QCOMPARE(NumberBox()->text(), QStringLiteral("10"));
    QCOMPARE(NoteLabel()->text(), note);
    // Plain text format keeps pasted markup from being rendered by the label.
    QCOMPARE(NoteLabel()->textFormat(), Qt::PlainText);
    QCoreApplication::sendPostedEvents();  // the layout's request for a new size, were there one
    QCOMPARE(window_->size(), size);  // the note has its place: nothing around it moves
  }

  // The refused a leaves the caret after the 1, where it was before the key.
  void rejectedCharacterInTheMiddleLeavesCaretWhereItWas() {
    Type("1234");
    QTest::keyClick(NumberBox(), Qt::Key_Home);
    QTest::keyClick(NumberBox(), Qt::Key_Right);
    Type("a");
    QCOMPARE(NumberBox()->text(), QStringLiteral("1234"));
    QCOMPARE(NumberBox()->cursorPosition(), 1);
  }

  // 40000 characters exceed QLineEdit's default maximum length of 32767, so the insert is refused
  // as a whole rather than cut short.
  void overLongPasteIsRefusedWithoutLosingTheBox() {
    Type("101");
    QSignalSpy rejected(window_.data(), &NumberConversionWindow::characterRejected);
    NumberBox()->insert(QString(40000, '0'));
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(NumberBox()->text(), QStringLiteral("101"));
    QCOMPARE(Find("txtDec")->text(), QStringLiteral("101"));
    // The longest text the box counts is still welcome.
    NumberBox()->setText(QString(32767 - 3, '0') + "255");
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(Find("txtHex")->text(), QStringLiteral("FF"));
  }

  // The system starts at index 0, so choosing 0 changes nothing; switching to hex clears the box
  // and resets every result to 0.
  void changingSystemEmptiesBoxOnlyWhenItDiffers() {
    Type("255");
    ChooseSystem(0);
    QCOMPARE(NumberBox()->text(), QStringLiteral("255"));
    ChooseSystem(1);
    QVERIFY(NumberBox()->text().isEmpty());
    QCOMPARE(Results(), QStringList({"0", "0", "0", "0"}));
    // From the keyboard, as a user picks it.
    Type("ff");
    SystemBox()->setFocus();
    // The Down key moves the choice from hex (1) to octal (2), which empties the box just like a
    // programmatic choice.
    QTest::keyClick(SystemBox(), Qt::Key_Down);
    QCOMPARE(SystemBox()->currentIndex(), 2);
    QVERIFY(NumberBox()->text().isEmpty());
  }

  void copyButtonsCopyTheirRow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("copied");
    QTest::newRow("hexadecimal") << 0 << "FF";
    QTest::newRow("decimal") << 1 << "255";
    QTest::newRow("octal") << 2 << "377";
    QTest::newRow("binary") << 3 << "11111111";
  }
  void copyButtonsCopyTheirRow() {
    QFETCH(int, row);
    QFETCH(QString, copied);
    Type("255");
    // The clipboard is preset to a sentinel, so a click that copied nothing would fail the
    // comparison.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mouseClick(CopyButton(row), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
  }

  // Tab must visit the number box, the system list, the four result boxes, the four copy buttons,
  // Close and the always-on-top box, in that order.
  void focusOrderAndAccessKeysReachTheResultBoxes() {
    QList<QWidget*> expected = {NumberBox(), SystemBox()};
    for (QLineEdit* box : ResultBoxes()) expected << box;
    for (int row = 0; row < 4; ++row) expected << CopyButton(row);
    expected << Find<QPushButton>("cmdClose") << AlwaysOnTopBox();
    NumberBox()->setFocus();
    // The loop starts at 1 because the first widget already has focus.
    for (qsizetype i = 1; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), expected[i]);
    }
    QCOMPARE(Find<QLabel>("lblInfo1")->buddy(), Find("txtHex"));
    QCOMPARE(Find<QLabel>("lblInfo3")->buddy(), Find("txtBin"));
    Type("255");
    // The Alt+B shortcut must move focus to the binary box and select all of its text for copying.
    QTest::keyClick(window_.data(), Qt::Key_B, Qt::AltModifier);
    QVERIFY(Find("txtBin")->hasFocus());
    QCOMPARE(Find("txtBin")->selectedText(), QStringLiteral("11111111"));
  }

  // Toggling stay-on-top changes the window handle's flags without moving or resizing the window.
  void alwaysOnTopKeepsPlaceAndSize() {
    const QRect before = window_->geometry();
    AlwaysOnTopBox()->click();
    QVERIFY(window_->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(window_->geometry(), before);
    AlwaysOnTopBox()->click();
    QVERIFY(!(window_->windowHandle()->flags() & Qt::WindowStaysOnTopHint));
  }

  // The window may be deleted only after the event loop has run, so QTRY_VERIFY keeps polling
  // until the pointer clears.
  void closeDeletesTheWindow() {
    QTest::mouseClick(Find<QPushButton>("cmdClose"), Qt::LeftButton);
    QTRY_VERIFY(window_.isNull());
    // A second window tests Escape the same way; if it survives, cleanup() deletes it.
    window_ = new NumberConversionWindow(services_);
    window_->show();
    QTest::keyClick(window_.data(), Qt::Key_Escape);
    QTRY_VERIFY(window_.isNull());
  }

  void mainWindowOpensOneConverterAtMost() {
    // The test's own window is removed first, so the scan below finds only converters opened by
    // the main window.
    delete window_;
    AppState state(services_);
    const std::unique_ptr<MainWindow> started = StartProgram(state);
    MainWindow& main = *started;
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // Collects every top-level converter, whichever command opened it.
    auto converters = [] {
      QList<NumberConversionWindow*> found;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<NumberConversionWindow*>(w)) found << c;
      return found;
    };
    QTest::keyClick(&main, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(converters().size(), 1);
    window_ = converters().first();
    QVERIFY(window_->isVisible());
    // The converter has no parent, so it is a separate top-level window rather than a child of the
    // main window.
    QVERIFY(window_->parentWidget() == nullptr);
    Type("7");
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // Ctrl+N again and the toolbar action both reuse the open converter, which keeps its typed 7.
    QTest::keyClick(&main, Qt::Key_N, Qt::ControlModifier);
    main.findChild<QAction*>("tbNumberSystem")->trigger();
    QCOMPARE(converters().size(), 1);
    QCOMPARE(NumberBox()->text(), QStringLiteral("7"));
    // Closed and opened again, it starts afresh.
    window_->close();
    QTRY_VERIFY(window_.isNull());
    // After the close, the menu command builds a new converter with an empty box; window_ points
    // at it, so cleanup() deletes it.
    main.findChild<QAction*>("mnuNumericalConversion")->trigger();
    QCOMPARE(converters().size(), 1);
    window_ = converters().first();
    QVERIFY(NumberBox()->text().isEmpty());
  }
};

// Generates main, which creates the application object and runs each private slot as a test, with
// init() and cleanup() around each one.
QTEST_MAIN(NumberConversionWindowTest)
#include "number_conversion_window_test.moc"
