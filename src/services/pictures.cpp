#include "services/pictures.h"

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
  // QIcon adds the "@2x" twin itself where a screen needs it; reading it on every screen would
  // decode the largest pictures for nothing.
  return QIcon(path);
}

QIcon ProgramIcon() {
  InitProgramResources();
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64}) icon.addFile(QStringLiteral(":/icons/glyphwell-%1.png").arg(size));
  return icon;
}

}  // namespace glyphwell
