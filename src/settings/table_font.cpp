#include "settings/table_font.h"

#include <QFont>
#include <QTreeView>

#include <algorithm>
#include <optional>

#include "services/app_state.h"
#include "settings/read_rules.h"
#include "settings/settings.h"
#include "settings/settings_keys.h"
#include "tables/ansi_qt.h"
#include "tables/table_list.h"
#include "tables/tables_panel.h"

namespace glyphwell {

void ChooseTableFont(const AppState& state, const TablesPanel& tables, QWidget* parent) {
  // Only the name and the size are offered and taken: the lists are never bold or italic.
  const QFont current = tables.List(TableKind::Ascii)->font();
  QFont preset(current.family());
  preset.setPointSizeF(current.pointSizeF());
  const std::optional<QFont> chosen = state.Services.AskFont(preset, parent);
  if (!chosen) return;  // cancelled: nothing changes and nothing is written
  const QString name = chosen->family();
  // The settings file is Windows-1252: a name it cannot hold would come back as question marks,
  // a font nobody chose.
  if (FromAnsi(ToAnsi(name)) != name) {
    state.Services.ShowMessage(QObject::tr("The font \"%1\" cannot be stored in the settings file; the tables keep their font.")
                    .arg(name),
                MessageIcon::Warning, MessageButtons::Ok, QString(), parent);
    return;
  }
  // The size field takes any number; the stored size is read back only up to the largest listed.
  const double size = std::min(chosen->pointSizeF(), kLargestFontSize);
  for (QTreeView* list : tables.Lists()) {
    QFont font = list->font();
    font.setFamily(name);
    font.setBold(false);
    if (size > 0) font.setPointSizeF(size);
    list->setFont(font);
    list->update();
  }
  WriteSetting(state, settings_keys::kGeneral, settings_keys::kFontName, name);
  // Shortest form with a point as separator: 9 stays "9", 10.5 is "10.5", as the read rules expect.
  if (size > 0) WriteSetting(state, settings_keys::kGeneral, settings_keys::kFontSize, QString::number(size, 'g', 6));
}

void ApplyTableFont(const AppState& state, const TablesPanel& tables) { ApplyTableFont(StoredSettings(state), tables); }

void ApplyTableFont(const StoredSettings& stored, const TablesPanel& tables) {
  const auto name = ReadFontName(ToAnsi(stored.Value(settings_keys::kGeneral, settings_keys::kFontName)));
  const auto size = ReadFontSize(ToAnsi(stored.Value(settings_keys::kGeneral, settings_keys::kFontSize)));
  // What the file leaves out is the tables' first font, Verdana 9.
  QFont font(QStringLiteral("Verdana"), 9);
  if (name) font.setFamily(FromAnsi(*name));
  if (size) font.setPointSizeF(*size);
  for (QTreeView* list : tables.Lists()) list->setFont(font);
}

}  // namespace glyphwell
