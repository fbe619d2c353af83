/*
 * Qt Test suite for the game window Form1. Each test gets a freshly opened window from init() and
 * drives it by firing its timers' timeout signals directly, so the game advances one step per call
 * and never waits on real time. RecordingHost stands in for the keyboard and the sound player, and
 * MessageBoxWatcher records each message box the window shows and, unless told otherwise, closes
 * it. The Module1 option globals, the host and the watcher outlive single tests, so init() resets
 * them and cleanup() closes every window before the next test.
 */
#include "drilltest.h"
#include "fakehost.h"
#include "game/form1.h"
#include "game/picturebox.h"
#include "logic/twips.h"
#include "messageboxwatcher.h"
#include "module1/module1.h"
#include "platform/vbtimer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <chrono>
#include <thread>

using platform::ArrowKey;
using namespace std::chrono_literals;

namespace {

// The host records the paths of the sounds it is asked to play; tests compare host.sounds against
// these two.
const QString fireSound = QStringLiteral("/opt/zorbly/fire.wav");
const QString explosionSound = QStringLiteral("/opt/zorbly/explosion.wav");
// Caption of both end-of-game boxes: the game-over box and the one with the blewUp text that shows
// when the beam destroys the ship.
const QString endCaption = QStringLiteral("Thanks for playing Vortalon");
const QString blewUp
    = QStringLiteral("You blew up! Continue to practice your Zorbly Math Flashcards to play Vortalon again!");

// Object names of every timer the window owns; anyTimerOn() and
// closeBoxUnloadsAndReopeningStartsFresh check only the timers listed here.
const char *const allTimers[]
    = { "Timer1", "Timer2", "tmrNewShip", "Timer3", "Timer4", "tmrUfoBeam", "tmrUfoBeamShot" };

/// A FakeHost that also keeps every key query in order, to show which keys a tick reads.
class RecordingHost : public FakeHost
{
public:
    // Each key passed to keyPressed, in call order; init() clears it, and steering compares it to
    // show which keys a Timer1 tick reads and in what order.
    QList<ArrowKey> queries;

    // Records the key first and then answers as FakeHost would, so the recording never changes the
    // result a tick sees.
    bool keyPressed(ArrowKey key) override
    {
        queries << key;
        return FakeHost::keyPressed(key);
    }
};

} // namespace

// One window test class whose slots Qt Test runs in declaration order, each between init() and
// cleanup(); the helpers address controls by object name, read positions in twips, and step timers
// by hand.
class TestForm1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void windowLook();
    void layout_data();
    void layout();
    void spritesStackInTheGivenOrder();
    void loadState();
    void timersAtLoad_data();
    void timersAtLoad();
    void beamIntervalFollowsSpeedAtLoad_data();
    void beamIntervalFollowsSpeedAtLoad();

    void patrolTurnsAtBothEnds();
    void beamDropsFrom600ThenFrom680();
    void beamTimerSwitchedOnAgainKeepsItsPeriod();
    void beamDestroysShip();
    void beamHitsOnShipEdges_data();
    void beamHitsOnShipEdges();
    void hiddenEnemyHoldsTheBeam();

    void steering_data();
    void steering();
    void shipLeavesTheFieldAndComesBack();
    void missileKeepsCourseWhileShipMoves();
    void shotWithMoveStartsFromMovedPlace();
    void missileClimbsFiftyFiveStepsToTheTop();
    void missileHitsOnEnemyEdges_data();
    void missileHitsOnEnemyEdges();
    void hitHidesEnemyUntilNewShip();
    void hitOnHiddenShipCounts();
    void newShipGoesOnInItsPatrolDirection_data();
    void newShipGoesOnInItsPatrolDirection();
    void hitPercentageShown_data();
    void hitPercentageShown();
    void eleventhShotThenGameOverWithTen();
    void gameOverQuotesTheScoreBox_data();
    void gameOverQuotesTheScoreBox();
    void soundsFollowTheOptionOfTheMoment_data();
    void soundsFollowTheOptionOfTheMoment();

    void openingAnOpenWindowChangesNothing();
    void closeBoxUnloadsAndReopeningStartsFresh();
    void closedWhileEndMessageIsOpen_data();
    void closedWhileEndMessageIsOpen();

private:
    QWidget *control(const char *name) const;
    vb::Timer *timer(const char *name) const;
    QString text(const char *name) const;
    float left(const char *name) const;
    float top(const char *name) const;
    bool shown(const char *name) const;
    QString picture(const char *name) const;
    void place(const char *name, float left, float top);
    void tick(const char *timerName, int times = 1);
    bool anyTimerOn() const;
    /// Presses Up for one tick of Timer1: a shot, when no missile flies.
    void fire();
    /// Fires and lets the missile fly until its flight ends.
    void shoot();
    /// Puts the enemy ship where the next missile meets it, then shoots.
    void shootAndHit();
    /// Closes the window if it is open and lets Qt delete it.
    void unload();

    // Shared by every test and never recreated; init() empties its keys, sounds and queries.
    RecordingHost host;
    // autoClose and onShown are reset in init(), since an onShown lambda from an earlier test
    // would capture locals that no longer exist.
    MessageBoxWatcher watcher;
    // A QPointer turns null once Qt deletes the window, which is how tests see that the window
    // unloaded and how tick() stops.
    QPointer<Form1> form;
};

// Both options are globals set back to 1 before the window opens: the speed option is read at load
// and the sound option when a sound is due, so a value left by an earlier test would change timer
// intervals or silence sounds.
void TestForm1::init()
{
    Module1::GameSoundOption = 1;
    Module1::GameSpeedOption = 1;
    host.keys = {};
    host.sounds.clear();
    host.queries.clear();
    watcher.boxes.clear();
    watcher.onShown = nullptr;
    // With autoClose on, a box closes by itself and the tick that showed it returns;
    // closedWhileEndMessageIsOpen is the only test that turns it off.
    watcher.autoClose = true;
    form = Form1::open();
    QVERIFY(form);
}

// drilltest::closeOtherWindows closes the window if a test left it open, along with any box still
// up, so nothing carries into the next test.
void TestForm1::cleanup() { unload(); }

QWidget *TestForm1::control(const char *name) const { return windowtest::child<QWidget>(form, name); }

