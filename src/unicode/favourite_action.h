#pragma once

#include <QAction>

#include <optional>

namespace glyphwell {

class KeptCharacters;

// Ctrl+D: stars the selected character, or takes its star away. Checked while the character is a
// favourite; disabled while no single character is selected.
class FavouriteAction : public QAction {
  Q_OBJECT

 public:
  explicit FavouriteAction(KeptCharacters& kept, QObject* parent = nullptr);

 public slots:
  // The character the view has selected; nothing for none (or for a sequence, which no block holds).
  void SetCharacter(std::optional<char32_t> codePoint);

 signals:
  // What the star did, for the status line.
  void status(const QString& message);

 private:
  void Toggle();
  void ShowState();

  KeptCharacters& kept_;
  std::optional<char32_t> character_;
};

}  // namespace glyphwell
