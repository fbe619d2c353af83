#pragma once

#include "logic/sprites.h"
#include "platform/artwork.h"

#include <QColor>
#include <QString>
#include <QWidget>

namespace game {

/// A picture box of the game window: a box placed and sized in twips that shows its picture at natural
/// size from its top-left corner, cut off at its edges, on its background and inside an optional
/// single border. Its place is kept in twips, single precision; the widget's pixel geometry follows it.
/// `twipsLeft` and `twipsTop` show that place to anyone outside the game; `pictureName` names the
/// picture shown.
class PictureBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(float twipsLeft READ twipsLeft WRITE setTwipsLeft)
    Q_PROPERTY(float twipsTop READ twipsTop WRITE setTwipsTop)
    Q_PROPERTY(QString pictureName READ pictureName)

public:
    /// A box called `name` at `box` (twips) inside `parent`, with a single border or none, and
    /// `background` filled behind the picture.
    PictureBox(QWidget *parent, const char *name, sprites::Box box, bool border, QColor background);

    const sprites::Box &box() const { return m_box; }

    float twipsLeft() const { return m_box.left; }

    float twipsTop() const { return m_box.top; }

    void setTwipsLeft(float left);
    void setTwipsTop(float top);

    /// Shows the program's picture `name`; a picture not drawn yet leaves the box showing its background.
    void setPicture(const QString &name);
    /// Shows the same picture as `other`.
    void copyPicture(const PictureBox &other);

    QString pictureName() const { return m_picture.name(); }

    /// Width of the single border in device-independent pixels.
    static constexpr int borderWidth = 1;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    sprites::Box m_box;
    bool m_border;
    QColor m_background;
    artwork::Picture m_picture;
};

/// A filled circle shape: `colour` border and fill, drawn in a box of `diameter` twips.
class CircleShape : public QWidget
{
public:
    CircleShape(QWidget *parent, const char *name, double left, double top, double diameter, QColor colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
};

} // namespace game
