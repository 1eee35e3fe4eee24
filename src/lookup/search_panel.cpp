#include "lookup/search_panel.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "lookup/fast_search.h"
#include "lookup/key_map.h"
#include "tables/ansi.h"

namespace glyphwell {

namespace {

const QColor kKeyHeldColour(0, 255, 0);

// The first character of a text, surrogate pairs kept whole.
QString FirstCharacter(const QString& text) {
  if (text.isEmpty()) return {};
  return text.left(text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1);
}

bool IsOneCharacter(const QString& text) { return !text.isEmpty() && FirstCharacter(text).size() == text.size(); }

void SetBoxColours(QLineEdit* box, const QColor& base, const QColor& text) {
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::Text, text);
  box->setPalette(palette);
}

// The same physical key on press and release, whatever Shift did to its character meanwhile.
int KeyIdentity(const QKeyEvent* event) {
  return event->nativeScanCode() != 0 ? -static_cast<int>(event->nativeScanCode()) : event->key();
}

QLineEdit* MakeSearchBox(QWidget* parent, const char* name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setMaxLength(1);
  box->setAlignment(Qt::AlignCenter);
  QFont font = box->font();
  font.setPointSizeF(9.75);
  box->setFont(font);
  return box;
}

struct SearchFrame {
  QGroupBox* frame;
  QLineEdit* box;
};

// A search frame: the hint, wrapped to the frame's width, above the one-character box.
SearchFrame MakeSearchFrame(QWidget* parent, const QString& caption, const char* frameName, const QString& hint,
                            const char* boxName, const QString& boxDescription) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(frameName);
  frame->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
  auto* layout = new QVBoxLayout(frame);
  auto* label = new QLabel(hint, frame);
  label->setWordWrap(true);
  QLineEdit* box = MakeSearchBox(frame, boxName);
  box->setAccessibleName(boxDescription);
  layout->addWidget(label);
  layout->addWidget(box);
  return {frame, box};
}

}  // namespace

SearchPanel::SearchPanel(QWidget* parent) : QObject(parent) {
  const QString caption = tr("&Fast Search (Hotkey: F3)");
  const SearchFrame characters = MakeSearchFrame(parent, caption, "fraToolsASCIIHTML", tr("Type or paste any character:"),
                                                 "txtFastSearchASCIIHTML", tr("Search by character"));
  characterFrame_ = characters.frame;
  characterBox_ = characters.box;
  auto* paste = new QPushButton(tr("&Paste from Clipboard"), characterFrame_);
  paste->setObjectName("cmdPasteFastSearchASCIIHTML");
  characterFrame_->layout()->addWidget(paste);

  const SearchFrame keys = MakeSearchFrame(parent, caption, "fraVKFastSearch", tr("Click on textbox and press a key"),
                                           "txtVKSEARCH", tr("Search by key"));
  keyFrame_ = keys.frame;
  keyBox_ = keys.box;
  // The Menu key is a key to look up here; as a context-menu request the menu would take it.
  keyBox_->setContextMenuPolicy(Qt::PreventContextMenu);

  delay_ = new QTimer(this);
  delay_->setObjectName("tmrDoIt");
  delay_->setInterval(10);
  delay_->setSingleShot(true);

  characterBox_->installEventFilter(this);
  keyBox_->installEventFilter(this);
  connect(characterBox_, &QLineEdit::textChanged, this, &SearchPanel::OnCharacterChange);
  connect(paste, &QPushButton::clicked, this, &SearchPanel::OnPaste);
  // The key box never keeps a character: a key is what it searches, not a text.
  connect(keyBox_, &QLineEdit::textChanged, this, [this] {
    if (!keyBox_->text().isEmpty()) keyBox_->clear();
  });
  connect(delay_, &QTimer::timeout, this, [this] {
    delay_->stop();
    emit delayedSearch(pendingTable_, pendingCode_);
  });
}

bool SearchPanel::OnListKey(TableKind table, const QKeyEvent* event) {
  // Tab walks the controls: it leaves the list without searching for the tab row on its way out.
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return false;
  if (table == TableKind::VirtualKey) {
    // Moving through the key list copies nothing; the search a key starts copies what it finds.
    // By code, so the keypad's navigation keys move the list too.
    const int vk = VirtualKeyOf(event);
    if ((vk >= 33 && vk <= 36) || vk == 38 || vk == 40) return false;
    if (vk != 0) ArmDelayedSearch(TableKind::VirtualKey, static_cast<Code>(vk));
  } else if (const QString typed = event->text();
             // Delete, the keypad's too, types no character, though Qt hands it the text of DEL:
             // it would search for code 127 and copy that row over the clipboard. Nor does a key
             // with Alt (Alt+Z), a menu's or a control's key, though Qt hands it the text "z".
             event->key() != Qt::Key_Delete && !(event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) &&
             !typed.isEmpty() && typed.toUcs4().size() == 1) {
    ArmDelayedSearch(table, SearchCodeOf(typed));
  }
  return true;
}

