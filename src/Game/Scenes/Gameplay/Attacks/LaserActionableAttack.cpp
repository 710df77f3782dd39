/*
 * Fires one laser sweep from the points gathered so far, with damage, push and size read from the
 * config at the attack's current level.
 */
#include "Game/Scenes/Gameplay/Attacks/LaserActionableAttack.h"

#include "Game/Scenes/Gameplay/Attacks/LaserBullet.h"

namespace Game {

void LaserActionableAttack::OnStart() {
    ActionableAttack::OnStart();
    _config = FindConfig<LaserAttackButtonConfig>(AttackButtonType::Laser);
}

void LaserActionableAttack::Attack() {
    if (!HasConfig(_config.get(), "LaserActionableAttack") || !_laserBullet) {
        // A refused attack drops its points as well, so they cannot end up at the head of the next
        // path.
        _pathPoints.clear();
        return;
    }
    const int level = Level(AttackButtonType::Laser);
    _laserBullet->Init(_pathPoints, _config->DamageAt(level), _config->PushBackAt(level), _config->bulletSpeed,
                       _config->SizeAt(level));
    _pathPoints.clear();
}

}  // namespace Game
