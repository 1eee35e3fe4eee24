#include "settings/table_font.h"

#include <QFont>
#include <QTreeWidget>

#include "app/main_window.h"
#include "settings/read_rules.h"
#include "settings/settings.h"
#include "tables/ansi_qt.h"

namespace glyphwell {

void ApplyTableFont(MainWindow& window) {
  const auto name = ReadFontName(ToAnsi(ReadSetting(window.State(), QStringLiteral("General"), QStringLiteral("FontName"))));
  const auto size = ReadFontSize(ToAnsi(ReadSetting(window.State(), QStringLiteral("General"), QStringLiteral("FontSize"))));
  for (QTreeWidget* list : {window.lvASCII, window.lvHTML, window.lvVK}) {
    QFont font = list->font();
    if (name) font.setFamily(FromAnsi(*name));
    if (size) font.setPointSizeF(*size);
    list->setFont(font);
  }
}

}  // namespace glyphwell
