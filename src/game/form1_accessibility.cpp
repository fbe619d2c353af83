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

void Form1::describeControls()
{
    QAccessible::installFactory(pictureBoxInterface); // once: installing it again changes nothing
    accessibility::reportFocusFirst(this);
    m_announcer = new accessibility::Announcer(this);

    Picture4->setAccessibleName(QStringLiteral("Play field"));
    Shape1->setAccessibleName(QStringLiteral("Your ship"));
    Shape1->setAccessibleDescription(
        QStringLiteral("Left and Right arrow keys move it, the Up arrow key shoots"));
    Picture5->setAccessibleName(QStringLiteral("Enemy ship"));
    Picture6->setAccessibleName(QStringLiteral("Earth"));
    RichTextBox1->setAccessibleName(QStringLiteral("Your missile"));
    UfoBeam->setAccessibleName(QStringLiteral("Enemy beam"));

    txtShots->setAccessibleName(QStringLiteral("Shots fired"));
    txtShots->setAccessibleDescription(QStringLiteral("You have 10 shots"));
    txtEnemy->setAccessibleName(QStringLiteral("Hits"));
    txtScore->setAccessibleName(QStringLiteral("Hit percentage"));

    // The boxes count up with each shot and hit. The shots box is set back to 10 as the game ends after
    // an eleventh shot: that is no shot.
    connect(txtShots, &QLineEdit::textChanged, m_announcer, [this, fired = 0](const QString &shots) mutable {
        const int count = shots.toInt();
        if (count > fired)
            m_announcer->say(QStringLiteral("Shot %1.").arg(count));
        fired = count;
    });
    connect(txtEnemy, &QLineEdit::textChanged, m_announcer, [this](const QString &hits) {
        m_announcer->say(
            hits == u"1" ? QStringLiteral("Hit! 1 hit.") : QStringLiteral("Hit! %1 hits.").arg(hits));
    });
}
