#pragma once

#include <QPlainTextEdit>
#include <QString>

class QMimeData;
class QTextBlock;

namespace glyphwell {

// A plain text field that never lays out a line longer than a few thousand characters at once:
// Qt shapes a whole line whenever it changes, so ten megabytes in one line cost seconds per key,
// and a letter under a hundred thousand accents more. What is pasted or dropped is cut into pieces
// kept as blocks of their own, each marked as the rest of the line before it, so the text itself
// is unchanged: Text(), copying and dragging out give it back without the cuts, and the keys that
// edit or move across a cut behave as though it were not there.
class FoldingTextEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  // The longest piece of a line, in UTF-16 units.
  static constexpr int kFoldLength = 2048;

  explicit FoldingTextEdit(QWidget* parent = nullptr);

  // The text as typed or pasted: lines joined by line feeds, the cuts gone.
  QString Text() const;
  // Puts `text` in place of the whole text, folded as a paste is, as one step to undo.
  void ReplaceText(const QString& text);
  // Selects `length` units from `offset` in Text().
  void SelectInText(int offset, int length);
  // Whether `block` goes on with the line of the block before it.
  static bool ContinuesLine(const QTextBlock& block);

 protected:
  void insertFromMimeData(const QMimeData* source) override;
  QMimeData* createMimeDataFromSelection() const override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void InsertFolded(const QString& text);
  QString TextBetween(int from, int to) const;
  int DocumentPosition(int textOffset) const;
  // Whether the character at `position` is a cut rather than a line break.
  bool IsCut(int position) const;
};

}  // namespace glyphwell
