#include "details/key_details.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <array>

#include "details/selectable_label.h"
#include "keys/key_facts.h"
#include "lookup/clipboard.h"
#include "services/utf8_text.h"
#include "tables/ansi.h"
#include "tables/table_data.h"

namespace glyphwell {

namespace {

// The constant stands out above its numbers, as the character does in its own view.
constexpr double kConstantScale = 1.6;

QString FromUtf8(std::string_view text) { return QStringFromUtf8(text); }
// A key value in quotes, so that the space bar's shows and a key value is not taken for a code.
QString Quoted(const QString& keyValue) { return QStringLiteral("\"%1\"").arg(keyValue); }

QString Hex(int value, int digits) {
  return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

double PointSize(const QFont& font) { return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF(); }

// The rows of each part, in the order they read.
enum PressRow {
  kPressCode, kPressKey, kPressLocation, kPressModifiers, kPressText, kPressKeycode, kPressEvdev, kPressKeysym
};
enum FactRow { kFactCode, kFactKey, kFactKeyCode, kFactKeysym, kFactEvdev, kFactHid };

}  // namespace

KeyDetails::KeyDetails(DesktopServices& services, QWidget* parent) : QWidget(parent), services_(services) {
  setObjectName("keyDetails");
  layout_ = new QGridLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);

  headerWidget_ = new QWidget(this);
  headerLayout_ = new QBoxLayout(QBoxLayout::TopToBottom, headerWidget_);
  QBoxLayout* header = headerLayout_;
  header->setContentsMargins(0, 0, 0, 0);
  constantLabel_ = new SelectableLabel("constantLabel", headerWidget_);
  numberLabel_ = new SelectableLabel("keyNumberLabel", headerWidget_);
  descriptionLabel_ = new SelectableLabel("keyDescriptionLabel", headerWidget_);
  descriptionLabel_->setWordWrap(true);
  // Empty, as before the first key, a label goes by what it would show.
  constantLabel_->setAccessibleName(tr("Virtual-key constant"));
  numberLabel_->setAccessibleName(tr("Virtual-key code"));
  descriptionLabel_->setAccessibleName(tr("Description"));
  header->addWidget(constantLabel_);
  header->addWidget(numberLabel_);
  header->addWidget(descriptionLabel_);
  header->addStretch(1);
  header->setAlignment(numberLabel_, Qt::AlignBottom);
  header->setAlignment(descriptionLabel_, Qt::AlignBottom);

  // The press comes first: it is what the user has just done, and the table lists the key already.
  pressBox_ = new QGroupBox(tr("Pressed key"), this);
  pressBox_->setObjectName("pressedKey");
  pressGrid_ = new QGridLayout(pressBox_);

  factsWidget_ = new QGroupBox(tr("Every layer"), this);
  factsWidget_->setObjectName("keyLayers");
  factsGrid_ = new QGridLayout(factsWidget_);

  // Rows of buttons are taller than rows of text: close together, more of them fit a docked pane.
  for (QGridLayout* grid : {pressGrid_, factsGrid_}) grid->setVerticalSpacing(grid->verticalSpacing() / 2);

  const auto pressed = [this](const QString& caption) { return tr("%1 of the pressed key").arg(caption); };
  const QString code = tr("W3C code"), key = tr("W3C key"), evdev = tr("evdev code"), keysym = tr("X11 keysym");
  AddRow(pressRows_, pressGrid_, code, pressed(code), QStringLiteral("pressed_code"));
  AddRow(pressRows_, pressGrid_, key, pressed(key), QStringLiteral("pressed_key"));
  AddRow(pressRows_, pressGrid_, tr("Location"), pressed(tr("Location")), QStringLiteral("pressed_location"));
  AddRow(pressRows_, pressGrid_, tr("Modifiers"), pressed(tr("Modifiers")), QStringLiteral("pressed_modifiers"));
  AddRow(pressRows_, pressGrid_, tr("Text"), pressed(tr("Text")), QStringLiteral("pressed_text"));
  AddRow(pressRows_, pressGrid_, tr("X11 keycode"), pressed(tr("X11 keycode")), QStringLiteral("pressed_xkeycode"));
  AddRow(pressRows_, pressGrid_, evdev, pressed(evdev), QStringLiteral("pressed_evdev"));
  AddRow(pressRows_, pressGrid_, keysym, pressed(keysym), QStringLiteral("pressed_keysym"));
  AddRow(factRows_, factsGrid_, code, code, QStringLiteral("code"));
  AddRow(factRows_, factsGrid_, key, key, QStringLiteral("key"));
  AddRow(factRows_, factsGrid_, tr("keyCode (legacy)"), tr("keyCode (legacy)"), QStringLiteral("keyCode"));
  // A keysym's and an evdev code's name and number go together, one pair a line.
  AddRow(factRows_, factsGrid_, keysym, keysym, QStringLiteral("keysym"), 2);
  AddRow(factRows_, factsGrid_, evdev, evdev, QStringLiteral("evdev"), 2);
  AddRow(factRows_, factsGrid_, tr("USB HID usage"), tr("USB HID usage"), QStringLiteral("hid"));
  pressBox_->hide();

