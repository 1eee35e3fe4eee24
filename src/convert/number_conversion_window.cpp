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
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <optional>

#include "convert/number_input.h"
#include "convert/number_text.h"
#include "convert/parse_in_base.h"
#include "convert/value_character.h"
#include "services/clipboard.h"
#include "services/desktop.h"
#include "services/pictures.h"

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
  systemBox_->setCurrentIndex(kDecimalSystem);
  ChooseSystem();
  numberBox_->setFocus();

  adjustSize();
  CenterOnScreen(*this, screen);
}

void NumberConversionWindow::CreateControls() {
  auto makeLabel = [this](int index, const char* text) {
    infoLabels_[index] = new QLabel(QString::fromLatin1(text), this);
    infoLabels_[index]->setObjectName(QStringLiteral("lblInfo%1").arg(index));
    return infoLabels_[index];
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
  numberBox_ = new QLineEdit(this);
  numberBox_->setObjectName(QStringLiteral("txtNumber"));
  // The digit check refuses an over-long text itself, with the beep, rather than letting the box
  // cut a pasted text short without a word.
  numberBox_->setMaxLength(std::numeric_limits<int>::max());
  numberBox_->installEventFilter(this);
  infoLabels_[4]->setBuddy(numberBox_);

  makeLabel(5, "&Original System:");
  systemBox_ = new QComboBox(this);
  systemBox_->setObjectName(QStringLiteral("cmbSystem"));
  systemBox_->addItems({QStringLiteral("Decimal"), QStringLiteral("Hexadecimal"), QStringLiteral("Octal"),
                       QStringLiteral("Binary")});
  systemBox_->installEventFilter(this);
  infoLabels_[5]->setBuddy(systemBox_);
  systemBox_->setAccessibleName(QStringLiteral("Original System"));  // not its value, which is all Qt would say

  noteLabel_ = new QLabel(this);
  noteLabel_->setObjectName(QStringLiteral("lblNote"));
  // The note names characters the user typed or pasted: never read them as markup.
  noteLabel_->setTextFormat(Qt::PlainText);
  ShowNote({});

  resultsFrame_ = new QGroupBox(QStringLiteral("&Conversion Results"), this);
  resultsFrame_->setObjectName(QStringLiteral("fraConvert"));
  makeLabel(1, "&Hexadecimal: (16)");
  makeLabel(0, "&Decimal: (10)");
  makeLabel(2, "&Octal: (8)");
  makeLabel(3, "&Binary: (2)");
  hexBox_ = makeResultBox("txtHex");
  decBox_ = makeResultBox("txtDec");
  octBox_ = makeResultBox("txtOct");
  binBox_ = makeResultBox("txtBin");
  for (int row = 0; row < 4; ++row) {
    copyButtons_[row] = new QPushButton(QStringLiteral("Copy"), this);
    copyButtons_[row]->setObjectName(QStringLiteral("cmdCopyIt%1").arg(row));
    // Four buttons read "Copy"; the name says which result each one takes.
    static const char* const kCopyNames[] = {"Copy Hexadecimal", "Copy Decimal", "Copy Octal", "Copy Binary"};
    copyButtons_[row]->setAccessibleName(QString::fromLatin1(kCopyNames[row]));
    copyButtons_[row]->setAutoDefault(false);  // Enter in the number box copies nothing
    connect(copyButtons_[row], &QPushButton::clicked, this, [this, row] { CopyResult(row); });
  }
  characterLabel_ = new QLabel(QStringLiteral("Cha&racter:"), this);
  characterLabel_->setObjectName(QStringLiteral("lblCharacter"));
  characterBox_ = makeResultBox("txtCharacter");
  characterBox_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);  // a name reads from its start
  characterBox_->setAccessibleName(QStringLiteral("Character"));
  characterLabel_->setBuddy(characterBox_);

  alwaysOnTopBox_ = new QCheckBox(QStringLiteral("&Always On Top"), this);
  alwaysOnTopBox_->setObjectName(QStringLiteral("chkAlwaysOnTop"));
  errorLabel_ = new QLabel(QStringLiteral("Overflow"), this);
  errorLabel_->setObjectName(QStringLiteral("lblError"));
  errorLabel_->setAlignment(Qt::AlignCenter);
  QFont bold = errorLabel_->font();
  bold.setBold(true);
  errorLabel_->setFont(bold);
  // Showing and hiding the label must not shift the buttons beside it.
  QSizePolicy keepPlace = errorLabel_->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  errorLabel_->setSizePolicy(keepPlace);
  errorLabel_->hide();
  closeButton_ = new QPushButton(QStringLiteral("&Close"), this);
  closeButton_->setObjectName(QStringLiteral("cmdClose"));
  closeButton_->setAutoDefault(false);

  connect(numberBox_, &QLineEdit::textChanged, this, &NumberConversionWindow::CheckDigits);
  connect(systemBox_, &QComboBox::currentIndexChanged, this, &NumberConversionWindow::ChooseSystem);
  connect(alwaysOnTopBox_, &QCheckBox::toggled, this, [this](bool checked) { SetAlwaysOnTop(this, checked); });
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
}

