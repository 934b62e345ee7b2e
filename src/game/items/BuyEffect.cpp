/*
 * Returns its node to the pool when the handler registered as "Recycle" is called.
 */
#include "game/items/BuyEffect.h"

#include "engine/scene/Fields.h"
#include "framework/pool/PoolManager.h"

namespace game {

void BuyEffect::ListHandlers(Handlers& handlers)
{
    handlers.Add("Recycle", &BuyEffect::Recycle);
}

void BuyEffect::Recycle()
{
    PoolManager::Despawn(GetNode());
}

}
