/*
 * Sets a monster up from its table row and drives it frame by frame. Init reads the height given
 * by SetBornPos, so that has to come first, and starts either a fall or idling. Update then leads
 * from idle to walking once there is a live target, and from walking to attack when the target is
 * in range; touching a guard bar also starts an attack. UpdateAttack only starts the clips, while
 * the blow or shot comes from OnAttackJudge. Losing the target or its range leads back to idle.
 */
#include "game/battle/Monster.h"

#include "engine/effects/HealthBar.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"
#include "framework/util/ColorUtils.h"
#include "game/battle/Hero.h"
#include "game/battle/RigNeeds.h"
#include "game/data/GameConstant.h"
#include "game/data/GameUtils.h"
#include "game/data/GlobalExcelData.h"
#include "game/flow/GameManager.h"

namespace game {
namespace {

constexpr float HpBaseShareOfOneDamage = 0.05f;
constexpr float TintFillPhase = 0.3f;
constexpr float DropTime = 0.5f;
constexpr float DepthPerHeight = 0.01f;

}

void Monster::SetBornPos(Vec3 position)
{
    bornPos = position;
    GetNode().SetLocalPosition(position);
}

void Monster::Init(const MonsterConfigExcelItem& config)
{
    Collider().SetEnabled(true);
    attackTarget = GameManager::Instance().player;
    GetNode().name = fmt::format("{}({})", config.PrefabName, config.Id);
    ResetRig();

    ParseConfig(config);
    SetProperties();
    SetShape();

    Droping = NeedDrop();
    if (Droping)
        Drop();
    else
        Idle();
}

void Monster::ParseConfig(const MonsterConfigExcelItem& config)
{
    // Single precision on purpose: the tables are balanced against ceil(1.2f * 100) == 121.
    const auto hpBase = static_cast<float>(GameManager::Instance().levelConfig->HpBase);
    SetMaxHp(CeilToInt(config.HpRatio * hpBase));
    // Each point of table damage is worth 5% of the level's HpBase: 2 points at a base of 100 give
    // 10.
    SetDamage(CeilToInt(static_cast<float>(config.Damage) * HpBaseShareOfOneDamage * hpBase));

    isBoss = config.IsBoss == 1;
    moveSpeed = config.MoveSpeed;
    scale = config.Scale;
    attackRange = config.AttackRange;
    attackInterval = config.AttackInterval;
    bulletId = config.BulletId;
    antiRepel = config.AntiRepel;
    armour = config.AntiPenerate;
    coinRatio = config.CoinRatio;
    boxProbability = config.BoxProbability;
    boxMaxCount = config.BoxAmountMax;
    color = ColorUtils::HexToColor(config.Color);
}

void Monster::SetProperties()
{
    health = maxHp();
    healthBar->alwaysVisible = isBoss;
    healthBar->Initialize();
    UpdateHealthBar(false);
}

void Monster::SetShape()
{
    GetNode().SetScale(scale);
    fillPhase = color == Color::White ? 0 : TintFillPhase;
    ShowOwnColor();
}

void Monster::Validate() const
{
    Role::Validate();
    GetNode().Get<Body>();
    NeedClips(GetNode(), {Clips::Walk, Clips::Attack, Clips::Hurt, Clips::Die});
    NeedBlowIn(GetNode(), Clips::Attack);
}

bool Monster::NeedDrop() const
{
    return GetNode().LocalPosition().y >= GameConstant::MonsterDropHeight;
}

void Monster::Drop()
{
    state = RoleState::drop;
    SetEmptyAnimation(Clips::BodyTrack, 0);
    // MonsterDropHeight is both the test in NeedDrop and the length of the fall. Were it 10, a
    // monster born at 12 would land at 2, and one born at 9 would not fall.
    Tween::MoveY(GetNode(), GetNode().LocalPosition().y - GameConstant::MonsterDropHeight, DropTime)
        .Eased(Ease::InQuart)
        .OnComplete({this, &Monster::Land});
}

void Monster::Land()
{
    Droping = false;
    // A monster killed in the air must not get up and walk when the fall ends.
    if (state != RoleState::dead)
        Move();
}

void Monster::Idle()
{
    state = RoleState::idle;
    SetEmptyAnimation(Clips::OverlayTrack, Clips::MixOutTime);
}

void Monster::Move()
{
    state = RoleState::move;
    SetAnimation(Clips::BodyTrack, Clips::Walk, true, 1);
    SetEmptyAnimation(Clips::OverlayTrack, Clips::MixOutTime);
}

void Monster::Attack()
{
    state = RoleState::attack;
    // Starts the timer full, so the next UpdateAttack strikes at once: with an interval of 2 it
    // reaches just over 2. After that it runs from 0.
    attackTime = attackInterval;
}

void Monster::Update()
{
    if (state == RoleState::attack)
        UpdateAttack();
    else if (state == RoleState::move)
        UpdateMove();
    else if (state == RoleState::idle)
        UpdateIdle();
    // Comes after the movement, which also shifts z toward the target; depth has to follow the new
    // y.
    UpdatePosZ();
}

// A hero who has been replaced lives on in his pool, so whoever was after him turns to his successor.
HealthObject* Monster::FindTarget()
{
    if (!attackTarget || !attackTarget->IsRunning())
        attackTarget = GameManager::Instance().player;
    return attackTarget.Get();
}

void Monster::UpdateIdle()
{
    if (HasLiveTarget())
        Move();
}

void Monster::UpdateMove()
{
    if (!HasLiveTarget())
        return Idle();

    StepTowardTarget();
    if (TargetInAttackRange())
        Attack();
}

void Monster::StepTowardTarget()
{
    const Vec3 here = GetNode().LocalPosition();
    const Vec3 direction = Normalized(attackTarget->GetNode().LocalPosition() - here);
    GetNode().SetLocalPosition(here + direction * moveSpeed * Time::Delta());
}

// The lower on the street, the nearer to the viewer.
void Monster::UpdatePosZ()
{
    GetNode().SetLocalZ(GetNode().LocalPosition().y * DepthPerHeight);
}

void Monster::OnCollisionBegin(BoxCollider& other)
{
    if (state == RoleState::attack || state == RoleState::dead || other.Tag() != Tags::GuardBar)
        return;

    // The collider sits on a child of the bar, so the health is found one node up.
    attackTarget = &other.GetNode().Parent()->Get<HealthObject>();
    Attack();
}

void Monster::UpdateAttack()
{
    if (!HasLiveTarget())
        return Idle();

    if (!TargetInAttackRange()) {
        attackTarget = GameManager::Instance().player;
        return Idle();
    }

    attackTime += Time::Delta();
    if (attackTime > attackInterval) {
        SetAnimation(Clips::OverlayTrack, Clips::Attack, false, AttackClipSpeed(attackInterval));
        UpdateHealthBar();
        attackTime = 0;
    }
}

void Monster::OnAttackJudge()
{
    // The hero may have been replaced since the clip began, so the target is looked up again. The
    // lines below and Shoot rely on attackTarget being set by this.
    if (!FindTarget())
        return;

    if (bulletId == 0)
        attackTarget->BeAttack(GameUtils::GetRealDamage(damage(), critProbability));
    else
        Shoot();
}

void Monster::Shoot()
{
    const Node& target = attackTarget->GetNode();
    Vec2 aim(target.Position());
    // Aims at 60% of the hero's scaled collider height: scale 1 and size 2 raise the aim by 1.2.
    // Other targets are shot at their node's position.
    if (target.tag == Tags::Hero)
        aim.y += target.Scale().y * target.Get<BoxCollider>().size.y * 0.6f;

    // Unlike the hero's, these muzzles share one aim point, so their shots converge.
    for (const Ref<Node>& muzzle : muzzles) {
        SpawnBullets(BulletType::怪物子弹, 1, Vec2(muzzle->Position()), aim, 1, 5);
        FlashMuzzle(*muzzle, aim);
    }
}

}
