/*
 * Carries coins and gifts to their places on the interface. Init starts a hop or a scatter, its
 * end calls Fly, and the end of that flight calls FlyCompleted, which reports the arrival and
 * returns the node to the pool. A single coin is added to the saved count only on landing.
 */
#include "game/items/PickUps.h"

#include "engine/core/Random.h"
#include "framework/audio/AudioManager.h"
#include "framework/pool/PoolManager.h"
#include "framework/util/PositionConvert.h"
#include "game/Ports.h"
#include "game/flow/GameManager.h"
#include "game/save/LocalData.h"

namespace game {
namespace {

// Swells as it leaps, lands so far from where it began, and rests a moment.
Tween Hop(Node& item, Vec2 landing)
{
    const Vec3 start = item.LocalPosition();
    item.SetScale(0);
    // The drift lasts 0.45 seconds, as long as the rise of 0.25 and the fall of 0.2 together. The
    // returned sequence takes 0.75, so whoever waits for it also waits for the drift.
    Tween::MoveX(item, start.x + landing.x, 0.45f).Eased(Ease::OutQuad);
    return Tween::Sequence(item)
        .Then(Tween::Scale(item, 1.2f, 0.25f))
        .With(Tween::MoveY(item, start.y + 3, 0.25f).Eased(Ease::OutQuad))
        .Then(Tween::Scale(item, 1, 0.25f))
        .With(Tween::MoveY(item, start.y + landing.y, 0.2f).Eased(Ease::InQuad))
        .Wait(0.25f);
}

Tween Scatter(Node& item)
{
    // For random values from 0 to 1, x lies between -3 and 3 and y between -1 and 5, so most of
    // the burst goes upwards.
    const float x = 6 * Random::Value() - 3;
    const float y = 6 * Random::Value() - 1;
    item.SetScale(0);
    return Tween::Sequence(item)
        .Then(Tween::Scale(item, 1.2f, 0.25f))
        .With(Tween::Move(item, item.LocalPosition() + Vec3(x, y, 0), 0.2f).Eased(Ease::OutQuad))
        .Then(Tween::Scale(item, 1, 0.25f));
}

Tween FlyToInterface(Node& item, Vec2 screenPoint)
{
    const Vec2 target = PositionConvert::ConvertUITo2D(screenPoint.x, screenPoint.y);
    return Tween::Move(item, Vec3(target, 0), 0.3f).Eased(Ease::InQuad);
}

}

void GameFlyCoin::Init(FlyCoinType coinType, const BigInt& count)
{
    type = coinType;
    coinCount = count;
    // Noted at birth, because the level may be over by the time the coin lands.
    isGamingCoin = GameManager::Instance().IsGamingCoin();
    bornAni = type == FlyCoinType::单个 ? Hop(GetNode(), {2, 0}) : Scatter(GetNode());
    bornAni.OnComplete({this, &GameFlyCoin::Fly});
}

void GameFlyCoin::Fly()
{
    FlyToInterface(GetNode(), Service<ScreenPort>().CoinFlyPoint()).OnComplete({this, &GameFlyCoin::FlyCompleted});
}

void GameFlyCoin::FlyCompleted()
{
    // Coins of a burst add nothing: ten of them flying beside a single coin of 500 raise the count
    // by 500.
    if (type == FlyCoinType::单个) {
        LocalData::SetCoinCount(LocalData::CoinCount() + coinCount);
        if (isGamingCoin)
            GameManager::Instance().AddGamingCoin(coinCount);
        Service<ScreenPort>().OnCoinsArrived(coinCount);
    }
    AudioManager::Instance().Play(AudioName::增加金币);
    Recycle();
}

void GameFlyCoin::Recycle()
{
    PoolManager::Despawn(GetNode());
}

void GameFlyPackage::Init()
{
    // The drift lies between 2 and 4, so the gift never drops straight back down: a random value
    // of 0.25 gives 3.5, to either side.
    const float drift = 4 - 2 * Random::Value();
    const float side = Random::Value() > 0.5f ? 1 : -1;
    bornAni = Hop(GetNode(), {drift * side, 2 - 4 * Random::Value()});
    bornAni.OnComplete({this, &GameFlyPackage::Fly});
}

void GameFlyPackage::Fly()
{
    FlyToInterface(GetNode(), Service<ScreenPort>().PackageFlyPoint())
        .OnComplete({this, &GameFlyPackage::FlyCompleted});
}

void GameFlyPackage::FlyCompleted()
{
    Service<ScreenPort>().OnPackageArrived();
    Recycle();
}

void GameFlyPackage::Recycle()
{
    PoolManager::Despawn(GetNode());
}

}
