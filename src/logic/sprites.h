#pragma once

#include <QString>

#include <cstdint>

// The rules of the reward game's moving pictures: their steps and hit tests. Every place, size and step
// is in twips, held in single precision as the platform holds the places of controls. The numbers are
// sized for one tick every 10 ms.
namespace sprites {

/// A point in twips.
struct Point
{
    float x = 0;
    float y = 0;

    friend bool operator==(const Point &, const Point &) = default;
};

/// A control's box in twips, measured from the top-left corner inside its container.
struct Box
{
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    /// Left plus half the width, top plus half the height.
    Point centre() const;
    /// True when `p` lies inside the box; its edges count as inside.
    bool contains(Point p) const;
};

constexpr float shipStep = 30; // twips per tick of Timer1
constexpr float missileStep = 40; // twips per tick of Timer2, upward
constexpr float missileLaunchTop = 2200;
constexpr float missileLaunchOffset = 450; // from the ship's left
constexpr float enemyStep = 10; // twips per tick of Timer3 or Timer4
// The patrol turns left when the enemy ship's left is the field's width less this.
constexpr float enemyTurnMargin = 550;
constexpr float beamColumnOffset = 240; // the beam's left, from the enemy ship's left
constexpr float beamStep = 80; // twips per tick of tmrUfoBeamShot, downward
constexpr float beamRestartBelowEnemy = 200; // a new drop starts this far below the enemy ship's top

// Where the game window's control table puts the field and the sprites at load, in twips.
constexpr float playFieldWidth = 5000;
constexpr float playFieldHeight = 3000;
constexpr float enemyLoadLeft = 240;
constexpr float enemyLoadTop = 480;
constexpr float beamLoadTop = 600;

/// True when whole steps of `step` lead from `from` to `to` exactly, so that a place compared with `to`
/// for equality is met rather than passed.
constexpr bool stepsMeet(float from, float to, float step)
{
    const float steps = (to - from) / step;
    return steps >= 0 && steps == static_cast<float>(static_cast<long>(steps));
}

// The flights and the patrol end where a place equals a limit: each step must divide its distance exactly,
// or the missile, the beam or the saucer would pass its limit and never stop or turn.
static_assert(stepsMeet(0, missileLaunchTop, missileStep), "a missile's climb meets the top");
static_assert(
    stepsMeet(enemyLoadLeft, playFieldWidth - enemyTurnMargin, enemyStep), "the patrol meets its right end");
static_assert(stepsMeet(0, enemyLoadLeft, enemyStep), "the patrol meets its left end");
static_assert(stepsMeet(0, playFieldWidth - enemyTurnMargin, enemyStep), "a new saucer meets the right end");
static_assert(stepsMeet(beamLoadTop, playFieldHeight, beamStep), "the first drop meets the bottom");
static_assert(stepsMeet(enemyLoadTop + beamRestartBelowEnemy, playFieldHeight, beamStep),
    "a new drop meets the bottom");

/// The shot that ends the game when Up is pressed once more: ten count, the eleventh is a bonus.
constexpr std::int16_t lastShot = 11;

/// Which way the player steers in one tick. Right wins when both keys are held.
enum class Steering { Straight, Right, Left };

/// The ship's left after one tick of `steering`. The ship has no limits: it may leave the field.
float steer(float shipLeft, Steering steering);

/// Where a missile waits for launch: the ship's left plus 450.
float missileLaunchLeft(float shipLeft);

/// What one tick does to a flying missile.
enum class MissileStep {
    Hit, ///< its centre lies in the enemy ship's box (hidden or not): a hit
    ReachedTop, ///< its top stands at 0: the flight ends without a hit
    Climb, ///< it rises by `missileStep`
};

/// The next step of `missile` against the box of the enemy ship.
MissileStep nextMissileStep(const Box &missile, const Box &enemy);

/// What one tick of a patrol timer does.
enum class PatrolStep {
    Turn, ///< the other direction's timer takes over; nothing moves
    Move, ///< the enemy ship moves by `enemyStep`, the beam's column with it
};

/// The step of the patrol moving right, with the enemy ship at `enemyLeft` in a field `fieldWidth` wide.
PatrolStep patrolRight(float enemyLeft, float fieldWidth);

/// The step of the patrol moving left: it turns at left 0.
PatrolStep patrolLeft(float enemyLeft);

/// The beam's left under an enemy ship at `enemyLeft`.
float beamColumn(float enemyLeft);

/// What one tick of the beam does.
enum class BeamStep {
    Stand, ///< the enemy ship is hidden: the beam hides and keeps its height
    Destroy, ///< its centre lies in the player's ship's box: the ship is destroyed
    Restart, ///< its top stands at the field's height: a new drop starts under the enemy ship
    Fall, ///< it shows and falls by `beamStep`
};

/// The next step of `beam` against the player's `ship`, in a field `fieldHeight` high.
BeamStep nextBeamStep(bool enemyShown, const Box &beam, const Box &ship, float fieldHeight);

/// The top a new drop starts from, under an enemy ship at `enemyTop`.
float beamRestartTop(float enemyTop);

/// The beam timer's interval in ms for a game-speed option: 1 (slow) 50, 3 (medium) 35, 2 (fast) 20,
/// any other value the design interval 22.
int beamIntervalMs(std::int16_t gameSpeed);

/// The hit-percentage text for `hits`: hits out of the ten shots a game allows, rounded to one decimal
/// (halves to even), with "%" ("0%", "70%", "110%").
QString hitPercentageText(std::int16_t hits);

} // namespace sprites
