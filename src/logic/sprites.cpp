#include "logic/sprites.h"

#include "logic/optionflags.h"
#include "logic/vbnumber.h"

#include <cmath>

namespace sprites {

Point Box::centre() const { return { left + width / 2, top + height / 2 }; }

bool Box::contains(Point p) const
{
    return left <= p.x && p.x <= left + width && top <= p.y && p.y <= top + height;
}

float steer(float shipLeft, Steering steering)
{
    switch (steering) {
    case Steering::Right:
        return shipLeft + shipStep;
    case Steering::Left:
        return shipLeft - shipStep;
    case Steering::Straight:
        break;
    }
    return shipLeft;
}

float missileLaunchLeft(float shipLeft) { return shipLeft + missileLaunchOffset; }

MissileStep nextMissileStep(const Box &missile, const Box &enemy)
{
    if (enemy.contains(missile.centre()))
        return MissileStep::Hit;
    // Every top a missile takes is 2200 less a multiple of 40, so it meets 0 exactly.
    if (missile.top == 0)
        return MissileStep::ReachedTop;
    return MissileStep::Climb;
}

PatrolStep patrolRight(float enemyLeft, float fieldWidth)
{
    // Lefts are whole multiples of 10, so the turning place is met exactly.
    return enemyLeft == fieldWidth - enemyTurnMargin ? PatrolStep::Turn : PatrolStep::Move;
}

PatrolStep patrolLeft(float enemyLeft) { return enemyLeft == 0 ? PatrolStep::Turn : PatrolStep::Move; }

float beamColumn(float enemyLeft) { return enemyLeft + beamColumnOffset; }

BeamStep nextBeamStep(bool enemyShown, const Box &beam, const Box &ship, float fieldHeight)
{
    if (!enemyShown)
        return BeamStep::Stand;
    if (ship.contains(beam.centre()))
        return BeamStep::Destroy;
    // Every top the beam takes is 600 or 680 plus a multiple of 80, so it meets the field's height exactly.
    if (beam.top == fieldHeight)
        return BeamStep::Restart;
    return BeamStep::Fall;
}

float beamRestartTop(float enemyTop) { return enemyTop + beamRestartBelowEnemy; }

int beamIntervalMs(std::int16_t gameSpeed)
{
    switch (gameSpeed) {
    case optionflags::slow:
        return 50;
    case optionflags::medium:
        return 35;
    case optionflags::fast:
        return 20;
    default:
        return 22;
    }
}

QString hitPercentageText(std::int16_t hits)
{
    // The divisor is the ten shots a game allows, not the shots fired so far.
    const double percent = hits / 10.0 * 100.0;
    const double oneDecimal = std::nearbyint(percent * 10.0) / 10.0; // halves to even
    return vb::numberText(oneDecimal) + u'%';
}

} // namespace sprites
