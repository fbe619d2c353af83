#include "game/form1.h"

#include "game/picturebox.h"
#include "logic/sprites.h"
#include "logic/vbnumber.h"
#include "module1/module1.h"
#include "platform/controls.h"
#include "platform/host.h"
#include "platform/msgbox.h"
#include "platform/vbtimer.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPointer>

using platform::ArrowKey;

namespace {

// The loaded game window. Cleared as soon as the window closes, before Qt deletes it.
controls::LoadedWindow<Form1> loaded;

void playFire()
{
    if (Module1::GameSoundOption == optionflags::on)
        Module1::PlayFireSound();
}

void playExplosion()
{
    if (Module1::GameSoundOption == optionflags::on)
        Module1::PlayExplosionSound();
}

} // namespace

Form1 *Form1::open()
{
    return loaded.open([] { return new Form1; },
        [](Form1 *window) {
            // A new game starts with the keys as they are now: presses made before it, in the drill or
            // while the last game's end message was up, are not its own.
            platform::host().forgetKeyPresses();
            window->Form_Load();
        });
}

Form1 *Form1::current() { return loaded.get(); }

Form1::Form1()
    : QWidget(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    describeControls();
    connectHandlers();
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Unloading: nothing of the game runs after this; Qt deletes the window once control is back in
    // the event loop.
    stopTimers();
    loaded.unload(this);
    event->accept();
}

void Form1::Form_Load()
{
    tmrUfoBeamShot->setAskedInterval(sprites::beamIntervalMs(Module1::GameSpeedOption));
    Hits = 0;
    Shots = 0;
    // The missile waits at its design left until the ship first moves.
    RichTextBox1->setTwipsTop(sprites::missileLaunchTop);
    RichTextBox1->hide();
}

void Form1::ShowHitPercentage() { txtScore->setText(sprites::hitPercentageText(Hits)); }

void Form1::Timer1_Tick()
{
    auto &host = platform::host();

    // Left is not read while Right is held, so a tap of Left then is not used up.
    bool moved = true;
    if (host.keyPressed(ArrowKey::Right)) {
        Shape1->setTwipsLeft(sprites::steer(Shape1->twipsLeft(), sprites::Steering::Right));
        Shape1->copyPicture(*Picture2);
    } else if (host.keyPressed(ArrowKey::Left)) {
        Shape1->setTwipsLeft(sprites::steer(Shape1->twipsLeft(), sprites::Steering::Left));
        Shape1->copyPicture(*Picture3);
    } else {
        Shape1->copyPicture(*Picture1);
        moved = false;
    }
    const bool missileInFlight = Timer2->isActive();
    if (moved && !missileInFlight) {
        RichTextBox1->setTwipsLeft(sprites::missileLaunchLeft(Shape1->twipsLeft()));
        RichTextBox1->hide();
    }

    if (!host.keyPressed(ArrowKey::Up))
        return;
    if (Shots == sprites::lastShot) {
        txtShots->setText(QStringLiteral("10"));
        //: Message box at the end of the reward game, after the last shot; %1 is the hit percentage as the
        //: game shows it, such as "30%" (0% to 100%). Caption: "Thanks for playing Vortalon". The box wraps;
        //: no fixed room, but keep it to one or two short sentences for a child.
        endGame(tr("Game Over! You hit the spaceship %1 of the time").arg(txtScore->text()));
        return;
    }
    if (missileInFlight)
        return;
    vb::setEnabled(Timer2, true);
    playFire();
    Shots = vb::countUp(Shots);
    txtShots->setText(vb::numberText(Shots));
    ShowHitPercentage();
}

