/*
 * Gives both halves the portrait of originLevel, and lets two handlers, registered by name, fire
 * the owner's callback and return the node to the pool.
 */
#include "game/items/MergeEffect.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/ResourceLoader.h"

namespace game {

void MergeEffect::ListHandlers(Handlers& handlers)
{
    handlers.Add("ShowNewImage", &MergeEffect::ShowNewImage);
    handlers.Add("Recycle", &MergeEffect::Recycle);
}

void MergeEffect::Init(int originLevel, float itemScale)
{
    // The node is pooled, so a callback from its last use could otherwise fire again.
    showNewImageAction = {};
    for (const std::string_view name : {"LeftImage", "RightImage"}) {
        Node& half = GetNode().At(name);
        half.Get<Image>().SetSprite(ResourceLoader::LoadHeroHeaderByLevel(originLevel));
        half.SetScale(itemScale);
    }
}

void MergeEffect::ShowNewImage()
{
    showNewImageAction();
}

void MergeEffect::Recycle()
{
    PoolManager::Despawn(GetNode());
}

}