// Finds the QTimer child by object name and downcasts it; the result is null if no child has that
// name or it is not a vb::Timer, and callers dereference it, so names must match allTimers.
vb::Timer *TestForm1::timer(const char *name) const
{
    return dynamic_cast<vb::Timer *>(form->findChild<QTimer *>(QLatin1String(name)));
}

QString TestForm1::text(const char *name) const { return windowtest::text(form, name); }

// Positions are read from the twipsLeft and twipsTop properties, the twips the game logic works
// in, rather than from pixel geometry; floats, because centres fall on halves such as 67.5.
float TestForm1::left(const char *name) const { return control(name)->property("twipsLeft").toFloat(); }

float TestForm1::top(const char *name) const { return control(name)->property("twipsTop").toFloat(); }

// A control counts as shown when windowtest::hidden says it is not hidden.
bool TestForm1::shown(const char *name) const { return !windowtest::hidden(form, name); }

QString TestForm1::picture(const char *name) const
{
    return control(name)->property("pictureName").toString();
}

// Writes both twips properties, so a test can set a sprite anywhere, including on an exact edge of
// a hit box.
void TestForm1::place(const char *name, float newLeft, float newTop)
{
    control(name)->setProperty("twipsLeft", newLeft);
    control(name)->setProperty("twipsTop", newTop);
}

// invokeMethod emits timeout synchronously, so each call is one handler run. The loop re-checks
// form and isActive before each tick: a tick that stops its own timer or unloads the window ends
// the loop early, e.g. tick("Timer2", 100) stops once the missile's flight ends.
void TestForm1::tick(const char *timerName, int times)
{
    // As the platform does: a timer ticks only while it is on, and not at all once the window is gone.
    for (int i = 0; i < times && form && timer(timerName)->isActive(); ++i)
        QMetaObject::invokeMethod(timer(timerName), "timeout");
}

// Used inside watcher.onShown callbacks, to check that the game stopped every timer before its box
// showed.
bool TestForm1::anyTimerOn() const
{
    for (const char *name : allTimers)
        if (timer(name)->isActive())
            return true;
    return false;
}

// Up is released after the one tick, so later Timer1 ticks in the same test do not fire again.
void TestForm1::fire()
{
    host.setKey(ArrowKey::Up, true);
    tick("Timer1");
    host.setKey(ArrowKey::Up, false);
}

// Ticks Timer2 until it switches off, with a cap of 100 ticks so a missile that never stops cannot
// hang the test.
void TestForm1::shoot()
{
    fire();
    for (int i = 0; i < 100 && timer("Timer2")->isActive(); ++i)
        tick("Timer2");
    // A flight is at most 55 ticks long: one that goes on has missed its stop.
    QVERIFY2(!form || !timer("Timer2")->isActive(), "the missile still flies after 100 ticks");
}

// Example: missile left L, width 135, so its centre is at L + 67.5; the enemy ship, 735 wide,
// placed at L − 200 spans L − 200 to L + 535 and covers that centre. The missile waits at
// RichTextBox1's left, so this must run before the shot.
void TestForm1::shootAndHit()
{
    // The missile's centre is its left + 67.5; an enemy ship 200 to its left covers it.
    control("Picture5")->setProperty("twipsLeft", left("RichTextBox1") - 200);
    shoot();
}

// Safe to call when the window is already gone, as cleanup() does after tests that end the game.
void TestForm1::unload() { drilltest::closeOtherWindows(); }

// 460 x 200 pixels is the 6900 x 3000 twips client area at 15 twips a pixel; equal minimum and
// maximum sizes make it fixed.
void TestForm1::windowLook()
{
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Vortalon Reward Game - Zorbly Math Flashcards 1.0"));
    QVERIFY(form->isWindow());
    QVERIFY(!form->parentWidget());
    QVERIFY(form->isVisible());
    QVERIFY(!form->isModal());
    QVERIFY(form->testAttribute(Qt::WA_DeleteOnClose));
    // Client area 6900 x 3000 twips, not resizable, only the close box.
    QCOMPARE(form->size(), QSize(460, 200));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(form->palette().color(QPalette::Window), QColor(192, 192, 192));
    QVERIFY(form->autoFillBackground());

    auto *label3 = form->findChild<QLabel *>(QStringLiteral("Label3"));
    QCOMPARE(label3->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    QCOMPARE(label3->font().family(), QStringLiteral("Arial"));
    QVERIFY(label3->font().bold());
    QVERIFY(label3->wordWrap());
    QVERIFY(label3->alignment().testFlag(Qt::AlignHCenter));
    auto *score = form->findChild<QLineEdit *>(QStringLiteral("txtScore"));
    // 12 points at 96 dots an inch is 12 × 96 / 72 = 16 pixels.
    QCOMPARE(score->font().pixelSize(), 16); // 12 points
    QVERIFY(score->font().bold());
    QCOMPARE(score->alignment(), Qt::Alignment(Qt::AlignCenter));
    QVERIFY(!score->isReadOnly());
}

// One row per control: name, left, top, width and height in twips, whether it lives inside the
// play field Picture4, and whether it is visible right after load.
void TestForm1::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips"); // left, top, width, height
    QTest::addColumn<bool>("inField");
    QTest::addColumn<bool>("visible");
    // Each data row is named after its control, so a failure names the control.
    auto row = [](const char *name, int l, int t, int w, int h, bool inField, bool visible) {
        QTest::addRow("%s", name) << QString::fromLatin1(name) << QRect(l, t, w, h) << inField << visible;
    };
    row("Picture4", 0, 0, 5000, 3000, false, true);
    row("Shape1", 2400, 2280, 735, 735, true, true);
    row("Picture5", 240, 480, 735, 375, true, true);
    row("Picture6", 3600, 0, 495, 375, true, true);
    row("Picture1", 4200, 840, 255, 255, true, false);
    row("Picture2", 4200, 1200, 255, 255, true, false);
    row("Picture3", 4200, 1560, 255, 255, true, false);
    row("RichTextBox1", 2760, 2200, 135, 285, true, false); // the load step raises it from 2280
    row("UfoBeam", 600, 600, 135, 255, true, false);
    row("Shape2", 360, 1800, 50, 50, true, true);
    row("Shape3", 960, 120, 45, 45, true, true);
    row("Shape4", 1440, 1200, 45, 45, true, true);
    row("Shape5", 2520, 360, 45, 45, true, true);
    row("Shape6", 3120, 1800, 45, 45, true, true);
    row("Shape7", 3840, 1320, 45, 45, true, true);
    row("Shape8", 2280, 2040, 45, 45, true, true);
    row("Shape9", 4680, 2040, 45, 45, true, true);
    row("Shape10", 4440, 240, 45, 45, true, true);
    row("Shape11", 1080, 2280, 45, 45, true, true);
    row("Shape12", 3600, 2760, 45, 45, true, true);
    row("Label1", 5400, 240, 1335, 255, false, true);
    row("txtShots", 5460, 516, 1215, 405, false, true);
    row("Label2", 5640, 942, 855, 375, false, true);
    row("txtEnemy", 5460, 1338, 1215, 405, false, true);
    row("Label3", 5400, 1764, 1335, 615, false, true);
    row("txtScore", 5460, 2400, 1215, 405, false, true);
}

