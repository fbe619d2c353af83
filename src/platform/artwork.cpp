#include "platform/artwork.h"

#include <QGuiApplication>
#include <QSize>

namespace artwork {

namespace {

constexpr int iconSizes[] = { 16, 32, 48, 64, 128, 256 }; // pixels, square

// The pictures come in two resolutions: <name>.png and <name>@2x.png, twice as wide and high.
constexpr qreal sharpRatio = 2;

} // namespace

QIcon programIcon()
{
    QIcon icon;
    for (int size : iconSizes)
        icon.addFile(QStringLiteral(":/icons/zorbly-flashcards-%1.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap picture(const QString &name)
{
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1) {
        QPixmap sharp(QStringLiteral(":/pictures/%1@2x.png").arg(name));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(sharpRatio); // half as many device-independent pixels as image pixels
            return sharp;
        }
    }
    return QPixmap(QStringLiteral(":/pictures/%1.png").arg(name));
}

} // namespace artwork
