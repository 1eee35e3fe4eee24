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

QIcon ProgramIcon() {
  InitProgramResources();
  QIcon icon;
  icon.addFile(QStringLiteral(":/icons/glyphwell-16.svg"), QSize(16, 16));
  icon.addFile(QStringLiteral(":/icons/glyphwell.svg"), QSize(64, 64));
  return icon;
}

}  // namespace glyphwell
