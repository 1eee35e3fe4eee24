#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/main_window.h"
#include "convert/number_conversion_window.h"
#include "services/pictures.h"
#include "support/fake_services.h"

using namespace glyphwell;

// The converter window driven as a user drives it: keys into the number box, clicks on buttons.
class NumberConversionWindowTest : public QObject {
  Q_OBJECT

  FakeServices services_;
  QPointer<NumberConversionWindow> window_;

  QStringList Results() const {
    return {window_->txtHex->text(), window_->txtDec->text(), window_->txtOct->text(), window_->txtBin->text()};
  }
  void Type(const QString& keys) { QTest::keyClicks(window_->txtNumber, keys); }
  void ChooseSystem(int index) { window_->cmbSystem->setCurrentIndex(index); }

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
    QCOMPARE(window_->cmbSystem->currentText(), QStringLiteral("Decimal"));
    QCOMPARE(window_->cmbSystem->count(), 4);
    QCOMPARE(Results(), QStringList({"0", "0", "0", "0"}));
    QVERIFY(window_->txtNumber->text().isEmpty());
    QVERIFY(window_->txtNumber->hasFocus());
    QVERIFY(window_->lblError->isHidden());
    QVERIFY(window_->lblError->font().bold());
    QVERIFY(!window_->chkAlwaysOnTop->isChecked());
    QVERIFY(window_->txtHex->isReadOnly());
    QVERIFY(!(window_->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    QVERIFY(!window_->testAttribute(Qt::WA_QuitOnClose));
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
    for (QLineEdit* box : {window_->txtHex, window_->txtDec, window_->txtOct, window_->txtBin}) {
      QCOMPARE(box->palette().color(QPalette::Base), QColor(60, 60, 60));
      QCOMPARE(box->palette().color(QPalette::Text), QColor(Qt::white));
    }
    QCOMPARE(window_->txtNumber->palette().color(QPalette::Base), QColor(30, 30, 30));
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
    QCOMPARE(window_->txtNumber->text(), typed);
    QCOMPARE(Results(), results);
    QVERIFY(window_->lblError->isHidden());
  }

  void overflowKeepsLastGoodResultsUntilNextGoodConversion() {
    Type("2147483648");
    QVERIFY(window_->lblError->isVisible());
    QCOMPARE(Results(), QStringList({"CCCCCCC", "214748364", "1463146314", "1100110011001100110011001100"}));
    QTest::keyClick(window_->txtNumber, Qt::Key_Backspace);
    QVERIFY(window_->lblError->isHidden());
    QCOMPARE(window_->txtDec->text(), QStringLiteral("214748364"));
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
  }
  void rejectedCharacterBeepsAndRestoresText() {
    QFETCH(int, system);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    ChooseSystem(system);
    Type(before);
    const QStringList results = Results();
    QSignalSpy rejected(window_.data(), &NumberConversionWindow::characterRejected);
    Type(typed);
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(window_->txtNumber->text(), before);
    QCOMPARE(window_->txtNumber->cursorPosition(), before.size());
    QCOMPARE(Results(), results);
    QVERIFY(window_->lblError->isHidden());
  }

  void rejectedCharacterInTheMiddleLeavesCaretWhereItWas() {
    Type("1234");
    QTest::keyClick(window_->txtNumber, Qt::Key_Home);
    QTest::keyClick(window_->txtNumber, Qt::Key_Right);
    Type("a");
    QCOMPARE(window_->txtNumber->text(), QStringLiteral("1234"));
    QCOMPARE(window_->txtNumber->cursorPosition(), 1);
  }

  void overLongPasteIsRefusedWithoutLosingTheBox() {
    Type("101");
    QSignalSpy rejected(window_.data(), &NumberConversionWindow::characterRejected);
    window_->txtNumber->insert(QString(40000, '0'));
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(window_->txtNumber->text(), QStringLiteral("101"));
    QCOMPARE(window_->txtDec->text(), QStringLiteral("101"));
    // The longest text the box counts is still welcome.
    window_->txtNumber->setText(QString(32767 - 3, '0') + "255");
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(window_->txtHex->text(), QStringLiteral("FF"));
  }

  void changingSystemEmptiesBoxOnlyWhenItDiffers() {
    Type("255");
    ChooseSystem(0);
    QCOMPARE(window_->txtNumber->text(), QStringLiteral("255"));
    ChooseSystem(1);
    QVERIFY(window_->txtNumber->text().isEmpty());
    QCOMPARE(Results(), QStringList({"0", "0", "0", "0"}));
    // From the keyboard, as a user picks it.
    Type("ff");
    window_->cmbSystem->setFocus();
    QTest::keyClick(window_->cmbSystem, Qt::Key_Down);
    QCOMPARE(window_->cmbSystem->currentIndex(), 2);
    QVERIFY(window_->txtNumber->text().isEmpty());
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
    QCOMPARE(window_->cmdCopyIt[row]->objectName(), QStringLiteral("cmdCopyIt%1").arg(row));
    QTest::mouseClick(window_->cmdCopyIt[row], Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
  }

  void focusOrderAndAccessKeysReachTheResultBoxes() {
    const QList<QWidget*> expected = {window_->txtNumber,    window_->cmbSystem,    window_->txtHex,
                                      window_->txtDec,       window_->txtOct,       window_->txtBin,
                                      window_->cmdCopyIt[0], window_->cmdCopyIt[1], window_->cmdCopyIt[2],
                                      window_->cmdCopyIt[3], window_->cmdClose,     window_->chkAlwaysOnTop};
    window_->txtNumber->setFocus();
    for (qsizetype i = 1; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), expected[i]);
    }
    QCOMPARE(window_->lblInfo[1]->buddy(), window_->txtHex);
    QCOMPARE(window_->lblInfo[3]->buddy(), window_->txtBin);
    Type("255");
    QTest::keyClick(window_.data(), Qt::Key_B, Qt::AltModifier);
    QVERIFY(window_->txtBin->hasFocus());
    QCOMPARE(window_->txtBin->selectedText(), QStringLiteral("11111111"));
  }

  void alwaysOnTopKeepsPlaceAndSize() {
    const QRect before = window_->geometry();
    window_->chkAlwaysOnTop->click();
    QVERIFY(window_->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(window_->geometry(), before);
    window_->chkAlwaysOnTop->click();
    QVERIFY(!(window_->windowHandle()->flags() & Qt::WindowStaysOnTopHint));
  }

  void closeDeletesTheWindow() {
    QTest::mouseClick(window_->cmdClose, Qt::LeftButton);
    QTRY_VERIFY(window_.isNull());
    window_ = new NumberConversionWindow(services_);
    window_->show();
    QTest::keyClick(window_.data(), Qt::Key_Escape);
    QTRY_VERIFY(window_.isNull());
  }

  void mainWindowOpensOneConverterAtMost() {
    delete window_;
    AppState state(services_);
    MainWindow main(state);
    main.show();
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
    QCOMPARE(window_->txtNumber->text(), QStringLiteral("7"));
    // Closed and opened again, it starts afresh.
    window_->close();
    QTRY_VERIFY(window_.isNull());
    main.findChild<QAction*>("mnuNumericalConversion")->trigger();
    QCOMPARE(converters().size(), 1);
    window_ = converters().first();
    QVERIFY(window_->txtNumber->text().isEmpty());
  }
};

QTEST_MAIN(NumberConversionWindowTest)
#include "number_conversion_window_test.moc"
