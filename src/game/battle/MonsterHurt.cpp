/*
 * Takes a monster from a blow to its return to the pool. A blow first lowers the health and shows
 * its number, and only then chooses its reaction, a red flash or a slide along x, because the
 * damage may already have killed. Death runs through Collapse, which marks the state as dead, and
 * that state keeps later blows from counting. The node stays on the field until the die clip has
 * played out.
 */
#include "engine/core/Random.h"
#include "engine/rig/RigRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"
#include "framework/pool/PoolManager.h"
#include "framework/util/NumberUtils.h"
#include "game/battle/EffectFactory.h"
#include "game/battle/Monster.h"
#include "game/data/GlobalExcelData.h"
#include "game/flow/GameManager.h"
#include "game/save/LocalData.h"

namespace game {
namespace {

constexpr float FlashTime = 0.2f;
constexpr float PushTime = 0.1f;
constexpr float RepelWaveTime = 0.2f;
constexpr float DeathClipSpeed = 3;

}

// The state is asked, not the health, which a bomb monster keeps until its fuse has burnt down.
void Monster::BeAttack(int value, float pushRange, bool isCrit)
{
    if (state == RoleState::dead)
        return;

    // The damage comes first, since Hurt and KnockBack ask IsAlive and must see the result of this
    // blow.
    TakeDamage(value, isCrit);
    Hurt(pushRange);
}

void Monster::RepelToBornPosX(int hurtDamage)
{
    if (state == RoleState::dead)
        return;

    TakeDamage(hurtDamage, false);
    // An antiRepel of 1 keeps the monster in its place, so the flash is all that shows the hit.
    if (antiRepel == 1)
        ShowHurtRedEffect();
    else
        KnockBack(bornPos.x, RepelWaveTime);
}

void Monster::TakeDamage(int value, bool isCrit)
{
    HealthObject::BeAttack(value);
    EffectFactory::SpawnDamageNumber(value, isCrit, GetNode().LocalPosition());
}

void Monster::Hurt(float pushRange)
{
    // Collapse draws the empty bar itself, so a dead monster needs no second update.
    if (IsAlive())
        UpdateHealthBar();

    if (pushRange == 0 || antiRepel == 1)
        ShowHurtRedEffect();
    else
        KnockBack(GetNode().LocalPosition().x + pushRange, PushTime);
}

void Monster::KnockBack(float toX, float seconds)
{
    // A dead monster still slides, but it must keep its dead state and its die clip:
    // OnClipCompleted reports the end of that clip only while the state is dead.
    if (IsAlive()) {
        state = RoleState::hurt;
        SetAnimation(Clips::OverlayTrack, Clips::Hurt, false, 1);
    } else {
        ShowHurtRedEffect();
    }

    // This cuts a drop short too, and the monster walks on from the height that it had.
    Tween::KillAll(GetNode());
    Droping = false;
    Tween::MoveX(GetNode(), toX, seconds);
}

void Monster::ShowHurtRedEffect()
{
    // On a monster that is red by itself a fill of 0.3 would hardly show, so it gets 0.5.
    FillRig(Color::Red, color == Color::Red ? 0.5f : 0.3f);
    // The tween is also the clock of the flash: after 0.2 seconds it gives the monster its own
    // colour back. It runs on the rig's node, apart from the slide that KnockBack puts on the
    // monster's node.
    Tween::MoveX(skeletonAnimation->GetNode(), 0, FlashTime)
        .Eased(Ease::Linear)
        .OnComplete({this, &Monster::ShowOwnColor});
}

void Monster::Dead()
{
    // A second call would pay the coin and count the kill again.
    if (state == RoleState::dead)
        return;

    Collapse(DeathClipSpeed);
    SpawnFlyCoin(FlyCoinType::单个, 1);
    if (isBoss) {
        SpawnCoinBurst(9);
        AudioManager::Instance().Play(AudioName::爆大量金币);
    }
}

void Monster::Collapse(float clipSpeed)
{
    // The health is zeroed before the bar is drawn from it, and the state is set before the die
    // clip starts, so that the end of the clip leads to the despawn.
    state = RoleState::dead;
    health = 0;
    UpdateHealthBar();
    Collider().SetEnabled(false);
    CheckSpawnFlyPackage();

    // A hurt clip that is still running on the overlay would cover the fall, so it is mixed out.
    SetEmptyAnimation(Clips::OverlayTrack, Clips::MixOutTime);
    SetAnimation(Clips::BodyTrack, Clips::Die, false, clipSpeed);
    CountKill();
}

void Monster::CountKill()
{
    LocalData::AddTaskProgressCountByType(TaskType::击杀x个敌人);
}

void Monster::OnDeadAnimationPlayCompleted()
{
    PoolManager::Despawn(GetNode());
}

void Monster::SpawnFlyCoin(FlyCoinType type, float ratio) const
{
    const std::string& coinBase = GlobalExcelData::GetLevelConfig(GameManager::Instance().level, false)->CoinBase;
    // The coin is worth the level's CoinBase times coinRatio times ratio: a base of 100, a
    // coinRatio of 2 and a ratio of 0.25 make 50.
    const BigInt worth = ParseBigInt(coinBase) * coinRatio;
    EffectFactory::SpawnGameCoin(type, NumberUtils::BigIntegerMultiplyFloat(worth, ratio), GetNode().Position());
}

void Monster::SpawnCoinBurst(int count) const
{
    // The ratio of 0 makes these coins worth nothing. They are for show, and the real worth is
    // paid by other calls of SpawnFlyCoin.
    for (int coin = 0; coin < count; ++coin)
        SpawnFlyCoin(FlyCoinType::多个, 0);
}

void Monster::CheckSpawnFlyPackage() const
{
    // The dice can show exactly 1, which must not beat a certainty.
    if (Random::Value() >= boxProbability && boxProbability < 1)
        return;

    for (int left = Random::Range(0, boxMaxCount); left > 0; --left)
        EffectFactory::SpawnGamePackage(GetNode().Position());
}

}