// twips::rect turns the expected twips into the pixel rectangle the widget should have. Field
// controls sit on an inner widget inset by the border on every side, so their twips count from
// inside the border, not from Picture4's outer corner.
void TestForm1::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(bool, inField);
    QFETCH(bool, visible);
    auto *w = form->findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(w->geometry(), twips::rect(twips.left(), twips.top(), twips.width(), twips.height()));
    QCOMPARE(w->isVisible(), visible);
    // Sprites and stars are placed from the inside top-left corner of the play field, within its border.
    auto *field = form->findChild<QWidget *>(QStringLiteral("Picture4"));
    const int border = game::PictureBox::borderWidth;
    if (inField) {
        QCOMPARE(w->parentWidget()->parentWidget(), field);
        QCOMPARE(w->parentWidget()->geometry(), field->rect().adjusted(border, border, -border, -border));
    } else {
        QCOMPARE(w->parentWidget(), form.data());
    }
    // Only controls carrying the twips properties are checked for them; the labels and text boxes
    // beside the field have none.
    if (w->property("twipsLeft").isValid()) {
        QCOMPARE(left(name.toLatin1()), float(twips.left()));
        QCOMPARE(top(name.toLatin1()), float(twips.top()));
    }
}

// Qt paints later siblings over earlier ones, so the order of the inner widget's children is the
// stacking order, bottom first.
void TestForm1::spritesStackInTheGivenOrder()
{
    // Bottom first: the stars, then the sprites from the beam up to the player's ship.
    const QStringList expected { QStringLiteral("Shape2"), QStringLiteral("Shape3"), QStringLiteral("Shape4"),
        QStringLiteral("Shape5"), QStringLiteral("Shape6"), QStringLiteral("Shape7"),
        QStringLiteral("Shape8"), QStringLiteral("Shape9"), QStringLiteral("Shape10"),
        QStringLiteral("Shape11"), QStringLiteral("Shape12"), QStringLiteral("UfoBeam"),
        QStringLiteral("RichTextBox1"), QStringLiteral("Picture2"), QStringLiteral("Picture1"),
        QStringLiteral("Picture3"), QStringLiteral("Picture6"), QStringLiteral("Picture5"),
        QStringLiteral("Shape1") };
    QStringList order;
    // children() also holds non-widget objects, which the type check leaves out of the comparison.
    for (QObject *child : control("Shape1")->parentWidget()->children())
        if (child->isWidgetType())
            order << child->objectName();
    QCOMPARE(order, expected);
}

// Load fills the counters with 0 and 0%, assigns each sprite its image name, plays no sound and
// shows no box; Form1::current() then returns the window just opened.
void TestForm1::loadState()
{
    QCOMPARE(text("txtShots"), QStringLiteral("0"));
    QCOMPARE(text("txtEnemy"), QStringLiteral("0"));
    QCOMPARE(text("txtScore"), QStringLiteral("0%"));
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Shots Fired"));
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("Hits"));
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("Label3"))->text(), QStringLiteral("Hit Percentage"));
    QCOMPARE(picture("Shape1"), QStringLiteral("fighter-lit"));
    QCOMPARE(picture("Picture1"), QStringLiteral("fighter"));
    QCOMPARE(picture("Picture2"), QStringLiteral("fighter"));
    QCOMPARE(picture("Picture3"), QStringLiteral("fighter-rolled"));
    QCOMPARE(picture("Picture5"), QStringLiteral("saucer"));
    QCOMPARE(picture("Picture6"), QStringLiteral("globe"));
    QCOMPARE(picture("RichTextBox1"), QStringLiteral("missile"));
    QCOMPARE(picture("UfoBeam"), QStringLiteral("beam"));
    QVERIFY(host.sounds.isEmpty());
    QVERIFY(watcher.boxes.isEmpty());
    QCOMPARE(Form1::current(), form.data());
}

// asked is the interval the window asked for, waits the interval the timer really runs at; a 1 ms
// request runs at 10 ms. The beam shot row holds the period for speed option 1, set in init().
void TestForm1::timersAtLoad_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("waits"); // ms: nothing ticks faster than every 10 ms
    QTest::addColumn<bool>("on");
    QTest::addRow("Timer1") << QStringLiteral("Timer1") << 1 << 10 << true;
    QTest::addRow("Timer2") << QStringLiteral("Timer2") << 1 << 10 << false;
    QTest::addRow("tmrNewShip") << QStringLiteral("tmrNewShip") << 1500 << 1500 << false;
    QTest::addRow("Timer3") << QStringLiteral("Timer3") << 1 << 10 << true;
    QTest::addRow("Timer4") << QStringLiteral("Timer4") << 1 << 10 << false;
    QTest::addRow("tmrUfoBeam") << QStringLiteral("tmrUfoBeam") << 1 << 10 << true;
    QTest::addRow("tmrUfoBeamShot, slow") << QStringLiteral("tmrUfoBeamShot") << 50 << 50 << false;
}

// Each timer is a child of the window, so it is deleted with it.
void TestForm1::timersAtLoad()
{
    QFETCH(QString, name);
    QFETCH(int, asked);
    QFETCH(int, waits);
    QFETCH(bool, on);
    vb::Timer *t = timer(name.toLatin1());
    QVERIFY(t);
    QCOMPARE(t->askedInterval(), asked);
    QCOMPARE(t->interval(), waits);
    QCOMPARE(t->isActive(), on);
    QCOMPARE(t->parent(), form.data());
}

