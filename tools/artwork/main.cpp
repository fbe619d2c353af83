// draw-artwork: draws the program's pictures and icon with QPainter and writes them as PNG files.
//
// Run it from the repository root after changing a drawing, then commit the PNGs it rewrites:
//
//     cmake -S tools/artwork -B /tmp/artwork
//     cmake --build /tmp/artwork -j2
//     /tmp/artwork/draw-artwork assets
//
// It writes assets/pictures/<name>.png at the picture's own size and <name>@2x.png, the same drawing made
// at twice the resolution for screens scaled by more than 1, and assets/icons/zorbly-flashcards-<size>.png
// for the six icon sizes. The scalable assets/icons/zorbly-flashcards.svg is written by hand with the same
// geometry as icon.cpp; change both together. The tool needs no display: it paints on QImages only.

#include "drawings.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>

#include <array>
#include <cstdio>

namespace {

struct Picture
{
    const char *name;
    QSize size; // pixels at scale 1
    QColor background; // transparent for the saucer, whose surroundings must let the field show
    void (*draw)(QPainter &, int);
};

const QColor white(255, 255, 255);
const QColor black(0, 0, 0);

const std::array pictures {
    Picture { "tick", { 29, 32 }, white, drawings::tick },
    Picture { "cross", { 25, 23 }, white, drawings::cross },
    Picture { "fighter-lit", { 60, 60 }, black, drawings::fighterLit },
    Picture { "fighter", { 60, 60 }, black, drawings::fighter },
    Picture { "fighter-rolled", { 60, 60 }, black, drawings::fighterRolled },
    Picture { "saucer", { 45, 22 }, QColor(0, 0, 0, 0), drawings::saucer },
    Picture { "globe", { 28, 30 }, black, drawings::globe },
    Picture { "missile", { 4, 17 }, black, drawings::missile },
    Picture { "beam", { 3, 11 }, black, drawings::beam },
};

constexpr std::array iconSizes { 16, 32, 48, 64, 128, 256 };

bool save(const QImage &image, const QString &path)
{
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "draw-artwork: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool writePicture(const QDir &folder, const Picture &picture, int scale)
{
    const bool opaque = picture.background.alpha() == 255;
    QImage image(picture.size * scale, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(picture.background);
    {
        QPainter painter(&image);
        picture.draw(painter, scale);
    }
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return save(image, folder.filePath(QLatin1String(picture.name) + suffix + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-artwork <assets folder>\n");
        return 2;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    if (!assets.mkpath(QStringLiteral("pictures")) || !assets.mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "draw-artwork: cannot make the folders under %s\n", argv[1]);
        return 1;
    }
    const QDir pictureFolder(assets.filePath(QStringLiteral("pictures")));
    const QDir iconFolder(assets.filePath(QStringLiteral("icons")));

    bool ok = true;
    for (const Picture &picture : pictures) {
        ok = writePicture(pictureFolder, picture, 1) && ok;
        ok = writePicture(pictureFolder, picture, 2) && ok;
    }
    for (int size : iconSizes)
        ok = save(drawings::icon(size),
                 iconFolder.filePath(QStringLiteral("zorbly-flashcards-%1.png").arg(size)))
            && ok;
    return ok ? 0 : 1;
}