  ApplyFonts();
}

void KeyDetails::ShowKey(int vk, const std::optional<KeyPressFacts>& press) {
  // A key pressed in the search box selects its row and then shows its press: the key's own
  // values are set once.
  if (vk != shownVk_) {
    ShowFacts(vk);
    shownVk_ = vk;
  }
  if (press) ShowPress(*press);
  pressBox_->setVisible(press.has_value());
  // Tab meets the values in the order they read, the press's first, whenever they were made.
  QWidget* previous = nullptr;
  for (std::deque<Row>* rows : {&pressRows_, &factRows_}) {
    for (const Row& row : *rows) {
      for (QToolButton* button : row.buttons) {
        if (button->isHidden()) continue;
        if (previous) setTabOrder(previous, button);
        previous = button;
      }
    }
  }
  FitToWidth(room_);
}

void KeyDetails::ShowFacts(int vk) {
  const std::optional<KeyFacts> facts = DescribeKey(vk);
  factsWidget_->setVisible(facts.has_value());
  if (!facts) {
    constantLabel_->setText(tr("No virtual-key code"));
    numberLabel_->setText(tr("Windows gives this key no code"));
    descriptionLabel_->clear();
    descriptionLabel_->setAccessibleName(tr("Description"));
    constantLabel_->setAccessibleName({});
    numberLabel_->setAccessibleName({});
    return;
  }
  constantLabel_->setText(facts->vkName ? FromUtf8(*facts->vkName) : tr("(no constant)"));
  numberLabel_->setText(QStringLiteral("%1  %2").arg(vk).arg(Hex(vk, 2)));
  const QString description = FromUtf8(AnsiToUtf8(KeyDescription(static_cast<Code>(vk))));
  descriptionLabel_->setText(description);
  descriptionLabel_->setAccessibleName(description.isEmpty() ? tr("Description") : QString());
  constantLabel_->setAccessibleName({});
  numberLabel_->setAccessibleName({});

  std::vector<Value> codes, keys, hid;
  for (const std::string_view code : facts->codes) codes.push_back({FromUtf8(code), FromUtf8(code)});
  for (const std::string_view key : facts->keys) keys.push_back({Quoted(FromUtf8(key)), FromUtf8(key)});
  for (const HidUsage& usage : facts->hid) {
    const QString text = FromUtf8(HidUsageText(usage));
    hid.push_back({text, text});
  }
  SetRow(factRows_[kFactCode], codes);
  SetRow(factRows_[kFactKey], keys);
  const QString keyCode = facts->keyCode ? QString::number(*facts->keyCode) : QString();
  SetRow(factRows_[kFactKeyCode], facts->keyCode ? std::vector<Value>{{keyCode, keyCode}} : std::vector<Value>{});
  std::vector<Value> keysyms, evdev;
  for (const KeysymFact& keysym : facts->keysyms) {
    const QString value = FromUtf8(KeysymValueText(keysym.value));
    keysyms.push_back({FromUtf8(keysym.name), FromUtf8(keysym.name)});
    keysyms.push_back({value, value});
  }
  for (const EvdevFact& code : facts->evdev) {
    evdev.push_back({FromUtf8(code.name), FromUtf8(code.name)});
    evdev.push_back({QString::number(code.value), QString::number(code.value)});
  }
  SetRow(factRows_[kFactKeysym], keysyms);
  SetRow(factRows_[kFactEvdev], evdev);
  SetRow(factRows_[kFactHid], hid);
}

void KeyDetails::ShowPress(const KeyPressFacts& press) {
  const QString notGiven = tr("not given by this platform");
  const auto given = [&notGiven](const std::optional<QString>& text) {
    return text ? std::vector<Value>{{*text, *text}} : std::vector<Value>{{notGiven, {}}};
  };
  const bool native = press.xKeycode.has_value();
  // A key the code values do not name has none; without a scan code the platform did not say.
  std::vector<Value> code = press.code ? std::vector<Value>{{FromUtf8(*press.code), FromUtf8(*press.code)}}
                                       : std::vector<Value>{{native ? tr("none") : notGiven, {}}};
  SetRow(pressRows_[kPressCode], code);
  const QString keyValue = press.key ? FromUtf8(*press.key) : QString();
  std::vector<Value> key = press.key ? std::vector<Value>{{Quoted(keyValue), keyValue}} : given(std::nullopt);
  SetRow(pressRows_[kPressKey], key);
  SetRow(pressRows_[kPressLocation], {{press.location ? FromUtf8(LocationName(*press.location)) : notGiven, {}}});
  QStringList held;
  for (const std::string_view modifier : press.modifiers) held << FromUtf8(modifier);
  SetRow(pressRows_[kPressModifiers], {{held.isEmpty() ? tr("none") : held.join(QStringLiteral(", ")), {}}});
  const QString text = FromUtf8(press.text);
  SetRow(pressRows_[kPressText], {{text.isEmpty() ? tr("none") : text, text}});
  SetRow(pressRows_[kPressKeycode],
         given(press.xKeycode ? std::optional<QString>(QString::number(*press.xKeycode)) : std::nullopt));
  std::vector<Value> evdev = given(std::nullopt);
  if (press.evdev) {
    evdev.clear();
    if (!press.evdev->name.empty()) evdev.push_back({FromUtf8(press.evdev->name), FromUtf8(press.evdev->name)});
    evdev.push_back({QString::number(press.evdev->value), QString::number(press.evdev->value)});
  }
  SetRow(pressRows_[kPressEvdev], evdev);
  std::vector<Value> keysym = given(std::nullopt);
  if (press.keysym) {
    keysym.clear();
    if (!press.keysymName.empty()) {
      keysym.push_back({FromUtf8(press.keysymName), FromUtf8(press.keysymName)});
    }
    const QString value = FromUtf8(KeysymValueText(*press.keysym));
    keysym.push_back({value, value});
  }
  SetRow(pressRows_[kPressKeysym], keysym);
}

KeyDetails::Row& KeyDetails::AddRow(std::deque<Row>& rows, QGridLayout* grid, const QString& caption,
                                    const QString& heard, const QString& name, std::size_t perLine) {
  Row& row = rows.emplace_back();
  row.caption = caption;
  row.heard = heard;
  row.name = name;
  row.perLine = perLine;
  QWidget* parent = grid->parentWidget();
  const int at = grid->rowCount();
  auto* captionLabel = new QLabel(tr("%1:").arg(caption), parent);
  captionLabel->setObjectName(QStringLiteral("caption_") + name);
  captionLabel->setTextFormat(Qt::PlainText);
  grid->addWidget(captionLabel, at, 0, Qt::AlignTop);
  auto* values = new QWidget(parent);
  row.lines = new QVBoxLayout(values);
  row.lines->setContentsMargins(0, 0, 0, 0);
  row.lines->setSpacing(grid->verticalSpacing());
  grid->addWidget(values, at, 1);
  return row;
}

void KeyDetails::SetRow(Row& row, const std::vector<Value>& values) {
  const std::vector<Value> shown = values.empty() ? std::vector<Value>{{QStringLiteral("\u2014"), {}}} : values;
  const std::size_t perLine = row.perLine == 0 ? shown.size() : row.perLine;
  const std::size_t lineCount = (shown.size() + perLine - 1) / perLine;
  QWidget* parent = row.lines->parentWidget();
  while (row.lineWidgets.size() < lineCount) {
    auto* line = new QWidget(parent);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    row.lines->addWidget(line);
    row.lineWidgets.push_back(line);
  }
  // Every control is shown or hidden here and now, not when the event loop comes round, so that
  // the view can be measured for the pane's width at once.
  for (std::size_t line = 0; line < row.lineWidgets.size(); ++line) row.lineWidgets[line]->setVisible(line < lineCount);

  std::size_t buttons = 0, labels = 0;
  for (std::size_t index = 0; index < shown.size(); ++index) {
    const Value& value = shown[index];
    QWidget* widget = nullptr;
    if (value.copied.isEmpty()) {
      if (labels == row.labels.size()) {
        QLabel* label = new SelectableLabel({}, parent);
        row.labels.push_back(label);
      }
      QLabel* label = row.labels[labels++];
      label->setText(value.shown);
      widget = label;
    } else {
      if (buttons == row.buttons.size()) {
        auto* button = new QToolButton(parent);
        // Reachable by Tab, yet a click leaves the focus where it was.
        button->setFocusPolicy(Qt::TabFocus);
        connect(button, &QToolButton::clicked, this, [this, button, caption = row.caption] {
          Copy(caption, button->property("copyText").toString());
        });
        row.buttons.push_back(button);
      }
      QToolButton* button = row.buttons[buttons++];
      button->setText(value.shown);
      button->setProperty("copyText", value.copied);
      button->setToolTip(tr("Copy %1").arg(value.copied));
      button->setAccessibleDescription(button->toolTip());
      widget = button;
    }
    widget->setObjectName(QStringLiteral("value_%1_%2").arg(row.name).arg(index));
    // A reader hears the caption with every value, a dash as "none".
    widget->setAccessibleName(tr("%1: %2").arg(row.heard, values.empty() ? tr("none") : value.shown));
    auto* line = static_cast<QHBoxLayout*>(row.lineWidgets[index / perLine]->layout());
    const int place = static_cast<int>(index % perLine);
    if (line->indexOf(widget) != place) {
      if (QWidget* holder = widget->parentWidget(); holder && holder->layout()) holder->layout()->removeWidget(widget);
      line->insertWidget(place, widget);
    }
    widget->show();
  }
  // Kept for the next key, hidden and without a name, so that no reader or test meets them.
  for (std::size_t spare = buttons; spare < row.buttons.size(); ++spare) {
    row.buttons[spare]->hide();
    row.buttons[spare]->setObjectName({});
  }
  for (std::size_t spare = labels; spare < row.labels.size(); ++spare) {
    row.labels[spare]->hide();
    row.labels[spare]->setObjectName({});
  }
}

void KeyDetails::Copy(const QString& caption, const QString& text) {
  SetClipboardUnicodeText(services_, text);
  emit copied(caption, text);
}

void KeyDetails::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) ApplyFonts();
}

