/*
 * Converts kept characters between code points and Qt text, reads and writes the numbered [Extras]
 * keys that hold a kept list, and holds the favourites and recent lists that the window's views
 * share. KeptCharacters wraps the list functions of kept_lists with change signals: an edit emits
 * only when a list really changed, and Load emits both signals so that every view redraws from the
 * file's lists.
 */
#include "unicode/kept_characters.h"

#include <algorithm>
#include <utility>

#include "settings/settings.h"
#include "settings/settings_keys.h"

namespace glyphwell {

QString FromCodePoints(std::u32string_view chars) {
  return QString::fromUcs4(chars.data(), static_cast<qsizetype>(chars.size()));
}

std::u32string ToCodePoints(const QString& text) {
  const QList<uint> codePoints = text.toUcs4();
  return std::u32string(codePoints.begin(), codePoints.end());
}

KeptValuesRead ReadKeptValues(const StoredSettings& stored, const QString& name) {
  KeptValuesRead read;
  const std::string base = name.toStdString();
  for (std::size_t index = 0; index < kMostKeptKeys; ++index) {
    const QString value = stored.Value(settings_keys::kExtras, QString::fromStdString(KeptKey(base, index)));
    // Reading stops at the first blank key: with Recent set, Recent2 blank and Recent3 set, only
    // Recent is read and keys is 1.
    if (value.trimmed().isEmpty()) break;
    // The lists are ASCII; whatever else a hand-edited file holds is junk to the parser.
    read.values.push_back(value.toStdString());
    read.keys = index + 1;
  }
  return read;
}

void AppendKeptEntries(std::vector<SettingEntry>& entries, const QString& name, const std::vector<std::string>& values,
                       std::size_t keysRead) {
  const std::string base = name.toStdString();
  // Writes beyond the new values up to the count read: a file that held 3 keys and a list that now
  // needs 1 gets Recent set, and Recent2 and Recent3 written empty.
  const std::size_t keys = std::max(values.size(), keysRead);
  for (std::size_t index = 0; index < keys; ++index) {
    const std::string value = index < values.size() ? values[index] : std::string();
    entries.push_back(Entry(settings_keys::kExtras, QString::fromStdString(KeptKey(base, index)), QString::fromStdString(value)));
  }
}

KeptCharacters::KeptCharacters(QObject* parent) : QObject(parent) {}

bool KeptCharacters::IsFavourite(char32_t codePoint) const {
  // Relies on favourites_ staying sorted: ReadFavourites sorts it and ToggleFavourite inserts each
  // star at its ordered place.
  return std::binary_search(favourites_.begin(), favourites_.end(), codePoint);
}

FavouriteChange KeptCharacters::ToggleFavourite(char32_t codePoint) {
  const FavouriteChange change = glyphwell::ToggleFavourite(favourites_, codePoint);
  // A refused star changes nothing, so no view is told to redraw.
  if (change != FavouriteChange::Refused) emit favouritesChanged();
  return change;
}

void KeptCharacters::AddRecent(const std::u32string& chars) {
  if (!recent_.empty() && recent_.front() == chars) return;  // copied again: nothing moves
  if (glyphwell::AddRecent(recent_, chars)) emit recentChanged();
}

void KeptCharacters::ClearRecent() {
  if (recent_.empty()) return;
  recent_.clear();
  emit recentChanged();
}

void KeptCharacters::Load(const StoredSettings& stored) {
  const KeptValuesRead favourites = ReadKeptValues(stored, kFavouritesKey);
  const KeptValuesRead recent = ReadKeptValues(stored, kRecentKey);
  favourites_ = ReadFavourites(favourites.values);
  favouriteKeysRead_ = favourites.keys;
  recent_ = ReadRecent(recent.values);
  recentKeysRead_ = recent.keys;
  emit favouritesChanged();
  emit recentChanged();
}

std::vector<SettingEntry> KeptCharacters::SettingsToSave() const {
  std::vector<SettingEntry> entries;
  AppendKeptEntries(entries, kFavouritesKey, FavouritesValues(favourites_), favouriteKeysRead_);
  AppendKeptEntries(entries, kRecentKey, KeptValues(recent_), recentKeysRead_);
  return entries;
}

}  // namespace glyphwell
