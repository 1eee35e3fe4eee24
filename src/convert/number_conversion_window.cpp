#include "convert/number_conversion_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <limits>

#include "convert/number_input.h"
#include "convert/number_text.h"
#include "convert/parse_in_base.h"
#include "lookup/clipboard.h"
#include "services/desktop.h"
#include "services/pictures.h"
#include "tables/ansi_qt.h"

namespace glyphwell {

NumberConversionWindow::NumberConversionWindow(DesktopServices& services, QScreen* screen)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      services_(services) {
  setObjectName(QStringLiteral("frmNumberConversion"));
  setWindowTitle(QStringLiteral("Number System Convertor"));
  // A window of its own with no parent to take an icon from: the task bar would show none.
  setWindowIcon(ProgramIcon());
  setAttribute(Qt::WA_DeleteOnClose);
  // The main window decides when the program ends; an open converter must not keep it running.
  setAttribute(Qt::WA_QuitOnClose, false);
  connect(qApp, &QCoreApplication::aboutToQuit, this, &QWidget::close);

  CreateControls();
  ArrangeControls();
  SetFocusOrder();
  PaintResultBoxes();

  // Load: Decimal chosen; the list's own handler finds nothing to empty and converts the empty box.
  cmbSystem->setCurrentIndex(kDecimalSystem);
  ChooseSystem();
  txtNumber->setFocus();

  adjustSize();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

void NumberConversionWindow::CreateControls() {
  auto makeLabel = [this](int index, const char* text) {
    lblInfo[index] = new QLabel(QString::fromLatin1(text), this);
    lblInfo[index]->setObjectName(QStringLiteral("lblInfo%1").arg(index));
    return lblInfo[index];
  };
  auto makeResultBox = [this](const char* name) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    // Wide enough for the longest result, 31 binary digits, at any font size.
    const int digits = box->fontMetrics().horizontalAdvance(QString(32, QLatin1Char('0')));
    box->setMinimumWidth(digits + 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);
    box->installEventFilter(this);
    return box;
  };

  makeLabel(4, "&Original Number:");
  txtNumber = new QLineEdit(this);
  txtNumber->setObjectName(QStringLiteral("txtNumber"));
  // The digit check refuses an over-long text itself, with the beep, rather than letting the box
  // cut a pasted text short without a word.
  txtNumber->setMaxLength(std::numeric_limits<int>::max());
  txtNumber->installEventFilter(this);
  lblInfo[4]->setBuddy(txtNumber);

  makeLabel(5, "&Original System:");
  cmbSystem = new QComboBox(this);
  cmbSystem->setObjectName(QStringLiteral("cmbSystem"));
  cmbSystem->addItems({QStringLiteral("Decimal"), QStringLiteral("Hexadecimal"), QStringLiteral("Octal"),
                       QStringLiteral("Binary")});
  cmbSystem->installEventFilter(this);
  lblInfo[5]->setBuddy(cmbSystem);
  cmbSystem->setAccessibleName(QStringLiteral("Original System"));  // not its value, which is all Qt would say

  fraConvert = new QGroupBox(QStringLiteral("&Conversion Results"), this);
  fraConvert->setObjectName(QStringLiteral("fraConvert"));
  makeLabel(1, "&Hexadecimal: (16)");
  makeLabel(0, "&Decimal: (10)");
  makeLabel(2, "&Octal: (8)");
  makeLabel(3, "&Binary: (2)");
  txtHex = makeResultBox("txtHex");
  txtDec = makeResultBox("txtDec");
  txtOct = makeResultBox("txtOct");
  txtBin = makeResultBox("txtBin");
  for (int row = 0; row < 4; ++row) {
    cmdCopyIt[row] = new QPushButton(QStringLiteral("Copy"), this);
    cmdCopyIt[row]->setObjectName(QStringLiteral("cmdCopyIt%1").arg(row));
    // Four buttons read "Copy"; the name says which result each one takes.
    static const char* const kCopyNames[] = {"Copy Hexadecimal", "Copy Decimal", "Copy Octal", "Copy Binary"};
    cmdCopyIt[row]->setAccessibleName(QString::fromLatin1(kCopyNames[row]));
    cmdCopyIt[row]->setAutoDefault(false);  // Enter in the number box copies nothing
    connect(cmdCopyIt[row], &QPushButton::clicked, this, [this, row] { CopyResult(row); });
  }

  chkAlwaysOnTop = new QCheckBox(QStringLiteral("&Always On Top"), this);
  chkAlwaysOnTop->setObjectName(QStringLiteral("chkAlwaysOnTop"));
  lblError = new QLabel(QStringLiteral("Overflow"), this);
  lblError->setObjectName(QStringLiteral("lblError"));
  lblError->setAlignment(Qt::AlignCenter);
  QFont bold = lblError->font();
  bold.setBold(true);
  lblError->setFont(bold);
  // Showing and hiding the label must not shift the buttons beside it.
  QSizePolicy keepPlace = lblError->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  lblError->setSizePolicy(keepPlace);
  lblError->hide();
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  cmdClose->setAutoDefault(false);

  connect(txtNumber, &QLineEdit::textChanged, this, &NumberConversionWindow::CheckDigits);
  connect(cmbSystem, &QComboBox::currentIndexChanged, this, &NumberConversionWindow::ChooseSystem);
  connect(chkAlwaysOnTop, &QCheckBox::toggled, this, [this](bool checked) { SetAlwaysOnTop(this, checked); });
  connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void NumberConversionWindow::ArrangeControls() {
  auto* input = new QGridLayout;
  input->addWidget(lblInfo[4], 0, 0);
  input->addWidget(lblInfo[5], 0, 1);
  input->addWidget(txtNumber, 1, 0);
  input->addWidget(cmbSystem, 1, 1);
  input->setColumnStretch(0, 1);

  auto* results = new QGridLayout(fraConvert);
  const std::array<int, 4> labelOfRow = {1, 0, 2, 3};
  for (int row = 0; row < 4; ++row) {
    lblInfo[labelOfRow[row]]->setBuddy(ResultBox(row));
    results->addWidget(lblInfo[labelOfRow[row]], row, 0);
    results->addWidget(ResultBox(row), row, 1);
    results->addWidget(cmdCopyIt[row], row, 2);
  }
  results->setColumnStretch(1, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(chkAlwaysOnTop);
  bottom->addWidget(lblError, 1);
  bottom->addWidget(cmdClose);

  auto* window = new QVBoxLayout(this);
  window->addLayout(input);
  window->addWidget(fraConvert);
  window->addLayout(bottom);
  window->setSizeConstraint(QLayout::SetFixedSize);  // a fixed border: the window cannot be resized
}

void NumberConversionWindow::SetFocusOrder() {
  const std::array<QWidget*, 12> order = {txtNumber,    cmbSystem,    txtHex,       txtDec,
                                          txtOct,       txtBin,       cmdCopyIt[0], cmdCopyIt[1],
                                          cmdCopyIt[2], cmdCopyIt[3], cmdClose,     chkAlwaysOnTop};
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// The result boxes take the face colour of a button, from whatever palette is in force.
void NumberConversionWindow::PaintResultBoxes() {
  const QPalette& window = palette();
  for (int row = 0; row < 4; ++row) {
    QPalette face = ResultBox(row)->palette();
    face.setColor(QPalette::Base, window.color(QPalette::Button));
    face.setColor(QPalette::Text, window.color(QPalette::ButtonText));
    ResultBox(row)->setPalette(face);
  }
}

void NumberConversionWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) PaintResultBoxes();
}

QLineEdit* NumberConversionWindow::ResultBox(int index) const {
  switch (index) {
    case 0: return txtHex;
    case 1: return txtDec;
    case 2: return txtOct;
    case 3: return txtBin;
    default: return nullptr;
  }
}

bool NumberConversionWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn: {
      // A focus that merely comes back (window switch, closed popup) leaves the caret alone.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      const bool returning = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
      if (auto* box = qobject_cast<QLineEdit*>(watched); box && !returning) box->selectAll();
      break;
    }
    case QEvent::KeyPress:
      // Before the key acts: converts the text as it stands; the key's own change converts again.
      if (watched == txtNumber || watched == cmbSystem) ConvertNumber();
      break;
    case QEvent::MouseButtonPress:
      if (watched == txtNumber) ConvertNumber();
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void NumberConversionWindow::ChooseSystem() {
  const int index = cmbSystem->currentIndex();
  if (index != LastSystemIndex) {
    LastSystemIndex = static_cast<std::int16_t>(index);
    txtNumber->clear();  // the text kept would not suit the new system
  }
  ConvertNumber();
}

void NumberConversionWindow::CheckDigits() {
  const QString text = txtNumber->text();
  const auto rejected = FirstRejectedCharacter(ToAnsi(text), cmbSystem->currentIndex());
  if (!rejected) {
    LastValidText = text;
    ConvertNumber();
    return;
  }
  QApplication::beep();
  emit characterRejected(static_cast<int>(*rejected));
  txtNumber->setText(LastValidText);  // checks and converts the restored text
  txtNumber->setCursorPosition(std::min(static_cast<int>(*rejected), static_cast<int>(LastValidText.size())));
}

void NumberConversionWindow::ConvertNumber() {
  lblError->hide();
  try {
    const std::int32_t value = ReadNumber(ToAnsi(txtNumber->text()), cmbSystem->currentIndex());
    if (value == -1) {
      lblError->show();
      return;
    }
    txtHex->setText(QString::fromStdString(FormatHex(value)));
    txtOct->setText(QString::fromStdString(FormatOct(value)));
    txtBin->setText(QString::fromStdString(FormatBinary(value)));
    txtDec->setText(QString::fromStdString(FormatDec(value)));
  } catch (const OverflowError&) {
    lblError->show();  // the boxes keep the last good conversion
  }
}

void NumberConversionWindow::CopyResult(int index) {
  if (const QLineEdit* box = ResultBox(index)) SetClipboardText(services_, ToAnsi(box->text()));
}

}  // namespace glyphwell