void NumberConversionWindow::ArrangeControls() {
  auto* input = new QGridLayout;
  input->addWidget(infoLabels_[4], 0, 0);
  input->addWidget(infoLabels_[5], 0, 1);
  input->addWidget(numberBox_, 1, 0);
  input->addWidget(systemBox_, 1, 1);
  input->addWidget(noteLabel_, 2, 0, 1, 2);
  input->setColumnStretch(0, 1);

  auto* results = new QGridLayout(resultsFrame_);
  const std::array<int, 4> labelOfRow = {1, 0, 2, 3};
  for (int row = 0; row < 4; ++row) {
    infoLabels_[labelOfRow[row]]->setBuddy(ResultBox(row));
    results->addWidget(infoLabels_[labelOfRow[row]], row, 0);
    results->addWidget(ResultBox(row), row, 1);
    results->addWidget(copyButtons_[row], row, 2);
  }
  // A long name scrolls in its box rather than widening a window the user cannot resize.
  results->addWidget(characterLabel_, 4, 0);
  results->addWidget(characterBox_, 4, 1, 1, 2);
  results->setColumnStretch(1, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(alwaysOnTopBox_);
  bottom->addWidget(errorLabel_, 1);
  bottom->addWidget(closeButton_);

  auto* window = new QVBoxLayout(this);
  window->addLayout(input);
  window->addWidget(resultsFrame_);
  window->addLayout(bottom);
  window->setSizeConstraint(QLayout::SetFixedSize);  // a fixed border: the window cannot be resized
}

void NumberConversionWindow::SetFocusOrder() {
  // The character box comes last, so that the order the window always had stays as it was.
  const std::array<QWidget*, 13> order = {numberBox_,      systemBox_,      hexBox_,         decBox_,
                                          octBox_,         binBox_,         copyButtons_[0], copyButtons_[1],
                                          copyButtons_[2], copyButtons_[3], closeButton_,    alwaysOnTopBox_,
                                          characterBox_};
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// The result boxes take the face colour of a button, from whatever palette is in force.
void NumberConversionWindow::PaintResultBoxes() {
  const QPalette& window = palette();
  for (QLineEdit* box : {hexBox_, decBox_, octBox_, binBox_, characterBox_}) {
    QPalette face = box->palette();
    face.setColor(QPalette::Base, window.color(QPalette::Button));
    face.setColor(QPalette::Text, window.color(QPalette::ButtonText));
    box->setPalette(face);
  }
}

void NumberConversionWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) PaintResultBoxes();
}

