#pragma once

#include "engine/scene/Template.h"
#include "framework/resources/Loader.h"

namespace engine {
class RigData;
class Sprite;
}

namespace framework {

// The game's assets by their short names. Each is loaded at once and kept; asking again allocates nothing.
// The answer is empty when there is no such asset, or it is of another kind.
class ResourceLoader {
public:
    template <class T>
    static Ref<T> LoadResource(std::string_view path)
    {
        return Loader::LoadAsset<T>(path);
    }

    // By its path below the templates' folder, such as "Hero/CameraMan_8P".
    static Ref<Template> LoadPrefab(std::string_view path);

    static Ref<Template> LoadPanel(std::string_view name);
    static Ref<Template> LoadGuider(std::string_view name);
    static Ref<Template> LoadHero(int level);
    static Ref<Template> LoadMonster(std::string_view name);
    static Ref<Template> LoadBulletEffect(int folderId, std::string_view name);
    static Ref<Template> LoadEffect(std::string_view name);
    static Ref<Template> LoadItem(std::string_view name);

    static Ref<Sprite> LoadRewardSprite(std::string_view name);
    static Ref<Sprite> LoadHeroHeaderByLevel(int level);
    static Ref<Sprite> LoadMapSprite(std::string_view folder, std::string_view name);
    static Ref<Sprite> LoadPropSprite(int propNumber);

    template <class PropType>
        requires std::is_enum_v<PropType>
    static Ref<Sprite> LoadPropSprite(PropType propType)
    {
        return LoadPropSprite(static_cast<int>(propType));
    }

    // The rig of that level's hero.
    static Ref<RigData> LoadSpineDataAsset(int level);
};

}
