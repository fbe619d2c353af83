#pragma once

#include "logic/twips.h"
#include "platform/artwork.h"

#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <utility>

class QAbstractButton;
class QLineEdit;

// Helpers for building windows from their control tables: places in twips, colours, lines.
namespace controls {

// The colours the control tables name.
inline const QColor black(0, 0, 0);
inline const QColor white(255, 255, 255);
inline const QColor silver(192, 192, 192);
inline const QColor blue(0, 0, 255);
inline const QColor red(255, 0, 0);
inline const QColor darkRed(192, 0, 0);

/// A new control of kind W on `parent`, named `name`, at a rectangle given in twips; `args` follow the
/// parent into W's constructor.
template <typename W, typename... Args>
W *place(
    QWidget *parent, const char *name, double left, double top, double width, double height, Args &&...args)
{
    auto *w = new W(parent, std::forward<Args>(args)...);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(twips::rect(left, top, width, height));
    return w;
}

/// Background colour: the base of a text box, the colour a Backdrop paints, the filled background of any
/// other control.
void setBackColor(QWidget *control, const QColor &colour);

/// Text colour of a text box, label or button; the colour a Line is drawn in.
void setForeColor(QWidget *control, const QColor &colour);

/// Makes a text box look and act as a label: no border, read-only, never takes the focus.
void makeLabelStyle(QLineEdit *box);

/// Keeps the keyboard focus with two controls that take turns at one task (Pause and Play, Flip and
/// Back): when the one holding the focus is hidden and the other is shown, in the same handler, the
/// other takes the focus, where otherwise it would pass to the next control in the tab chain.
void shareFocus(QWidget *first, QWidget *second);

/// Option buttons that stand in a column, top first: Left and Right move along it as Up and Down do (the
/// style moves only towards a button that lies in the key's direction), choosing the button a child lands
/// on when the one left was chosen.
void arrowsAlongColumn(const QList<QAbstractButton *> &column);

/// The one loaded window of kind W, for a window of which at most one is open. It is forgotten as the
/// window closes, so the next open() loads a fresh one even before Qt has deleted the last.
template <typename W> class LoadedWindow
{
public:
    /// The loaded window, or nullptr.
    W *get() const { return m_window; }

    /// Loads a window when none is loaded: `make()` creates it and `load(window)` runs once it is the loaded
    /// one. Then shows it without waiting, brings it to the front and activates it.
    template <typename Make, typename Load> W *open(Make make, Load load)
    {
        if (!m_window) {
            m_window = make();
            load(m_window.data());
        }
        W *window = m_window;
        window->show();
        window->raise();
        window->activateWindow();
        return window;
    }

    /// Forgets `window` if it is the loaded one; call it as the window closes.
    void unload(const W *window)
    {
        if (m_window == window)
            m_window = nullptr;
    }

private:
    QPointer<W> m_window;
};

/// A window's client area, painted in a background colour of its own. A palette set on it would be handed
/// down to every control on it, each getting a new palette at every change of colour, and with it new
/// keys in the style's cache of drawn pixmaps: a window that changes colour for every card would grow
/// that cache without end. The controls on a Backdrop keep the palettes they have.
class Backdrop : public QWidget
{
public:
    using QWidget::QWidget;

    QColor colour() const { return m_colour; }

    void setColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
};

/// A straight line of a window, drawn filled in its foreground colour over its whole rectangle.
class Line : public QWidget
{
public:
    using QWidget::QWidget;

    /// Places a horizontal line from (x1, y) to (x2, y) in twips, `thickness` pixels thick.
    static Line *horizontal(QWidget *parent, const char *name, double x1, double x2, double y, int thickness);

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// A picture box: a label that shows one of the program's pictures at its natural size from its top-left
/// corner, cut off at its edges. `pixmap()` is the picture for the application's screens; what is painted
/// is the drawing that suits the surface painted on, so the picture stays sharp on every screen.
class PictureLabel : public QLabel
{
public:
    PictureLabel(QWidget *parent, const QString &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    artwork::Picture m_picture;
};

} // namespace controls
