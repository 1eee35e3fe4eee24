#pragma once

#include <QIcon>

namespace glyphwell {

// The pictures compiled into the program (icons, toolbar, splash) become reachable under ":/".
void EnsureProgramResources();

// The program's icon, drawn for small sizes separately so that it stays legible in a tray or title bar.
QIcon ProgramIcon();

}  // namespace glyphwell
