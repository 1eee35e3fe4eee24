#include "settings/table_font.h"

#include <QFont>
#include <QObject>

#include <algorithm>
#include <optional>

#include "services/app_state.h"
#include "settings/read_rules.h"
#include "settings/settings.h"
#include "settings/settings_keys.h"
#include "tables/ansi_qt.h"

namespace glyphwell {

std::optional<QFont> ChooseTableFont(const AppState& state, const QFont& current, QWidget* parent) {
  // Only the name and the size are offered and taken: the lists are never bold or italic.
  QFont preset(current.family());
  preset.setPointSizeF(current.pointSizeF());
  const std::optional<QFont> chosen = state.Services.AskFont(preset, parent);
  if (!chosen) return std::nullopt;  // cancelled: nothing changes and nothing is written
  const QString name = chosen->family();
  // The settings file is Windows-1252: a name it cannot hold would come back as question marks,
  // a font nobody chose.
  if (FromAnsi(ToAnsi(name)) != name) {
    state.Services.ShowMessage(QObject::tr("The font \"%1\" cannot be stored in the settings file; the tables keep their font.")
                    .arg(name),
                MessageIcon::Warning, MessageButtons::Ok, QString(), parent);
    return std::nullopt;
  }
  // The size field takes any number; the stored size is read back only up to the largest listed.
  const double size = std::min(chosen->pointSizeF(), kLargestFontSize);
  QFont font = current;
  font.setFamily(name);
  font.setBold(false);
  if (size > 0) font.setPointSizeF(size);
  WriteSetting(state, settings_keys::kGeneral, settings_keys::kFontName, name);
  // Shortest form with a point as separator: 9 stays "9", 10.5 is "10.5", as the read rules expect.
  if (size > 0) WriteSetting(state, settings_keys::kGeneral, settings_keys::kFontSize, QString::number(size, 'g', 6));
  return font;
}

QFont StoredTableFont(const AppState& state) { return StoredTableFont(StoredSettings(state)); }

QFont StoredTableFont(const StoredSettings& stored) {
  const auto name = ReadFontName(ToAnsi(stored.Value(settings_keys::kGeneral, settings_keys::kFontName)));
  const auto size = ReadFontSize(ToAnsi(stored.Value(settings_keys::kGeneral, settings_keys::kFontSize)));
  // What the file leaves out is the tables' first font, Verdana 9.
  QFont font(QStringLiteral("Verdana"), 9);
  if (name) font.setFamily(FromAnsi(*name));
  if (size) font.setPointSizeF(*size);
  return font;
}

}  // namespace glyphwell
