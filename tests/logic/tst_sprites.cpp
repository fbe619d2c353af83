/*
 * Checks the game's sprite arithmetic, in twips, against worked numbers: box centres and inclusive
 * edge tests, the moves of the ship, missile, enemy and beam, the beam timer by speed setting and
 * the hit percentage text. Boxes are given as left, top, width and height, so a centre is left
 * plus half the width and top plus half the height. The missile and beam rows place a sprite so
 * that its centre lands exactly on an edge of the enemy or ship box, or just off it. Most tests
 * are data-driven: a _data slot fills the columns and its partner fetches one row and compares one
 * helper's answer.
 */
#include "logic/sprites.h"

#include <QTest>

using sprites::BeamStep;
using sprites::Box;
using sprites::MissileStep;
using sprites::PatrolStep;
using sprites::Point;

// These declarations let the types serve as QTest data columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(Box)
Q_DECLARE_METATYPE(Point)
Q_DECLARE_METATYPE(sprites::Steering)
Q_DECLARE_METATYPE(MissileStep)
Q_DECLARE_METATYPE(BeamStep)
Q_DECLARE_METATYPE(PatrolStep)

namespace {

// The design boxes of the game's sprites, in twips.
constexpr Box enemyAtLoad { 240, 480, 735, 375 };
// The ship spans x 2400 to 3135 and y 2280 to 3015.
constexpr Box shipAtLoad { 2400, 2280, 735, 735 };

// A missile box 135 wide and 285 tall at the given place.
Box missileAt(float left, float top) { return { left, top, 135, 285 }; }

// A beam box 135 wide and 255 tall at the given place.
Box beamAt(float left, float top) { return { left, top, 135, 255 }; }

} // namespace

class TestSprites : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void centreIsHalfTheSizeIn();
    void containsCountsEdges_data();
    void containsCountsEdges();
    void steer_data();
    void steer();
    void missileStep_data();
    void missileStep();
    void missileFlightReachesTopInFiftyFiveSteps();
    void patrol_data();
    void patrol();
    void beamStep_data();
    void beamStep();
    void beamInterval_data();
    void beamInterval();
    void hitPercentageText_data();
    void hitPercentageText();
};

void TestSprites::centreIsHalfTheSizeIn()
{
    // 2760 + 135 / 2 = 2827.5 and 2200 + 285 / 2 = 2342.5; the beam gives 600 + 67.5 and 600 +
    // 127.5.
    QCOMPARE(missileAt(2760, 2200).centre(), (Point { 2827.5f, 2342.5f }));
    QCOMPARE(beamAt(600, 600).centre(), (Point { 667.5f, 727.5f }));
}

void TestSprites::containsCountsEdges_data()
{
    QTest::addColumn<Point>("point");
    QTest::addColumn<bool>("inside");
    // The enemy ship at load: x 240 to 975, y 480 to 855.
    QTest::addRow("middle") << Point { 600, 600 } << true;
    // Edges and corners count as inside.
    QTest::addRow("on the left edge") << Point { 240, 600 } << true;
    QTest::addRow("on the right edge") << Point { 975, 600 } << true;
    QTest::addRow("on the top edge") << Point { 600, 480 } << true;
    QTest::addRow("on the bottom edge") << Point { 600, 855 } << true;
    QTest::addRow("top-left corner") << Point { 240, 480 } << true;
    QTest::addRow("bottom-right corner") << Point { 975, 855 } << true;
    // Each just-outside point is the next float past its edge (about 0.000015 below 240, 0.00006
    // above 975), so these rows show the edges are compared exactly, with no tolerance.
    QTest::addRow("just left") << Point { 239.99998f, 600 } << false;
    QTest::addRow("just right") << Point { 975.00006f, 600 } << false;
    QTest::addRow("just above") << Point { 600, 479.99997f } << false;
    QTest::addRow("just below") << Point { 600, 855.00006f } << false;
}

void TestSprites::containsCountsEdges()
{
    QFETCH(Point, point);
    QFETCH(bool, inside);
    QCOMPARE(enemyAtLoad.contains(point), inside);
}

void TestSprites::steer_data()
{
    QTest::addColumn<float>("left");
    QTest::addColumn<sprites::Steering>("steering");
    QTest::addColumn<float>("after");
    // Each step moves the ship's left by 30 either way.
    QTest::addRow("right") << 2400.0f << sprites::Steering::Right << 2430.0f;
    QTest::addRow("left") << 2400.0f << sprites::Steering::Left << 2370.0f;
    QTest::addRow("straight stays") << 2400.0f << sprites::Steering::Straight << 2400.0f;
    // The rows at 0 and 5000 show that steer never clamps to the field.
    QTest::addRow("no limit below 0") << 0.0f << sprites::Steering::Left << -30.0f;
    QTest::addRow("no limit past the field") << 5000.0f << sprites::Steering::Right << 5030.0f;
}

