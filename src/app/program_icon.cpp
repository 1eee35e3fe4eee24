#include "app/program_icon.h"

#include <QtGlobal>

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

void EnsureProgramResources() { InitProgramResources(); }

QIcon ProgramIcon() {
  InitProgramResources();
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64}) {
    icon.addFile(QStringLiteral(":/icons/glyphwell-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace glyphwell
