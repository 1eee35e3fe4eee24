#include "unicode/favourite_action.h"

#include "unicode/collected_lines.h"
#include "unicode/kept_characters.h"

namespace glyphwell {

FavouriteAction::FavouriteAction(KeptCharacters& kept, QObject* parent) : QAction(parent), kept_(kept) {
  setObjectName(QStringLiteral("mnuFavourite"));
  setText(tr("Fa&vourite"));
  setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  setCheckable(true);
  connect(this, &QAction::triggered, this, &FavouriteAction::Toggle);
  // A star given or taken elsewhere (by the same character in another view) shows here too.
  connect(&kept_, &KeptCharacters::favouritesChanged, this, &FavouriteAction::ShowState);
  ShowState();
}

void FavouriteAction::SetCharacter(std::optional<char32_t> codePoint) {
  character_ = codePoint;
  ShowState();
}

void FavouriteAction::ShowState() {
  setEnabled(character_.has_value());
  setChecked(character_ && kept_.IsFavourite(*character_));
}

void FavouriteAction::Toggle() {
  if (!character_) return;
  const QString described =
      QString::fromStdString(CharacterLine(std::u32string(1, *character_), kDescribedLineForm, nullptr).value_or(std::string()));
  switch (kept_.ToggleFavourite(*character_)) {
    case FavouriteChange::Added: emit status(tr("Added to Favourites: %1").arg(described)); break;
    case FavouriteChange::Removed: emit status(tr("Removed from Favourites: %1").arg(described)); break;
    case FavouriteChange::Refused:
      emit status(tr("Favourites hold %1 characters at most: take the star from one first.").arg(kMostFavourites));
      break;
  }
  ShowState();  // a refused star stays unchecked, whatever the click made of the box
}

}  // namespace glyphwell
