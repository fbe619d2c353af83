#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures and icon, compiled into the program as resources (drawn by tools/artwork).
namespace artwork {

/// The program icon (a yellow pencil with a pink eraser), with every size it is drawn at: 16, 32, 48, 64,
/// 128 and 256 pixels.
QIcon programIcon();

/// The picture `name` ("tick", "cross", "fighter-lit", "fighter", "fighter-rolled", "saucer", "globe",
/// "missile", "beam") at its natural size in device-independent pixels. On screens scaled by more than 1
/// it is the drawing made at twice the resolution, with a device pixel ratio of 2, so it stays sharp.
/// A null pixmap for a name that is not one of these.
QPixmap picture(const QString &name);

} // namespace artwork
