#include "details/details_pane.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <string>

#include "chars/char_forms.h"
#include "details/glyph_picture.h"
#include "details/key_details.h"
#include "details/selectable_label.h"
#include "lookup/clipboard.h"
#include "services/utf8_text.h"
#include "tables/ansi_qt.h"

namespace glyphwell {

namespace {

// The character at three and a half times the text size: big enough to tell look-alikes apart,
// small enough for a dock at the bottom of the window.
constexpr double kGlyphScale = 3.5;
// A stand-in's label is a word, not a glyph, and reads at half that size.
constexpr double kStandInScale = kGlyphScale / 2;
// The widest the character and its name get beside the rows, and the gap between two columns of
// rows; in em.
constexpr int kHeaderEms = 10;
constexpr int kColumnGapEms = 2;
// More columns than this scatter the rows of a short pane over a wide window.
constexpr int kMostColumns = 4;
// A grid column for each piece of a row: caption, value, copy button, and the gap to the next column of
// rows. With captions above their values, the value and button take the first two.
constexpr int kGridColumnsPerRow = 4;

const char* const kBoxedProperty = "boxed";

// What a row shows for a form the character does not have.
QString AbsentText() { return QStringLiteral("\u2014"); }

// The size the font asks for; a font set in pixels has none, and goes by the size it gets.
double PointSize(const QFont& font) { return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF(); }

QString FromUtf8(std::string_view text) { return QStringFromUtf8(text); }

// The character itself, or its stand-in inside a dotted box: a blank picture would look like a fault.
class GlyphLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    if (!property(kBoxedProperty).toBool() || text().isEmpty()) return;
    const QFontMetrics metrics(font());
    const QRect textRect = QStyle::alignedRect(layoutDirection(), alignment(),
                                               QSize(metrics.horizontalAdvance(text()), metrics.height()),
                                               contentsRect());
    const int pad = metrics.averageCharWidth() / 2;
    QPainter painter(this);
    // The font's own line width, so the box is as heavy as the text on any screen.
    painter.setPen(QPen(palette().color(foregroundRole()), std::max(1, metrics.lineWidth()), Qt::DotLine));
    painter.drawRect(textRect.adjusted(-pad, 0, pad, 0));
  }
};

}  // namespace

DetailsPane::DetailsPane(DesktopServices& services, QWidget* parent) : QWidget(parent), services_(services) {
  setObjectName("detailsPane");
  setFocusPolicy(Qt::NoFocus);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  // Empty until the window says what to show, after the tables' first paint: everything in the
  // pane is made then, so that the window is not drawn later for it.
}

// The pane asks for no more room than its least: the tables keep the rest, and the views, made
// once the window is up, scroll within it rather than push the tables aside.
QSize DetailsPane::sizeHint() const { return minimumSizeHint().expandedTo(minimumSize()); }

// What every view stands in: a scroll area, the placeholder and room for the views.
void DetailsPane::MakeScrollArea() {
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("detailsScroll");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  // A scroll area takes the focus on a click; the tables keep it.
  scroll->setFocusPolicy(Qt::NoFocus);
  layout()->addWidget(scroll);

  inner_ = new QWidget(scroll);
  auto* innerLayout = new QVBoxLayout(inner_);
  placeholderLabel_ = new QLabel(inner_);
  placeholderLabel_->setObjectName("placeholderLabel");
  placeholderLabel_->setAlignment(Qt::AlignCenter);
  placeholderLabel_->setWordWrap(true);
  placeholderLabel_->setForegroundRole(QPalette::PlaceholderText);
  innerLayout->addWidget(placeholderLabel_);
  innerLayout->addStretch(1);
  scroll->setWidget(inner_);
  // Hidden till a view says why it is shown, but with words for any reader of the window.
  placeholderLabel_->setText(tr("No character selected."));
  placeholderLabel_->hide();
}