void TestForm1::beamIntervalFollowsSpeedAtLoad_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("ms");
    // One speed shows the wiring; every speed's interval is the pure rule's table.
    QTest::addRow("medium") << 3 << 35;
}

// The window is reopened so the speed set here is the one read at load. The option is then changed
// (to 1 when speed is 2, otherwise 2, so it always differs) and both beam timers ticked: the
// interval must still be the one from load.
void TestForm1::beamIntervalFollowsSpeedAtLoad()
{
    QFETCH(int, speed);
    QFETCH(int, ms);
    unload();
    Module1::GameSpeedOption = static_cast<std::int16_t>(speed);
    form = Form1::open();
    QCOMPARE(timer("tmrUfoBeamShot")->askedInterval(), ms);
    QCOMPARE(timer("tmrUfoBeamShot")->interval(), ms);
    QVERIFY(!timer("tmrUfoBeamShot")->isActive());
    // The option is read once, at load.
    Module1::GameSpeedOption = speed == 2 ? 1 : 2;
    tick("tmrUfoBeam");
    tick("tmrUfoBeamShot");
    QCOMPARE(timer("tmrUfoBeamShot")->askedInterval(), ms);
}

// Example: 421 steps of 10 take the enemy from 240 to 240 + 4210 = 4450, the beam's column staying
// 240 to its right. The next tick turns: nothing moves, Timer3 stops and Timer4 starts.
void TestForm1::patrolTurnsAtBothEnds()
{
    // Right from 240 to 4450 in 421 steps, the beam's column following.
    for (int i = 1; i <= 421; ++i) {
        tick("Timer3");
        QCOMPARE(left("Picture5"), float(240 + 10 * i));
        QCOMPARE(left("UfoBeam"), float(240 + 10 * i + 240));
    }
    QVERIFY(timer("Timer3")->isActive());
    tick("Timer3"); // the turning tick: nothing moves
    QCOMPARE(left("Picture5"), 4450.0f);
    QCOMPARE(left("UfoBeam"), 4690.0f);
    QCOMPARE(top("Picture5"), 480.0f);
    QVERIFY(timer("Timer4")->isActive());
    QVERIFY(!timer("Timer3")->isActive());

    // 445 steps of 10 bring it from 4450 to 0; the next Timer4 tick turns back, and Timer3's first
    // step gives 10.
    for (int i = 1; i <= 445; ++i) {
        tick("Timer4");
        QCOMPARE(left("Picture5"), float(4450 - 10 * i));
        QCOMPARE(left("UfoBeam"), float(4450 - 10 * i + 240));
    }
    QVERIFY(timer("Timer4")->isActive());
    tick("Timer4");
    QCOMPARE(left("Picture5"), 0.0f);
    QCOMPARE(left("UfoBeam"), 240.0f);
    QVERIFY(timer("Timer3")->isActive());
    QVERIFY(!timer("Timer4")->isActive());
    tick("Timer3");
    QCOMPARE(left("Picture5"), 10.0f);
}

// tmrUfoBeam switches the shot timer on; the drop does not start until then.
void TestForm1::beamDropsFrom600ThenFrom680()
{
    tick("tmrUfoBeam");
    QVERIFY(timer("tmrUfoBeamShot")->isActive());
    // The first drop: 600 to 3000 in 30 steps, shown from the first step.
    for (int i = 1; i <= 30; ++i) {
        tick("tmrUfoBeamShot");
        QVERIFY(shown("UfoBeam"));
        QCOMPARE(top("UfoBeam"), float(600 + 80 * i));
    }
    // The new drop starts at the enemy ship's top 480 plus 200 = 680; 29 steps of 80 then reach
    // 680 + 2320 = 3000 again.
    tick("tmrUfoBeamShot"); // at the bottom: a new drop 200 below the enemy ship's top
    QCOMPARE(top("UfoBeam"), 680.0f);
    QVERIFY(shown("UfoBeam"));
    for (int i = 1; i <= 29; ++i) {
        tick("tmrUfoBeamShot");
        QCOMPARE(top("UfoBeam"), float(680 + 80 * i));
    }
    QCOMPARE(top("UfoBeam"), 3000.0f);
    tick("tmrUfoBeamShot");
    QCOMPARE(top("UfoBeam"), 680.0f);
    QCOMPARE(left("UfoBeam"), 600.0f); // the column moves only with the patrol
    QVERIFY(watcher.boxes.isEmpty());
}

// Example: after 30 ms of a 50 ms period about 20 ms remain; 21 leaves one millisecond of
// rounding. A restarted timer would report nearly 50.
void TestForm1::beamTimerSwitchedOnAgainKeepsItsPeriod()
{
    tick("tmrUfoBeam");
    QVERIFY(timer("tmrUfoBeamShot")->isActive());
    // Time passes within the beam's 50 ms period; switched on again, the timer keeps counting down.
    // (A restarted period would stand at 50 ms again.)
    std::this_thread::sleep_for(30ms);
    tick("tmrUfoBeam");
    QVERIFY(timer("tmrUfoBeamShot")->isActive());
    QCOMPARE_LE(timer("tmrUfoBeamShot")->remainingTime(), 21);
}

