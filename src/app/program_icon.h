#pragma once

#include <QIcon>

namespace glyphwell {

// The program's icon, drawn for small sizes separately so that it stays legible in a tray or title bar.
QIcon ProgramIcon();

}  // namespace glyphwell
