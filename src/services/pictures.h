#pragma once

#include <QIcon>
#include <QString>

namespace glyphwell {

// The picture at PATH in the program's resources (":/toolbar/font.png") and its "@2x" twin as one
// icon, sharp at pixel ratio 1 and 2.
QIcon PictureIcon(const QString& path);

// The program's icon, drawn for small sizes separately so that it stays legible in a tray or title bar.
QIcon ProgramIcon();

}  // namespace glyphwell