// Example: the ship at left 400 spans 400 to 1135, and the beam's centre, 600 + 135 / 2 = 667.5,
// lies in that column.
void TestForm1::beamDestroysShip()
{
    // The player's ship under the beam's column: the beam's centre is at left 667.5.
    place("Shape1", 400, 2280);
    tick("tmrUfoBeam");
    bool shipShown = true, beamShown = true, timersOn = true;
    QString shotsBox;
    QStringList soundsAtBox;
    // Runs while the box is up, so it records the state the player sees then; autoClose then
    // closes the box and the tick returns.
    watcher.onShown = [&](QMessageBox *) {
        shipShown = shown("Shape1");
        beamShown = shown("UfoBeam");
        timersOn = anyTimerOn();
        soundsAtBox = host.sounds;
    };
    // 600 + 20 steps of 80 is 2200: the centre (2327.5) then lies in the ship's box.
    tick("tmrUfoBeamShot", 20);
    QCOMPARE(top("UfoBeam"), 2200.0f);
    QVERIFY(watcher.boxes.isEmpty());
    tick("tmrUfoBeamShot");
    QCOMPARE(watcher.boxes.size(), 1);
    QCOMPARE(watcher.boxes[0].caption, endCaption);
    QCOMPARE(watcher.boxes[0].text, blewUp);
    QCOMPARE(watcher.boxes[0].icon, QMessageBox::NoIcon);
    QCOMPARE(watcher.boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!shipShown);
    QVERIFY(!beamShown);
    QVERIFY(!timersOn);
    QCOMPARE(soundsAtBox, QStringList { explosionSound });
    // Once the box is dismissed the window unloads.
    QCOMPARE(Form1::current(), nullptr);
    // Lets Qt delete the window closed with WA_DeleteOnClose, so the QPointer turns null.
    drilltest::deleteClosedWindows();
    QVERIFY(!form);
    QCOMPARE(watcher.boxes.size(), 1);
}

void TestForm1::beamHitsOnShipEdges_data()
{
    // The beam is 135 x 255 twips, so placing its top-left at (x − 67.5, y − 127.5) puts its
    // centre exactly at (x, y).
    QTest::addColumn<float>("x"); // the beam's centre
    QTest::addColumn<float>("y");
    QTest::addColumn<bool>("destroys");
    // The ship's box: x 2400 to 3135, y 2280 to 3015. A hit and a miss show the window's boxes and the
    // beam's centre wired to the rule; the edges are the pure rule's table.
    QTest::addRow("top-left corner") << 2400.0f << 2280.0f << true;
    // A quarter twip left of the box's edge at 2400, still a miss.
    QTest::addRow("just left") << 2399.75f << 2500.0f << false;
}

void TestForm1::beamHitsOnShipEdges()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(bool, destroys);
    // Switches the shot timer on; otherwise tick() would skip the inactive tmrUfoBeamShot and the
    // row would pass without testing anything.
    tick("tmrUfoBeam");
    place("UfoBeam", x - 67.5f, y - 127.5f);
    tick("tmrUfoBeamShot");
    QCOMPARE(watcher.boxes.size(), destroys ? 1 : 0);
    // A destroying hit also unloads the window once its box closes.
    QCOMPARE(Form1::current() == nullptr, destroys);
}

// Example: three beam steps give 600 + 3 × 80 = 840 before the enemy ship is hit and hidden.
void TestForm1::hiddenEnemyHoldsTheBeam()
{
    tick("tmrUfoBeam");
    tick("tmrUfoBeamShot", 3);
    QCOMPARE(top("UfoBeam"), 840.0f);
    shootAndHit();
    QVERIFY(!shown("Picture5"));
    // The beam over the ship: it would destroy it if the enemy ship were shown.
    place("UfoBeam", 2600, 2400);
    tick("tmrUfoBeamShot", 3);
    QVERIFY(!shown("UfoBeam"));
    QCOMPARE(top("UfoBeam"), 2400.0f);
    QVERIFY(watcher.boxes.isEmpty());
    // The patrol goes on unseen and carries the beam's column.
    tick("Timer3");
    QCOMPARE(left("UfoBeam"), left("Picture5") + 240);
    // A new ship: the beam goes on from the height it stopped at.
    place("UfoBeam", 600, 2400);
    tick("tmrNewShip");
    tick("tmrUfoBeamShot");
    QVERIFY(shown("UfoBeam"));
    QCOMPARE(top("UfoBeam"), 2480.0f);
}

void TestForm1::steering_data()
{
    // right and leftKey are the arrow keys held for the tick; shipLeft and image the expected
    // result; queries the keys the tick reads, in order.
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("leftKey");
    QTest::addColumn<float>("shipLeft");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QList<ArrowKey>>("queries");
    const QString straight = QStringLiteral("fighter"); // Picture1 and Picture2 hold the same image
    QTest::addRow("right") << true << false << 2430.0f << straight
                           << QList<ArrowKey> { ArrowKey::Right, ArrowKey::Up };
    QTest::addRow("left") << false << true << 2370.0f << QStringLiteral("fighter-rolled")
                          << QList<ArrowKey> { ArrowKey::Right, ArrowKey::Left, ArrowKey::Up };
    // When Right is held Left is never read, so Right wins; Up is read last in every row.
    QTest::addRow("both: right wins, left not read")
        << true << true << 2430.0f << straight << QList<ArrowKey> { ArrowKey::Right, ArrowKey::Up };
    QTest::addRow("none: stays, straight image")
        << false << false << 2400.0f << straight
        << QList<ArrowKey> { ArrowKey::Right, ArrowKey::Left, ArrowKey::Up };
}

// A steering step is 30 twips: 2400 becomes 2430 or 2370.
void TestForm1::steering()
{
    QFETCH(bool, right);
    QFETCH(bool, leftKey);
    QFETCH(float, shipLeft);
    QFETCH(QString, image);
    QFETCH(QList<ArrowKey>, queries);
    host.setKey(ArrowKey::Right, right);
    host.setKey(ArrowKey::Left, leftKey);
    tick("Timer1");
    QCOMPARE(host.queries, queries);
    QCOMPARE(left("Shape1"), shipLeft);
    QCOMPARE(top("Shape1"), 2280.0f);
    QCOMPARE(picture("Shape1"), image);
    // A move takes the waiting missile along; no move leaves it at its design left.
    QCOMPARE(left("RichTextBox1"), shipLeft == 2400.0f ? 2760.0f : shipLeft + 450);
    QCOMPARE(top("RichTextBox1"), 2200.0f);
    QVERIFY(!shown("RichTextBox1"));
}

