#include "inspect/folding_text_edit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "inspect/code_points.h"

namespace glyphwell {

namespace {

constexpr int kContinuesLineProperty = QTextFormat::UserProperty + 1;

QTextBlockFormat ContinuationFormat() {
  QTextBlockFormat format;
  format.setProperty(kContinuesLineProperty, true);
  return format;
}

// The lines of a text where a paste would break them: CR LF, CR, LF and the separators Qt itself
// starts a new block at.
QStringList SplitLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text.at(i).unicode();
    if (unit != u'\n' && unit != u'\r' && unit != QChar::ParagraphSeparator && unit != 0xFDD0 && unit != 0xFDD1) {
      continue;
    }
    lines << text.mid(start, i - start);
    if (unit == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
    start = i + 1;
  }
  lines << text.mid(start);
  return lines;
}

std::u16string_view View(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

}  // namespace

FoldingTextEdit::FoldingTextEdit(QWidget* parent) : QPlainTextEdit(parent) {}

bool FoldingTextEdit::ContinuesLine(const QTextBlock& block) {
  return block.blockFormat().boolProperty(kContinuesLineProperty);
}

QString FoldingTextEdit::Text() const {
  QString text;
  text.reserve(document()->characterCount());
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    if (block != document()->begin() && !ContinuesLine(block)) text += QLatin1Char('\n');
    text += block.text();
  }
  return text;
}

QString FoldingTextEdit::TextBetween(int from, int to) const {
  QString text;
  for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
       block = block.next()) {
    const int start = block.position();
    const int separator = start + block.length() - 1;
    const int first = std::max(from, start);
    const int last = std::min(to, separator);
    if (last > first) text += block.text().mid(first - start, last - first);
    const QTextBlock next = block.next();
    if (separator >= from && separator < to && next.isValid() && !ContinuesLine(next)) text += QLatin1Char('\n');
  }
  return text;
}

int FoldingTextEdit::DocumentPosition(int textOffset) const {
  int consumed = 0;  // units of Text() before the block
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    const int length = block.length() - 1;
    const QTextBlock next = block.next();
    const bool cutAfter = next.isValid() && ContinuesLine(next);
    // An offset at a cut belongs to the piece after it; one at the end of a line is its line feed.
    if (textOffset < consumed + length || (textOffset == consumed + length && !cutAfter)) {
      return block.position() + std::max(0, textOffset - consumed);
    }
    consumed += length + (cutAfter ? 0 : 1);
  }
  return document()->characterCount() - 1;
}

void FoldingTextEdit::SelectInText(int offset, int length) {
  const int start = DocumentPosition(offset);
  QTextCursor cursor(document());
  cursor.setPosition(start);
  cursor.setPosition(std::min(start + length, document()->characterCount() - 1), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void FoldingTextEdit::insertFromMimeData(const QMimeData* source) {
  if (source == nullptr || isReadOnly() || !source->hasText()) return;
  InsertFolded(source->text());
  ensureCursorVisible();
}

void FoldingTextEdit::ReplaceText(const QString& text) {
  selectAll();
  InsertFolded(text);
}

// The block the text goes into is rebuilt with it, line by line and piece by piece, as one step to
// undo. Only that block is touched, so a short paste into a long text costs a short paste.
void FoldingTextEdit::InsertFolded(const QString& text) {
  QTextCursor cursor = textCursor();
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  const QTextBlock block = cursor.block();
  const QString blockText = block.text();
  const int caretInBlock = cursor.positionInBlock();
  QStringList lines = SplitLines(text);
  const QString after = blockText.mid(caretInBlock);
  lines.first().prepend(blockText.left(caretInBlock));
  lines.last().append(after);
  const qsizetype caretInLastLine = lines.last().size() - after.size();

  cursor.setPosition(block.position());
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  int caret = -1;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines.at(i);
    if (i > 0) cursor.insertBlock(QTextBlockFormat());
    std::vector<std::size_t> ends = FoldOffsets(View(line), kFoldLength);
    ends.push_back(static_cast<std::size_t>(line.size()));
    qsizetype from = 0;
    for (std::size_t piece = 0; piece < ends.size(); ++piece) {
      const auto to = static_cast<qsizetype>(ends[piece]);
      if (piece > 0) cursor.insertBlock(ContinuationFormat());
      if (i + 1 == lines.size() && caret < 0 && caretInLastLine <= to) {
        caret = cursor.position() + static_cast<int>(caretInLastLine - from);
      }
      cursor.insertText(line.mid(from, to - from));
      from = to;
    }
  }
  cursor.endEditBlock();
  cursor.setPosition(caret);
  setTextCursor(cursor);
}

QMimeData* FoldingTextEdit::createMimeDataFromSelection() const {
  const QTextCursor cursor = textCursor();
  auto* data = new QMimeData;
  data->setText(TextBetween(cursor.selectionStart(), cursor.selectionEnd()));
  return data;
}

void FoldingTextEdit::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  QTextCursor cursor = textCursor();
  if (!isReadOnly() && modifiers == Qt::NoModifier) {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // A line break typed inside a cut line starts a line of its own, not another piece.
        cursor.beginEditBlock();
        cursor.removeSelectedText();
        cursor.insertBlock(QTextBlockFormat());
        cursor.endEditBlock();
        setTextCursor(cursor);
        ensureCursorVisible();
        event->accept();
        return;
      case Qt::Key_Backspace:
        if (!cursor.hasSelection() && cursor.positionInBlock() == 0 && ContinuesLine(cursor.block())) {
          // Backspace at a cut takes the character before it, as it would without the cut.
          while (cursor.positionInBlock() == 0 && ContinuesLine(cursor.block())) {
            cursor.movePosition(QTextCursor::PreviousCharacter);
          }
          cursor.deletePreviousChar();
          event->accept();
          return;
        }
        break;
      case Qt::Key_Delete:
        if (!cursor.hasSelection() && cursor.atBlockEnd() && ContinuesLine(cursor.block().next())) {
          while (cursor.atBlockEnd() && ContinuesLine(cursor.block().next())) {
            cursor.movePosition(QTextCursor::NextCharacter);
          }
          cursor.deleteChar();
          event->accept();
          return;
        }
        break;
      default: break;
    }
  }
  int from = cursor.position();
  QPlainTextEdit::keyPressEvent(event);
  if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) return;
  // A step that only crossed a cut is taken again, so that no press is lost on it.
  for (int step = 0; step < 8; ++step) {
    const int now = textCursor().position();
    if (std::abs(now - from) != 1 || !IsCut(std::min(now, from))) return;
    from = now;
    QPlainTextEdit::keyPressEvent(event);
  }
}

bool FoldingTextEdit::IsCut(int position) const {
  const QTextBlock next = document()->findBlock(position + 1);
  return next.position() == position + 1 && ContinuesLine(next);
}

}  // namespace glyphwell