void KeyDetails::ApplyFonts() {
  QFont constant = font();
  constant.setPointSizeF(PointSize(font()) * kConstantScale);
  constant.setBold(true);
  constantLabel_->setFont(constant);
}

// Docked at the bottom, the key, the press and its layers stand side by side; in less room the key
// goes above the other two, and in a narrow side dock all three stand one above the other.
void KeyDetails::FitToWidth(int room) {
  room_ = room;
  const int spacing = layout_->horizontalSpacing();
  const int header = headerWidget_->sizeHint().width();
  const int press = pressBox_->isHidden() ? 0 : pressBox_->sizeHint().width() + spacing;
  const int facts = factsWidget_->isHidden() ? 0 : factsWidget_->sizeHint().width();
  std::array<QPoint, 3> places;  // header, press, facts: row and column
  if (room >= header + spacing + press + facts) places = {QPoint(0, 0), QPoint(0, 1), QPoint(0, 2)};
  else if (room >= press + facts) places = {QPoint(0, 0), QPoint(1, 0), QPoint(1, 1)};
  else places = {QPoint(0, 0), QPoint(1, 0), QPoint(2, 0)};
  // Above the rest, the key's constant, numbers and description take one line.
  const auto headerDirection = places[1].x() == 0 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
  if (headerLayout_->direction() != headerDirection) headerLayout_->setDirection(headerDirection);
  const QWidget* parts[] = {headerWidget_, pressBox_, factsWidget_};
  bool same = true;
  for (std::size_t i = 0; i < places.size(); ++i) {
    int row = -1, column = -1, rows = 0, columns = 0;
    const int index = layout_->indexOf(parts[i]);
    if (index >= 0) layout_->getItemPosition(index, &row, &column, &rows, &columns);
    same = same && row == places[i].x() && column == places[i].y();
  }
  if (same) return;
  for (QWidget* part : {headerWidget_, static_cast<QWidget*>(pressBox_), static_cast<QWidget*>(factsWidget_)}) {
    layout_->removeWidget(part);
  }
  for (int column = 0; column < layout_->columnCount(); ++column) layout_->setColumnStretch(column, 0);
  layout_->addWidget(headerWidget_, places[0].x(), places[0].y(), Qt::AlignTop | Qt::AlignLeft);
  layout_->addWidget(pressBox_, places[1].x(), places[1].y(), Qt::AlignTop | Qt::AlignLeft);
  layout_->addWidget(factsWidget_, places[2].x(), places[2].y(), Qt::AlignTop | Qt::AlignLeft);
  // What width is left goes after the last column, so the parts stay close together.
  layout_->setColumnStretch(std::max({places[0].y(), places[1].y(), places[2].y()}) + 1, 1);
}

}  // namespace glyphwell
