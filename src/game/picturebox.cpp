#include "game/picturebox.h"

#include "logic/twips.h"
#include "platform/artwork.h"

#include <QPainter>

namespace game {
namespace {

// The single border is drawn sunken: a dark line above and left, a light one below and right.
const QColor borderShadow(128, 128, 128);
const QColor borderLight(255, 255, 255);

} // namespace

PictureBox::PictureBox(QWidget *parent, const char *name, sprites::Box box, bool border, QColor background)
    : QWidget(parent)
    , m_box(box)
    , m_border(border)
    , m_background(background)
{
    setObjectName(QLatin1String(name));
    place();
}

void PictureBox::setTwipsLeft(float left)
{
    m_box.left = left;
    place();
}

void PictureBox::setTwipsTop(float top)
{
    m_box.top = top;
    place();
}

void PictureBox::setPicture(const QString &name)
{
    m_picture = artwork::Picture(name);
    update();
}

void PictureBox::copyPicture(const PictureBox &other)
{
    // Pictures are known by their names. The ship gets the same picture at nearly every tick: no repaint
    // for that.
    if (m_picture.name() == other.m_picture.name())
        return;
    m_picture = other.m_picture;
    update();
}

void PictureBox::place() { setGeometry(twips::rect(m_box.left, m_box.top, m_box.width, m_box.height)); }

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int b = m_border ? borderWidth : 0;
    const QRect inside = rect().adjusted(b, b, -b, -b);
    painter.fillRect(inside, m_background);
    m_picture.paint(painter, inside); // natural size, what lies beyond is cut off
    if (m_border) {
        // Filled strips rather than lines: a line of width 1 straddles the pixel edge, and on a scaled
        // screen it would cover half of the border's pixels and spill outside the box.
        const int w = width(), h = height();
        painter.fillRect(0, 0, w, b, borderShadow);
        painter.fillRect(0, 0, b, h, borderShadow);
        painter.fillRect(0, h - b, w, b, borderLight);
        painter.fillRect(w - b, 0, b, h, borderLight);
    }
}

CircleShape::CircleShape(
    QWidget *parent, const char *name, double left, double top, double diameter, QColor colour)
    : QWidget(parent)
    , m_colour(colour)
{
    setObjectName(QLatin1String(name));
    setGeometry(twips::rect(left, top, diameter, diameter));
}

void CircleShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_colour);
    painter.setBrush(m_colour);
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace game