void TestSprites::steer()
{
    QFETCH(float, left);
    QFETCH(sprites::Steering, steering);
    QFETCH(float, after);
    QCOMPARE(sprites::steer(left, steering), after);
}

void TestSprites::missileStep_data()
{
    QTest::addColumn<Box>("missile");
    QTest::addColumn<Box>("enemy");
    QTest::addColumn<MissileStep>("step");
    // The missile's centre is its left + 67.5 and top + 142.5; the enemy box is x 240..975, y 480..855.
    const Box enemy = enemyAtLoad;
    QTest::addRow("launch place climbs") << missileAt(2760, 2200) << enemy << MissileStep::Climb;
    // Centre x 2827.5 is right of the enemy, so top 0 ends the flight.
    QTest::addRow("top 0 ends the flight") << missileAt(2760, 0) << enemy << MissileStep::ReachedTop;
    QTest::addRow("centre inside hits") << missileAt(500, 500) << enemy << MissileStep::Hit;
    // 172.5 + 67.5 = 240, the enemy's left edge; the next three rows reach 975, 480 and 855 the
    // same way.
    QTest::addRow("centre on the left edge hits") << missileAt(172.5f, 500) << enemy << MissileStep::Hit;
    QTest::addRow("centre on the right edge hits") << missileAt(907.5f, 500) << enemy << MissileStep::Hit;
    QTest::addRow("centre on the top edge hits") << missileAt(500, 337.5f) << enemy << MissileStep::Hit;
    QTest::addRow("centre on the bottom edge hits") << missileAt(500, 712.5f) << enemy << MissileStep::Hit;
    // 172 + 67.5 = 239.5 here and 713 + 142.5 = 855.5 in the next row, each half a twip outside.
    QTest::addRow("centre just left misses") << missileAt(172.0f, 500) << enemy << MissileStep::Climb;
    QTest::addRow("centre just below misses") << missileAt(500, 713.0f) << enemy << MissileStep::Climb;
    // Centre 567.5, 142.5 lies inside a box at x 400 to 1135, y 0 to 375, so a hit wins over
    // reaching the top.
    QTest::addRow("a hit at top 0 is a hit")
        << missileAt(500, 0) << Box { 400, 0, 735, 375 } << MissileStep::Hit;
}

void TestSprites::missileStep()
{
    QFETCH(Box, missile);
    QFETCH(Box, enemy);
    QFETCH(MissileStep, step);
    QCOMPARE(sprites::nextMissileStep(missile, enemy), step);
}

void TestSprites::missileFlightReachesTopInFiftyFiveSteps()
{
    // A missile out of the enemy's reach climbs in steps of 40 and meets top 0 exactly.
    Box missile = missileAt(2760, sprites::missileLaunchTop);
    int steps = 0;
    // At x 2760 the centre stays right of the enemy, so only the top can stop the climb; the cap
    // of 100 ends a loop that would otherwise never stop.
    while (sprites::nextMissileStep(missile, enemyAtLoad) == MissileStep::Climb && steps < 100) {
        missile.top -= sprites::missileStep;
        ++steps;
    }
    // 55 steps ending at top 0 means the launch top is 55 times missileStep, 2200 with steps of
    // 40, the top the launch place row also uses.
    QCOMPARE(steps, 55);
    QCOMPARE(missile.top, 0.0f);
}

void TestSprites::patrol_data()
{
    QTest::addColumn<bool>("movingRight");
    QTest::addColumn<float>("left");
    QTest::addColumn<PatrolStep>("step");
    QTest::addRow("right from the design place") << true << 240.0f << PatrolStep::Move;
    QTest::addRow("right one step short of the turn") << true << 4440.0f << PatrolStep::Move;
    // With the width 5000 passed below, the turn comes at 5000 - 550 = 4450; 4440 is one step of
    // 10 short.
    QTest::addRow("right turns at width less 550") << true << 4450.0f << PatrolStep::Turn;
    QTest::addRow("right from a new ship at 0") << true << 0.0f << PatrolStep::Move;
    QTest::addRow("left one step short of the turn") << false << 10.0f << PatrolStep::Move;
    // Going left the turn comes at 0, and 10 is one step short of it.
    QTest::addRow("left turns at 0") << false << 0.0f << PatrolStep::Turn;
    QTest::addRow("left from the right turn") << false << 4450.0f << PatrolStep::Move;
}

