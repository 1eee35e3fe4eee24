#include "lookup/fast_search.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QHash>
#include <QTimer>

#include "app/main_window.h"
#include "lookup/key_map.h"
#include "tables/ansi.h"
#include "tables/table_list.h"

namespace glyphwell {

namespace {

constexpr Code kNoRow = -1;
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

// The search boxes' handlers. One object per window, so each window keeps its own boxes.
class SearchBoxEvents : public QObject {
 public:
  // The boxes are kept apart from the window: their events still arrive while the window is
  // being torn down, when it is no longer a MainWindow to ask for them.
  explicit SearchBoxEvents(MainWindow& window)
      : QObject(&window), window_(window), charBox_(window.txtFastSearchASCIIHTML), keyBox_(window.txtVKSEARCH) {
    charBox_->installEventFilter(this);
    keyBox_->installEventFilter(this);
  }

  // Every change leaves the text selected, so the next character typed replaces it.
  void OnCharacterChange() {
    QLineEdit* box = window_.txtFastSearchASCIIHTML;
    const QString text = box->text();
    if (IsOneCharacter(text)) {
      const Code code = SearchCodeOf(text);
      if (window_.State().OpenedTable == TableKind::Ascii) SearchFromBox(code, window_.lvASCII);
      if (window_.State().OpenedTable == TableKind::Html) SearchFromBox(code, window_.lvHTML);
    }
    box->selectAll();
  }

  void OnPaste() {
    const QString first = FirstCharacter(QGuiApplication::clipboard()->text());
    if (first.isEmpty()) return;
    QLineEdit* box = window_.txtFastSearchASCIIHTML;
    // Pasting the character already there still searches and copies again, as the button promises.
    if (box->text() == first) OnCharacterChange();
    else box->setText(first);
  }

  // The key box never keeps a character: a key is what it searches, not a text.
  void OnKeyBoxChange() {
    if (!window_.txtVKSEARCH->text().isEmpty()) window_.txtVKSEARCH->clear();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == charBox_) {
      if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease) {
        // After the box's own handling, which would otherwise place the cursor over the selection.
        QTimer::singleShot(0, charBox_, &QLineEdit::selectAll);
        charBox_->selectAll();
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

 private:
  // The same physical key on press and release, whatever Shift did to its character meanwhile.
  static int KeyIdentity(const QKeyEvent* event) {
    return event->nativeScanCode() != 0 ? -static_cast<int>(event->nativeScanCode()) : event->key();
  }

  // A key typed in a list sends the focus here and waits for tmrDoIt; a second key typed fast
  // lands in the box and searches at once. The earlier key's search must not follow and select
  // another row than the box shows.
  void SearchFromBox(Code code, TableList* list) {
    window_.tmrDoIt->stop();
    FastSearch(window_, code, list);
  }

  void OnKeyDown(const QKeyEvent* event) {
    held_.insert(KeyIdentity(event), VirtualKeyOf(event));
    SetBoxColours(keyBox_, kKeyHeldColour, Qt::black);
  }

  // Back to the palette both boxes inherit, so a later change of theme still reaches this box.
  void ShowKeyReleased() { keyBox_->setPalette(QPalette()); }

  void OnKeyUp(const QKeyEvent* event) {
    if (event->isAutoRepeat()) return;  // the key is still held
    // A key pressed elsewhere, say Down in the key list, sends the focus here before its release
    // arrives; it was not pressed in this box and finds nothing.
    if (!held_.remove(KeyIdentity(event))) return;
    if (const int vk = VirtualKeyOf(event); vk != 0) SearchFromBox(static_cast<Code>(vk), window_.lvVK);
    if (held_.isEmpty()) ShowKeyReleased();
  }

  // Alt let go alone hands the keyboard to the menu bar, which takes the focus before the release
  // reaches this box: that release is the Alt key's, and it still finds its row.
  void OnAltTakenByMenuBar() {
    for (const int vk : std::as_const(held_)) {
      if (vk == kVkAlt) {
        FastSearch(window_, static_cast<Code>(vk), window_.lvVK);
        return;
      }
    }
  }

  static constexpr int kVkAlt = 18;

  MainWindow& window_;
  QLineEdit* charBox_;
  QLineEdit* keyBox_;
  QHash<int, int> held_;  // the keys down in this box: identity -> the virtual-key code of the press
};

}  // namespace

void FastSearch(MainWindow& window, Code code, TableList* list) {
  if (list == nullptr || list->Rows().rowCount() == 0) return;
  list->clearSelection();
  const int row = list->Rows().RowOf(code);
  if (row < 0) return;
  list->SelectRow(row);
  window.CopySelectedEntry();
}

void ArmDelayedSearch(MainWindow& window, TableList* list, Code code) {
  window.PendingSearchList = list;
  window.PendingSearchCode = code;
  window.tmrDoIt->start();
}

int VirtualKeyOf(const QKeyEvent* event) {
  KeyEventFields fields;
  fields.key = event->key();
  fields.keypad = event->modifiers().testFlag(Qt::KeypadModifier);
  fields.control = event->modifiers().testFlag(Qt::ControlModifier);
  fields.scanCode = event->nativeScanCode();
  fields.nativeKey = event->nativeVirtualKey();
  fields.release = event->type() == QEvent::KeyRelease;
  fields.autoRepeat = event->isAutoRepeat();
  return VirtualKeyFromEvent(fields);
}

Code SearchCodeOf(const QString& character) {
  const QList<uint> codePoints = character.toUcs4();
  if (codePoints.size() != 1) return kNoRow;
  const auto byte = AnsiFromCodePoint(static_cast<char32_t>(codePoints.first()));
  return byte ? static_cast<Code>(*byte) : kNoRow;
}

void ConnectFastSearch(MainWindow& window) {
  auto* boxes = new SearchBoxEvents(window);
  QObject::connect(window.txtFastSearchASCIIHTML, &QLineEdit::textChanged, boxes, [boxes] { boxes->OnCharacterChange(); });
  QObject::connect(window.cmdPasteFastSearchASCIIHTML, &QPushButton::clicked, boxes, [boxes] { boxes->OnPaste(); });
  QObject::connect(window.txtVKSEARCH, &QLineEdit::textChanged, boxes, [boxes] { boxes->OnKeyBoxChange(); });
  QObject::connect(window.tmrDoIt, &QTimer::timeout, &window, [&window] {
    window.tmrDoIt->stop();
    FastSearch(window, window.PendingSearchCode, window.PendingSearchList);
  });
}

}  // namespace glyphwell
