/*
 * Runs a DetailsPane over FakeServices through the key half of its work: showing a key's row,
 * showing a key press, copying values, reading them aloud and reaching them by keyboard. Each test
 * starts from init, which gives fresh services, puts "before" on the clipboard and shows a new
 * 900×400 pane, and ends in cleanup, which destroys it. The helpers find controls by object name,
 * which the pane builds as value_<layer>_<index>, and read their text. After a key or press is
 * shown, pending events are processed before any widget is checked. Data-driven rows pair a
 * control name with the text it must show.
 */
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

#include "details/details_pane.h"
#include "support/fake_services.h"

using namespace glyphwell;

// Registers KeyPress as a metatype so it can be a QTest data column and come back out through
// QFETCH.
Q_DECLARE_METATYPE(glyphwell::KeyPress)

// The details pane on a key: every layer's values, each a button that copies it, and the key
// press that found the row, with its side and keypad told apart.
class KeyDetailsTest : public QObject {
  Q_OBJECT

  FakeServices services_;
  // Held in an optional so init can build a pane in place, cleanup can destroy it, and
  // keyboardReachesTheValues can drop it to build a pane inside its own window.
  std::optional<DetailsPane> pane_;

  // Aborts the whole run with qFatal rather than returning null, so callers dereference the result
  // unchecked. A control that may be absent, such as value_code_1 after Escape is shown, must be
  // looked up with findChildren instead.
  QWidget* Control(const QString& name) {
    auto* widget = pane_->findChild<QWidget*>(name);
    if (!widget) qFatal("no control %s", qPrintable(name));
    return widget;
  }
  // Any control that is not a QToolButton is taken to be a QLabel, so the name must belong to one
  // of these two types.
  QString Text(const QString& name) {
    QWidget* widget = Control(name);
    if (auto* button = qobject_cast<QToolButton*>(widget)) return button->text();
    return qobject_cast<QLabel*>(widget)->text();
  }
  // Processing events after each show lets whatever the pane posted while rebuilding its values
  // run before the test reads visibility, text or focus.
  void ShowKey(int vk) {
    pane_->ShowKey(vk);
    QCoreApplication::processEvents();
  }
  void ShowPress(const KeyPress& press) {
    pane_->ShowKeyPress(press);
    QCoreApplication::processEvents();
  }