void TestSprites::patrol()
{
    QFETCH(bool, movingRight);
    QFETCH(float, left);
    QFETCH(PatrolStep, step);
    // patrolLeft takes no width, since its turn point is 0.
    QCOMPARE(movingRight ? sprites::patrolRight(left, 5000) : sprites::patrolLeft(left), step);
}

void TestSprites::beamStep_data()
{
    QTest::addColumn<bool>("enemyShown");
    QTest::addColumn<Box>("beam");
    QTest::addColumn<BeamStep>("step");
    // The beam's centre is its left + 67.5 and top + 127.5; the ship box is x 2400..3135, y 2280..3015.
    QTest::addRow("first drop falls") << true << beamAt(600, 600) << BeamStep::Fall;
    // Top 3000 is the field bottom passed to nextBeamStep below, so the beam starts again.
    QTest::addRow("bottom restarts") << true << beamAt(600, 3000) << BeamStep::Restart;
    // While the enemy is hidden the beam stands still wherever it is, even over the ship.
    QTest::addRow("hidden enemy stands") << false << beamAt(600, 600) << BeamStep::Stand;
    QTest::addRow("hidden enemy stands over the ship") << false << beamAt(2600, 2400) << BeamStep::Stand;
    // 2332.5 + 67.5 = 2400, the ship's left edge; the next rows reach 3135, 2280 and 2887.5 +
    // 127.5 = 3015.
    QTest::addRow("centre on the ship's left edge") << true << beamAt(2332.5f, 2400) << BeamStep::Destroy;
    QTest::addRow("centre on the ship's right edge") << true << beamAt(3067.5f, 2400) << BeamStep::Destroy;
    QTest::addRow("centre on the ship's top edge") << true << beamAt(2600, 2152.5f) << BeamStep::Destroy;
    QTest::addRow("centre on the ship's bottom edge") << true << beamAt(2600, 2887.5f) << BeamStep::Destroy;
    // 2332 + 67.5 = 2399.5 here and 2152 + 127.5 = 2279.5 in the next row, each just outside the
    // ship.
    QTest::addRow("centre just left of the ship") << true << beamAt(2332.0f, 2400) << BeamStep::Fall;
    QTest::addRow("centre just above the ship") << true << beamAt(2600, 2152.0f) << BeamStep::Fall;
    // Centre x 3267.5 is right of the ship, so the bottom restarts the beam rather than destroying
    // the ship.
    QTest::addRow("at the bottom beside the ship") << true << beamAt(3200, 3000) << BeamStep::Restart;
}

void TestSprites::beamStep()
{
    QFETCH(bool, enemyShown);
    QFETCH(Box, beam);
    QFETCH(BeamStep, step);
    QCOMPARE(sprites::nextBeamStep(enemyShown, beam, shipAtLoad, 3000), step);
}

void TestSprites::beamInterval_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("ms");
    // Speeds 1, 2 and 3 give 50, 20 and 35 ms, so medium lies between slow and fast although 3 is
    // the highest setting; any other value keeps 22.
    QTest::addRow("slow") << 1 << 50;
    QTest::addRow("fast") << 2 << 20;
    QTest::addRow("medium") << 3 << 35;
    QTest::addRow("0 keeps the design interval") << 0 << 22;
    QTest::addRow("4 keeps the design interval") << 4 << 22;
    QTest::addRow("-1 keeps the design interval") << -1 << 22;
}

void TestSprites::beamInterval()
{
    QFETCH(int, speed);
    QFETCH(int, ms);
    // The column is int, so each speed is narrowed to the int16 the function takes.
    QCOMPARE(sprites::beamIntervalMs(static_cast<std::int16_t>(speed)), ms);
}

void TestSprites::hitPercentageText_data()
{
    QTest::addColumn<int>("hits");
    QTest::addColumn<QString>("text");
    QTest::addRow("no hit") << 0 << QStringLiteral("0%");
    // Each hit is worth 10 percent with no cap at 100, and the text must be the whole number with
    // no trailing digits.
    QTest::addRow("one hit") << 1 << QStringLiteral("10%");
    QTest::addRow("seven hits") << 7 << QStringLiteral("70%");
    QTest::addRow("ten hits") << 10 << QStringLiteral("100%");
    QTest::addRow("the bonus shot's hit, not 110.00000000000001") << 11 << QStringLiteral("110%");
}

void TestSprites::hitPercentageText()
{
    QFETCH(int, hits);
    QFETCH(QString, text);
    QCOMPARE(sprites::hitPercentageText(static_cast<std::int16_t>(hits)), text);
}

QTEST_GUILESS_MAIN(TestSprites)
#include "tst_sprites.moc"
