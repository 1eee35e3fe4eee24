#pragma once

#include <QIcon>
#include <QString>

namespace glyphwell {

// The picture at PATH in the program's resources (":/toolbar/font.png") as an icon; where a screen
// has a pixel ratio above 1, its "@2x" twin too, so that it stays sharp there.
QIcon PictureIcon(const QString& path);

// The program's icon, drawn for small sizes separately so that it stays legible in a tray or title bar.
QIcon ProgramIcon();

}  // namespace glyphwell