// The character's view: its picture, notation and name beside a row for each form.
void DetailsPane::MakeCharacterView() {
  detailsWidget_ = new QWidget(inner_);
  detailsLayout_ = new QBoxLayout(QBoxLayout::TopToBottom, detailsWidget_);
  detailsLayout_->setContentsMargins(0, 0, 0, 0);
  auto* innerLayout = static_cast<QBoxLayout*>(inner_->layout());
  innerLayout->insertWidget(innerLayout->indexOf(placeholderLabel_) + 1, detailsWidget_);

  headerWidget_ = new QWidget(detailsWidget_);
  auto* headerLayout = new QVBoxLayout(headerWidget_);
  headerLayout->setContentsMargins(0, 0, 0, 0);
  glyphLabel_ = new GlyphLabel(headerWidget_);
  glyphLabel_->setObjectName("glyphLabel");
  glyphLabel_->setTextFormat(Qt::PlainText);
  glyphLabel_->setAlignment(Qt::AlignCenter);
  notationLabel_ = new SelectableLabel("notationLabel", headerWidget_);
  notationLabel_->setAlignment(Qt::AlignHCenter);
  nameLabel_ = new SelectableLabel("nameLabel", headerWidget_);
  nameLabel_->setAlignment(Qt::AlignHCenter);
  nameLabel_->setWordWrap(true);
  headerLayout->addWidget(glyphLabel_);
  headerLayout->addWidget(notationLabel_);
  headerLayout->addWidget(nameLabel_);
  headerLayout->addStretch(1);
  detailsLayout_->addWidget(headerWidget_, 0, Qt::AlignTop);

  formsWidget_ = new QWidget(detailsWidget_);
  rowsLayout_ = new QGridLayout(formsWidget_);
  rowsLayout_->setContentsMargins(0, 0, 0, 0);
  detailsLayout_->addWidget(formsWidget_, 1, Qt::AlignTop);

  utf16Label_ = AddRow({}, tr("UTF-16"), QStringLiteral("utf16"));
  windows1252Label_ = AddRow({}, tr("Windows-1252"), QStringLiteral("windows1252"));
  for (const CharForm& form : CharForms()) {
    if (form.key == "character") continue;  // the picture above is the character
    AddRow(form.key, FromUtf8(form.caption), FromUtf8(form.key));
  }
  for (const Row& row : rows_) {
    if (row.copyButton) connect(row.copyButton, &QToolButton::clicked, this, [this, row] { Copy(row); });
  }
  ApplyFonts();
}

QLabel* DetailsPane::AddRow(std::string_view key, const QString& caption, const QString& name) {
  Row row{key, caption};
  row.captionLabel = new QLabel(tr("%1:").arg(caption), formsWidget_);
  row.captionLabel->setObjectName(QStringLiteral("caption_") + name);
  row.captionLabel->setTextFormat(Qt::PlainText);
  row.valueLabel = new SelectableLabel(QStringLiteral("value_") + name, formsWidget_);
  if (!key.empty()) {
    row.copyButton = new QToolButton(formsWidget_);
    row.copyButton->setObjectName(QStringLiteral("copy_") + name);
    row.copyButton->setText(tr("Copy"));
    row.copyButton->setAccessibleName(tr("Copy %1").arg(caption));
    row.copyButton->setToolTip(row.copyButton->accessibleName());
    // Reachable by Tab, yet a click leaves the focus where it was.
    row.copyButton->setFocusPolicy(Qt::TabFocus);
  }
  rows_.push_back(row);
  return row.valueLabel;
}

void DetailsPane::ShowCodePoint(std::optional<char32_t> codePoint) {
  if (inner_ == nullptr) MakeScrollArea();
  if (keyDetails_) keyDetails_->hide();
  facts_ = codePoint ? DescribeCodePoint(*codePoint) : std::nullopt;
  if (!facts_) {
    ShowNothing(codePoint ? tr("Not a character: surrogates and values above U+10FFFF stand for none.")
                          : tr("No character selected."));
    return;
  }
  if (detailsWidget_ == nullptr) MakeCharacterView();
  const GlyphPicture picture = PictureOf(facts_->codePoint);
  glyphLabel_->setText(FromUtf8(picture.text));
  glyphLabel_->setProperty(kBoxedProperty, picture.boxed);
  ApplyGlyphFont();
  notationLabel_->setText(FromUtf8(facts_->notation));
  nameLabel_->setText(facts_->name ? FromUtf8(*facts_->name) : tr("(no name)"));
  utf16Label_->setText(FromUtf8(facts_->utf16));
  windows1252Label_->setText(facts_->windows1252 ? FromUtf8(*facts_->windows1252) : QString());
  for (const Row& row : rows_) {
    if (!row.copyButton) continue;
    const std::optional<std::string> text = CharFormText(row.key, *facts_);
    row.valueLabel->setText(text ? FromUtf8(*text) : AbsentText());
    row.copyButton->setEnabled(text.has_value());
  }
  NameForReaders();
  placeholderLabel_->hide();
  detailsWidget_->show();
  FitLayoutToWidth();
}

