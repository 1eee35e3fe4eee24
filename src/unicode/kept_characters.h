#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings_merge.h"
#include "unicode/kept_lists.h"

namespace glyphwell {

class StoredSettings;

// Kept characters between the core's code points and the widgets' text.
QString FromCodePoints(std::u32string_view chars);
std::u32string ToCodePoints(const QString& text);

// The [Extras] keys of the kept characters, each continued in numbered keys (see kept_lists.h).
inline constexpr QLatin1String kFavouritesKey("Favourites");
inline constexpr QLatin1String kRecentKey("Recent");
inline constexpr QLatin1String kCollectedKey("Collected");
inline constexpr QLatin1String kCollectFormKey("CollectForm");

// A kept list's values as the settings file holds them, and how many keys held them, so that a
// save can empty the keys a shorter list no longer needs.
struct KeptValuesRead {
  std::vector<std::string> values;
  std::size_t keys = 0;
};
KeptValuesRead ReadKeptValues(const StoredSettings& stored, const QString& name);
// The list's keys for the save at shutdown: one per value, then an empty one for each key the file
// held beyond them. A list the file never had and that is empty writes no key.
void AppendKeptEntries(std::vector<SettingEntry>& entries, const QString& name, const std::vector<std::string>& values,
                       std::size_t keysRead);

// The favourites and the characters last copied, shared by the window's views and panels.
class KeptCharacters : public QObject {
  Q_OBJECT

 public:
  explicit KeptCharacters(QObject* parent = nullptr);

  const std::vector<char32_t>& Favourites() const { return favourites_; }  // in code point order
  bool IsFavourite(char32_t codePoint) const;
  FavouriteChange ToggleFavourite(char32_t codePoint);
  const std::vector<std::u32string>& Recent() const { return recent_; }  // most recent first
  // A character or emoji sequence just copied; anything else (empty, a lone surrogate, text longer
  // than a sequence) is not kept.
  void AddRecent(const std::u32string& chars);
  void ClearRecent();

  void Load(const StoredSettings& stored);
  std::vector<SettingEntry> SettingsToSave() const;

 signals:
  void favouritesChanged();
  void recentChanged();

 private:
  std::vector<char32_t> favourites_;
  std::vector<std::u32string> recent_;
  std::size_t favouriteKeysRead_ = 0;
  std::size_t recentKeysRead_ = 0;
};

}  // namespace glyphwell
