#include "platform/artwork.h"

#include <QGuiApplication>
#include <QLineF>
#include <QPainter>
#include <QSize>

namespace artwork {

namespace {

constexpr int iconSizes[] = { 16, 32, 48, 64, 128, 256 }; // pixels, square

// The pictures come in two resolutions: <name>.png and <name>@2x.png, twice as wide and high.
constexpr qreal sharpRatio = 2;

qreal ratioFor(qreal scale) { return scale > 1 ? sharpRatio : 1; }

// Device pixels to one device-independent pixel where the painter draws now: the screen's ratio when it
// paints a window, the image's when a window is rendered into an image.
qreal scaleOf(const QPainter &painter)
{
    const QTransform &toDevice = painter.deviceTransform();
    return QLineF(toDevice.map(QPointF(0, 0)), toDevice.map(QPointF(1, 0))).length();
}

} // namespace

QIcon programIcon()
{
    // Each size goes in as a picture read now, not as a file read when first asked for: Qt 6.8 gives a size
    // read on demand the scale of the request that read it, and then matches by that scale. On a screen
    // scaled by 2, once the 16-pixel icon had been asked for, the 32-pixel one came back as the 32-pixel
    // drawing stretched over 64 screen pixels, blurred. Pictures read at scale 1 are matched by their size,
    // on Qt 6.4 as on 6.8: each size is the drawing of as many screen pixels.
    QIcon icon;
    for (int size : iconSizes)
        icon.addPixmap(QPixmap(QStringLiteral(":/icons/zorbly-flashcards-%1.png").arg(size)));
    return icon;
}

QPixmap picture(const QString &name, qreal scale)
{
    if (ratioFor(scale) == sharpRatio) {
        QPixmap sharp(QStringLiteral(":/pictures/%1@2x.png").arg(name));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(sharpRatio); // half as many device-independent pixels as image pixels
            return sharp;
        }
    }
    return QPixmap(QStringLiteral(":/pictures/%1.png").arg(name));
}

QPixmap picture(const QString &name) { return picture(name, qGuiApp ? qGuiApp->devicePixelRatio() : 1); }

Picture::Picture(const QString &name)
    : m_name(name)
{ }

void Picture::paint(QPainter &painter, const QRect &box)
{
    if (m_name.isEmpty())
        return;
    const qreal scale = scaleOf(painter);
    if (m_drawing.isNull() || m_drawing.devicePixelRatio() != ratioFor(scale))
        m_drawing = picture(m_name, scale);
    if (m_drawing.isNull())
        return;
    // At 1 and 2 a drawing pixel falls on a device pixel; between and beyond, filter rather than drop pixels.
    const bool resampled = m_drawing.devicePixelRatio() != scale;
    painter.save();
    painter.setClipRect(box);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, resampled);
    painter.drawPixmap(box.topLeft(), m_drawing);
    painter.restore();
}

} // namespace artwork
