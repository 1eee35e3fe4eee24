#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace glyphwell {

// The pictures compiled into the program (icons, toolbar, splash) become reachable under ":/".
void EnsureProgramResources();

// A picture of the program's own (PNG, or binary PPM for the splash), read straight with libpng or
// in place rather than through Qt's image reader, whose first use looks through every image format
// plug-in on the system: a cost start-up paid before the window could show, for pictures whose
// format is known. A null image if the picture is missing or unreadable.
QImage ReadPicture(const QString& path);

// The picture at PATH for a screen of the given pixel ratio: its "@2x" twin above ratio 1.
QPixmap PictureForRatio(const QString& path, qreal ratio);

// The picture at PATH and its "@2x" twin as one icon, sharp at ratio 1 and 2.
QIcon PictureIcon(const QString& path);

// One icon of the pictures at PATHS, each at its own size; a null icon if any is missing.
QIcon IconOfPictures(const QStringList& paths);

// The program's icon, drawn for small sizes separately so that it stays legible in a tray or title bar.
QIcon ProgramIcon();

}  // namespace glyphwell
