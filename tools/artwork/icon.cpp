// The program icon: a yellow pencil on the diagonal, its grey point at the lower left and a pink eraser at
// the upper right. From 48 pixels up it follows assets/icons/zorbly-flashcards.svg shape for shape; the
// 32-pixel one drops the fine detail and keeps a thicker outline, and the 16-pixel one is pixel art.

#include "drawings.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace drawings {

namespace {

// The pencil is drawn in its own coordinates on a 256-unit canvas: x runs along it from the point (0) to
// the end of the eraser, y across it, negative on the lit upper-left side.
struct Pencil
{
    QPointF point; // where the point sits on the canvas
    double length; // point to end of eraser
    double halfWidth;
    double leadEnd; // the grey lead, from the point
    double coneEnd; // sharpened wood
    double ferruleStart; // metal band
    double eraserStart;
    double outline; // width of the dark outline stroke, half of it outside the pencil
    bool detailed; // facets on the body, grooves on the band, a light strip on the eraser
};

// The same numbers as the scalable icon.
constexpr Pencil full { { 30, 226 }, 274, 32, 34, 68, 202, 232, 10, true };
// 32 pixels: an outline of about one pixel, a longer lead.
constexpr Pencil medium { { 20, 236 }, 282, 36, 42, 78, 204, 236, 18, false };

const QColor outlineColour(84, 54, 22);
const QColor lead(100, 100, 110);
const QColor wood(246, 208, 160);
const QColor yellow(255, 200, 20);
const QColor yellowLight(255, 230, 110);
const QColor yellowDark(232, 156, 0);
const QColor metal(196, 200, 212);
const QColor metalLight(236, 238, 246);
const QColor metalGroove(130, 134, 148);
const QColor pink(255, 138, 170);
const QColor pinkLight(255, 185, 205);

// The painted body between the cone and the band, [from y0 to y1] across. Its edge towards the point is
// scalloped where the paint was cut by the sharpener.
QPainterPath bodyStrip(const Pencil &g, double y0, double y1)
{
    const double bulge = g.coneEnd - 12;
    QPainterPath strip;
    strip.moveTo(g.coneEnd, y0);
    strip.lineTo(g.ferruleStart, y0);
    strip.lineTo(g.ferruleStart, y1);
    strip.lineTo(g.coneEnd, y1);
    // One scallop for every third of the width the strip spans.
    const double third = 2 * g.halfWidth / 3;
    double y = y1;
    while (y - third > y0 - 0.001) {
        strip.quadTo(bulge, y - third / 2, g.coneEnd, y - third);
        y -= third;
    }
    strip.closeSubpath();
    return strip;
}

QPainterPath outlineShape(const Pencil &g)
{
    const double r = 14; // rounding of the eraser's end
    QPainterPath shape;
    shape.moveTo(0, 0);
    shape.lineTo(g.coneEnd, -g.halfWidth);
    shape.lineTo(g.length - r, -g.halfWidth);
    shape.quadTo(g.length, -g.halfWidth, g.length, -g.halfWidth + r);
    shape.lineTo(g.length, g.halfWidth - r);
    shape.quadTo(g.length, g.halfWidth, g.length - r, g.halfWidth);
    shape.lineTo(g.coneEnd, g.halfWidth);
    shape.closeSubpath();
    return shape;
}

QPainterPath eraserShape(const Pencil &g, double y0, double y1)
{
    const double r = 14;
    QPainterPath shape;
    shape.moveTo(g.eraserStart, y0);
    shape.lineTo(g.length - r, y0);
    if (y0 <= -g.halfWidth)
        shape.quadTo(g.length, y0, g.length, y0 + r);
    else
        shape.lineTo(g.length, y0);
    if (y1 >= g.halfWidth) {
        shape.lineTo(g.length, y1 - r);
        shape.quadTo(g.length, y1, g.length - r, y1);
    } else {
        shape.lineTo(g.length, y1);
    }
    shape.lineTo(g.eraserStart, y1);
    shape.closeSubpath();
    return shape;
}

void drawPencil(QPainter &p, const Pencil &g)
{
    const double hw = g.halfWidth;
    p.translate(g.point);
    p.rotate(-45);

    // The outline goes under everything: the inner half of its stroke is covered by the parts.
    p.setPen(QPen(outlineColour, g.outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(outlineColour);
    p.drawPath(outlineShape(g));
    p.setPen(Qt::NoPen);

    // Sharpened wood, reaching under the scallops of the paint, then the lead at its tip.
    QPainterPath cone;
    cone.moveTo(0, 0);
    cone.lineTo(g.coneEnd, -hw);
    cone.lineTo(g.coneEnd + 4, -hw);
    cone.lineTo(g.coneEnd + 4, hw);
    cone.lineTo(g.coneEnd, hw);
    cone.closeSubpath();
    p.setBrush(wood);
    p.drawPath(cone);
    const double leadHalf = hw * g.leadEnd / g.coneEnd;
    QPainterPath tip;
    tip.moveTo(0, 0);
    tip.lineTo(g.leadEnd, -leadHalf);
    tip.quadTo(g.leadEnd + 4, 0, g.leadEnd, leadHalf);
    tip.closeSubpath();
    p.setBrush(lead);
    p.drawPath(tip);

    // The painted body, in three facets when there is room for them.
    if (g.detailed) {
        const double third = 2 * hw / 3;
        p.setBrush(yellowLight);
        p.drawPath(bodyStrip(g, -hw, -hw + third));
        p.setBrush(yellow);
        p.drawPath(bodyStrip(g, -hw + third, hw - third));
        p.setBrush(yellowDark);
        p.drawPath(bodyStrip(g, hw - third, hw));
    } else {
        p.setBrush(yellow);
        p.drawPath(bodyStrip(g, -hw, hw));
    }

    // Metal band and eraser.
    const double band = g.eraserStart - g.ferruleStart;
    p.setBrush(metal);
    p.drawRect(QRectF(g.ferruleStart, -hw, band, 2 * hw));
    p.setBrush(pink);
    p.drawPath(eraserShape(g, -hw, hw));
    if (g.detailed) {
        p.setBrush(metalLight);
        p.drawRect(QRectF(g.ferruleStart, -hw, band, hw * 0.6));
        p.setBrush(metalGroove);
        for (double x : { g.ferruleStart + band / 3, g.ferruleStart + 2 * band / 3 })
            p.drawRect(QRectF(x - 1.5, -hw, 3, 2 * hw));
        p.setBrush(pinkLight);
        p.drawPath(eraserShape(g, -hw, -hw * 0.4));
    }
}

// 16 pixels: drawn pixel by pixel, since smoothing would blur a pencil five pixels wide. The same parts:
// O outline, G lead, W wood, L/Y/D light, middle and dark yellow, S band, Q/P light and middle pink.
constexpr const char *smallPencil[16] = {
    "............OOO.",
    "...........OQPPO",
    "..........OQPPPO",
    ".........OQPPPPO",
    "........OSSPPPO.",
    ".......OLSSSPO..",
    "......OLYYSSO...",
    ".....OLYYYDO....",
    "....OLYYYDO.....",
    "...OLYYYDO......",
    "..OWWYYDO.......",
    "..OWWWDO........",
    ".OGWWWO.........",
    ".OGGOO..........",
    "OGOO............",
    ".O..............",
};

QColor pixelColour(char part)
{
    switch (part) {
    case 'O':
        return outlineColour;
    case 'G':
        return lead;
    case 'W':
        return wood;
    case 'L':
        return yellowLight;
    case 'Y':
        return yellow;
    case 'D':
        return yellowDark;
    case 'S':
        return metal;
    case 'Q':
        return pinkLight;
    case 'P':
        return pink;
    default:
        return Qt::transparent;
    }
}

QImage pixelPencil()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixelColor(x, y, pixelColour(smallPencil[y][x]));
    return image;
}

} // namespace

QImage icon(int size)
{
    if (size == 16)
        return pixelPencil();
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    drawPencil(p, size >= 48 ? full : medium);
    p.end();
    return image;
}

} // namespace drawings