// The field has no bounds for the ship. Example: 150 steps of −30 give 2400 − 4500 = −2100
// (missile −1650), then 250 of +30 give 5400, past the field's right edge, then 100 of −30 give
// 2400.
void TestForm1::shipLeavesTheFieldAndComesBack()
{
    host.setKey(ArrowKey::Left, true);
    tick("Timer1", 150);
    QCOMPARE(left("Shape1"), -2100.0f);
    QVERIFY(control("Shape1")->geometry().right() < 0); // out of sight
    QCOMPARE(left("RichTextBox1"), -1650.0f);
    host.setKey(ArrowKey::Left, false);
    host.setKey(ArrowKey::Right, true);
    tick("Timer1", 250);
    QCOMPARE(left("Shape1"), 5400.0f);
    QVERIFY(control("Shape1")->geometry().left() > control("Shape1")->parentWidget()->width());
    host.setKey(ArrowKey::Right, false);
    host.setKey(ArrowKey::Left, true);
    tick("Timer1", 100);
    QCOMPARE(left("Shape1"), 2400.0f);
    QCOMPARE(control("Shape1")->geometry(), twips::rect(2400, 2280, 735, 735));
}

// Two missile steps of 40 give 2200 − 80 = 2120 while three ship steps give 2490; the flying
// missile keeps its left 2760.
void TestForm1::missileKeepsCourseWhileShipMoves()
{
    fire();
    QVERIFY(timer("Timer2")->isActive());
    tick("Timer2", 2);
    host.setKey(ArrowKey::Right, true);
    tick("Timer1", 3);
    QCOMPARE(left("Shape1"), 2490.0f);
    QCOMPARE(left("RichTextBox1"), 2760.0f);
    QCOMPARE(top("RichTextBox1"), 2120.0f);
    QVERIFY(shown("RichTextBox1"));
    // Up while the missile flies does nothing.
    fire();
    QCOMPARE(text("txtShots"), QStringLiteral("1"));
    QCOMPARE(host.sounds.size(), 1);
    // The flight ends under the ship; the next move takes the waiting missile along.
    while (timer("Timer2")->isActive())
        tick("Timer2");
    QCOMPARE(left("RichTextBox1"), 2520.0f + 450);
    tick("Timer1");
    QCOMPARE(left("RichTextBox1"), 2550.0f + 450);
    QVERIFY(!shown("RichTextBox1"));
}

// With Right and Up in the same tick the ship moves first, so the missile starts from the moved
// place 2430 + 450.
void TestForm1::shotWithMoveStartsFromMovedPlace()
{
    host.setKey(ArrowKey::Right, true);
    host.setKey(ArrowKey::Up, true);
    tick("Timer1");
    QVERIFY(timer("Timer2")->isActive());
    QCOMPARE(left("RichTextBox1"), 2430.0f + 450);
    QCOMPARE(top("RichTextBox1"), 2200.0f);
}

// 55 steps of 40 take the missile from 2200 to 0; the 56th tick ends the flight with no hit.
void TestForm1::missileClimbsFiftyFiveStepsToTheTop()
{
    fire();
    // Fired before the ship ever moved: from the design left 2760, not yet seen.
    QVERIFY(timer("Timer2")->isActive());
    QVERIFY(!shown("RichTextBox1"));
    QCOMPARE(left("RichTextBox1"), 2760.0f);
    QCOMPARE(text("txtShots"), QStringLiteral("1"));
    QCOMPARE(text("txtScore"), QStringLiteral("0%"));
    QCOMPARE(host.sounds, QStringList { fireSound });
    for (int i = 1; i <= 55; ++i) {
        tick("Timer2");
        QVERIFY(shown("RichTextBox1"));
        QCOMPARE(top("RichTextBox1"), float(2200 - 40 * i));
    }
    QVERIFY(timer("Timer2")->isActive());
    tick("Timer2"); // at the top without a hit
    QVERIFY(!timer("Timer2")->isActive());
    QVERIFY(!shown("RichTextBox1"));
    QCOMPARE(top("RichTextBox1"), 2200.0f);
    // After a flight the missile waits at the ship's left + 450, here 2850, no longer at the
    // design 2760.
    QCOMPARE(left("RichTextBox1"), 2400.0f + 450);
    QCOMPARE(text("txtEnemy"), QStringLiteral("0"));
    QCOMPARE(host.sounds.size(), 1);
}

void TestForm1::missileHitsOnEnemyEdges_data()
{
    // The missile is 135 x 285 twips, so placing its top-left at (x − 67.5, y − 142.5) puts its
    // centre at (x, y).
    QTest::addColumn<float>("x"); // the missile's centre
    QTest::addColumn<float>("y");
    QTest::addColumn<bool>("hits");
    // The enemy ship at load: x 240 to 975, y 480 to 855. A hit and a miss show the window's boxes and the
    // missile's centre wired to the rule; the edges are the pure rule's table.
    QTest::addRow("top-left corner") << 240.0f << 480.0f << true;
    QTest::addRow("just left") << 239.75f << 600.0f << false;
}

void TestForm1::missileHitsOnEnemyEdges()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(bool, hits);
    fire();
    place("RichTextBox1", x - 67.5f, y - 142.5f);
    tick("Timer2");
    QCOMPARE(text("txtEnemy"), hits ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(shown("Picture5"), !hits);
    QCOMPARE(timer("Timer2")->isActive(), !hits);
}

void TestForm1::hitHidesEnemyUntilNewShip()
{
    place("Picture5", 2560, 480);
    fire();
    // 38 steps take the missile from 2200 to 680, where its centre reaches the enemy's bottom.
    tick("Timer2", 38);
    QCOMPARE(text("txtEnemy"), QStringLiteral("0"));
    tick("Timer2");
    QCOMPARE(text("txtEnemy"), QStringLiteral("1"));
    // The percentage box shows hits × 10, not hits over shots: one hit in one shot reads 10%.
    QCOMPARE(text("txtScore"), QStringLiteral("10%"));
    QCOMPARE(text("txtShots"), QStringLiteral("1"));
    QVERIFY(!shown("RichTextBox1"));
    QCOMPARE(top("RichTextBox1"), 2200.0f);
    QCOMPARE(left("RichTextBox1"), 2400.0f + 450);
    QCOMPARE(host.sounds, (QStringList { fireSound, explosionSound }));
    QVERIFY(!shown("Picture5"));
    QVERIFY(!timer("Timer2")->isActive());
    QVERIFY(timer("tmrNewShip")->isActive());
    QCOMPARE(timer("tmrNewShip")->interval(), 1500);

    // The new ship comes back at left 0 on the patrol line at 480, and tmrNewShip switches itself
    // off.
    tick("tmrNewShip");
    QVERIFY(shown("Picture5"));
    QCOMPARE(left("Picture5"), 0.0f);
    QCOMPARE(top("Picture5"), 480.0f);
    QVERIFY(!timer("tmrNewShip")->isActive());
}

