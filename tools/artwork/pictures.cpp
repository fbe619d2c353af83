// The pictures of the drill window (tick, cross) and of the reward game (fighter, saucer, globe, missile,
// beam). Coordinates are picture pixels; a pixel's square runs from (x, y) to (x + 1, y + 1).

#include "drawings.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace drawings {

namespace {

// Smooth drawing at picture-pixel coordinates, whatever the scale.
void beginSmooth(QPainter &p, int scale)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
}

QPen roundPen(const QColor &colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A mark drawn as a thick stroke with a darker border, so it reads on white at 25 pixels.
void strokeMark(QPainter &p, const QPainterPath &mark, const QColor &border, const QColor &fill)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(border, 5.6));
    p.drawPath(mark);
    p.setPen(roundPen(fill, 3.6));
    p.drawPath(mark);
}

} // namespace

void tick(QPainter &p, int scale)
{
    beginSmooth(p, scale);
    QPainterPath mark;
    mark.moveTo(5.0, 17.5);
    mark.lineTo(11.5, 25.0);
    mark.lineTo(24.0, 6.5);
    strokeMark(p, mark, QColor(0, 70, 190), QColor(40, 125, 255));
}

void cross(QPainter &p, int scale)
{
    beginSmooth(p, scale);
    QPainterPath mark;
    mark.moveTo(5.5, 5.5);
    mark.lineTo(19.5, 17.5);
    mark.moveTo(19.5, 5.5);
    mark.lineTo(5.5, 17.5);
    strokeMark(p, mark, QColor(215, 90, 0), QColor(255, 150, 30));
}

// The fighter -------------------------------------------------------------------------------------------
//
// Seen from above, nose up. It keeps inside pixels 15..45 across and 12..44 down, the part of its 60 x 60
// picture that the game's 49 x 49 ship box shows; it is symmetric about x = 30.5.

namespace {

enum class FighterLook { Straight, TipsLit, RolledLeft };

constexpr double axis = 30.5; // the fighter's centre line

QTransform mirror() { return QTransform(-1, 0, 0, 1, 2 * axis, 0); }

QPainterPath fuselage()
{
    QPainterPath body;
    body.moveTo(axis, 13.5);
    body.cubicTo(33.0, 17.0, 34.0, 22.0, 34.0, 28.0);
    body.lineTo(34.5, 38.0);
    body.lineTo(33.0, 43.5);
    body.lineTo(28.0, 43.5);
    body.lineTo(26.5, 38.0);
    body.lineTo(27.0, 28.0);
    body.cubicTo(27.0, 22.0, 28.0, 17.0, axis, 13.5);
    return body;
}

// The left wing: a crescent whose tip curves forward, level with the cockpit.
QPainterPath leftWing()
{
    QPainterPath wing;
    wing.moveTo(28.0, 27.0);
    wing.quadTo(19.0, 28.5, 16.8, 19.0); // leading edge, out and forward to the tip
    wing.quadTo(15.5, 35.5, 27.5, 39.0); // trailing edge, back to the root
    wing.closeSubpath();
    return wing;
}

QPainterPath leftTailFin()
{
    QPainterPath fin;
    fin.moveTo(27.0, 37.0);
    fin.lineTo(22.5, 43.5);
    fin.lineTo(27.5, 43.0);
    fin.closeSubpath();
    return fin;
}

void glowAt(QPainter &p, QPointF centre, double radius, const QColor &core)
{
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0.0, core);
    QColor edge = core;
    edge.setAlpha(0);
    glow.setColorAt(1.0, edge);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);
}