 private slots:
  // The clipboard is seeded so that a match after a click proves the click copied, not that an
  // earlier test left the same text there. Visibility checks and clicks need the window exposed
  // first.
  void init() {
    services_ = FakeServices();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    pane_.emplace(services_);
    pane_->resize(900, 400);
    pane_->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*pane_));
  }
  // Destroying the pane after each test keeps one test's widgets, focus and signal connections out
  // of the next.
  void cleanup() { pane_.reset(); }

  // Key 13 has a keypad twin, so its code layer holds Enter at index 0 and NumpadEnter at index 1.
  // Key 165 shares keyCode 18 with plain Alt, and key 7 has no constant, with an em dash (U+2014)
  // standing for an empty layer.
  void showsEveryLayer_data() {
    QTest::addColumn<int>("vk");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::newRow("constant") << 13 << "constantLabel" << "VK_RETURN";
    QTest::newRow("code") << 13 << "value_code_0" << "Enter";
    QTest::newRow("keypad's code") << 13 << "value_code_1" << "NumpadEnter";
    QTest::newRow("key value, quoted") << 13 << "value_key_0" << "\"Enter\"";
    QTest::newRow("keyCode") << 13 << "value_keyCode_0" << "13";
    QTest::newRow("keysym") << 13 << "value_keysym_0" << "Return";
    QTest::newRow("keysym's value") << 13 << "value_keysym_1" << "0xFF0D";
    QTest::newRow("evdev") << 13 << "value_evdev_2" << "KEY_KPENTER";
    QTest::newRow("evdev number") << 13 << "value_evdev_3" << "96";
    QTest::newRow("HID") << 13 << "value_hid_1" << "0x07:0x58";
    QTest::newRow("the space bar's key value shows") << 32 << "value_key_0" << "\" \"";
    QTest::newRow("right Alt's keyCode is Alt's") << 165 << "value_keyCode_0" << "18";
    QTest::newRow("media key on the consumer page") << 173 << "value_hid_0" << "0x0C:0xE2";
    QTest::newRow("a code without a constant") << 7 << "constantLabel" << "(no constant)";
    QTest::newRow("nothing in a layer") << 7 << "value_code_0" << "\u2014";
  }
  // With only a key shown and no press, the pressedKey section must stay hidden.
  void showsEveryLayer() {
    QFETCH(int, vk);
    QFETCH(QString, control);
    QFETCH(QString, text);
    ShowKey(vk);
    QCOMPARE(Text(control), text);
    QVERIFY(!Control("pressedKey")->isVisible());
  }

  // A value copies itself as the layer writes it: a key value without its quotes.
  void eachValueCopiesItself() {
    // The spy counts copied signals. Its second emission carries the layer's caption "W3C key" as
    // its first argument.
    QSignalSpy copied(&*pane_, &DetailsPane::copied);
    ShowKey(13);
    QTest::mouseClick(qobject_cast<QToolButton*>(Control("value_code_1")), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("NumpadEnter"));
    QTest::mouseClick(qobject_cast<QToolButton*>(Control("value_key_0")), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Enter"));
    QCOMPARE(copied.count(), 2);
    QCOMPARE(copied.at(1).at(0).toString(), QStringLiteral("W3C key"));
    // The buttons serve one key after another: a copy takes the key on show, and a key with fewer
    // values leaves none of the last one's behind.
    ShowKey(18);
    // Showing 18 and then 27 exercises rebuilding twice. The counts use findChildren because
    // Control would abort on an absent name. A single value_keysym_0 proves no duplicates remain,
    // and no value_keysym_2 or value_code_1 proves a shorter key drops the extra buttons. The
    // evdev click then copies KEY_ESC, the current key's value, and no message was raised along
    // the way.
    ShowKey(27);
    QCOMPARE(pane_->findChildren<QWidget*>("value_keysym_0").size(), 1);
    QVERIFY(pane_->findChildren<QWidget*>("value_keysym_2").isEmpty());
    QVERIFY(pane_->findChildren<QWidget*>("value_code_1").isEmpty());
    QTest::mouseClick(qobject_cast<QToolButton*>(Control("value_evdev_0")), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("KEY_ESC"));
    QVERIFY(services_.messages.empty());
  }

  void thePressTellsTheKeyApart_data() {
    QTest::addColumn<KeyPress>("press");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    const KeyPress rightCtrl{17, 105, 0xFFE4, "Control_R", "", "", false, true};
    const KeyPress keypadEnter{13, 104, 0xFF8D, "KP_Enter", "\r", "\r"};
    const KeyPress rightShift{16, 62, 0xFFE2, "Shift_R", "", "", true};
    const KeyPress offscreen{16, 0, 0, "", "", "", true};  // as offscreen and synthetic events come
    QTest::newRow("right Ctrl's code") << rightCtrl << "value_pressed_code_0" << "ControlRight";
    QTest::newRow("right Ctrl's side") << rightCtrl << "value_pressed_location_0" << "right";
    QTest::newRow("right Ctrl's X keycode") << rightCtrl << "value_pressed_xkeycode_0" << "105";
    QTest::newRow("right Ctrl's evdev code") << rightCtrl << "value_pressed_evdev_0" << "KEY_RIGHTCTRL";
    QTest::newRow("right Ctrl's evdev number") << rightCtrl << "value_pressed_evdev_1" << "97";
    QTest::newRow("right Ctrl's keysym") << rightCtrl << "value_pressed_keysym_0" << "Control_R";
    QTest::newRow("right Ctrl held") << rightCtrl << "value_pressed_modifiers_0" << "Control";
    QTest::newRow("keypad Enter's code") << keypadEnter << "value_pressed_code_0" << "NumpadEnter";
    QTest::newRow("keypad Enter's place") << keypadEnter << "value_pressed_location_0" << "keypad";
    QTest::newRow("keypad Enter's text") << keypadEnter << "value_pressed_text_0" << "\\u000D";
    QTest::newRow("right Shift's side") << rightShift << "value_pressed_location_0" << "right";
    QTest::newRow("the row of the press") << rightShift << "constantLabel" << "VK_SHIFT";
    QTest::newRow("no scan code, no code") << offscreen << "value_pressed_code_0" << "not given by this platform";
    QTest::newRow("no scan code, no side") << offscreen << "value_pressed_location_0" << "not given by this platform";
    QTest::newRow("no keysym") << offscreen << "value_pressed_keysym_0" << "not given by this platform";
    QTest::newRow("modifiers still told") << offscreen << "value_pressed_modifiers_0" << "Shift";
  }
  // Showing a press makes the pressedKey section visible, unlike showing a key.
  void thePressTellsTheKeyApart() {
    QFETCH(KeyPress, press);
    QFETCH(QString, control);
    QFETCH(QString, text);
    ShowPress(press);
    QVERIFY(Control("pressedKey")->isVisible());
    QCOMPARE(Text(control), text);
  }

  // Virtual-key 0 means no row to show, so value_code_0 is never built. The X keycode 8+600 still
  // yields evdev number 600 by the same offset of 8, and the pressed code reads "none".
  void aPressWithoutACodeSaysSo() {
    ShowPress(KeyPress{0, 8 + 600, 0x1008FFB2, "XF86AudioMicMute", "", ""});
    QCOMPARE(Text("constantLabel"), QStringLiteral("No virtual-key code"));
    QVERIFY(pane_->findChildren<QWidget*>("value_code_0").isEmpty());
    QCOMPARE(Text("value_pressed_code_0"), QStringLiteral("none"));
    QCOMPARE(Text("value_pressed_evdev_0"), QStringLiteral("600"));
  }

  // ShowKey with nullopt swaps the key details for the placeholder. ShowCodePoint keeps them
  // hidden even straight after a key was shown, and switches the notation label to the character.
  void noKeySelectedAndBackToCharacters() {
    ShowKey(13);
    pane_->ShowKey(std::nullopt);
    auto* placeholder = pane_->findChild<QLabel*>("placeholderLabel");
    QVERIFY(placeholder->isVisible());
    QCOMPARE(placeholder->text(), QStringLiteral("No key selected."));
    QVERIFY(!Control("keyDetails")->isVisible());
    ShowKey(13);
    pane_->ShowCodePoint(0x20AC);
    QVERIFY(!Control("keyDetails")->isVisible());
    QCOMPARE(pane_->findChild<QLabel*>("notationLabel")->text(), QStringLiteral("U+20AC"));
  }

  // A reader hears each value with its caption, and a dash as "none".
  void readersHearEveryValueWithItsCaption() {
    // Only labels and tool buttons that are visible within the pane must carry a non-empty
    // accessible name, so widgets in hidden sections are skipped. Pressed values are spoken with
    // "of the pressed key" in their caption; the key row's values are spoken without it.
    ShowPress(KeyPress{18, 108, 0xFFEA, "Alt_R", "", "", false, false, true});
    for (QWidget* widget : Control("keyDetails")->findChildren<QWidget*>()) {
      if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QToolButton*>(widget)) continue;
      if (!widget->isVisibleTo(&*pane_)) continue;
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
      QVERIFY2(accessible && !accessible->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(widget->objectName()));
    }
    // Captures this so the lookup goes through Control and aborts on a missing name.
    const auto heard = [this](const QString& name) {
      return QAccessible::queryAccessibleInterface(Control(name))->text(QAccessible::Name);
    };
    QCOMPARE(heard("value_pressed_code_0"), QStringLiteral("W3C code of the pressed key: AltRight"));
    QCOMPARE(heard("value_pressed_location_0"), QStringLiteral("Location of the pressed key: right"));
    QCOMPARE(heard("value_code_1"), QStringLiteral("W3C code: AltRight"));
    ShowKey(7);
    QCOMPARE(heard("value_keysym_0"), QStringLiteral("X11 keysym: none"));
  }

  // Tab reaches the values; a click copies and leaves the focus where it was.
  void keyboardReachesTheValues() {
    // The fixture pane is dropped and a window is built with a line edit above the pane, so Tab
    // has a widget to start from before the pane's first value. The window owns both and destroys
    // them on return. The window must be active for focus to move.
    pane_.reset();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* table = new QLineEdit(&window);
    auto* pane = new DetailsPane(services_, &window);
    layout->addWidget(table);
    layout->addWidget(pane);
    window.resize(900, 500);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    pane->ShowKey(13);
    QCoreApplication::processEvents();
    table->setFocus();
    // Clicking value_hid_0 copies "0x07:0x28" while the focus stays on the line edit, so the value
    // buttons do not take focus on click. Tab from the line edit then lands on value_code_0, and
    // Space presses it.
    QTest::mouseClick(pane->findChild<QToolButton*>("value_hid_0"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0x07:0x28"));
    QCOMPARE(QApplication::focusWidget(), table);
    QTest::keyClick(table, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), pane->findChild<QToolButton*>("value_code_0"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Enter"));
    // With a press, Tab meets its values first, as they read.
    pane->ShowKeyPress(KeyPress{13, 104, 0xFF8D, "KP_Enter", "\r", "\r"});
    // With a press shown, the pressed values come before the key row's values, so Tab from the
    // line edit now reaches value_pressed_code_0 first.
    QCoreApplication::processEvents();
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), pane->findChild<QToolButton*>("value_pressed_code_0"));
  }
};

// QTEST_MAIN creates the application object the widgets need. The moc file is included because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(KeyDetailsTest)
#include "key_details_test.moc"