void DetailsPane::ShowKey(std::optional<int> vk) {
  if (vk) ShowKeyDetails(*vk, std::nullopt);
  else ShowNothing(tr("No key selected."));
}

void DetailsPane::ShowKeyPress(const KeyPress& press) { ShowKeyDetails(press.vk, DescribeKeyPress(press)); }

void DetailsPane::ShowKeyDetails(int vk, const std::optional<KeyPressFacts>& press) {
  ShowNothing({});  // the character's view goes, emptied; the scroll area is made if need be
  placeholderLabel_->hide();
  if (!keyDetails_) {
    // Made when the first key is shown, as the character's view is at the first character.
    keyDetails_ = new KeyDetails(services_, inner_);
    connect(keyDetails_, &KeyDetails::copied, this, &DetailsPane::copied);
    static_cast<QBoxLayout*>(inner_->layout())->insertWidget(inner_->layout()->indexOf(placeholderLabel_) + 1, keyDetails_);
    FitLayoutToWidth();
  }
  keyDetails_->ShowKey(vk, press);
  keyDetails_->show();
}

void DetailsPane::ShowNothing(const QString& why) {
  if (inner_ == nullptr) MakeScrollArea();
  if (keyDetails_) keyDetails_->hide();
  placeholderLabel_->setText(why);
  placeholderLabel_->show();
  if (detailsWidget_ == nullptr) return;
  // Emptied as well as hidden, so that no reader of the window finds the last character's forms.
  glyphLabel_->clear();
  glyphLabel_->setProperty(kBoxedProperty, false);
  notationLabel_->clear();
  nameLabel_->clear();
  for (const Row& row : rows_) {
    row.valueLabel->clear();
    if (row.copyButton) row.copyButton->setEnabled(false);
  }
  NameForReaders();
  detailsWidget_->hide();
}

// A value alone ("80", "\\u20AC") means nothing to a listener, so a screen reader hears it with
// its caption; an emptied label goes by what it would show rather than by nothing.
void DetailsPane::NameForReaders() {
  glyphLabel_->setAccessibleName(glyphLabel_->text().isEmpty() ? tr("Character") : QString());
  notationLabel_->setAccessibleName(notationLabel_->text().isEmpty() ? tr("U+ notation") : QString());
  nameLabel_->setAccessibleName(nameLabel_->text().isEmpty() ? tr("Unicode name") : QString());
  for (const Row& row : rows_) {
    const QString text = row.valueLabel->text();
    row.valueLabel->setAccessibleName(
        text.isEmpty() ? row.caption : tr("%1: %2").arg(row.caption, text == AbsentText() ? tr("none") : text));
  }
}

void DetailsPane::Copy(const Row& row) {
  if (!facts_) return;
  const std::optional<std::string> text = CharFormText(row.key, *facts_);
  if (!text) return;
  // The clipboard takes Windows-1252. Every form here is ASCII, which passes through unchanged.
  const QString copiedText = FromUtf8(*text);
  SetClipboardText(services_, ToAnsi(copiedText));
  emit copied(row.caption, copiedText);
}

void DetailsPane::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The labels hold fonts of their own, derived from the pane's; a new pane font renews them.
  if (event->type() == QEvent::FontChange && detailsWidget_ != nullptr) ApplyFonts();
}

void DetailsPane::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitLayoutToWidth();
}

// The values keep the pane's own font: a fixed-pitch one would line up nothing here (each value
// stands alone) and would cost a second font, a quarter of a megabyte and a few milliseconds.
void DetailsPane::ApplyFonts() {
  headerWidget_->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * kHeaderEms);
  ApplyGlyphFont();
  FitLayoutToWidth();
}

void DetailsPane::ApplyGlyphFont() {
  const double points = PointSize(font());
  QFont glyph = font();
  glyph.setPointSizeF(points * kGlyphScale);
  // The picture keeps one height from character to character, so the rows below stay put.
  const QFontMetrics metrics(glyph);
  glyphLabel_->setMinimumSize(metrics.height(), metrics.height());
  glyphLabel_->setMargin(metrics.averageCharWidth() / 4);
  if (glyphLabel_->property(kBoxedProperty).toBool()) glyph.setPointSizeF(points * kStandInScale);
  glyphLabel_->setFont(glyph);
}

