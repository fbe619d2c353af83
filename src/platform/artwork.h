#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

class QPainter;
class QPoint;

// The program's pictures and icon, compiled into the program as resources (drawn by tools/artwork).
namespace artwork {

/// The program icon (a yellow pencil with a pink eraser), with every size it is drawn at: 16, 32, 48, 64,
/// 128 and 256 pixels.
QIcon programIcon();

/// The picture `name` ("tick", "cross", "fighter-lit", "fighter", "fighter-rolled", "saucer", "globe",
/// "missile", "beam") at its natural size in device-independent pixels, for a surface that shows `scale`
/// device pixels to one device-independent pixel. Above a scale of 1 it is the drawing made at twice the
/// resolution, with a device pixel ratio of 2, so it stays sharp. A null pixmap for a name that is not one
/// of these.
QPixmap picture(const QString &name, qreal scale);

/// The picture `name` for the application's screens: the sharp drawing when any screen is scaled by more
/// than 1.
QPixmap picture(const QString &name);

/// A picture that is drawn from the drawing that suits whatever it is painted on: the screen it is on,
/// or an image of any scale it is rendered into. Never a blurred upscale of the plain drawing.
class Picture
{
public:
    Picture() = default;
    explicit Picture(const QString &name);

    const QString &name() const { return m_name; }

    /// Paints it at its natural size in device-independent pixels from the top-left corner of `box`, cut
    /// off at the box's edges: unscaled where the painter's scale is 1 or 2, smoothly resampled from the
    /// sharp drawing at other scales.
    void paint(QPainter &painter, const QRect &box);

private:
    QString m_name;
    QPixmap m_drawing; // the drawing last painted, kept for the next paint at the same scale
};

} // namespace artwork