void TestForm1::hitOnHiddenShipCounts()
{
    shootAndHit();
    QCOMPARE(text("txtEnemy"), QStringLiteral("1"));
    QVERIFY(!shown("Picture5"));
    // Time passes before the second hit; switched on again, tmrNewShip keeps counting down from the first.
    std::this_thread::sleep_for(60ms);
    shoot(); // the hidden ship has not moved: the missile meets its box again
    QCOMPARE(text("txtEnemy"), QStringLiteral("2"));
    QCOMPARE(text("txtScore"), QStringLiteral("20%"));
    QCOMPARE(host.sounds.count(explosionSound), 2);
    QVERIFY(timer("tmrNewShip")->isActive());
    QCOMPARE_LE(timer("tmrNewShip")->remainingTime(), 1441);
}

// Whether the enemy was moving left, with Timer4 on, when it was hit; the new ship at 0 then keeps
// that timer.
void TestForm1::newShipGoesOnInItsPatrolDirection_data()
{
    QTest::addColumn<bool>("movingLeft");
    QTest::addRow("moving right: on from 0") << false;
    QTest::addRow("moving left: turns at once") << true;
}

void TestForm1::newShipGoesOnInItsPatrolDirection()
{
    QFETCH(bool, movingLeft);
    if (movingLeft) {
        // 421 steps plus the turning tick take the enemy to 4450 and switch Timer4 on.
        tick("Timer3", 422);
        QVERIFY(timer("Timer4")->isActive());
    }
    shootAndHit();
    tick("tmrNewShip");
    QCOMPARE(left("Picture5"), 0.0f);
    if (movingLeft) {
        // Timer4's first tick at 0 is a turning tick: the ship stays at 0 and Timer3 takes over.
        tick("Timer4"); // the turning tick
        QCOMPARE(left("Picture5"), 0.0f);
        QVERIFY(!timer("Timer4")->isActive());
    }
    QVERIFY(timer("Timer3")->isActive());
    tick("Timer3");
    QCOMPARE(left("Picture5"), 10.0f);
    // The beam's column follows: 10 + 240 = 250.
    QCOMPARE(left("UfoBeam"), 250.0f);
}

void TestForm1::hitPercentageShown_data()
{
    // Misses come first, then hits; the expected text is hits × 10 whatever the shot count, e.g. 7
    // hits in 7 or in 10 shots both read 70%, and 2 hits in 3 read 20%.
    QTest::addColumn<int>("misses");
    QTest::addColumn<int>("hits");
    QTest::addColumn<QString>("percentage");
    QTest::addRow("no hit in three shots") << 3 << 0 << QStringLiteral("0%");
    QTest::addRow("seven hits in seven shots") << 0 << 7 << QStringLiteral("70%");
    QTest::addRow("seven hits in ten shots") << 3 << 7 << QStringLiteral("70%");
    QTest::addRow("ten hits") << 0 << 10 << QStringLiteral("100%");
    QTest::addRow("two hits in three shots") << 1 << 2 << QStringLiteral("20%");
}

void TestForm1::hitPercentageShown()
{
    QFETCH(int, misses);
    QFETCH(int, hits);
    QFETCH(QString, percentage);
    for (int i = 0; i < misses; ++i)
        shoot();
    for (int i = 0; i < hits; ++i)
        shootAndHit();
    QCOMPARE(text("txtShots"), QString::number(misses + hits));
    QCOMPARE(text("txtEnemy"), QString::number(hits));
    QCOMPARE(text("txtScore"), percentage);
}

