#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <cmath>

// Every place and size of the windows is given in twips: 1440 to the inch, 15 to a pixel at 96 dpi.
// Qt's device-independent pixels are 96 to the inch, so the windows look the same at any screen scale.
namespace twips {

constexpr double perPixel = 15.0;

/// Twips to device-independent pixels, rounded to the nearest pixel.
inline int toDip(double t) { return static_cast<int>(std::lround(t / perPixel)); }

/// A rectangle given in twips as left, top, width and height.
inline QRect rect(double left, double top, double width, double height)
{
    return { toDip(left), toDip(top), toDip(width), toDip(height) };
}

/// A font of `points` points (1/72 inch) sized in pixels, so it does not depend on the screen's dpi.
inline QFont font(const QString &family, double points, bool bold)
{
    QFont f(family);
    f.setPixelSize(static_cast<int>(std::lround(points * 4.0 / 3.0)));
    f.setBold(bold);
    return f;
}

} // namespace twips