void Form1::Timer2_Tick()
{
    switch (sprites::nextMissileStep(RichTextBox1->box(), Picture5->box())) {
    case sprites::MissileStep::Hit:
        Hits = vb::countUp(Hits);
        txtEnemy->setText(vb::numberText(Hits));
        ShowHitPercentage();
        RichTextBox1->hide();
        RichTextBox1->setTwipsTop(sprites::missileLaunchTop);
        RichTextBox1->setTwipsLeft(sprites::missileLaunchLeft(Shape1->twipsLeft()));
        playExplosion();
        Picture5->hide();
        vb::setEnabled(tmrNewShip, true);
        vb::setEnabled(Timer2, false);
        break;
    case sprites::MissileStep::ReachedTop:
        RichTextBox1->setTwipsTop(sprites::missileLaunchTop);
        RichTextBox1->hide();
        RichTextBox1->setTwipsLeft(sprites::missileLaunchLeft(Shape1->twipsLeft()));
        vb::setEnabled(Timer2, false);
        break;
    case sprites::MissileStep::Climb:
        RichTextBox1->hide();
        RichTextBox1->show();
        RichTextBox1->setTwipsTop(RichTextBox1->twipsTop() - sprites::missileStep);
        break;
    }
}

void Form1::tmrNewShip_Tick()
{
    Picture5->setTwipsLeft(0);
    Picture5->show();
    vb::setEnabled(tmrNewShip, false);
}

void Form1::Timer3_Tick()
{
    if (sprites::patrolRight(Picture5->twipsLeft(), Picture4->box().width) == sprites::PatrolStep::Turn) {
        vb::setEnabled(Timer4, true);
        vb::setEnabled(Timer3, false);
        return;
    }
    Picture5->setTwipsLeft(Picture5->twipsLeft() + sprites::enemyStep);
    UfoBeam->setTwipsLeft(sprites::beamColumn(Picture5->twipsLeft()));
}

void Form1::Timer4_Tick()
{
    if (sprites::patrolLeft(Picture5->twipsLeft()) == sprites::PatrolStep::Turn) {
        vb::setEnabled(Timer3, true);
        vb::setEnabled(Timer4, false);
        return;
    }
    Picture5->setTwipsLeft(Picture5->twipsLeft() - sprites::enemyStep);
    UfoBeam->setTwipsLeft(sprites::beamColumn(Picture5->twipsLeft()));
}

void Form1::tmrUfoBeam_Tick()
{
    // Already on, the beam timer keeps its period: the beam still falls at its own pace.
    vb::setEnabled(tmrUfoBeamShot, true);
}

void Form1::tmrUfoBeamShot_Tick()
{
    switch (
        sprites::nextBeamStep(!Picture5->isHidden(), UfoBeam->box(), Shape1->box(), Picture4->box().height)) {
    case sprites::BeamStep::Stand:
        UfoBeam->hide();
        break;
    case sprites::BeamStep::Destroy:
        Shape1->hide();
        UfoBeam->hide();
        playExplosion();
        //: Message box when the enemy beam hits the player's ship and the reward game ends: the child's ship
        //: blew up, and more practice earns another game. Names the program: use its name as in the drill
        //: window's title. Caption: "Thanks for playing Vortalon". The box wraps; no fixed room.
        endGame(tr("You blew up! Continue to practice your Zorbly Math Flashcards to play Vortalon again!"));
        break;
    case sprites::BeamStep::Restart:
        UfoBeam->hide();
        UfoBeam->setTwipsTop(sprites::beamRestartTop(Picture5->twipsTop()));
        UfoBeam->show();
        break;
    case sprites::BeamStep::Fall:
        UfoBeam->show();
        UfoBeam->setTwipsTop(UfoBeam->twipsTop() + sprites::beamStep);
        break;
    }
}

void Form1::endGame(const QString &text)
{
    // The timers stay off while the message is open, so the game ends once, with one message.
    stopTimers();
    QPointer<Form1> self(this);
    //: Caption (title bar) of both end-of-game message boxes of the reward game. One line in a title bar:
    //: keep it short.
    platform::messageBox(this, tr("Thanks for playing Vortalon"), text);
    // The window may have been closed meanwhile (File > Exit closes every window).
    if (self && loaded.get() == self)
        close();
}

void Form1::stopTimers()
{
    for (vb::Timer *timer : { Timer1, Timer2, tmrNewShip, Timer3, Timer4, tmrUfoBeam, tmrUfoBeamShot })
        vb::setEnabled(timer, false);
}