// Docked at the bottom, the character stands beside its rows and the rows run in as many columns
// as fit; docked at a side, the character stands above one column, and where even that is too
// wide, each caption goes above its value.
void DetailsPane::FitLayoutToWidth() {
  if (inner_ == nullptr) return;
  // The scroll bar's room is kept whether it shows or not, so that its coming cannot undo the layout.
  const QMargins margins = inner_->layout()->contentsMargins();
  int room = width() - margins.left() - margins.right() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  if (keyDetails_) keyDetails_->FitToWidth(room);
  if (detailsWidget_ == nullptr) return;

  const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
  const int spacing = rowsLayout_->horizontalSpacing();
  int captionWidth = 0, valueWidth = 0, buttonWidth = 0;
  for (const Row& row : rows_) {
    captionWidth = std::max(captionWidth, row.captionLabel->sizeHint().width());
    valueWidth = std::max(valueWidth, row.valueLabel->sizeHint().width());
    if (row.copyButton) buttonWidth = std::max(buttonWidth, row.copyButton->sizeHint().width());
  }
  const int columnWidth = captionWidth + valueWidth + buttonWidth + 2 * spacing;
  const int gap = kColumnGapEms * em;

  const int headerRoom = headerWidget_->maximumWidth() + detailsLayout_->spacing();
  const bool sideBySide = room >= headerRoom + columnWidth;
  if (sideBySide) room -= headerRoom;
  const auto direction = sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  if (detailsLayout_->direction() != direction) detailsLayout_->setDirection(direction);

  std::vector<const Row*> shown;
  for (const Row& row : rows_) {
    // A character without a Windows-1252 byte has no such row, rather than an empty one.
    const bool visible = row.valueLabel != windows1252Label_ || (facts_ && facts_->windows1252);
    row.captionLabel->setVisible(visible);
    row.valueLabel->setVisible(visible);
    if (visible) shown.push_back(&row);
  }
  const int count = static_cast<int>(shown.size());
  const int columns = std::clamp((room + gap) / (columnWidth + gap), 1, kMostColumns);
  const int perColumn = (count + columns - 1) / columns;
  const bool captionsAbove = room < columnWidth;

  for (const Row& row : rows_) {
    for (QWidget* widget : {static_cast<QWidget*>(row.captionLabel), static_cast<QWidget*>(row.valueLabel),
                            static_cast<QWidget*>(row.copyButton)}) {
      if (widget) rowsLayout_->removeWidget(widget);
    }
  }
  for (int column = 0; column < rowsLayout_->columnCount(); ++column) {
    rowsLayout_->setColumnStretch(column, 0);
    rowsLayout_->setColumnMinimumWidth(column, 0);
  }
  for (int index = 0; index < count; ++index) {
    const Row& row = *shown[static_cast<std::size_t>(index)];
    const int first = (index % perColumn) * (captionsAbove ? 2 : 1);
    const int left = (index / perColumn) * kGridColumnsPerRow;
    // Stacked, a caption keeps a little distance from the value above it, so each pairs with its own.
    const bool spaced = captionsAbove && index % perColumn != 0;
    row.captionLabel->setContentsMargins(0, spaced ? em / 2 : 0, 0, 0);
    if (captionsAbove) {
      rowsLayout_->addWidget(row.captionLabel, first, left, 1, 2);
      rowsLayout_->addWidget(row.valueLabel, first + 1, left);
      if (row.copyButton) rowsLayout_->addWidget(row.copyButton, first + 1, left + 1);
    } else {
      rowsLayout_->addWidget(row.captionLabel, first, left);
      rowsLayout_->addWidget(row.valueLabel, first, left + 1);
      if (row.copyButton) rowsLayout_->addWidget(row.copyButton, first, left + 2);
    }
    if (row.copyButton) rowsLayout_->setAlignment(row.copyButton, Qt::AlignLeft);
  }
  for (int column = 1; column < columns; ++column) {
    rowsLayout_->setColumnMinimumWidth(column * kGridColumnsPerRow - 1, gap);
  }
  // Whatever width is left goes after the last column, so the columns stay close together.
  rowsLayout_->setColumnStretch(columns * kGridColumnsPerRow - 1, 1);
}

}  // namespace glyphwell
