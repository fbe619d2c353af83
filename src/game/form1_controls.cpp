// The controls of the game window, built from its control tables. Qt puts the newest sibling on top:
// the stars come first, as shapes lie beneath every picture box, then the sprites from the lowest to the
// topmost, and the score panel's labels before its text boxes.
#include "game/form1.h"
#include "game/picturebox.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/vbtimer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

using controls::black;
using controls::darkRed;
using controls::place;
using controls::silver;
using controls::white;
using game::CircleShape;
using game::PictureBox;

namespace {

// The platform's own colour of a picture box with no colour set.
QColor defaultBack() { return QApplication::palette().color(QPalette::Button); }

QLabel *label(QWidget *client, const char *name, const QString &text, double l, double t, double w, double h)
{
    auto *lbl = place<QLabel>(client, name, l, t, w, h);
    lbl->setText(text);
    lbl->setFont(twips::font(QStringLiteral("Arial"), 9.75, true));
    lbl->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbl->setWordWrap(true);
    controls::setForeColor(lbl, darkRed);
    return lbl;
}

QLineEdit *textBox(
    QWidget *client, const char *name, const QString &text, double l, double t, double w, double h)
{
    auto *box = place<QLineEdit>(client, name, l, t, w, h);
    box->setText(text);
    box->setFont(twips::font(QStringLiteral("Arial"), 12, true));
    box->setAlignment(Qt::AlignCenter);
    return box;
}

} // namespace

void Form1::buildControls()
{
    setObjectName(QStringLiteral("Form1"));
    //: Title of the reward game's window: the game's name, then the program's name with its version as in the
    //: drill window's title. One line in the title bar of a window 460 px wide: keep it short.
    setWindowTitle(tr("Vortalon Reward Game - Zorbly Math Flashcards 1.0"));
    setWindowIcon(artwork::programIcon());
    // Fixed single border with the close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips::toDip(6900), twips::toDip(3000));
    controls::setBackColor(this, silver);

    // The play field. Sprites and stars are placed from its inside top-left corner, within its border.
    Picture4 = new PictureBox(this, "Picture4", { 0, 0, 5000, 3000 }, true, black);
    auto *field = new QWidget(Picture4);
    field->setGeometry(Picture4->rect().adjusted(PictureBox::borderWidth, PictureBox::borderWidth,
        -PictureBox::borderWidth, -PictureBox::borderWidth));

    new CircleShape(field, "Shape2", 360, 1800, 50, white);
    new CircleShape(field, "Shape3", 960, 120, 45, white);
    new CircleShape(field, "Shape4", 1440, 1200, 45, white);
    new CircleShape(field, "Shape5", 2520, 360, 45, white);
    new CircleShape(field, "Shape6", 3120, 1800, 45, white);
    new CircleShape(field, "Shape7", 3840, 1320, 45, white);
    new CircleShape(field, "Shape8", 2280, 2040, 45, white);
    new CircleShape(field, "Shape9", 4680, 2040, 45, white);
    new CircleShape(field, "Shape10", 4440, 240, 45, white);
    new CircleShape(field, "Shape11", 1080, 2280, 45, white);
    new CircleShape(field, "Shape12", 3600, 2760, 45, white);

    // Sprites, lowest first: the beam passes beneath both ships, the missile beneath the ships.
    UfoBeam = new PictureBox(field, "UfoBeam", { 600, 600, 135, 255 }, false, black);
    UfoBeam->setPicture(QStringLiteral("beam"));
    UfoBeam->hide();

    RichTextBox1 = new PictureBox(field, "RichTextBox1", { 2760, 2280, 135, 285 }, true, black);
    RichTextBox1->setPicture(QStringLiteral("missile"));

    Picture2 = new PictureBox(field, "Picture2", { 4200, 1200, 255, 255 }, true, defaultBack());
    Picture2->setPicture(QStringLiteral("fighter"));
    Picture2->hide();

    Picture1 = new PictureBox(field, "Picture1", { 4200, 840, 255, 255 }, true, defaultBack());
    Picture1->setPicture(QStringLiteral("fighter"));
    Picture1->hide();

    Picture3 = new PictureBox(field, "Picture3", { 4200, 1560, 255, 255 }, true, defaultBack());
    Picture3->setPicture(QStringLiteral("fighter-rolled"));
    Picture3->hide();

    Picture6 = new PictureBox(field, "Picture6", { 3600, 0, 495, 375 }, false, black);
    Picture6->setPicture(QStringLiteral("globe"));

    Picture5 = new PictureBox(field, "Picture5", { 240, 480, 735, 375 }, true, black);
    Picture5->setPicture(QStringLiteral("saucer"));

    Shape1 = new PictureBox(field, "Shape1", { 2400, 2280, 735, 735 }, false, defaultBack());
    Shape1->setPicture(QStringLiteral("fighter-lit"));

    // The score panel.
    //: Caption over the shots counter of the reward game: one line of 89 px, Arial 9.75 pt bold.
    Label1 = label(this, "Label1", tr("Shots Fired"), 5400, 240, 1335, 255);
    //: Caption over the hits counter of the reward game, and the screen reader's name of that counter: one
    //: line of 57 px, Arial 9.75 pt bold.
    Label2 = label(this, "Label2", tr("Hits"), 5640, 942, 855, 375);
    //: Caption over the hit percentage of the reward game: two lines of 89 px, Arial 9.75 pt bold, wrapped at
    //: blanks.
    Label3 = label(this, "Label3", tr("Hit Percentage"), 5400, 1764, 1335, 615);
    txtShots = textBox(this, "txtShots", QStringLiteral("0"), 5460, 516, 1215, 405);
    txtEnemy = textBox(this, "txtEnemy", QStringLiteral("0"), 5460, 1338, 1215, 405);
    txtScore = textBox(this, "txtScore", QStringLiteral("0%"), 5460, 2400, 1215, 405);

    // Timers: name, interval asked for in ms, on at load.
    Timer1 = new vb::Timer(this, "Timer1", 1, true);
    Timer2 = new vb::Timer(this, "Timer2", 1, false);
    tmrNewShip = new vb::Timer(this, "tmrNewShip", 1500, false);
    Timer3 = new vb::Timer(this, "Timer3", 1, true);
    Timer4 = new vb::Timer(this, "Timer4", 1, false);
    tmrUfoBeam = new vb::Timer(this, "tmrUfoBeam", 1, true);
    tmrUfoBeamShot = new vb::Timer(this, "tmrUfoBeamShot", 22, false);
}

void Form1::connectHandlers()
{
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Tick);
    connect(Timer2, &QTimer::timeout, this, &Form1::Timer2_Tick);
    connect(tmrNewShip, &QTimer::timeout, this, &Form1::tmrNewShip_Tick);
    connect(Timer3, &QTimer::timeout, this, &Form1::Timer3_Tick);
    connect(Timer4, &QTimer::timeout, this, &Form1::Timer4_Tick);
    connect(tmrUfoBeam, &QTimer::timeout, this, &Form1::tmrUfoBeam_Tick);
    connect(tmrUfoBeamShot, &QTimer::timeout, this, &Form1::tmrUfoBeamShot_Tick);
}
