#pragma once

#include "engine/data/BigInt.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/items/FlyCoinType.h"

namespace game {

// A coin that hops out of a monster, flies to the coin bar, and is credited there.
class GameFlyCoin final : public Component {
public:
    void Init(FlyCoinType coinType, const BigInt& count);
    void Fly();

private:
    void FlyCompleted();
    void Recycle();

    FlyCoinType type = FlyCoinType::单个;
    BigInt coinCount;
    Tween bornAni;
    bool isGamingCoin = false; // Dropped in a level, and so one of that level's coins too.
};

// A gift that hops out of a monster and flies to the timed package.
class GameFlyPackage final : public Component {
public:
    void Init();

private:
    void Fly();
    void FlyCompleted();
    void Recycle();

    Tween bornAni;
};

}