void SearchPanel::ArmDelayedSearch(TableKind table, Code code) {
  pendingTable_ = table;
  pendingCode_ = code;
  delay_->start();
}

// A key typed in a list sends the focus to a box and waits for tmrDoIt; a second key typed fast
// lands in the box and searches at once. The earlier key's search must not follow and select
// another row than the box shows.
void SearchPanel::CancelDelayedSearch() { delay_->stop(); }

void SearchPanel::FocusBox(TableKind table) {
  QLineEdit* box = table == TableKind::VirtualKey ? keyBox_ : characterBox_;
  if (box->isVisible() && box->isEnabled()) box->setFocus(Qt::OtherFocusReason);
}

// Every change leaves the text selected, so the next character typed replaces it.
void SearchPanel::OnCharacterChange() {
  const QString text = characterBox_->text();
  if (IsOneCharacter(text)) {
    const char32_t codePoint = text.toUcs4().constFirst();
    if (AnsiFromCodePoint(codePoint)) emit characterSearched(SearchCodeOf(text));
    else emit characterBeyondTables(codePoint);
  }
  characterBox_->selectAll();
}

void SearchPanel::OnPaste() {
  const QString first = FirstCharacter(QGuiApplication::clipboard()->text());
  if (first.isEmpty()) return;
  // Pasting the character already there still searches and copies again, as the button promises.
  if (characterBox_->text() == first) OnCharacterChange();
  else characterBox_->setText(first);
}

bool SearchPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == characterBox_) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease) {
      // After the box's own handling, which would otherwise place the cursor over the selection.
      QTimer::singleShot(0, characterBox_, &QLineEdit::selectAll);
      characterBox_->selectAll();
    }
  } else if (watched == keyBox_) {
    switch (event->type()) {
      case QEvent::KeyPress: OnKeyDown(static_cast<QKeyEvent*>(event)); break;
      case QEvent::KeyRelease: OnKeyUp(static_cast<QKeyEvent*>(event)); break;
      case QEvent::FocusOut:  // a key that took the focus away
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason) OnAltTakenByMenuBar();
        held_.clear();
        ShowKeyReleased();
        break;
      default: break;
    }
  }
  return QObject::eventFilter(watched, event);
}

void SearchPanel::OnKeyDown(const QKeyEvent* event) {
  // A held key repeats its press; the first one, with the modifiers held before it, is the one shown.
  if (event->isAutoRepeat() && held_.contains(KeyIdentity(event))) return;
  held_.insert(KeyIdentity(event), KeyPressOf(event));
  SetBoxColours(keyBox_, kKeyHeldColour, Qt::black);
}

// Back to the palette both boxes inherit, so a later change of theme still reaches this box.
void SearchPanel::ShowKeyReleased() { keyBox_->setPalette(QPalette()); }

void SearchPanel::OnKeyUp(const QKeyEvent* event) {
  if (event->isAutoRepeat()) return;  // the key is still held
  // A key pressed elsewhere, say Down in the key list, sends the focus here before its release
  // arrives; it was not pressed in this box and finds nothing.
  const auto held = held_.find(KeyIdentity(event));
  if (held == held_.end()) return;
  KeyPress press = held.value();
  held_.erase(held);
  // The row found is the release's, as it always was; the pane shows that row with the press.
  press.vk = VirtualKeyOf(event);
  if (press.vk != 0) {
    CancelDelayedSearch();
    emit keySearched(static_cast<Code>(press.vk));
  }
  emit keyPressed(press);
  if (held_.isEmpty()) ShowKeyReleased();
}

// Alt let go alone hands the keyboard to the menu bar, which takes the focus before the release
// reaches this box: that release is the Alt key's, and it still finds its row.
void SearchPanel::OnAltTakenByMenuBar() {
  for (const KeyPress& press : std::as_const(held_)) {
    if (press.vk == kVkMenu) {
      emit keySearched(static_cast<Code>(press.vk));
      emit keyPressed(press);
      return;
    }
  }
}

bool SearchPanel::KeyBoxHasFocus() const { return keyBox_ != nullptr && keyBox_->hasFocus(); }

}  // namespace glyphwell
