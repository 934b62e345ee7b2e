/*
 * Turns short names into full addresses and loads what is there through Loader. The public methods
 * differ in the folder and the kind that they name; LoadTemplate() and LoadSprite() add the upper
 * folder and the extension, and LoadJoined() puts the pieces behind the common root. For heroes
 * the name comes from the HeroAssetNames service, by level.
 */
#include "framework/resources/ResourceLoader.h"

#include "engine/assets/Sprite.h"
#include "engine/rig/RigData.h"
#include "framework/resources/HeroAssetNames.h"

#include <fmt/format.h>

namespace framework {
namespace {

// The address is put together on the stack, since every bullet and damage number comes through here.
template <class T, class... Pieces>
Ref<T> LoadJoined(const Pieces&... pieces)
{
    fmt::memory_buffer address;
    address.append(std::string_view("Assets/MainResources/"));
    (address.append(std::string_view(pieces)), ...);
    // This view points into the buffer on the stack and has no closing zero, so it is good only
    // until this function returns.
    return ResourceLoader::LoadResource<T>({address.data(), address.size()});
}

template <class... Pieces>
Ref<Template> LoadTemplate(const Pieces&... path)
{
    // The pieces "Hero/" and "CameraMan_8P" give
    // "Assets/MainResources/Prefabs/Hero/CameraMan_8P.prefab".
    return LoadJoined<Template>("Prefabs/", path..., ".prefab");
}

template <class... Pieces>
Ref<Sprite> LoadSprite(const Pieces&... path)
{
    return LoadJoined<Sprite>("Textures/", path..., ".png");
}

}

Ref<Template> ResourceLoader::LoadPrefab(std::string_view path)
{
    return LoadTemplate(path);
}

Ref<Template> ResourceLoader::LoadPanel(std::string_view name)
{
    return LoadTemplate("Panels/", name);
}

Ref<Template> ResourceLoader::LoadGuider(std::string_view name)
{
    return LoadTemplate("Guide/", name);
}

Ref<Template> ResourceLoader::LoadHero(int level)
{
    return LoadTemplate("Hero/", Service<HeroAssetNames>().Prefab(level));
}

Ref<Template> ResourceLoader::LoadMonster(std::string_view name)
{
    return LoadTemplate("Monster/", name);
}

Ref<Template> ResourceLoader::LoadBulletEffect(int folderId, std::string_view name)
{
    // Folder 3 is written as "Bullet/Bullet3/"; the temporary string lives until the call is over.
    return LoadTemplate("Bullet/Bullet", std::to_string(folderId), "/", name);
}

Ref<Template> ResourceLoader::LoadEffect(std::string_view name)
{
    return LoadTemplate("Effect/", name);
}

Ref<Template> ResourceLoader::LoadItem(std::string_view name)
{
    return LoadTemplate("Items/", name);
}

Ref<Sprite> ResourceLoader::LoadRewardSprite(std::string_view name)
{
    return LoadSprite("Reward/", name);
}

Ref<Sprite> ResourceLoader::LoadHeroHeaderByLevel(int level)
{
    return LoadSprite("HeroHeader/", Service<HeroAssetNames>().Icon(level));
}

Ref<Sprite> ResourceLoader::LoadMapSprite(std::string_view folder, std::string_view name)
{
    return LoadSprite("Map/", folder, "/", name);
}

Ref<Sprite> ResourceLoader::LoadPropSprite(int propNumber)
{
    // Number 12 gives "props_12", without padding, in the same folder as the reward sprites.
    return LoadSprite("Reward/props_", std::to_string(propNumber));
}

Ref<RigData> ResourceLoader::LoadSpineDataAsset(int level)
{
    // The rig's folder is named after the hero's template, while the file in it has the same name
    // at each level.
    return LoadJoined<RigData>("Spines/", Service<HeroAssetNames>().Prefab(level), "/camera_SkeletonData.asset");
}

}
