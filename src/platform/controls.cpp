#include "platform/controls.h"

#include <QLineEdit>
#include <QPainter>

namespace controls {

void setBackColor(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    if (qobject_cast<QLineEdit *>(control)) {
        palette.setColor(QPalette::Base, colour);
    } else {
        // The role the control fills its background with (Button for option buttons); a container sets
        // only Window, as its children inherit the palette and buttons on it keep their own look.
        palette.setColor(QPalette::Window, colour);
        palette.setColor(control->backgroundRole(), colour);
        control->setAutoFillBackground(true);
    }
    control->setPalette(palette);
}

void setForeColor(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    control->setPalette(palette);
    control->update();
}

void makeLabelStyle(QLineEdit *box)
{
    box->setFrame(false);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setContextMenuPolicy(Qt::NoContextMenu);
}

Line *Line::horizontal(QWidget *parent, const char *name, double x1, double x2, double y, int thickness)
{
    auto *line = new Line(parent);
    line->setObjectName(QLatin1String(name));
    const int left = twips::toDip(x1);
    line->setGeometry(left, twips::toDip(y) - thickness / 2, twips::toDip(x2) - left, thickness);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

PictureLabel::PictureLabel(QWidget *parent, const QString &picture)
    : QLabel(parent)
    , m_picture(picture)
{
    setPixmap(artwork::picture(picture));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureLabel::paintEvent(QPaintEvent *)
{
    // The background is filled before this runs; a picture box has no frame.
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);
    m_picture.paint(painter, inside.topLeft());
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
}

} // namespace controls