// Ten full shots, then an eleventh fired with Up held; while that missile flies, the next Timer1
// tick with Up still held ends the game.
void TestForm1::eleventhShotThenGameOverWithTen()
{
    for (int i = 0; i < 10; ++i)
        shoot();
    QCOMPARE(text("txtShots"), QStringLiteral("10"));
    QVERIFY(watcher.boxes.isEmpty());

    // Up held: the eleventh missile flies like any other.
    host.setKey(ArrowKey::Up, true);
    tick("Timer1");
    QCOMPARE(text("txtShots"), QStringLiteral("11"));
    QCOMPARE(host.sounds.count(fireSound), 11);
    QVERIFY(timer("Timer2")->isActive());
    QVERIFY(watcher.boxes.isEmpty());

    QString shotsAtBox;
    bool timersOn = true;
    // The box is expected while txtShots reads 10, one less than the 11 shown just before, and
    // with every timer stopped.
    watcher.onShown = [&](QMessageBox *) {
        shotsAtBox = text("txtShots");
        timersOn = anyTimerOn();
    };
    tick("Timer1"); // still held: the game ends
    QCOMPARE(watcher.boxes.size(), 1);
    QCOMPARE(watcher.boxes[0].caption, endCaption);
    QCOMPARE(watcher.boxes[0].text, QStringLiteral("Game Over! You hit the spaceship 0% of the time"));
    QCOMPARE(watcher.boxes[0].icon, QMessageBox::NoIcon);
    QCOMPARE(watcher.boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(shotsAtBox, QStringLiteral("10"));
    QVERIFY(!timersOn);
    QCOMPARE(host.sounds.count(fireSound), 11);
    QCOMPARE(Form1::current(), nullptr);
    drilltest::deleteClosedWindows();
    QVERIFY(!form);
}

// The expected message quotes txtScore's text as it stands, typed characters included: 0% followed
// by !! gives 0%!!. The %% in the row name is there because addRow takes a printf-style format.
void TestForm1::gameOverQuotesTheScoreBox_data()
{
    QTest::addColumn<bool>("hitEveryShot");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addRow("eleven hits: 110%%")
        << true << QString() << QStringLiteral("Game Over! You hit the spaceship 110% of the time");
    QTest::addRow("what the child typed")
        << false << QStringLiteral("!!")
        << QStringLiteral("Game Over! You hit the spaceship 0%!! of the time");
}

void TestForm1::gameOverQuotesTheScoreBox()
{
    QFETCH(bool, hitEveryShot);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    // Up released within a tick of each shot: the eleventh missile flies to its end too.
    for (int i = 0; i < 11; ++i)
        hitEveryShot ? shootAndHit() : shoot();
    QCOMPARE(text("txtShots"), QStringLiteral("11"));
    if (hitEveryShot) {
        QCOMPARE(text("txtEnemy"), QStringLiteral("11"));
        QCOMPARE(text("txtScore"), QStringLiteral("110%"));
    }
    auto *score = form->findChild<QLineEdit *>(QStringLiteral("txtScore"));
    score->setFocus();
    // Moves the cursor to the end without selecting, so keyClicks appends to the shown percentage.
    score->end(false);
    QTest::keyClicks(score, typed);
    QVERIFY(watcher.boxes.isEmpty());
    host.setKey(ArrowKey::Up, true);
    tick("Timer1");
    QCOMPARE(watcher.texts(), QStringList { message });
}

void TestForm1::soundsFollowTheOptionOfTheMoment_data()
{
    // Option 1 plays sounds, 2 plays none; on, the expected order is the shot, the enemy's
    // explosion, then the ship's explosion.
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("sounds");
    QTest::addRow("on") << 1 << QStringList { fireSound, explosionSound, explosionSound };
    QTest::addRow("off") << 2 << QStringList();
}

void TestForm1::soundsFollowTheOptionOfTheMoment()
{
    QFETCH(int, option);
    QFETCH(QStringList, sounds);
    // Set after init() opened the window, so this shows the option is read each time a sound is
    // due, not at load.
    Module1::GameSoundOption = static_cast<std::int16_t>(option); // after load: read when a sound is due
    shootAndHit();
    tick("tmrNewShip");
    // The new ship brings the beam's column to 240, centre 307.5, which lies over the ship placed
    // at 0 to 735; the 30 beam ticks end with the ship destroyed.
    place("Shape1", 0, 2280);
    tick("tmrUfoBeam");
    tick("tmrUfoBeamShot", 30);
    QCOMPARE(host.sounds, sounds);
    QCOMPARE(watcher.texts(), QStringList { blewUp });
    QCOMPARE(text("txtEnemy"), QStringLiteral("1"));
}

// Example: five patrol steps give 240 + 50 = 290 and four missile steps give 2200 − 160 = 2040;
// opening again must return the same window with all of that untouched.
void TestForm1::openingAnOpenWindowChangesNothing()
{
    tick("Timer3", 5);
    fire();
    tick("Timer2", 4);
    tick("tmrUfoBeam");

    QCOMPARE(Form1::open(), form.data());
    QCOMPARE(Form1::current(), form.data());
    QVERIFY(form->isVisible());
    QCOMPARE(left("Picture5"), 290.0f);
    QCOMPARE(top("RichTextBox1"), 2040.0f);
    QVERIFY(timer("Timer2")->isActive());
    QVERIFY(timer("tmrUfoBeamShot")->isActive());
    QCOMPARE(text("txtShots"), QStringLiteral("1"));
    tick("Timer2");
    QCOMPARE(top("RichTextBox1"), 2000.0f);
}

void TestForm1::closeBoxUnloadsAndReopeningStartsFresh()
{
    tick("Timer3", 5);
    host.setKey(ArrowKey::Right, true);
    tick("Timer1", 2);
    host.setKey(ArrowKey::Right, false);
    shootAndHit();
    QCOMPARE(text("txtEnemy"), QStringLiteral("1"));
    // Guarded pointers taken before the close, so each timer can still be checked after the
    // window's close, up to its deletion.
    QList<QPointer<QTimer>> timers;
    for (const char *name : allTimers)
        timers << QPointer<QTimer>(timer(name));

    // Closing by the close box shows no box and unloads at once; reopening then starts from load
    // state, the enemy shown again and tmrNewShip off.
    QVERIFY(form->close());
    QVERIFY(watcher.boxes.isEmpty());
    QCOMPARE(Form1::current(), nullptr);
    for (const auto &t : timers)
        QVERIFY(!t->isActive());
    drilltest::deleteClosedWindows();
    QVERIFY(!form);

    form = Form1::open();
    QVERIFY(form);
    QCOMPARE(text("txtShots"), QStringLiteral("0"));
    QCOMPARE(text("txtEnemy"), QStringLiteral("0"));
    QCOMPARE(text("txtScore"), QStringLiteral("0%"));
    QCOMPARE(left("Picture5"), 240.0f);
    QVERIFY(shown("Picture5"));
    QCOMPARE(left("Shape1"), 2400.0f);
    QCOMPARE(picture("Shape1"), QStringLiteral("fighter-lit"));
    QCOMPARE(left("RichTextBox1"), 2760.0f);
    QCOMPARE(top("RichTextBox1"), 2200.0f);
    QVERIFY(timer("Timer3")->isActive());
    QVERIFY(!timer("tmrNewShip")->isActive());
}

void TestForm1::closedWhileEndMessageIsOpen_data()
{
    QTest::addColumn<bool>("everyWindow");
    QTest::addRow("File > Exit closes every window") << true;
    QTest::addRow("only the game window closes, taking its box along") << false;
}

void TestForm1::closedWhileEndMessageIsOpen()
{
    QFETCH(bool, everyWindow);
    // The game-over box waits for OK while the window is closed from elsewhere.
    watcher.autoClose = false;
    watcher.onShown = [this, everyWindow](QMessageBox *) {
        // The single shot runs from the box's own event loop, so the close comes while the box is
        // still open.
        QTimer::singleShot(0, [this, everyWindow] {
            if (everyWindow)
                host.endProgram();
            else
                Form1::current()->close();
        });
    };
    // Ten shots, then two Timer1 ticks with Up held: the eleventh shot, then the game-over box.
    for (int i = 0; i < 10; ++i)
        shoot();
    host.setKey(ArrowKey::Up, true);
    tick("Timer1");
    tick("Timer1");
    QCOMPARE(watcher.boxes.size(), 1);
    QCOMPARE(Form1::current(), nullptr);
    drilltest::deleteClosedWindows();
    QVERIFY(!form);
    // No top-level widget is left, so the game-over box went with the window.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

ZORBLY_WINDOW_TEST_MAIN(TestForm1)
#include "tst_form1.moc"
