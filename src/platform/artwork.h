#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures and icon, compiled into the program.
namespace artwork {

/// The program icon (a yellow pencil with a pink eraser), in every size it is drawn at.
QIcon programIcon();

/// The picture `name` ("tick", "cross", "fighter", ...) at its natural size in device-independent pixels,
/// drawn at twice the resolution on screens scaled by more than 1, so it stays sharp.
QPixmap picture(const QString &name);

} // namespace artwork
