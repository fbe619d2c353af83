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

    Picture4->setAccessibleName(tr("Play field"));
    Shape1->setAccessibleName(tr("Your ship"));
    Shape1->setAccessibleDescription(tr("Left and Right arrow keys move it, the Up arrow key shoots"));
    Picture5->setAccessibleName(tr("Enemy ship"));
    Picture6->setAccessibleName(tr("Earth"));
    RichTextBox1->setAccessibleName(tr("Your missile"));
    UfoBeam->setAccessibleName(tr("Enemy beam"));

    txtShots->setAccessibleName(tr("Shots fired"));
    txtShots->setAccessibleDescription(tr("You have 10 shots"));
    txtEnemy->setAccessibleName(tr("Hits"));
    txtScore->setAccessibleName(tr("Hit percentage"));

    // The boxes count up with each shot and hit. The shots box is set back to 10 as the game ends after
    // an eleventh shot: that is no shot.
    connect(txtShots, &QLineEdit::textChanged, m_announcer, [this, fired = 0](const QString &shots) mutable {
        const int count = shots.toInt();
        if (count > fired)
            //: Spoken by the screen reader at each shot; %1 counts from 1 to 10.
            m_announcer->say(tr("Shot %1.").arg(count));
        fired = count;
    });
    connect(txtEnemy, &QLineEdit::textChanged, m_announcer, [this](const QString &hits) {
        //: Spoken by the screen reader at a hit; %n is the number of hits so far, 2 to 10.
        m_announcer->say(hits == u"1" ? tr("Hit! 1 hit.") : tr("Hit! %n hits.", nullptr, hits.toInt()));
    });
}
