#include "services/pictures.h"

#include <QFile>

// Outside the namespace, as the macro requires. The resources live in a static library, whose
// unreferenced objects the linker would otherwise drop.
static void InitProgramResources() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(glyphwell);
    return true;
  }();
  (void)registered;
}

namespace glyphwell {

QIcon PictureIcon(const QString& path) {
  InitProgramResources();
  QIcon icon(path);
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  const QString twin = path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
  if (QFile::exists(twin)) icon.addFile(twin);
  return icon;
}

QIcon ProgramIcon() {
  InitProgramResources();
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64}) icon.addFile(QStringLiteral(":/icons/glyphwell-%1.png").arg(size));
  return icon;
}

}  // namespace glyphwell
