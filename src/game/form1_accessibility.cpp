// What a screen reader says about the game window: the window is a frame, the score boxes are named by
// their labels' words and read with their numbers, the play field with the ships, missile and beam on it
// are pictures, and every shot and hit is spoken as the score boxes count it.
#include "game/form1.h"
#include "game/picturebox.h"
#include "platform/accessibility.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

// The game's picture boxes are plain widgets to Qt: the play field, which holds the others, is a canvas
// and every other box a picture.
QAccessibleInterface *pictureBoxInterface(const QString &className, QObject *object)
{
    if (className != QLatin1String(game::PictureBox::staticMetaObject.className()) || !object->isWidgetType())
        return nullptr;
    auto *box = static_cast<QWidget *>(object);
    const bool holdsOthers = !box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty();
    return new QAccessibleWidget(box, holdsOthers ? QAccessible::Canvas : QAccessible::Graphic);
}

} // namespace

void Form1::setUpScreenReaders() { QAccessible::installFactory(pictureBoxInterface); }

void Form1::describeControls()
{
    accessibility::reportFocusFirst(this);
    m_announcer = new accessibility::Announcer(this);

    //: Screen reader: name of the reward game's black play field, which holds the ships, the stars and the
    //: beam. Not shown on screen; no limit.
    Picture4->setAccessibleName(tr("Play field"));
    //: Screen reader: name of the player's ship at the bottom of the play field. Not shown on screen; no
    //: limit.
    Shape1->setAccessibleName(tr("Your ship"));
    //: Screen reader: description of the player's ship ("it" is the ship). Name the arrow keys as your
    //: keyboards label them. Not shown on screen; no limit.
    Shape1->setAccessibleDescription(tr("Left and Right arrow keys move it, the Up arrow key shoots"));
    //: Screen reader: name of the enemy flying saucer that patrols the top of the play field. Not shown on
    //: screen; no limit.
    Picture5->setAccessibleName(tr("Enemy ship"));
    //: Screen reader: name of the small picture of the Earth at the top edge of the play field (a
    //: decoration). Not shown on screen; no limit.
    Picture6->setAccessibleName(tr("Earth"));
    //: Screen reader: name of the player's missile. Not shown on screen; no limit.
    RichTextBox1->setAccessibleName(tr("Your missile"));
    //: Screen reader: name of the beam the enemy saucer drops on the player's ship. Not shown on screen; no
    //: limit.
    UfoBeam->setAccessibleName(tr("Enemy beam"));

    //: Screen reader: name of the box that counts the shots, under the caption "Shots Fired": use the
    //: caption's words. Not shown on screen; no limit.
    txtShots->setAccessibleName(tr("Shots fired"));
    //: Screen reader: description of the shots box. Not shown on screen; no limit.
    txtShots->setAccessibleDescription(tr("You have 10 shots"));
    //: Caption over the hits counter of the reward game, and the screen reader's name of that counter: one
    //: line of 57 px, Arial 9.75 pt bold.
    txtEnemy->setAccessibleName(tr("Hits"));
    //: Screen reader: name of the hit-percentage box, under the caption "Hit Percentage": use the caption's
    //: words. Not shown on screen; no limit.
    txtScore->setAccessibleName(tr("Hit percentage"));

    // The boxes count up with each shot and hit. The shots box is set back to 10 as the game ends after
    // an eleventh shot: that is no shot.
    connect(txtShots, &QLineEdit::textChanged, m_announcer, [this, fired = 0](const QString &shots) mutable {
        const int count = shots.toInt();
        if (count > fired) {
            //: Spoken by the screen reader at each shot of the reward game; %1 counts the shots, 1 to 10 (11
            //: for the extra shot that ends the game). Not shown on screen; no limit.
            m_announcer->say(tr("Shot %1.").arg(count));
        }
        fired = count;
    });
    connect(txtEnemy, &QLineEdit::textChanged, m_announcer, [this](const QString &hits) {
        if (hits == u"1") {
            //: Spoken by the screen reader at the first hit of a game; the count, 1, is written out in the
            //: text. Not shown on screen; no limit.
            m_announcer->say(tr("Hit! 1 hit."));
        } else {
            //: Spoken by the screen reader at each further hit; %n is the number of hits so far, 2 to 10 (11
            //: in a rare case). Give every plural form your language needs. Not shown on screen; no limit.
            m_announcer->say(tr("Hit! %n hits.", nullptr, hits.toInt()));
        }
    });
}
