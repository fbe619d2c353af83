#include "platform/controls.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace controls {

namespace {

// Watches a pair of controls that take turns: the focus leaves one as it is hidden and goes to the other
// once that is shown, if that happens before control is back in the event loop.
class FocusPair : public QObject
{
public:
    FocusPair(QWidget *first, QWidget *second)
        : QObject(first)
        , m_first(first)
        , m_second(second)
    {
        first->installEventFilter(this);
        second->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *control = static_cast<QWidget *>(watched);
        QWidget *other = watched == m_first ? m_second.data() : m_first.data();
        if (!other)
            return false;
        if (event->type() == QEvent::Hide && control->hasFocus()) {
            if (other->isVisible()) {
                other->setFocus(Qt::OtherFocusReason);
            } else {
                m_waiting = other;
                QTimer::singleShot(0, this, [this] { m_waiting = nullptr; });
            }
        } else if (event->type() == QEvent::Show && control == m_waiting) {
            m_waiting = nullptr;
            control->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }

private:
    QPointer<QWidget> m_first;
    QPointer<QWidget> m_second;
    QPointer<QWidget> m_waiting; // the control to take the focus when it is shown
};

// Turns Left and Right on the buttons of a column into a move up or down it.
class ArrowColumn : public QObject
{
public:
    ArrowColumn(const QList<QAbstractButton *> &column, QObject *owner)
        : QObject(owner)
    {
        for (QAbstractButton *button : column) {
            m_column.append(button);
            button->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Left && key->key() != Qt::Key_Right)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        const qsizetype at = m_column.indexOf(watched);
        const int step = key->key() == Qt::Key_Left ? -1 : 1;
        for (qsizetype i = at + step; at >= 0 && i >= 0 && i < m_column.size(); i += step) {
            QAbstractButton *next = m_column[i];
            if (!next || !next->isVisible() || !next->isEnabled())
                continue;
            // As the style does for Up and Down: the new button is chosen when the one left was.
            if (static_cast<QAbstractButton *>(watched)->isChecked() && next->isCheckable())
                next->click();
            next->setFocus(Qt::OtherFocusReason);
            break;
        }
        return true;
    }

private:
    QList<QPointer<QAbstractButton>> m_column;
};

} // namespace

void setBackColor(QWidget *control, const QColor &colour)
{
    if (auto *backdrop = dynamic_cast<Backdrop *>(control)) {
        backdrop->setColour(colour);
        return;
    }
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

void shareFocus(QWidget *first, QWidget *second) { new FocusPair(first, second); }

void arrowsAlongColumn(const QList<QAbstractButton *> &column)
{
    if (!column.isEmpty())
        new ArrowColumn(column, column.first());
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
    m_picture.paint(painter, contentsRect());
}

void Backdrop::setColour(const QColor &colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void Backdrop::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_colour);
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
}

} // namespace controls
