#include "settings/table_font.h"

#include <QFont>
#include <QTreeView>

#include <optional>

#include "app/main_window.h"
#include "settings/read_rules.h"
#include "settings/settings.h"
#include "tables/ansi_qt.h"
#include "tables/table_list.h"

namespace glyphwell {

void ChooseTableFont(MainWindow& window) {
  // Only the name and the size are offered and taken: the lists are never bold or italic.
  const QFont current = window.lvASCII->font();
  QFont preset(current.family());
  preset.setPointSizeF(current.pointSizeF());
  const std::optional<QFont> chosen = window.State().Services.AskFont(preset, &window);
  if (!chosen) return;  // cancelled: nothing changes and nothing is written
  const QString name = chosen->family();
  // The settings file is Windows-1252: a name it cannot hold would come back as question marks,
  // a font nobody chose.
  if (FromAnsi(ToAnsi(name)) != name) {
    window.State().Services.ShowMessage(QObject::tr("The font \"%1\" cannot be stored in the settings file; the tables keep their font.")
                    .arg(name),
                MessageIcon::Warning, MessageButtons::Ok, QString(), &window);
    return;
  }
  const double size = chosen->pointSizeF();
  for (QTreeView* list : {window.lvASCII, window.lvHTML, window.lvVK}) {
    QFont font = list->font();
    font.setFamily(name);
    font.setBold(false);
    if (size > 0) font.setPointSizeF(size);
    list->setFont(font);
    list->update();
  }
  WriteSetting(window.State(), QStringLiteral("General"), QStringLiteral("FontName"), name);
  // Shortest form with a point as separator: 9 stays "9", 10.5 is "10.5", as the read rules expect.
  if (size > 0) WriteSetting(window.State(), QStringLiteral("General"), QStringLiteral("FontSize"), QString::number(size, 'g', 6));
}

void ApplyTableFont(MainWindow& window) {
  const auto name = ReadFontName(ToAnsi(ReadSetting(window.State(), QStringLiteral("General"), QStringLiteral("FontName"))));
  const auto size = ReadFontSize(ToAnsi(ReadSetting(window.State(), QStringLiteral("General"), QStringLiteral("FontSize"))));
  // What the file leaves out is the tables' first font, Verdana 9.
  QFont font(QStringLiteral("Verdana"), 9);
  if (name) font.setFamily(FromAnsi(*name));
  if (size) font.setPointSizeF(*size);
  for (QTreeView* list : {window.lvASCII, window.lvHTML, window.lvVK}) list->setFont(font);
}

}  // namespace glyphwell