void drawFighter(QPainter &p, int scale, FighterLook look)
{
    beginSmooth(p, scale);
    const bool rolled = look == FighterLook::RolledLeft;
    if (rolled) {
        // Rolled left about its length: seen from above the wings close up to 80 % of their span.
        p.translate(axis, 0);
        p.scale(0.8, 1.0);
        p.translate(-axis, 0);
    }
    const QPen outline(QColor(205, 190, 255), 0.7);

    // Wings and fins first; the fuselage lies over their roots. The lowered wing of a roll is in shade,
    // the raised one catches the light.
    const QColor wingLight = rolled ? QColor(95, 60, 190) : QColor(165, 125, 255);
    const QColor wingDark = rolled ? QColor(50, 25, 120) : QColor(90, 50, 200);
    const QColor raisedLight = rolled ? QColor(190, 160, 255) : wingLight;
    const QColor raisedDark = rolled ? QColor(120, 80, 230) : wingDark;
    const QPainterPath left = leftWing().united(leftTailFin());
    const QPainterPath right = mirror().map(left);
    QLinearGradient leftShade(17.0, 19.0, 28.0, 40.0);
    leftShade.setColorAt(0.0, wingLight);
    leftShade.setColorAt(1.0, wingDark);
    QLinearGradient rightShade(mirror().map(QPointF(17.0, 19.0)), mirror().map(QPointF(28.0, 40.0)));
    rightShade.setColorAt(0.0, raisedLight);
    rightShade.setColorAt(1.0, raisedDark);
    p.setPen(outline);
    p.setBrush(leftShade);
    p.drawPath(left);
    p.setBrush(rightShade);
    p.drawPath(right);

    const QPainterPath body = fuselage();
    if (rolled) {
        // The right flank of the fuselage turns up into view.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 40, 150));
        p.drawPath(body.translated(1.4, 0));
    }
    QLinearGradient bodyShade(26.5, 0, 34.5, 0);
    bodyShade.setColorAt(0.0, QColor(95, 55, 205));
    bodyShade.setColorAt(0.45, QColor(180, 150, 255));
    bodyShade.setColorAt(1.0, QColor(95, 55, 205));
    p.setPen(outline);
    p.setBrush(bodyShade);
    p.drawPath(body);

    // The engine's red-orange glow in the middle of the ship.
    QRadialGradient engine(QPointF(axis, 33.0), 5.5);
    engine.setColorAt(0.0, QColor(255, 240, 170));
    engine.setColorAt(0.35, QColor(255, 140, 40));
    engine.setColorAt(0.7, QColor(235, 55, 20, 210));
    engine.setColorAt(1.0, QColor(200, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(engine);
    p.drawEllipse(QPointF(axis, 33.0), 5.5, 5.5);

    // Cockpit: dark glass, or lit green in a roll.
    QLinearGradient glass(axis, 18.0, axis, 25.0);
    if (rolled) {
        glass.setColorAt(0.0, QColor(210, 255, 210));
        glass.setColorAt(1.0, QColor(40, 220, 90));
    } else {
        glass.setColorAt(0.0, QColor(150, 215, 255));
        glass.setColorAt(1.0, QColor(30, 40, 120));
    }
    p.setPen(QPen(QColor(40, 20, 90), 0.5));
    p.setBrush(glass);
    p.drawEllipse(QPointF(axis, 21.5), 1.9, 3.6);

    if (look == FighterLook::TipsLit) {
        for (const QPointF tip :
            { QPointF(axis, 14.6), QPointF(17.6, 19.8), mirror().map(QPointF(17.6, 19.8)) }) {
            glowAt(p, tip, 2.2, QColor(255, 255, 255, 220));
            p.setBrush(QColor(255, 255, 255));
            p.drawEllipse(tip, 1.1, 1.1);
        }
    }
}

} // namespace

void fighterLit(QPainter &p, int scale) { drawFighter(p, scale, FighterLook::TipsLit); }

void fighter(QPainter &p, int scale) { drawFighter(p, scale, FighterLook::Straight); }

void fighterRolled(QPainter &p, int scale) { drawFighter(p, scale, FighterLook::RolledLeft); }

// The enemy saucer: a grey disc with a glass dome, nothing drawn around it so the black field shows.
void saucer(QPainter &p, int scale)
{
    beginSmooth(p, scale);
    const QRectF disc(1.0, 8.5, 43.0, 11.0);

    // Underside, peeping out below the disc.
    QLinearGradient under(0, 14.0, 0, 20.5);
    under.setColorAt(0.0, QColor(120, 120, 130));
    under.setColorAt(1.0, QColor(60, 60, 70));
    p.setPen(QPen(QColor(45, 45, 55), 0.6));
    p.setBrush(under);
    p.drawEllipse(QRectF(11.5, 12.5, 22.0, 8.0));

    QLinearGradient metal(0, disc.top(), 0, disc.bottom());
    metal.setColorAt(0.0, QColor(238, 238, 244));
    metal.setColorAt(0.5, QColor(172, 172, 182));
    metal.setColorAt(1.0, QColor(96, 96, 106));
    p.setPen(QPen(QColor(70, 70, 80), 0.8));
    p.setBrush(metal);
    p.drawEllipse(disc);

    // The dome stands on the disc: upper half of an ellipse, closed by a flat arc at its foot.
    QPainterPath dome;
    dome.moveTo(13.5, 11.0);
    dome.arcTo(QRectF(13.5, 2.5, 18.0, 17.0), 180, -180);
    dome.arcTo(QRectF(13.5, 9.5, 18.0, 3.0), 0, -180);
    dome.closeSubpath();
    QRadialGradient glass(QPointF(19.0, 5.5), 11.0);
    glass.setColorAt(0.0, QColor(235, 245, 255));
    glass.setColorAt(0.5, QColor(150, 185, 220));
    glass.setColorAt(1.0, QColor(80, 110, 150));
    p.setPen(QPen(QColor(60, 70, 90), 0.7));
    p.setBrush(glass);
    p.drawPath(dome);

    // A seam round the rim with a row of little lights on it.
    QPainterPath seam;
    seam.moveTo(2.5, 14.0);
    seam.arcTo(QRectF(2.5, 11.5, 40.0, 5.0), 180, 180);
    p.setPen(QPen(QColor(110, 110, 122), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(seam);
    const QColor lights[] = { QColor(255, 220, 60), QColor(120, 235, 255) };
    int n = 0;
    for (double x : { 8.0, 15.0, 22.5, 30.0, 37.0 }) {
        const double dx = (x - 22.5) / 20.0;
        const QPointF at(x, 14.0 + 2.5 * std::sqrt(1.0 - dx * dx));
        p.setPen(Qt::NoPen);
        p.setBrush(lights[n++ % 2]);
        p.drawEllipse(at, 1.1, 1.1);
    }
}

// A small Earth: blue oceans, green lands, a polar cap and a thin atmosphere, lit from the upper left.
void globe(QPainter &p, int scale)
{
    beginSmooth(p, scale);
    const QPointF centre(14.0, 15.0);
    constexpr double radius = 12.5;
    QPainterPath ball;
    ball.addEllipse(centre, radius, radius);

    QRadialGradient ocean(centre, 13.0, QPointF(10.0, 10.5));
    ocean.setColorAt(0.0, QColor(120, 200, 255));
    ocean.setColorAt(0.55, QColor(30, 100, 210));
    ocean.setColorAt(1.0, QColor(10, 35, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(ocean);
    p.drawPath(ball);

    p.save();
    p.setClipPath(ball);
    QPainterPath west; // the Americas
    west.moveTo(6.0, 7.0);
    west.cubicTo(9.0, 5.0, 12.0, 6.0, 12.0, 9.0);
    west.cubicTo(12.0, 11.0, 10.0, 12.0, 10.0, 14.0);
    west.cubicTo(10.0, 16.0, 12.5, 17.0, 12.5, 19.5);
    west.cubicTo(12.5, 22.0, 10.5, 25.0, 9.0, 27.5);
    west.cubicTo(8.0, 24.0, 7.5, 21.0, 6.5, 19.0);
    west.cubicTo(4.5, 17.0, 3.0, 13.0, 4.0, 10.0);
    west.closeSubpath();
    QPainterPath east; // Europe and Africa
    east.moveTo(17.0, 8.5);
    east.cubicTo(19.0, 6.5, 23.0, 7.5, 24.5, 10.0);
    east.cubicTo(25.5, 12.0, 24.0, 14.0, 22.5, 15.0);
    east.cubicTo(21.5, 17.0, 22.5, 20.0, 20.5, 23.0);
    east.cubicTo(19.0, 24.5, 18.0, 22.0, 18.0, 20.0);
    east.cubicTo(17.0, 18.0, 15.5, 16.0, 16.5, 14.0);
    east.cubicTo(15.5, 12.0, 15.5, 10.0, 17.0, 8.5);
    east.closeSubpath();
    p.setPen(QPen(QColor(35, 115, 45), 0.6));
    p.setBrush(QColor(75, 180, 80));
    p.drawPath(west);
    p.drawPath(east);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 248, 255));
    p.drawEllipse(QPointF(14.0, 3.2), 5.5, 1.8); // the northern ice
    // Night falls towards the lower right.
    QRadialGradient shade(QPointF(10.0, 10.0), 19.0);
    shade.setColorAt(0.0, QColor(0, 0, 30, 0));
    shade.setColorAt(0.6, QColor(0, 0, 30, 0));
    shade.setColorAt(1.0, QColor(0, 0, 30, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(ball);
    p.restore();

    p.setPen(QPen(QColor(140, 200, 255, 190), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ball);
}

// The bars are drawn pixel by pixel with exact colours: no smoothing, so no blended pixel appears.

// The player's missile: bright red rim round a dark red core; the four corner pixels black. At scale 2
// each corner is a three-pixel notch, so the tip looks round rather than square.
void missile(QPainter &p, int scale)
{
    const int w = 4 * scale;
    const int h = 17 * scale;
    p.fillRect(0, 0, w, h, QColor(255, 0, 0));
    p.fillRect(scale, scale, w - 2 * scale, h - 2 * scale, QColor(128, 0, 0));
    const QColor black(0, 0, 0);
    for (const QPoint corner : { QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1) }) {
        p.fillRect(corner.x(), corner.y(), 1, 1, black);
        if (scale > 1) {
            const int inwardX = corner.x() == 0 ? 1 : -1;
            const int inwardY = corner.y() == 0 ? 1 : -1;
            p.fillRect(corner.x() + inwardX, corner.y(), 1, 1, black);
            p.fillRect(corner.x(), corner.y() + inwardY, 1, 1, black);
        }
    }
}

// The saucer's beam: blue rim round a cyan core.
void beam(QPainter &p, int scale)
{
    const int w = 3 * scale;
    const int h = 11 * scale;
    p.fillRect(0, 0, w, h, QColor(0, 128, 255));
    p.fillRect(scale, scale, w - 2 * scale, h - 2 * scale, QColor(0, 255, 255));
}

} // namespace drawings
