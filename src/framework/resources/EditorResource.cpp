/*
 * Reads the asset of one address from the loose files in a single call; LoadSprite() reads the
 * same address again as a Sprite.
 */
#include "framework/resources/EditorResource.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"

namespace framework::inline ResourceFramework {

void EditorResource::Load()
{
    if (url.empty())
        throw Error("EditorResource.Load() url is null.");
    LoadAsset();
}

void EditorResource::LoadAsset()
{
    asset = Assets::Current().Unbundled().Load(url);
    Finish();
}

Asset* EditorResource::LoadSprite()
{
    return Assets::Current().Unbundled().Load<Sprite>(url);
}

}
