#include "settings/table_font.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTreeView>

#include "app/main_window.h"
#include "app/messages.h"
#include "settings/read_rules.h"
#include "settings/settings.h"
#include "tables/ansi_qt.h"
#include "tables/table_list.h"

namespace glyphwell {

namespace {

FontChooser& Chooser() {
  static FontChooser chooser;
  return chooser;
}

// Only a family and a size are taken from the chooser, so it offers nothing else: no writing
// system to filter the families by, no underline or strikeout, and no style picked in advance.
void PareDownChooser(QFontDialog& dialog) {
  if (auto* writingSystem = dialog.findChild<QComboBox*>()) {
    writingSystem->hide();
    for (auto* label : dialog.findChildren<QLabel*>()) {
      if (label->buddy() == writingSystem) label->hide();
    }
  }
  for (auto* effects : dialog.findChildren<QGroupBox*>()) {
    if (effects->findChild<QCheckBox*>()) effects->hide();
  }
  // The sample asks for no height of its own; without the rows left out it would be a sliver.
  if (auto* sample = dialog.findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"))) {
    sample->setMinimumHeight(4 * sample->fontMetrics().height());
  }
  // The family, style and size lists, made in that order; the box above each list shows its choice.
  const QList<QListView*> lists = dialog.findChildren<QListView*>(Qt::FindDirectChildrenOnly);
  if (lists.size() != 3) return;
  QListView* styles = lists[1];
  styles->selectionModel()->clear();
  for (auto* shown : dialog.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
    if (shown->focusProxy() == styles) shown->clear();
  }
}

std::optional<QFont> AskForFont(const QFont& preset, QWidget* parent) {
  // Qt's own chooser, whose parts can be left out; a desktop's chooser offers what it likes.
  QFontDialog dialog(parent);
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  dialog.setWindowTitle(QObject::tr("Select Tables Font"));
  dialog.setCurrentFont(preset);
  PareDownChooser(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedFont();
}

}  // namespace

void SetFontChooser(FontChooser chooser) { Chooser() = std::move(chooser); }

void ChooseTableFont(MainWindow& window) {
  // Only the name and the size are offered and taken: the lists are never bold or italic.
  const QFont current = window.lvASCII->font();
  QFont preset(current.family());
  preset.setPointSizeF(current.pointSizeF());
  const std::optional<QFont> chosen = Chooser() ? Chooser()(preset, &window) : AskForFont(preset, &window);
  if (!chosen) return;  // cancelled: nothing changes and nothing is written
  const QString name = chosen->family();
  // The settings file is Windows-1252: a name it cannot hold would come back as question marks,
  // a font nobody chose.
  if (FromAnsi(ToAnsi(name)) != name) {
    ShowMessage(QObject::tr("The font \"%1\" cannot be stored in the settings file; the tables keep their font.")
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
