/*
 * Shows short messages with pooled nodes. ShowToast takes one from the pool, places it under the
 * manager's node and sets its text; the Recycle handler later gives it back.
 */
#include "framework/ui/Toast.h"

#include "engine/draw/DrawAhead.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/ResourceLoader.h"

namespace framework {

void Toast::Show(std::string_view msg)
{
    GetNode().GetInChildren<Text>().SetText(msg);
}

void Toast::Recycle()
{
    PoolManager::Despawn(GetNode());
}

void Toast::ListHandlers(Handlers& handlers)
{
    handlers.Add("Recycle", &Toast::Recycle);
}

void ToastManager::ShowToast(std::string_view text)
{
    Node& toast = *PoolManager::Spawn(*ResourceLoader::LoadItem("Toast"));
    toast.name = "ToastItem";
    toast.SetParent(&Instance().GetNode());
    // Set after the parent, as the position is relative to it.
    toast.SetLocalPosition({0, -100, 0});
    toast.Get<Toast>().Show(text);
}

void ToastManager::Foresee(std::string_view text)
{
    // Without a template the text is still readied.
    if (const Ref<Template> prefab = ResourceLoader::LoadItem("Toast"))
        DrawAhead::Template(*prefab);
    DrawAhead::Text(text);
}

}