QLineEdit* NumberConversionWindow::ResultBox(int index) const {
  switch (index) {
    case 0: return hexBox_;
    case 1: return decBox_;
    case 2: return octBox_;
    case 3: return binBox_;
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
      if (watched == numberBox_ || watched == systemBox_) ConvertNumber();
      break;
    case QEvent::MouseButtonPress:
      if (watched == numberBox_) ConvertNumber();
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void NumberConversionWindow::ChooseSystem() {
  const int index = systemBox_->currentIndex();
  if (index != lastSystemIndex_) {
    lastSystemIndex_ = static_cast<std::int16_t>(index);
    numberBox_->clear();  // the text kept would not suit the new system
  }
  ConvertNumber();
}

// The box keeps digits only, or the first character of a prefix, which has no digits yet. Read as
// Latin-1 (one byte per UTF-16 unit), a text gives the bytes of its Windows-1252 form up to its
// first non-digit, and any non-digit is rejected either way.
std::string NumberConversionWindow::NumberText() const {
  std::string text = numberBox_->text().toLatin1().toStdString();
  if (IsPrefixStart(text)) text.clear();
  return text;
}

void NumberConversionWindow::CheckDigits() {
  const QString text = numberBox_->text();
  const NumberEntry entry = ReadNumberEntry(text.toStdString(), systemBox_->currentIndex());
  const QString note = QString::fromStdString(NumberEntryNote(entry));
  switch (entry.outcome) {
    case NumberEntry::Outcome::Digits:
    case NumberEntry::Outcome::PrefixStart:
      lastValidText_ = text;
      ShowNote(note);
      ConvertNumber();
      return;
    case NumberEntry::Outcome::Marked:
      TakeMarkedNumber(entry);
      ShowNote(note);  // after the check of the digits kept, which clears it
      return;
    case NumberEntry::Outcome::Refused:
    case NumberEntry::Outcome::TooLong:
      break;
  }
  QApplication::beep();
  const int rejected = static_cast<int>(std::min<std::size_t>(entry.position, std::numeric_limits<int>::max()));
  emit characterRejected(rejected);
  numberBox_->setText(lastValidText_);  // checks and converts the restored text
  numberBox_->setCursorPosition(std::min(rejected, static_cast<int>(lastValidText_.size())));
  ShowNote(note);
}

// Shows the system the marker names, without the emptying a choice from the list brings, and keeps
// the digits; the caret stays where it stood among them.
void NumberConversionWindow::TakeMarkedNumber(const NumberEntry& entry) {
  const int markerBefore = entry.trailing ? 0 : static_cast<int>(entry.marker.size());
  const QString digits = QString::fromStdString(entry.digits);
  const int caret = std::clamp(numberBox_->cursorPosition() - markerBefore, 0, static_cast<int>(digits.size()));
  if (entry.system != systemBox_->currentIndex()) {
    lastSystemIndex_ = static_cast<std::int16_t>(entry.system);
    const QSignalBlocker quiet(systemBox_);
    systemBox_->setCurrentIndex(entry.system);
  }
  numberBox_->setText(digits);  // checks and converts the digits in their system
  numberBox_->setCursorPosition(caret);
}

// Said beside the box, and to a screen reader with the box itself. With nothing to say, the line
// tells in a quieter colour what the box understands beyond digits.
void NumberConversionWindow::ShowNote(const QString& note) {
  const bool idle = note.isEmpty();
  noteLabel_->setText(idle ? QStringLiteral("0x, U+, &H, 0o, 0b or a trailing h choose the system") : note);
  noteLabel_->setForegroundRole(idle ? QPalette::PlaceholderText : QPalette::WindowText);
  numberBox_->setAccessibleDescription(noteLabel_->text());
}

void NumberConversionWindow::ConvertNumber() {
  errorLabel_->hide();
  try {
    const std::int32_t value = ReadNumber(NumberText(), systemBox_->currentIndex());
    if (value == -1) {
      errorLabel_->show();
      return;
    }
    hexBox_->setText(QString::fromStdString(FormatHex(value)));
    octBox_->setText(QString::fromStdString(FormatOct(value)));
    binBox_->setText(QString::fromStdString(FormatBinary(value)));
    decBox_->setText(QString::fromStdString(FormatDec(value)));
    NameCharacter(value);
  } catch (const OverflowError&) {
    errorLabel_->show();  // the boxes keep the last good conversion
  }
}

// An empty box converts to 0, yet names no character: nothing was asked.
void NumberConversionWindow::NameCharacter(std::int64_t value) {
  const std::optional<std::string> text = NumberText().empty() ? std::nullopt : ValueCharacterText(value);
  characterBox_->setText(QString::fromStdString(text.value_or(std::string())));
  characterBox_->setCursorPosition(0);
}

void NumberConversionWindow::CopyResult(int index) {
  if (const QLineEdit* box = ResultBox(index)) SetClipboardUnicodeText(services_, box->text());
}

}  // namespace glyphwell
