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
  QPointer<NumberConversionWindow> window_;

  template <typename T = QLineEdit>
  T* Find(const char* name) const { return Control<T>(window_.data(), name); }
  QLineEdit* NumberBox() const { return Find("txtNumber"); }
  QComboBox* SystemBox() const { return Find<QComboBox>("cmbSystem"); }
  QLabel* ErrorLabel() const { return Find<QLabel>("lblError"); }
  QCheckBox* AlwaysOnTopBox() const { return Find<QCheckBox>("chkAlwaysOnTop"); }
  QList<QLineEdit*> ResultBoxes() const { return {Find("txtHex"), Find("txtDec"), Find("txtOct"), Find("txtBin")}; }
  QPushButton* CopyButton(int row) const { return Find<QPushButton>(("cmdCopyIt" + QByteArray::number(row)).constData()); }

  QStringList Results() const {
    QStringList texts;
    for (const QLineEdit* box : ResultBoxes()) texts << box->text();
    return texts;
  }
  void Type(const QString& keys) { QTest::keyClicks(NumberBox(), keys); }
  void ChooseSystem(int index) { SystemBox()->setCurrentIndex(index); }

 private slots:
  void init() {
    window_ = new NumberConversionWindow(services_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_));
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
    QVERIFY(!(window_->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    QVERIFY(!window_->testAttribute(Qt::WA_QuitOnClose));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // In the middle of the screen's free area, give or take the frame the window gets once shown.
    const QPoint off = window_->frameGeometry().center() - area.center();
    QVERIFY(qAbs(off.x()) <= 4 && qAbs(off.y()) <= 4);
    // The program's icon in the task bar and window switcher, as every other window has.
    const QIcon icon = window_->windowIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.pixmap(32).toImage(), ProgramIcon().pixmap(32).toImage());
  }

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
    QTest::newRow("decimal 255") << 0 << "255" << QStringList({"FF", "255", "377", "11111111"});
    QTest::newRow("hex 7FFFFFFF") << 1 << "7FFFFFFF"
                                  << QStringList({"7FFFFFFF", "2147483647", "17777777777", QString(31, '1')});
    QTest::newRow("hex lower case") << 1 << "ff" << QStringList({"FF", "255", "377", "11111111"});
    QTest::newRow("octal") << 2 << "377" << QStringList({"FF", "255", "377", "11111111"});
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

  void overflowKeepsLastGoodResultsUntilNextGoodConversion() {
    Type("2147483648");
    QVERIFY(ErrorLabel()->isVisible());
    QCOMPARE(Results(), QStringList({"CCCCCCC", "214748364", "1463146314", "1100110011001100110011001100"}));
    QTest::keyClick(NumberBox(), Qt::Key_Backspace);
    QVERIFY(ErrorLabel()->isHidden());
    QCOMPARE(Find("txtDec")->text(), QStringLiteral("214748364"));
  }

  void rejectedCharacterBeepsAndRestoresText_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::newRow("x in decimal") << 0 << "12" << "x";
    QTest::newRow("minus in decimal") << 0 << "12" << "-";
    QTest::newRow("G in hex") << 1 << "fF" << "G";
    QTest::newRow("8 in octal") << 2 << "17" << "8";
    QTest::newRow("9 in octal") << 2 << "17" << "9";
    QTest::newRow("2 in binary") << 3 << "10" << "2";
    // Beyond ASCII: a Windows-1252 character with no Latin-1 byte, and a Latin-1 one that looks like a digit.
    QTest::newRow("euro sign in hex") << 1 << "fF" << QStringLiteral("\u20AC");
    QTest::newRow("superscript two in decimal") << 0 << "12" << QStringLiteral("\u00B2");
  }
  void rejectedCharacterBeepsAndRestoresText() {
    QFETCH(int, system);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    ChooseSystem(system);
    Type(before);
    const QStringList results = Results();
    QSignalSpy rejected(window_.data(), &NumberConversionWindow::characterRejected);
    QTest::sendKeyEvent(QTest::Click, NumberBox(), Qt::Key_unknown, typed, Qt::NoModifier);  // any character, as typed
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(NumberBox()->text(), before);
    QCOMPARE(NumberBox()->cursorPosition(), before.size());
    QCOMPARE(Results(), results);
    QVERIFY(ErrorLabel()->isHidden());
  }

  void rejectedCharacterInTheMiddleLeavesCaretWhereItWas() {
    Type("1234");
    QTest::keyClick(NumberBox(), Qt::Key_Home);
    QTest::keyClick(NumberBox(), Qt::Key_Right);
    Type("a");
    QCOMPARE(NumberBox()->text(), QStringLiteral("1234"));
    QCOMPARE(NumberBox()->cursorPosition(), 1);
  }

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
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mouseClick(CopyButton(row), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
  }

  void focusOrderAndAccessKeysReachTheResultBoxes() {
    QList<QWidget*> expected = {NumberBox(), SystemBox()};
    for (QLineEdit* box : ResultBoxes()) expected << box;
    for (int row = 0; row < 4; ++row) expected << CopyButton(row);
    expected << Find<QPushButton>("cmdClose") << AlwaysOnTopBox();
    NumberBox()->setFocus();
    for (qsizetype i = 1; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), expected[i]);
    }
    QCOMPARE(Find<QLabel>("lblInfo1")->buddy(), Find("txtHex"));
    QCOMPARE(Find<QLabel>("lblInfo3")->buddy(), Find("txtBin"));
    Type("255");
    QTest::keyClick(window_.data(), Qt::Key_B, Qt::AltModifier);
    QVERIFY(Find("txtBin")->hasFocus());
    QCOMPARE(Find("txtBin")->selectedText(), QStringLiteral("11111111"));
  }

  void alwaysOnTopKeepsPlaceAndSize() {
    const QRect before = window_->geometry();
    AlwaysOnTopBox()->click();
    QVERIFY(window_->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(window_->geometry(), before);
    AlwaysOnTopBox()->click();
    QVERIFY(!(window_->windowHandle()->flags() & Qt::WindowStaysOnTopHint));
  }

  void closeDeletesTheWindow() {
    QTest::mouseClick(Find<QPushButton>("cmdClose"), Qt::LeftButton);
    QTRY_VERIFY(window_.isNull());
    window_ = new NumberConversionWindow(services_);
    window_->show();
    QTest::keyClick(window_.data(), Qt::Key_Escape);
    QTRY_VERIFY(window_.isNull());
  }

  void mainWindowOpensOneConverterAtMost() {
    delete window_;
    AppState state(services_);
    const std::unique_ptr<MainWindow> started = StartProgram(state);
    MainWindow& main = *started;
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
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
    QVERIFY(window_->parentWidget() == nullptr);
    Type("7");
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTest::keyClick(&main, Qt::Key_N, Qt::ControlModifier);
    main.findChild<QAction*>("tbNumberSystem")->trigger();
    QCOMPARE(converters().size(), 1);
    QCOMPARE(NumberBox()->text(), QStringLiteral("7"));
    // Closed and opened again, it starts afresh.
    window_->close();
    QTRY_VERIFY(window_.isNull());
    main.findChild<QAction*>("mnuNumericalConversion")->trigger();
    QCOMPARE(converters().size(), 1);
    window_ = converters().first();
    QVERIFY(NumberBox()->text().isEmpty());
  }
};

QTEST_MAIN(NumberConversionWindowTest)
#include "number_conversion_window_test.moc"
